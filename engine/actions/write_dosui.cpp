#include "engine/actions/write_dosui.h"

namespace eng {

void write_dosui_pdt() {
  // Still empty: will write the hydrodynamic pressure report.
}

void write_dosui_csv() {
  // Still empty: will write the hydrodynamic pressure dump.
}

} // namespace eng
