#include "engine/actions/calc_gairyoku.h"

namespace eng {

int calc_gairyoku() {
  // Still empty: will collect the other external forces.
  return 0;
}

} // namespace eng
