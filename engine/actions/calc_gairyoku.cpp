#include "engine/actions/calc_gairyoku.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_gairyoku() {
  // Still empty: will collect the other external forces.
  note_not_computed("他外力の算定");
  return 0;
}

} // namespace eng
