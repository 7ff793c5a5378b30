#include "engine/actions/calc_haatsu.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_haatsu() {
  // Still empty: will compute the receding-wave force and uplift.
  note_not_computed("引き波波力の算定");
  return 0;
}

} // namespace eng
