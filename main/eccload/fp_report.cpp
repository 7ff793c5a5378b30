/*
 * Writes the check's report and the figure set that goes with it. WriteFpReport goes through the
 * rows, puts form templates and values into the report and, where charts were read, has
 * WriteFpChartFigure add a figure. DrawChart lays out curves, grid, labels and the row's point,
 * while ChartFigure converts chart units to figure units and emits the line and text records.
 * Report and figures are tied by a name made from the row's case and variant. Both are built up in
 * writers and closed at the end, the figure set first.
 */
#include "main/eccload/fp_report.h"

#include <algorithm>
#include <cmath>

#include "main/eccload/chart_view.h"
#include "main/project/strtool.h"
#include "platform/file_lookup.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "report_files/figure_texts.h"
#include "report_files/report_text.h"

namespace qlv {
namespace {

// Nearest integer, a half to the even one.
int Nearest(double v) {
  // Clamped before the cast, as converting a double outside the range of int is undefined. 2.5
  // gives 2 and 3.5 gives 4 under the default rounding mode.
  return static_cast<int>(std::nearbyint(std::clamp(v, -32768.0, 32767.0)));
}

int Trunc(double v) {
  return static_cast<int>(std::trunc(std::clamp(v, -32768.0, 32767.0)));
}

int Len(const std::string& t) {
  return static_cast<int>(t.size()); // ASCII texts only
}

// Maps chart units to the figure by a scale and an origin at the chart's lower left. It refers to
// the writer, which must outlive it.
class ChartFigure {
public:
  ChartFigure(plat::LineWriter& f, double s, double xo, double yo)
      : f_(f), s_(s), xo_(xo), yo_(yo) {}

  // The scaled value is cut to a whole number before the origin is added. With scale 18.91 and
  // origin (1800, 2700), X(50) = 945 + 1800 = 2745 and Y(30) = 2700 - 567 = 2133; y grows
  // downwards, hence the subtraction.
  int X(double u) const { return Nearest(Trunc(s_ * u) + xo_); }
  int Y(double w) const { return Nearest(yo_ - Trunc(s_ * w)); }

  void Line(int x1, int y1, int x2, int y2, bool curve = false) {
    f_.raw("L" + FigInt5(x1) + FigInt5(y1) + FigInt5(x2) + FigInt5(y2) + (curve ? " 0 3" : " 0 2"));
  }
  void Text(int x, int y, int size, const std::string& text) {
    f_.raw("K" + FigInt5(x) + FigInt5(y) + FigInt5(size) + FigInt5(size) + "    0 2");
    f_.utf8(text);
  }
  // A framed value label of size 50 at (x, y).
  void Framed(int x, int y, const std::string& t) {
    Text(x, y, 50, t);
    // A character counts as half the text size wide. "0.250" at (100, 200) gets a frame from x 88
    // to 238 and from y 145 to 205.
    const int xl = Nearest(x - 50.0 / 4), yb = Nearest(y + 50.0 / 10);
    const int xr = Nearest(Len(t) * 50.0 / 2 + x + 50.0 / 4), yt = Nearest(y - 50 - 50.0 / 10);
    Line(xl, yb, xl, yt);
    Line(xl, yt, xr, yt);
    Line(xr, yt, xr, yb);
    Line(xr, yb, xl, yb);
  }

  plat::LineWriter& f_;
  double s_, xo_, yo_;
};

void DrawChart(ChartFigure& g, int ci, const HskChart& chart, const HskFpRec& fp, int h) {
  const double s = g.s_;
  const double xo = g.xo_, yo = g.yo_;
  // Curves, thinned to every fifth point.
  for (const HskCurveRec& c : chart) {
    const int n = c.PtCnt();
    if (n < 1)
      continue;
    // Too short to thin out: a single line joins the first and last points, which is a dot for a
    // curve of one point.
    if (n < 4) {
      g.Line(g.X(c.X[0]), g.Y(c.Y[0]), g.X(c.X[n - 1]), g.Y(c.Y[n - 1]), true);
      continue;
    }
    int prev = 0;
    for (int k = 1; k <= n - 3; k += 5) {
      g.Line(g.X(c.X[prev]), g.Y(c.Y[prev]), g.X(c.X[k]), g.Y(c.Y[k]), true);
      prev = k;
    }
    g.Line(g.X(c.X[prev]), g.Y(c.Y[prev]), g.X(c.X[n - 1]), g.Y(c.Y[n - 1]), true);
  }
  // Number of horizontal grid lines, 0.1 apart from 0: 7 lines end at 0.6, 8 at 0.7 and 9 at 0.8,
  // the tanθ limits CalcRowN applies at these angles.
  const int top = ci == 0 ? 7 : ci == 1 ? 8 : 9;
  const int ytop = Nearest(yo - Trunc((top - 1) * 10 * s));
  for (int k = 0; k <= 10; ++k) {
    const int xk = Nearest(Trunc(k * 10 * s) + xo);
    g.Line(xk, Nearest(yo), xk, ytop);
    if (k % 2 == 0) {
      const std::string t = plat::format_number(k * 0.1, "0.0");
      g.Text(Nearest(xk - Len(t) * 50.0 / 4), Nearest(yo + 75), 50, t);
    }
  }
  const int ex = Nearest(Trunc(90 * s) + xo - 30), ey = Nearest(yo + 156);
  g.Text(ex, ey, 60, "ε");
  // Two upright strokes either side of the letter turn it into |ε|.
  g.Line(ex, ey - 60, ex, ey);
  g.Line(ex + 60, ey - 60, ex + 60, ey);
  for (int j = 0; j < top; ++j) {
    const int yj = Nearest(yo - Trunc(j * 10 * s));
    g.Line(Nearest(xo), yj, Nearest(Trunc(100 * s) + xo), yj);
    const std::string t = plat::format_number(j * 0.1, "0.0");
    g.Text(Nearest(xo - 25 - Len(t) * 25), Nearest(25 + yj), 50, t);
  }
  g.Text(Nearest(xo - 300), Nearest(yo - Trunc(((top - 1) * 10 - 5) * s) + 30), 60, "tanθ");
  static constexpr const char* kTitles[] = {"φ＝30ﾟ", "φ＝35ﾟ", "φ＝40ﾟ", "φ＝45ﾟ"};
  g.Text(Nearest(Trunc(50 * s) + xo - 105), Nearest(yo - Trunc((top - 1) * 10 * s) - 30), 60,
         kTitles[ci]);
  for (int i = 0; i < static_cast<int>(chart.size()); ++i) {
    if (ChartLabelSkipped(ci, i))
      continue;
    const std::string t = plat::shortest_double(chart[i].N);
    const int lx = g.X(chart[i].LabelX), ly = g.Y(chart[i].LabelY);
    // Centres the label on its point: four characters at size 50 are 100 wide and start 50 to the
    // left.
    g.Text(lx - Nearest(Len(t) * h / 4.0), Nearest(h / 2.0 + ly), h, t);
  }
  if (!chart.empty()) {
    // The heading "N=" goes above the label of the chart's last curve, placed even if that label
    // itself was skipped.
    const int lx = g.X(chart.back().LabelX), ly = g.Y(chart.back().LabelY);
    g.Text(Nearest(h / 2.0 + lx), ly - h, h, "N=");
  }
  // Guide lines run from the row's point to both axes, where its values stand framed. Nothing
  // clips the point to the grid, so a row beyond the chart limits is drawn outside it.
  const int px = g.X(fp.EpsAbs * 100), py = g.Y(fp.TanTheta * 100);
  g.Line(px, py, Nearest(xo), py);
  g.Line(px, py, px, Nearest(yo));
  const std::string te = plat::format_number(fp.EpsAbs, "0.000");
  g.Framed(Nearest(px - Len(te) * 50.0 / 4), Nearest(yo + 130), te);
  const std::string tt = plat::format_number(fp.TanTheta, "0.000");
  g.Framed(Nearest(xo - Len(tt) * 25 - 125), Nearest(25 + py), tt);
}

std::string PdtPrefix(int pdt_no) {
  return plat::fmt("%02d", pdt_no);
}

} // namespace

std::string FigInt5(int value) {
  // The clamp keeps the number within its five columns, as "-9999" fills them exactly; 123 becomes
  // two blanks and the digits.
  const std::string t = "    " + std::to_string(std::clamp(value, -9999, 9999));
  return t.substr(t.size() - 5);
}

void WriteFpChartFigure(plat::LineWriter& file, const std::string& name, const HskFpRec& fp,
                        const HskCharts& charts) {
  file.utf8(name);
  const bool one = fp.ChartCnt == 1;
  file.raw(one ? "46  35" : "46  16");
  // A single chart is drawn larger. Two charts are 1182 wide with origins at 500 and 2500, so the
  // second starts clear of the first.
  const double s = one ? 1891.0 / 100 : 1182.0 / 100;
  const double xo = one ? 1800 : 500, yo = one ? 2700 : 1300;
  for (int a = 0; a < (one ? 1 : 2); ++a) {
    // The number indexes both the charts and the titles, so it is held within 0..3.
    const int ci = std::clamp(fp.ChartNo[a], 0, kFaiChartCnt - 1);
    ChartFigure g(file, s, xo + 2000 * a, yo);
    DrawChart(g, ci, charts[ci], fp, one ? 55 : 50);
  }
  eng::settle_figure_texts(file);
  file.raw("$E");
}

std::string FpReportName(int pdt_no) {
  return PdtPrefix(pdt_no) + "HSKKJ.PDT";
}

std::string FpFigureName(int pdt_no) {
  return PdtPrefix(pdt_no) + "HSKKJ.PZA";
}

bool WriteFpReport(const std::filesystem::path& folder, const FpReportInput& in) {
  plat::LineWriter pdt, pza;
  pdt.utf8("偏心荷重荷重の検討(漁港旧基準)");
  std::string date;
  for (int v : in.dat.RunDate)
    date += FormatFixed(v, 4, 0, 0, 0);
  for (int v : in.dat.RunTime)
    date += FormatFixed(v, 4, 0, 0, 0);
  pdt.raw(date + "        " + HskProcFileBytes(in.dat));
  pdt.utf8("$M0 偏心傾斜荷重の検討");
  eng::pdt_template(pdt, 0, eng::forms::lines(1));
  const int cnt = std::min<int>(static_cast<int>(in.dat.Rows.size()), kHskFpMax);
  for (int i = 0; i < cnt; ++i) {
    const HskDatRow& r = in.dat.Rows[i];
    const HskFpRec& fp = in.fp[i];
    // Case 4 with variant 1 gives "M_HSK41.PZK". The same string names the figure in the set, so
    // the two uses must not drift apart.
    const std::string fig = "M_HSK" + std::to_string(r.PtNo) + std::to_string(r.TpJ) + ".PZK";
    // Three successive cases share a tide: PtNo 0..2 take the first, 3..5 the second and 6..8 the
    // third, so PtNo has to stay within 0..8.
    pdt.utf8(
        "$M1 " + in.names[r.PtNo] + FormatFixed(in.case_tide[r.PtNo / 3], 7, 3, 1, 0) + "m " +
        (r.TpJ == 0 ? " 壁体上の上載荷重を考慮しない場合" : " 壁体上の上載荷重を考慮した場合"));
    eng::pdt_template(pdt, i == 0 ? 0 : 1, eng::forms::lines(1));
    if (HskRowCancelled(r)) {
      // No chart was read and no F judged: the reason in their place, and no figure.
      eng::pdt_template(pdt, 0, eng::forms::lines(1));
      pdt.utf8(std::string("00     ※ ") + HskRowCancelReason(r));
      continue;
    }
    if (fp.Phi == 0)
      eng::pdt_template(pdt, 0, eng::forms::VNQ_HKG0);
    else if (fp.ChartCnt == 1)
      eng::pdt_template_figure(pdt, 0, eng::forms::VNQ_HKG1, fig);
    else
      eng::pdt_template(pdt, 0, eng::forms::VNQ_HKG2);
    auto field = [&](const char* code, double v, int width, int decimals) {
      pdt.utf8(std::string(code) + "  " + FormatFixed(v, width, decimals, 0, 0));
    };
    field("00", r.H, 8, 3);
    field("01", r.V, 8, 3);
    field("02", fp.TanTheta, 6, 3);
    field("03", r.E, 6, 3);
    field("04", r.B, 6, 3);
    field("05", fp.EpsAbs, 6, 3);
    field("06", fp.N, 6, 2);
    field("07", r.FAllow, 5, 3);
    field("08", fp.Q, 8, 3);
    field("09", fp.F, 6, 3);
    field("13", in.gamma_a, 6, 3);
    // An F equal to the allowable value passes: against 1.2, an F of 1.200 is OK and 1.199 is OUT.
    const bool out = fp.F < r.FAllow;
    pdt.utf8(out ? "10  ＜" : "10  ≧");
    pdt.utf8(out ? "11  OUT" : "11  OK");
    if (fp.Phi != 0 && fp.ChartCnt == 2) {
      pdt.utf8("$0" + std::string(18, ' ') + fig);
      // Codes 00 and 01 were already written for H and V; after this form they carry the N of the
      // two charts, so the order of these lines matters.
      eng::pdt_template(pdt, 0, eng::forms::VNQ_HKG3);
      field("00", fp.ChartN[0], 6, 2);
      field("01", fp.ChartN[1], 6, 2);
    }
    // φ 0 means a typed N without a chart reading, so there is nothing to draw.
    if (fp.Phi != 0)
      WriteFpChartFigure(pza, fig, fp, in.charts);
  }
  pdt.raw("$E");
  // Without any figure the set consists of this mark alone. If closing the set fails, the report
  // is not closed either and the result is false.
  pza.raw("$E");
  // The figure set first, as the report refers to it.
  return pza.close_atomic(plat::find_nocase(folder, FpFigureName(in.pdt_no))) &&
         pdt.close_atomic(plat::find_nocase(folder, FpReportName(in.pdt_no)));
}

} // namespace qlv
