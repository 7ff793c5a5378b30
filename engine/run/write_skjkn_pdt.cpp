#include "engine/run/write_skjkn_pdt.h"

namespace eng {

int write_skjkn_pdt() {
  // Still empty: will write the condition figures and the report.
  return 0;
}

} // namespace eng
