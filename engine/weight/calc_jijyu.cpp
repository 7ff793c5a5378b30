#include "engine/weight/calc_jijyu.h"

namespace eng {

int calc_jijyu() {
  // Still empty: will divide the related blocks and sum their weights per study point.
  return 0;
}

} // namespace eng
