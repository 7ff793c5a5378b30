/*
 * Draws one chart on a Canvas and formats the values of its point as label text. Both work from
 * the same HskFpRec, whose EpsAbs and TanTheta are plotted times 100 but printed unscaled. Grid,
 * curves, point lines and labels are drawn in that order, so later strokes lie over earlier ones.
 */
#include "main/eccload/chart_view.h"

#include <cmath>

#include "platform/input_numbers.h"
#include "platform/numtext.h"

namespace qlv {

bool ChartLabelSkipped(int chart, int curve) {
  if (chart == 2)
    return curve == 2 || curve == 6;
  if (chart == 3)
    return curve == 2 || curve == 4 || curve == 6 || curve == 8;
  return false;
}

void DrawChartView(Canvas& c, int ci, const HskChart& chart, const HskFpRec& fp) {
  c.SetScale(0, 80, 100, 0);
  c.SetPenStyle(PenStyle::Solid);
  c.SetPenColor(kPalette[15]);
  for (int y = 10; y <= 70; y += 10)
    c.Line(0, y, 100, y);
  for (int x = 10; x <= 90; x += 10)
    c.Line(x, 0, x, 80);
  c.SetPenColor(kPalette[14]);
  // A curve with fewer than two points has no segment and draws nothing.
  for (const HskCurveRec& curve : chart)
    for (int k = 0; k + 1 < curve.PtCnt(); ++k)
      c.Line(curve.X[k], curve.Y[k], curve.X[k + 1], curve.Y[k + 1]);
  // To the chart's scale: a TanTheta of 0.35 lands at y = 35.
  const double e = fp.EpsAbs * 100, t = fp.TanTheta * 100;
  c.SetPenColor(kPalette[12]);
  c.Line(0, t, e, t);
  c.Line(e, 0, e, t);
  c.SetPenColor(kPalette[15]);
  for (int i = 0; i < static_cast<int>(chart.size()); ++i) {
    if (ChartLabelSkipped(ci, i))
      continue;
    // Labels sit on whole chart units; in the default rounding mode a half goes to the even
    // number, 12.5 to 12.
    c.MoveTo(std::nearbyint(chart[i].LabelX), std::nearbyint(chart[i].LabelY));
    c.Print(plat::shortest_double(chart[i].N));
  }
}

std::array<std::string, 4> GraphOneValues(const HskFpRec& fp) {
  return {plat::format_number(fp.Phi, "0.0"), plat::format_number(fp.TanTheta, "0.000"),
          plat::format_number(fp.EpsAbs, "0.000"), plat::format_number(fp.N, "0.00")};
}

std::array<std::string, 10> GraphTwoValues(const HskFpRec& fp) {
  // Both charts' groups repeat these two, as the point is the same; only φ and N differ.
  const std::string tan = plat::format_number(fp.TanTheta, "0.000");
  const std::string eps = plat::format_number(fp.EpsAbs, "0.000");
  return {plat::format_number(fp.PhiLow, "0.0"),
          tan,
          eps,
          plat::format_number(fp.ChartN[0], "0.00"),
          plat::format_number(fp.Phi, "0.0"),
          plat::format_number(fp.N, "0.00"),
          plat::format_number(fp.PhiHigh, "0.0"),
          tan,
          eps,
          plat::format_number(fp.ChartN[1], "0.00")};
}

} // namespace qlv
