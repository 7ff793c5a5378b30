#include "engine/actions/calc_haatsu.h"

namespace eng {

int calc_haatsu() {
  // Still empty: will compute the receding-wave force and uplift.
  return 0;
}

} // namespace eng
