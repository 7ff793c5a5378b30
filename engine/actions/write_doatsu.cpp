#include "engine/actions/write_doatsu.h"

namespace eng {

void write_doatsu_csv() {
  // Still empty: will write the earth-pressure dumps.
}

void write_doatsu_pdt() {
  // Still empty: will write the earth-pressure report.
}

} // namespace eng
