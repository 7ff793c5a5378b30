// Upgrades of older project data after loading.
#pragma once

namespace qlv {

// Load case (0..8) of an earth-pressure table numbered by the old scheme (data versions before
// 3005): 1, 2, 3, 4, 5, 6 become 1, 3, 4, 2, 5, 8; any other number becomes 0.
int MapOldEarthPressureCase(int old_case);

} // namespace qlv
