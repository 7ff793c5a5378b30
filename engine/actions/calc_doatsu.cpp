#include "engine/actions/calc_doatsu.h"

#include "engine/core/engine_run.h"

namespace eng {

doatsu_rec doatsu_tbl[kTideUsed][kJotaiMax];

int calc_doatsu() {
  // Still empty: will compute the earth pressure per case and study point.
  note_not_computed("土圧の算定");
  return 0;
}

} // namespace eng
