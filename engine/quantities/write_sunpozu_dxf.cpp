#include "engine/quantities/write_sunpozu_dxf.h"

namespace eng {

int write_sunpozu_dxf() {
  // Still empty: will write the drawing command files and run the converter.
  return 0;
}

} // namespace eng
