// Reading of the wedge input file "LOMVEX.DAT" by the calculation: lines 2 to 41.
#pragma once

#include <filesystem>

#include "wedge_calc/wedge_tables.h"

namespace wedge {

inline constexpr const char* kDatMissing = "LOMVEX.DAT が見つかりません。";
inline constexpr const char* kDatBroken = "LOMVEX.DAT の内容が正しくありません。";
inline constexpr const char* kDatNoHeight = "LOMVEX.DAT の土圧作用高 H が0以下です。";

// Fills the input values and profile points 0 to 29 of run from "LOMVEX.DAT" in dir (found
// without case). Line 1 is skipped, lines after 41 are not read. In delta mode 1, alpha and
// delta become 0. A missing file, fewer than 41 lines or a line that does not begin with its
// number(s) is a failure, and so is a wall height H of 0 or less (no wedge, no figure scale);
// run is then not to be used.
WedgeError read_wedge_dat(const std::filesystem::path& dir, WedgeRun& run);

} // namespace wedge
