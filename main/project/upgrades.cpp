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

namespace qlv {

// Not filled in yet: older data keep what their files hold and the defaults for the rest.
void UpgradeTideCases(Project& prj, UserMessages& msg) {
  (void)prj;
  (void)msg;
}

void DeriveBlockWeightClasses(Project& prj) {
  (void)prj;
}

void UpgradeEarlyVersions(Project& prj) {
  (void)prj;
}

void ConvertToSiUnits(Project& prj) {
  (void)prj;
}

} // namespace qlv
