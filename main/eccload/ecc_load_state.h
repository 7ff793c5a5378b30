// What the eccentric-load check keeps while the program runs: the bearing-capacity charts of the
// fishing-port standard (read once), the fishing-port results of every exchange-file row, the
// row the chart check acts on and where the chart windows were last closed.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace qlv {

// Chart capacities: curves a chart, points a curve, rows of the fishing-port results.
inline constexpr int kHskCurveMax = 25;
inline constexpr int kHskPointMax = 125;
inline constexpr int kHskFpMax = 36;
// Charts 0..3 are those of φ 30°, 35°, 40° and 45°.
inline constexpr int kFaiChartCnt = 4;

// One curve of constant N; x = |ε| × 100, y = tanθ × 100.
struct HskCurveRec {
  double N = 0;
  std::vector<double> X, Y; // from the curve's upper end
  double LabelX = 0, LabelY = 0;
  int PtCnt() const { return static_cast<int>(X.size()); }
};

using HskChart = std::vector<HskCurveRec>;
using HskCharts = std::array<HskChart, kFaiChartCnt>;

// Fishing-port results of one row.
struct HskFpRec {
  double TanTheta = 0;
  double EpsAbs = 0;
  double Phi = 0;
  int ChartCnt = 0; // 1 or 2
  std::array<int, 2> ChartNo{};
  double PhiLow = 0, PhiHigh = 0;
  std::array<double, 2> ChartN{};
  double N = 0;
  double Q = 0; // γa'·B·N/2
  double F = 0; // Q·B/V
};

// A window's top-left corner in twips.
struct WindowPlace {
  double Left = 0, Top = 0;
};

struct EccLoadState {
  HskCharts HskCurves;
  bool HskChartsRead = false; // all four charts loaded and checked
  std::array<HskFpRec, kHskFpMax> HskFpDat{};
  int HskCurRow = 0;
  int HskCurCase = 0;
  int HskCurSur = 0;
  // Empty until the window is first closed: then it opens where it was.
  std::optional<WindowPlace> HskGraph1, HskGraph2;

  void reset() { *this = EccLoadState{}; }
};

// The project's rounding switches, applied as the main program rounds.
struct RoundRule {
  int MarumeRuleSw = 1;
  int MarumeSw = 0;
  double operator()(double value, double unit, int mode) const;
};

} // namespace qlv
