/*
 * Builds the earth-pressure figure set from the finished tables in doatsu_tbl. write_doatsu_pza
 * first takes the pressure and level ranges over the active cases and fixes one pressure scale and
 * one length scale, so the figures can be compared with each other. It then draws, per active case
 * and study point, the diagram, the wall section, the levels and the frame. Figure rows grow
 * downwards: y0 is the row of the lowest level y_bot, and higher levels are subtracted from it.
 */
#include "engine/actions/write_doatsu_pza.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/doatsu_report_text.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/report_file.h"
#include "report_files/figure_file.h"

namespace eng {
namespace {

// Extents and pressure ranges up to this size count as zero, so no scale is divided by them.
constexpr double kSame = 0.0001;
constexpr int kValueText = 50;  // intensity values and thicknesses
constexpr int kNumberText = 40; // triangle numbers

void line(plat::LineWriter& f, int x1, int y1, int x2, int y2, int type = 0) {
  pzk_line(f, x1, y1, x2, y2, type, 1);
}

void value_text(plat::LineWriter& f, int x, int y, double pa) {
  pzk_text(f, x, y, kValueText, kValueText, 0, kPenThin, sjf<"%7.3f kN/m\\U2">(fv(pa)));
}

// The scale that fits an extent into an area; 0 for an extent without length.
double fit(double area, double extent) {
  // 0 means "sets no limit" to the caller, which then uses the scale of the other direction.
  return extent > kSame ? area / extent : 0.0;
}

} // namespace

// Starts from inverted limits, so the first thick layer replaces them; the caller recognises an
// untouched range by y_max < y_min.
void doatsu_fig_range(double& p_min, double& p_max, double& y_min, double& y_max) {
  p_min = 0.0;
  p_max = -999.0;
  y_min = 999.0;
  y_max = -999.0;
  const int n = doatsu_knt_cnt();
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    for (int i = 0; i < n; ++i) {
      const doatsu_pt_rec& p = doatsu_tbl[c / 3][c % 3].pt[i];
      for (int j : doatsu_thick_layers(p)) {
        for (int k = 0; k < 2; ++k) {
          p_max = std::max(p_max, p.pa[j][k]);
          y_min = std::min(y_min, p.lvp[j][k]);
          y_max = std::max(y_max, p.lvp[j][k]);
        }
      }
    }
  }
}

// Walks the thick layers downwards, carrying the row of the last value label and of the last
// thickness text so that neighbouring texts keep apart. Draws nothing when the point has no thick
// layer.
int draw_doatsu_diagram(plat::LineWriter& f, int i, int x0, int y0, double sp, double s,
                        double /*p_min*/, double p_max, double y_bot, double /*y_top*/,
                        const doatsu_rec& rec) {
  const doatsu_pt_rec& p = rec.pt[i];
  const std::vector<int> js = doatsu_thick_layers(p);
  if (js.empty())
    return 0;
  const int j0 = js.front();
  auto Y = [&](double y) { return y0 - fig_trunc((fv(y) - y_bot) * s); };
  auto X = [&](double pa) { return x0 + fig_trunc(fv(pa) * sp); };
  const int nl = doatsu_layers(p);

  // Common column where the leaders end, 75 beyond the largest pressure of all cases, so the value
  // labels line up.
  const int xl = x0 + fig_trunc(p_max * sp) + 75;
  line(f, x0, Y(p.lv_y[nl]), x0, Y(p.lv_y[j0]));
  line(f, x0, Y(p.lv_y[j0]), X(p.pa[j0][0]), Y(p.lv_y[j0]));

  int tri = 1;
  int last = 0;
  int text_ref = 0;
  int prev = -1; // the thick layer above
  for (int j : js) {
    const int Y0 = Y(p.lvp[j][0]), Y1 = Y(p.lvp[j][1]);
    const int X0 = X(p.pa[j][0]), X1 = X(p.pa[j][1]);
    line(f, x0, Y0, X0, Y0);
    line(f, X0, Y0, X1, Y1);
    line(f, X1, Y1, x0, Y1);
    // The diagonal splits the layer's trapezoid into two triangles, one on the upper and one on
    // the lower intensity.
    pzk_line(f, x0, Y1, X0, Y0, 1, 1);

    auto number = [&](int xa, int ya, int xb, int yb, int xc, int yc) {
      // The counter advances only here, so triangles of zero intensity, which are skipped below,
      // leave no gap in the numbering.
      const std::string t = plat::fmt<"%d">(tri++);
      const int len = static_cast<int>(t.size());
      pzk_text(f, (xa + xb + xc) / 3 - len * kNumberText / 4, (ya + yb + yc) / 3 + 20, kNumberText,
               kNumberText, 0, kPenThin, t);
    };
    if (p.pa[j][0] != 0.0)
      number(x0, Y0, X0, Y0, x0, Y1);
    if (p.pa[j][1] != 0.0)
      number(X0, Y0, X1, Y1, x0, Y1);

    // A boundary whose two intensities agree is labelled once, by the layer above.
    if (j == j0) {
      line(f, X0 + 50, Y0, xl, Y0);
      line(f, xl, Y0, xl + 25, Y0);
      line(f, xl + 25, Y0, xl + 375, Y0);
      last = Y0 - 10;
      value_text(f, xl + 50, last, p.pa[j][0]);
    } else if (p.pa[j][0] != p.pa[prev][1]) {
      // At a jump in intensity the second value goes 60 below the row of the label above instead
      // of onto it.
      last += 60;
      value_text(f, xl + 50, last, p.pa[j][0]);
    }

    int from = X1 + 50;
    // A wider layer below would be crossed by the leader, so the leader starts beyond that layer's
    // upper intensity.
    if (j < nl - 1 && p.pa[j][1] < p.pa[j + 1][0])
      from = X(p.pa[j + 1][0]) + 50;
    // Keeps labels at least 80 apart: with last = 400, a boundary at 430 is labelled at 480, one
    // at 500 stays. The slanted piece joins the two rows.
    const int r = Y1 - last < 80 ? last + 80 : Y1;
    line(f, from, Y1, xl, Y1);
    line(f, xl, Y1, xl + 25, r);
    line(f, xl + 25, r, xl + 375, r);
    value_text(f, xl + 50, r - 10, p.pa[j][1]);
    last = r;

    if (Y1 - Y0 > 60)
      pzk_arrow(f, x0 - 50, Y0, x0 - 50, Y1, 30, 20, 2);
    else
      line(f, x0 - 50, Y0, x0 - 50, Y1);

    const std::string t = plat::fmt<"%1.3f">(fv(p.thick[j]));
    const int half = static_cast<int>(t.size()) * kValueText / 2;
    // Centres the upright text on the layer: for rows 300 to 700 and "1.500" (half = 125) it
    // starts at 563 and runs up to 438.
    int yt = Y1 - ((Y1 - Y0) - half) / 2;
    int xt = x0 - 75;
    if (j == j0) {
      text_ref = yt;
      line(f, x0 - 5, Y0, x0 - 210, Y0);
    } else if (yt - half - 25 > text_ref) {
      text_ref = yt;
    } else {
      // text_ref stays unchanged here, since it tracks the texts in the normal column.
      xt -= 60; // too close to the text above: beside it
    }
    pzk_text(f, xt, yt, kValueText, kValueText, 90, kPenThin, t);

    line(f, x0 - 5, Y0, x0 - 115, Y0);
    if (j == js.back())
      line(f, x0 - 5, Y1, x0 - 210, Y1);
    // Thin layers are skipped, so the layer above need not be j - 1.
    prev = j;
  }
  return 0;
}

// calc_fig_extent has to run before the fig_ limits are read.
int write_doatsu_pza() {
  PzaFigures set(kPdtDoatsu, "DOATSU");
  plat::LineWriter& f = set.out();
  calc_fig_extent(0);
  // Without a drawn block the extent stays empty: keep the mapping at the origin.
  const double xmin = fig_xmin <= fig_xmax ? fig_xmin : 0.0;
  const double width = fig_xmin <= fig_xmax ? fig_xmax - fig_xmin : 0.0;
  double p_min, p_max, y_min, y_max;
  doatsu_fig_range(p_min, p_max, y_min, y_max);
  // No thick layer anywhere: no diagram, only the wall, the levels and the frame.
  const bool diagrams = p_max > p_min + kSame;
  const double sp = diagrams ? 500.0 / (p_max - p_min) : 0.0;
  double y_top = fig_ymax, y_bot = fig_ymin;
  // The second test covers thick layers whose pressures are all zero; without thick layers the 999
  // / -999 start values must not enter the extent.
  if (diagrams || y_max >= y_min) {
    y_top = std::max(y_top, y_max);
    y_bot = std::min(y_bot, y_min);
  }
  if (y_bot > y_top)
    y_bot = y_top = 0.0;
  const double sx = fit(1600.0, width), sy = fit(1600.0, y_top - y_bot);
  // Takes the tighter scale, e.g. width 8 and height 20 give 200 and 80, so 80. If one is 0, the
  // other decides.
  double s = sx > 0.0 && sy > 0.0 ? std::min(sx, sy) : std::max(sx, sy);
  if (s <= 0.0)
    s = 1.0;
  // Puts the highest level at row 300: a height of 16 at scale 100 gives y0 = 1900, 21 lines and a
  // frame bottom at 1990.
  const int y0 = fig_trunc((y_top - y_bot + 0.0001) * s) + 300;
  const int lines = (y0 + 200) / 100;
  const int bottom = 100 * lines - 100 - 10;
  const int n = doatsu_knt_cnt();
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    const int row = c / 3;
    for (int i = 0; i < n; ++i) {
      set.begin_figure(plat::fmt<"DZU%1d%02d.PZK">(c, i), kFigKindReport, lines);
      const int x0 = fig_trunc(width * s) + 1200;
      if (diagrams)
        draw_doatsu_diagram(f, i, x0, y0, sp, s, p_min, p_max, y_bot, y_top,
                            doatsu_tbl[row][c % 3]);
      draw_wall_section(f, 900, y0, s, xmin, y_bot, 0);
      draw_levels_left(f, 800, y0, s, y_bot, i, 0, 0.0, 1, row);
      pzk_line(f, 10, 100, 4100, 100, kLineSolid, kPenBlock);
      pzk_line(f, 4100, 100, 4100, bottom, kLineSolid, kPenBlock);
      pzk_line(f, 4100, bottom, 10, bottom, kLineSolid, kPenBlock);
      pzk_line(f, 10, bottom, 10, 100, kLineSolid, kPenBlock);
      pzk_text(f, 50, 100, 70, 70, 0, kPenThin, doatsu_point_label<"%s < %+7.3fm 面 >">(i));
      set.end_figure();
    }
  }
  set.finish(kDoatsuFileFail);
  return 0;
}

} // namespace eng
