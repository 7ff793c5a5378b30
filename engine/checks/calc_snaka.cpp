#include "engine/checks/calc_snaka.h"

namespace eng {

void clear_snaka() {
  // Still empty: will clear snaka_tbl.
}

int calc_snaka() {
  // Still empty: will check the fill pull-out.
  return 0;
}

} // namespace eng
