#include "engine/checks/calc_shousa.h"

namespace eng {

int calc_shousa() {
  // Still empty: will check sliding and overturning and apply the anchor method.
  return 0;
}

} // namespace eng
