#include "engine/checks/write_ankar.h"

namespace eng {

void write_ankar_pdt() {
  // Still empty: will write the anchor report.
}

void write_ankar_csv() {
  // Still empty: will write the required anchor tensions.
}

} // namespace eng
