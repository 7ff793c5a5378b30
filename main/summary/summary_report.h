// The summary report "<nn>MATOM.PDT" (nn the report number 2) from the summary table with
// MtmDecimals decimals; it writes the summary table file beside it.
#pragma once

#include <string>

#include "main/project/project.h"
#include "main/summary/mtm_table.h"

namespace qlv {

std::string SummaryReportName(const Project& prj);

// Writes the report into prj.WorkDir, then the CSV; each whole or not at all. Empty on
// success, else the name of the first file that could not be written.
std::string WriteSummaryReport(const MtmData& m, const Project& prj);

} // namespace qlv
