#include "engine/actions/calc_doatsu.h"

namespace eng {

doatsu_rec doatsu_tbl[kTideUsed][kJotaiMax];

int calc_doatsu() {
  // Still empty: will compute the earth pressure per case and study point.
  return 0;
}

} // namespace eng
