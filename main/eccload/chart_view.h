// One bearing-capacity chart as the chart windows show it: grid, every curve, the row's point
// with its lines to both axes and the curves' N labels; and the windows' value labels.
#pragma once

#include <array>
#include <string>

#include "main/eccload/case_names.h"
#include "main/eccload/ecc_load_state.h"
#include "platform/canvas.h"

namespace qlv {

// Chart ci (0..3) on a picture scaled to |ε| 0..100 across and tanθ 80..0 down.
void DrawChartView(Canvas& c, int ci, const HskChart& chart, const HskFpRec& fp);

// The value labels: one chart φ, tanθ, |ε|, N (lblD 4..7); two charts the left chart's
// φ, tanθ, |ε|, N, the row's φ and N, then the right chart's four (lblD 4..13).
std::array<std::string, 4> GraphOneValues(const HskFpRec& fp);
std::array<std::string, 10> GraphTwoValues(const HskFpRec& fp);

// Whether a curve's label is left out (too close to its neighbours on the 40° and 45° charts).
bool ChartLabelSkipped(int chart, int curve);

} // namespace qlv
