#include "engine/actions/calc_dosui.h"

namespace eng {

int calc_dosui() {
  // Still empty: will compute the hydrodynamic pressure.
  return 0;
}

} // namespace eng
