#include "engine/actions/calc_jskajyu.h"

namespace eng {

int calc_jskajyu() {
  // Still empty: will compute the surcharge on the wall.
  return 0;
}

} // namespace eng
