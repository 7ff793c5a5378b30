// The answer file "LOMVEX.ANS" that the front end reads back, and the result table of every
// trial angle for the user.
#pragma once

#include <filesystem>

#include "wedge_calc/wedge_tables.h"

namespace wedge {

// Writes both files into dir, the answer file first. A file that cannot be written is a failure
// ("[<name>]がオープンできません。"); the result table is then not written when the answer
// file failed.
WedgeError write_wedge_keka(const std::filesystem::path& dir, const WedgeRun& run);

} // namespace wedge
