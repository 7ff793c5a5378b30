#include "engine/actions/write_zansui.h"

namespace eng {

void write_zansui_csv() {
  // Still empty: will write the residual-water dump.
}

void write_zansui_pdt() {
  // Still empty: will write the residual-water report.
}

} // namespace eng
