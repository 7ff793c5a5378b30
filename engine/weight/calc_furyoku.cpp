#include "engine/weight/calc_furyoku.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_furyoku() {
  // Still empty: will compute the buoyancy below each residual water level.
  note_not_computed("浮力の算定");
  return 0;
}

} // namespace eng
