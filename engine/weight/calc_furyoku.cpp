#include "engine/weight/calc_furyoku.h"

namespace eng {

int calc_furyoku() {
  // Still empty: will compute the buoyancy below each residual water level.
  return 0;
}

} // namespace eng
