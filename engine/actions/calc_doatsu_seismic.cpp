#include "engine/actions/calc_doatsu_seismic.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_doatsu_seismic(int /*row*/, int /*state*/) {
  // Not built yet: coefficients, angles and surcharges of the case stay 0.
  note_not_computed("地震時の土圧");
  return 0;
}

} // namespace eng
