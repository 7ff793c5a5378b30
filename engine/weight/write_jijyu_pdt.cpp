#include "engine/weight/write_jijyu_pdt.h"

namespace eng {

void write_jijyu_pdt() {
  // Still empty: will write the self-weight report.
}

} // namespace eng
