#include "engine/run/write_keka_pdt.h"

namespace eng {

int write_keka_pdt(int presentation) {
  // Still empty: will draw one summary sheet per active case.
  (void)presentation;
  return 0;
}

} // namespace eng
