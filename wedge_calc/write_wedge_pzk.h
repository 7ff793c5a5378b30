// The wedge figure "LOMVEX1.PZK": wall back, ground with surcharges, critical slip line, the
// dimensions b (b/2 and the slope line with delta = beta'), H and Hw, the water level, the
// critical angle and the Pa of the angles around it.
#pragma once

#include <filesystem>

#include "wedge_calc/wedge_tables.h"

namespace wedge {

// Writes the figure into dir; a failure when it cannot be written.
WedgeError write_wedge_pzk(const std::filesystem::path& dir, const WedgeRun& run);

} // namespace wedge
