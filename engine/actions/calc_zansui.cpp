#include "engine/actions/calc_zansui.h"

namespace eng {

int calc_zansui() {
  // Still empty: will compute the residual water pressure.
  return 0;
}

} // namespace eng
