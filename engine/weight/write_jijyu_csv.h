// Check dumps of the self weight and buoyancy: the piece sets with every member and division
// line, and the study-point sums, written to the current folder for checking by hand.
#pragma once

#include "report_files/check_files.h"

namespace eng {

// Writes "壁体重量.CSV" and "壁体浮力.CSV".
void write_blk_jijyu_csv();

// Writes the four per-study-point weight and buoyancy CSV files.
void write_knt_jijyu_csv();

} // namespace eng
