#include "engine/run/write_hsk_dat.h"

namespace eng {

int write_hsk_dat() {
  // Still empty: will write the two head lines and the records.
  return 0;
}

} // namespace eng
