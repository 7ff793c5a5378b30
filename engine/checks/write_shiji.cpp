#include "engine/checks/write_shiji.h"

namespace eng {

void write_shiji_csv() {
  // Still empty: will write the bearing capacity per case.
}

void write_shiji_pdt() {
  // Still empty: will write the bearing-capacity report.
}

} // namespace eng
