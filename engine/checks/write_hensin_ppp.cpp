#include "engine/checks/write_hensin_ppp.h"

namespace eng {

void write_hensin_ppp() {
  // Still empty: will write the eccentric-load report part.
}

} // namespace eng
