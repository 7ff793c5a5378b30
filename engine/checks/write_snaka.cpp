#include "engine/checks/write_snaka.h"

namespace eng {

void write_snaka_txt() {
  // Still empty: will write the pull-out trace.
}

void write_snaka_pdt() {
  // Still empty: will write the pull-out report.
}

} // namespace eng
