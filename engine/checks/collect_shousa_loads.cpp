#include "engine/checks/collect_shousa_loads.h"

namespace eng {

int collect_shousa_loads() {
  // Still empty: will gather the loads per case, study point and factor variant.
  return 0;
}

} // namespace eng
