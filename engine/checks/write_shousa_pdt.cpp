#include "engine/checks/write_shousa_pdt.h"

namespace eng {

void write_shousa_pf_pdt() {
  // Still empty: will write the partial-factor stability report.
}

void write_shousa_sf_pdt() {
  // Still empty: will write the safety-factor stability report.
}

} // namespace eng
