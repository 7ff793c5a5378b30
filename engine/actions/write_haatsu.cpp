#include "engine/actions/write_haatsu.h"

namespace eng {

void write_haatsu_csv() {
  // Still empty: will write the receding-wave dump.
}

void write_haatsu_pdt() {
  // Still empty: will write the receding-wave report.
}

} // namespace eng
