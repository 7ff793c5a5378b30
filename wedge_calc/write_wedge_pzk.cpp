/*
 * Draws the critical wedge as lines and texts in whole sheet units: ground with surcharge, slip
 * line, dimensions, water level and a short table of Pa around the chosen angle. Sheet turns
 * metres into sheet units, and the small helpers above write_wedge_pzk draw in those units. The
 * ground loop comes before the dimensions because it finds how high the surcharge blocks reach,
 * and the dimensions are stacked above that. Both ways to a finished file settle the texts after
 * the last one is written and before the close.
 */
#include "wedge_calc/write_wedge_pzk.h"

#include <algorithm>
#include <cmath>

#include "platform/cp932.h"
#include "platform/mark_range.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "report_files/figure_file.h"
#include "report_files/figure_texts.h"

namespace wedge {
namespace {

using plat::fmt;

inline constexpr int kBaseY = 2000; // drawing Y of the heel level
// Start value for the smallest Y of the surcharge tops. Smaller Y is higher on the sheet, so
// std::min replaces it with the first block drawn on the sheet; left as it is, it means no
// surcharge.
inline constexpr int kNoSurcharge = 9999;

// Heights are turned over, as sheet Y grows downward: at scale 200 a point 5 m above the heel has
// Y 2000 - 1000 = 1000.
class Sheet {
public:
  Sheet(double scale, double offset, double y0) : s_(scale), off_(offset), y0_(y0) {}
  int X(double x) const { return eng::fig_trunc(x * s_ + off_); }
  int Y(double y) const { return kBaseY - eng::fig_trunc((y - y0_) * s_); }
  // Keeps the fraction, so that a midpoint of two places is truncated once and not three times.
  double raw_x(double x) const { return x * s_ + off_; }
  double scale() const { return s_; }

private:
  double s_, off_, y0_;
};

void line(plat::LineWriter& w, int x1, int y1, int x2, int y2, int a, int b) {
  eng::pzk_line(w, x1, y1, x2, y2, a, b);
}

void text(plat::LineWriter& w, int x, int y, int size, int angle, const std::string& utf8) {
  eng::pzk_text(w, x, y, size, size, angle, 2, plat::sj(utf8));
}

// A horizontal dimension line from xa to xb at yd with its heads and extension lines; inward
// heads point from each end toward the other.
void horizontal_dimension(plat::LineWriter& w, int xa, int xb, int yd) {
  line(w, xa, yd, xb, yd, 0, 1);
  int da = xa > xb ? -20 : 20;
  line(w, xa, yd, xa + da, yd + 10, 0, 1);
  line(w, xa, yd, xa + da, yd - 10, 0, 1);
  line(w, xb, yd, xb - da, yd + 10, 0, 1);
  line(w, xb, yd, xb - da, yd - 10, 0, 1);
  line(w, xa, yd - 50, xa, yd + 50, 0, 1);
  line(w, xb, yd - 50, xb, yd + 50, 0, 1);
}

// A vertical dimension from yt down to yh at xh, with the extension line at the top.
void vertical_dimension(plat::LineWriter& w, int xh, int yt, int yh) {
  line(w, xh, yt, xh, yh, 0, 1);
  line(w, xh, yt, xh + 10, yt + 20, 0, 1);
  line(w, xh, yt, xh - 10, yt + 20, 0, 1);
  line(w, xh, yh, xh + 10, yh - 20, 0, 1);
  line(w, xh, yh, xh - 10, yh - 20, 0, 1);
  line(w, xh - 50, yt, xh + 50, yt, 0, 1);
}

void surcharge_block(plat::LineWriter& w, const Sheet& sh, int x1, int y1, int x2, int y2, int ya,
                     int yb, double q) {
  line(w, x1, ya, x2, yb, 0, 2);
  text(w, eng::fig_trunc((x1 + x2) * 0.5 - 112), std::min(ya, yb), 50, 0,
       fmt("q=%1.3fkN/m", q) + "\\U2");
  // A surcharge is drawn 0.1 m high per kN/m, as the caller does for ya and yb: q 10 at scale 200
  // gives 200 units.
  const int h = eng::fig_trunc(0.1 * q * sh.scale());
  int from = 0, to = 0;
  // With no mark to draw, the equal bounds make the loop below run zero times.
  if (!eng::fig_marks_on_sheet(x1, x2, 50, from, to))
    from = to = 0;
  for (int xh = from; xh < to; xh += 50) {
    if (x2 - xh < 25)
      continue; // too close to the end arrow
    // The foot of the arrow follows the ground between the two ends: from (500, 1000) to (700,
    // 900), the arrow at 600 starts at 950.
    int yv = y1 - eng::fig_trunc(static_cast<double>(y1 - y2) / (x2 - x1) * (xh - x1));
    line(w, xh, yv, xh, yv - h, 0, 2);
    line(w, xh, yv, xh - 10, yv - 30, 0, 2);
    line(w, xh, yv, xh + 10, yv - 30, 0, 2);
  }
  line(w, x2, y2, x2, yb, 0, 2);
  line(w, x2, y2, x2 - 10, y2 - 30, 0, 2);
  line(w, x2, y2, x2 + 10, y2 - 30, 0, 2);
}

std::string pa_row(const WedgeRun& run, int omega) {
  // The range is tested before the array is read, since the rows around omega_max can fall outside
  // 0 to 89; such angles and untried ones show dashes as wide as a number.
  bool tried = omega >= 0 && omega < kOmegaPlaces && run.omega_tried[static_cast<size_t>(omega)];
  std::string pa = tried ? fmt("%8.3f", run.pa_by_omega[static_cast<size_t>(omega)]) : "    ----";
  // Nine blanks take the place of four double-width characters and a blank, which keeps the angles
  // in one column.
  std::string head = omega == run.omega_max ? "※採用値 " : std::string(9, ' ');
  return head + fmt("%2d°", omega) + pa + " (kN/m)";
}

void pa_table(plat::LineWriter& w, const WedgeRun& run) {
  text(w, 1000, 2200, 80, 0, "         ω      Pa");
  // Five rows centred on the critical angle: for 60 they run from 58 at Y 2280 to 62 at Y 2600.
  for (int d = -2; d <= 2; ++d)
    text(w, 1000, 2440 + 80 * d, 80, 0, pa_row(run, run.omega_max + d));
}

} // namespace

WedgeError write_wedge_pzk(const std::filesystem::path& dir, const WedgeRun& run) {
  // These are copies, because the loop below moves the point where the ground is cut off while run
  // stays as the search left it.
  auto px = run.tk_x, py = run.tk_y; // the drawn ground ends at xe
  const double x0 = px[0], y0 = py[0], x1 = px[1], y1 = py[1];
  const double xt = run.top_x_max, yt = run.top_y_max, h = run.wedge_h, hw = run.wedge_hw;
  // The height from the heel to the slip top plus 5 m fills 2000 units: 5 m gives a scale of 200.
  // The wall height serves when the slip top is not above 0.
  const double s = yt > 0 ? 2000 / (yt - y0 + 5) : 2000 / (h + 5);
  const double offset = x0 > x1 ? 500 + x1 : 500 + std::fabs(x0 * s);
  const Sheet sh(s, offset, y0);
  const double xe = xt + 5;

  plat::LineWriter w;
  w.raw(kPzkName);
  w.raw("45 30");
  w.utf8("# レイアウト枠");
  w.utf8("# 形状");
  // A height that leaves no scale to draw with: the table of Pa alone.
  if (!plat::drawable_scale(s) || !std::isfinite(offset)) {
    pa_table(w, run);
    eng::settle_figure_texts(w);
    if (!w.close(dir / kPzkName))
      return open_error(kPzkName);
    return {};
  }
  line(w, 250, kBaseY, sh.X(xe), kBaseY, 0, 4);

  int min_y = kNoSurcharge;
  for (size_t i = 0; i < 20; ++i) {
    if (std::fabs(px[i] - xe) < 0.0001)
      break;
    // The segment that passes xe is cut there, the height first, as it needs the old x: from (4,
    // 3) to (10, 6) with xe 6 the end becomes (6, 4). The next turn then starts at xe and ends the
    // loop. The second test keeps a vertical segment from dividing by zero.
    if (xe < px[i + 1] && px[i + 1] != px[i]) {
      py[i + 1] = py[i] + (py[i + 1] - py[i]) * (xe - px[i]) / (px[i + 1] - px[i]);
      px[i + 1] = xe;
    }
    const int X1 = sh.X(px[i]), Y1 = sh.Y(py[i]), X2 = sh.X(px[i + 1]), Y2 = sh.Y(py[i + 1]);
    line(w, X1, Y1, X2, Y2, 0, 4);
    const double q = run.tk_q[i + 1];
    if (q > 0.0001) {
      const int ya = sh.Y(py[i] + 0.1 * q), yb = sh.Y(py[i + 1] + 0.1 * q);
      min_y = std::min({min_y, ya, yb});
      surcharge_block(w, sh, X1, Y1, X2, Y2, ya, yb, q);
    }
  }
  // The slip plane, from the heel to the slip top of the critical trial.
  line(w, sh.X(x0), sh.Y(y0), sh.X(xt), sh.Y(yt), 0, 2);

  // Without any surcharge the dimensions stand above the higher of slip top and wall top.
  const int top_y = min_y == kNoSurcharge ? std::min(sh.Y(yt), sh.Y(y1)) : min_y;
  const bool beta = run.wedge_delta_mode == 1;
  const double x2 = px[2];
  {
    const int xa = sh.X(beta ? x2 : x1), xb = sh.X(xt);
    // In mode 1 this line moves up by another 100 units to leave room for the b/2 dimension, which
    // stands at 200.
    const int yd = top_y - (beta ? 300 : 200);
    horizontal_dimension(w, xa, xb, yd);
    text(w, eng::fig_trunc((xa + xb) * 0.5 - 80), yd - 10, 50, 0,
         fmt("b=%1.3f", std::fabs(xt - (beta ? x2 : x1))));
  }
  if (beta) {
    const double xa_m = x2 <= xt ? x2 : x1;
    const int xa = sh.X(xa_m);
    const int xm = eng::fig_trunc((sh.raw_x(xt) + sh.raw_x(xa_m)) * 0.5);
    const int yd = top_y - 200;
    line(w, xa, yd, xm, yd, 0, 1);
    line(w, xa, yd, xa + 20, yd + 10, 0, 1);
    line(w, xa, yd, xa + 20, yd - 10, 0, 1);
    line(w, xm, yd, xm - 20, yd + 10, 0, 1);
    line(w, xm, yd, xm - 20, yd - 10, 0, 1);
    line(w, xa, yd - 50, xa, yd + 50, 0, 1);
    line(w, xm, yd - 50, xm, yd + 50, 0, 1);
    text(w, eng::fig_trunc((xa + xm) * 0.5) - 37, yd, 50, 0, "b/2");
    // Joins the wall top to the point over the middle of b at the height of the slip top; the
    // angle written beside it is delta_max, measured from the level line drawn last.
    line(w, sh.X(x1), sh.Y(y1), xm, sh.Y(yt), 1, 3);
    text(w, sh.X(x1) + 100, sh.Y(y1), 60, 0, fmt("β'=%1.3f°", run.delta_max));
    line(w, sh.X(x1), sh.Y(y1), sh.X(x1) + 500, sh.Y(y1), 0, 1);
  }

  // H stands 200 units left of the outermost end of the back face, and Hw below is placed 100 left
  // of the wall top.
  const int xh = sh.X(std::min(x0, x1)) - 200, yh = sh.Y(y0);
  vertical_dimension(w, xh, sh.Y(y1), yh);
  text(w, xh, eng::fig_trunc((sh.Y(y1) + yh) * 0.5) + 87, 50, 90, fmt("H=%1.3f", h));
  if (hw > 0.0001) {
    const int xw = sh.X(x1) - 100, yw = sh.Y(y0 + hw);
    vertical_dimension(w, xw, yw, yh);
    text(w, xw, eng::fig_trunc((yw + yh) * 0.5) + 100, 50, 90, fmt("Hw=%1.3f", hw));
  }

  text(w, sh.X(x0) + 75, sh.Y(y0) - 25, 80, 0, fmt("ω=%d°", run.omega_max));
  pa_table(w, run);

  if (hw > 0.0001) {
    const int yw = sh.Y(y0 + hw);
    // The back face at the water level; a wall of no height has none.
    const double xw = h != 0 ? x0 + (x1 - x0) / h * hw : x0;
    // The line starts on the back face: with the heel at x 1, the top at x 0, H 4 and Hw 2 it
    // begins at 0.5.
    line(w, sh.X(xw), yw, sh.X(xe), yw, 0, 2);
    // The level mark sits 2 m past the slip top, inside the 5 m to which ground and water line are
    // drawn.
    const int xm = sh.X(xt + 2);
    line(w, xm - 24, yw - 40, xm + 24, yw - 40, 0, 1);
    line(w, xm - 24, yw - 40, xm, yw, 0, 1);
    line(w, xm, yw, xm + 24, yw - 40, 0, 1);
    line(w, xm - 40, yw + 15, xm + 40, yw + 15, 0, 1);
    line(w, xm - 20, yw + 30, xm + 20, yw + 30, 0, 1);
    line(w, xm - 5, yw + 45, xm + 5, yw + 45, 0, 1);
    text(w, xm + 100, yw, 60, 0, "W.L.");
  }
  eng::settle_figure_texts(w);
  if (!w.close(dir / kPzkName))
    return open_error(kPzkName);
  return {};
}

} // namespace wedge
