#include "engine/core/read_knt.h"

namespace eng {

void read_knt() {
  // Still empty: will read the 15 study-point records and the passive-resistance inputs.
}

} // namespace eng
