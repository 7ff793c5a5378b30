// The straight-slip report: "<nn>SUBERIL.PDT" with one section per row and the figure set
// "<nn>SUBERIL.PZA" with one figure per row, nn the report number 19.
#pragma once

#include <string>

#include "main/project/project.h"
#include "main/slip/slip_records.h"
#include "platform/text_file.h"

namespace qlv {

// The names of both files, from the report-number table.
std::string SlipReportName(const Project& prj);
std::string SlipFigureSetName(const Project& prj);

// The section of row i; first is 1 (the report's first section), -1 (the first of a later
// state) or 0. Ends with the row's figure in the figure set.
void WriteSlipReportRow(plat::LineWriter& pdt, plat::LineWriter& pza, const SblData& d,
                        const Project& prj, int i, int first);

// Writes both files into prj.WorkDir, each whole or not at all. Empty on success, else the name
// of the file that could not be written.
std::string WriteSlipReport(const SblData& d, const Project& prj);

} // namespace qlv
