#include "engine/core/write_psf_list.h"

namespace eng {

int write_psf_list(plat::LineWriter& /*file*/, int /*flag*/) {
  // Still empty: will write the factor blocks through the list templates.
  return 0;
}

} // namespace eng
