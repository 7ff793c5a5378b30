// The report of the fishing-port standard check: nn + "HSKKJ.PDT" with a section per row and
// nn + "HSKKJ.PZA" with the chart figure of every row read off the charts (φ not 0).
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "main/eccload/case_names.h"
#include "main/eccload/ecc_load_state.h"
#include "main/results/hsk_dat.h"
#include "platform/text_file.h"

namespace qlv {

// The last five characters of four blanks and the number; numbers beyond four digits are
// clamped to -9999..9999 first so that no digit of a coordinate is lost silently.
std::string FigInt5(int value);

struct FpReportInput {
  const HskDat& dat; // header and rows
  const std::array<HskFpRec, kHskFpMax>& fp;
  const HskCharts& charts;
  const CaseNames& names;
  std::array<double, 3> case_tide; // L.W.L., H.W.L., arbitrary tide (m)
  double gamma_a;                  // γa' of ground section A
  int pdt_no;                      // report number of the check
};

// The figure block of one row: name, size line, records, "$E".
void WriteFpChartFigure(plat::LineWriter& file, const std::string& name, const HskFpRec& fp,
                        const HskCharts& charts);

// The two files' names in the folder: nn + "HSKKJ.PDT" and nn + "HSKKJ.PZA".
std::string FpReportName(int pdt_no);
std::string FpFigureName(int pdt_no);

// Writes both files anew; false when either could not be written.
bool WriteFpReport(const std::filesystem::path& folder, const FpReportInput& in);

} // namespace qlv
