#include "main/project/upgrades.h"

namespace qlv {

int MapOldEarthPressureCase(int old_case) {
  // The old scheme numbered two tides by state; 0 stands for every number it did not use.
  static constexpr int kNewCase[] = {0, 1, 3, 4, 2, 5, 8};
  if (old_case < 1 || old_case > 6)
    return 0;
  return kNewCase[old_case];
}

} // namespace qlv
