#include "engine/run/write_res_dat.h"

namespace eng {

int write_res_dat() {
  // Still empty: will write the header and one block per active case.
  return 0;
}

} // namespace eng
