#include "engine/actions/write_jskajyu.h"

namespace eng {

void write_jskajyu_csv() {
  // Still empty: will write the surcharge dump.
}

void write_jskajyu_pdt() {
  // Still empty: will write the surcharge report.
}

} // namespace eng
