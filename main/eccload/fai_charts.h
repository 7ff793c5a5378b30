// The bearing-capacity charts of the fishing-port standard: N of a rubble mound under an
// eccentric inclined load, one chart per friction angle (30°, 35°, 40°, 45°), each a family of
// curves of constant N over |ε| = |2e/B| and tanθ = H/V (both × 100). The chart files
// "FAI30.CSV" .. "FAI45.CSV" come with the installation.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "main/eccload/ecc_load_state.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr std::array<const char*, kFaiChartCnt> kFaiChartFiles = {"FAI30.CSV", "FAI35.CSV",
                                                                         "FAI40.CSV", "FAI45.CSV"};

// A chart file's items (comma- or line-separated): the curve count, then per curve N, the
// point count, the label point and the points. False for anything else: a count outside 2..25
// curves or 1..125 points, an item that is not a number, a file cut short or with items over.
bool ParseFaiChart(std::string_view cp932_bytes, HskChart& chart);

// The environment variable naming the folder where the user keeps the chart files (set by the
// start script, which copies them into the program folder at each start).
inline constexpr const char* kChartsFolderVariable = "QLV_CHARTS_DIR";

// Reads the four chart files of the folder into state.HskCurves; state.HskChartsRead only when
// all four loaded and passed the checks. The first file missing or damaged stops the reading
// with its message (a critical box with the program's title) and gives false; the message of a
// missing file also names the charts folder of kChartsFolderVariable when it is set.
bool ReadFaiCharts(const std::filesystem::path& folder, EccLoadState& state, UserMessages& msg);

// Foot of the perpendicular from (px, py) on the line through the segment: -1 for a segment
// without length (outputs untouched), 1 when the foot lies beyond either end, else 0.
int FootOnSegment(double x1, double y1, double x2, double y2, double px, double py, double& fx,
                  double& fy);

// N read off one chart at (|ε|, tanθ): between the two curves the horizontal through the point
// meets on either side, or extrapolated from the first or the last two curves, by the distances
// of the point from the curves; rounded to 0.1 (0.01 when the second curve's N is below 1).
double ReadChartN(const HskChart& chart, double epsAbs, double tanTheta, const RoundRule& round);

// Chooses the charts for fp.Phi, checks the chart limits and sets ChartCnt, ChartNo, PhiLow,
// PhiHigh, ChartN and N. first: the computation when the dialog opens, which keeps a stored
// N other than 0 (a hand-typed N); ChartN is read all the same.
void CalcRowN(HskFpRec& fp, const HskCharts& charts, bool first, const RoundRule& round);

} // namespace qlv
