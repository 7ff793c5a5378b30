#include "engine/actions/calc_dosui.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_dosui() {
  // Still empty: will compute the hydrodynamic pressure.
  note_not_computed("動水圧の算定");
  return 0;
}

} // namespace eng
