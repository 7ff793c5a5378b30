// Upgrades of older project data after loading.
#pragma once

#include "main/project/messages.h"
#include "main/project/project.h"

namespace qlv {

// Load case (0..8) of an earth-pressure table numbered by the old scheme (data versions before
// 3005): 1, 2, 3, 4, 5, 6 become 1, 3, 4, 2, 5, 8; any other number becomes 0.
int MapOldEarthPressureCase(int old_case);

// The steps a load applies to older data, in the order of a load (the conditions reader calls
// UpgradeTideCases where the load-case lines would begin; LoadProjectFiles the others):
// the load-case table from the two-tide data of files without load-case lines.
void UpgradeTideCases(Project& prj, UserMessages& msg);
// The weight classes of the blocks of files before 3000.
void DeriveBlockWeightClasses(Project& prj);
// What the first versions stored differently; decides by prj.DatVersion, called in every load.
void UpgradeEarlyVersions(Project& prj);
// Gravitational units of files before 2000 to SI units.
void ConvertToSiUnits(Project& prj);

} // namespace qlv
