// The wedge report "LOMVEX.PDT": input conditions, the ground rows the critical wedge covers,
// its figure, the coordinates of the wedge above and below the water line with the terms of
// their area sums, and the values of the earth-pressure formula.
#pragma once

#include <filesystem>

#include "wedge_calc/wedge_tables.h"

namespace wedge {

// Writes the report into dir, and its figure (write_wedge_pzk) before the line that names it.
// A file that cannot be written is a failure ("[<name>]がオープンできません。").
WedgeError write_wedge_pdt(const std::filesystem::path& dir, const WedgeRun& run);

} // namespace wedge
