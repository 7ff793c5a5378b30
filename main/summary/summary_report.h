// The summary report "<nn>MATOM.PDT" (nn the report number 2) and the summary table file
// "結果のまとめ.CSV", both from the summary table with MtmDecimals decimals.
#pragma once

#include <array>
#include <string>

#include "main/project/project.h"
#include "main/summary/mtm_table.h"

namespace qlv {

inline constexpr const char* kSummaryCsvName = "結果のまとめ.CSV";

// Names of the cases 0 to 8 by the project's partial-factor option and its arbitrary tide name.
std::array<std::string, kMtmCaseCnt> SummaryCaseNames(const Project& prj);

std::string SummaryReportName(const Project& prj);

// Writes the report into prj.WorkDir, then the CSV; each whole or not at all. Empty on
// success, else the name of the first file that could not be written.
std::string WriteSummaryReport(const MtmData& m, const Project& prj);
// Writes the CSV; false when it cannot.
bool WriteSummaryCsv(const MtmData& m, const Project& prj);

} // namespace qlv
