// The names of the summary's cases, shared by its report and its table file.
#pragma once

#include <array>
#include <string>

#include "main/project/project.h"
#include "main/summary/mtm_table.h"

namespace qlv {

// Names of the cases 0 to 8 by the project's partial-factor option and its arbitrary tide name.
std::array<std::string, kMtmCaseCnt> SummaryCaseNames(const Project& prj);

} // namespace qlv
