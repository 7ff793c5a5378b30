#include "engine/core/read_dap.h"

namespace eng {

void read_dap() {
  // Still empty: will read the given intensities or resultants per case and study point.
}

} // namespace eng
