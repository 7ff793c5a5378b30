#include "engine/weight/write_furyoku_pdt.h"

namespace eng {

void write_furyoku_pdt() {
  // Still empty: will write the buoyancy report.
}

} // namespace eng
