#include "engine/checks/write_uragome_pdt.h"

namespace eng {

void write_uragome_pdt() {
  // Still empty: will write the passive-resistance report.
}

} // namespace eng
