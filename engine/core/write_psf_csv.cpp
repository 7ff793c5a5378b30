#include "engine/core/write_psf_csv.h"

namespace eng {

void write_psf_csv() {
  // Still empty: will write the 34 lines of the factor table.
}

} // namespace eng
