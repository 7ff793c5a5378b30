// The trial-wedge search: every whole slip angle from 25 degrees, the wedge under the ground
// surface, its weight above and below the water line with the surcharge it carries, and the
// active earth pressure; the angle with the largest Pa is critical.
#pragma once

#include <filesystem>

#include "wedge_calc/wedge_tables.h"

namespace wedge {

// Runs the search over the input values and profile of run (filled by read_wedge_dat) and
// fills theta, the trial table and the critical trial. A value that is not a finite number is a
// failure.
WedgeError search_wedge(WedgeRun& run);

// One run of the program in dir: deletes the four outputs of an earlier run, reads
// "LOMVEX.DAT", searches, writes the answer file, the result table, the report and its figure.
WedgeError calc_wedge_doatsu(const std::filesystem::path& dir, WedgeRun& run);

// Removes the answer file, result table, report and figure from dir.
void remove_wedge_outputs(const std::filesystem::path& dir);

} // namespace wedge
