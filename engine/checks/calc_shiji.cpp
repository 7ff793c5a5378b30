#include "engine/checks/calc_shiji.h"

namespace eng {

int calc_shiji() {
  // Still empty: will compute the base reaction and the bearing capacity.
  return 0;
}

} // namespace eng
