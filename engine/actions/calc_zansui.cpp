#include "engine/actions/calc_zansui.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_zansui() {
  // Still empty: will compute the residual water pressure.
  note_not_computed("残留水圧の算定");
  return 0;
}

} // namespace eng
