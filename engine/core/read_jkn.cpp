#include "engine/core/read_jkn.h"

namespace eng {

int read_jkn() {
  // Still empty: will read the conditions file line by line into the design-condition tables.
  return 0;
}

} // namespace eng
