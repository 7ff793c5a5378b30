#include "engine/checks/calc_shousa.h"

namespace eng {

int ankar_on = 0;
int ankar_sel = 0;

int calc_shousa() {
  // Still empty: will check sliding and overturning and apply the anchor method.
  return 0;
}

} // namespace eng
