#include "engine/actions/write_gairyoku.h"

namespace eng {

void write_gairyoku_csv() {
  // Still empty: will write the external-force dump.
}

void write_gairyoku_pdt() {
  // Still empty: will write the external-force report.
}

} // namespace eng
