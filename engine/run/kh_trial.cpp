#include "engine/run/kh_trial.h"

namespace eng {

void run_kh_trial() {
  // Still empty: will step the seismic coefficient through the stage chain.
}

} // namespace eng
