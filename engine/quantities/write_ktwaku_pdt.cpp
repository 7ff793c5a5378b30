#include "engine/quantities/write_ktwaku_pdt.h"

namespace eng {

void write_ktwaku_pdt() {
  // Still empty: will compute and report the quantities.
}

} // namespace eng
