// The summary table file "結果のまとめ.CSV" from the summary table with MtmDecimals decimals.
#pragma once

#include "main/project/project.h"
#include "main/summary/mtm_table.h"

namespace qlv {

inline constexpr const char* kSummaryCsvName = "結果のまとめ.CSV";

// Writes the CSV; false when it cannot.
bool WriteSummaryCsv(const MtmData& m, const Project& prj);

} // namespace qlv
