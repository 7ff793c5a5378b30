/*
 * Draws one pressure diagram beside a wall section, mapping levels to sheet y through the frame
 * and intensities to x from the wall line. The label and height methods remember where they last
 * wrote, so a diagram needs its own object and its labels must be drawn from the top down. The
 * frame and the writer are held by reference and must outlive it.
 */
#include "engine/actions/pressure_figure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/chk_lines.h"
#include "report_files/figure_file.h"

namespace eng {
namespace {

constexpr int kDiagramPen = 1;
constexpr double kTiny = 1e-9;

} // namespace

double section_scale(double xs, double x_room, double ys, double y_room) {
  // An extent of practically zero is ignored here, which also prevents a division by zero.
  const bool by_x = xs > kTiny, by_y = ys > kTiny;
  if (by_x && by_y)
    return std::min(x_room / xs, y_room / ys);
  if (by_x)
    return x_room / xs;
  if (by_y)
    return y_room / ys;
  return 0.0;
}

std::string intensity_label(const char* number_format, double p) {
  return sjf(number_format, p) + " kN/m\\U2";
}

PressureDiagram::PressureDiagram(plat::LineWriter& w, const PressureFrame& f, int wall_x, double sp,
                                 double p0, const DiagramLayout& layout)
    : w_(w), f_(f), wall_(wall_x), sp_(sp), p0_(p0), l_(layout) {}

// With the wall at 1000, p0 = 0, sp = 10 and dir = -1, an intensity of 5 is drawn at 950.
int PressureDiagram::x(double p) const {
  return wall_ + l_.dir * fig_trunc((p - p0_) * sp_);
}

// Positions left of or above the sheet origin are pulled back to 0.
void PressureDiagram::text(int x, int y, int size, int angle, const std::string& cp932) {
  pzk_text(w_, std::max(x, 0), std::max(y, 0), size, size, angle, kPenThin, cp932);
}

void PressureDiagram::piece(double lt, double pt, double lb, double pb) {
  const int yt = f_.y(lt), yb = f_.y(lb), xt = x(pt), xb = x(pb);
  // A zero intensity joins nothing to the wall line.
  if (xt != wall_)
    pzk_line(w_, wall_, yt, xt, yt, kLineSolid, kDiagramPen);
  pzk_line(w_, xt, yt, xb, yb, kLineSolid, kDiagramPen);
  if (xb != wall_)
    pzk_line(w_, xb, yb, wall_, yb, kLineSolid, kDiagramPen);
}

void PressureDiagram::linear_items(double lt, double pt, double lb, double pb, bool diagonal,
                                   bool from_bottom, int top_no, int bottom_no, int size) {
  const int yt = f_.y(lt), yb = f_.y(lb), xt = x(pt), xb = x(pb), W = wall_;
  if (diagonal) {
    if (from_bottom)
      pzk_line(w_, xb, yb, W, yt, kLineOther, kDiagramPen);
    else
      pzk_line(w_, xt, yt, W, yb, kLineOther, kDiagramPen);
  }
  // Centroids of the two triangles the diagonal cuts the piece into.
  const int top_x = from_bottom ? (W + xt + xb) / 3 : (2 * W + xt) / 3;
  // Each centroid is the mean of three corners. Without from_bottom the upper triangle has two
  // corners on the wall line and the lower one has one; from_bottom swaps that. The size offsets
  // roughly centre the digit on the point.
  const int bot_x = from_bottom ? (2 * W + xb) / 3 : (W + xt + xb) / 3;
  if (top_no > 0)
    text(top_x - size / 4, (2 * yt + yb) / 3 + size / 2, size, 0, sjf<"%d">(top_no));
  if (bottom_no > 0)
    text(bot_x - size / 4, (yt + 2 * yb) / 3 + size / 2, size, 0, sjf<"%d">(bottom_no));
}

void PressureDiagram::uniform_item(double lt, double pt, double lb, int no, int size) {
  const int yt = f_.y(lt), yb = f_.y(lb);
  text((wall_ + x(pt)) / 2 - size / 4, (yt + yb) / 2 + size / 2, size, 0, sjf<"%d">(no));
}

// With a text size of 50 and the previous label at 400, a leader label wanted at 450 moves down to
// 480, while one without a leader goes to 460.
void PressureDiagram::label(double lv, double p, bool leader) {
  const std::string s = intensity_label("%7.3f", p);
  const int t = l_.text;
  const int y = f_.y(lv);
  int yl = y;
  if (!leader && has_label_)
    yl = prev_label_ + t * 12 / 10;
  else if (has_label_ && yl < prev_label_ + t * 16 / 10)
    yl = prev_label_ + t * 16 / 10;
  const int width = static_cast<int>(s.size()) * t / 2;
  const int tx = l_.dir < 0 ? l_.label_x - width : l_.label_x;
  text(tx, yl, t, 0, s);
  if (leader) {
    const int corner = x(p);
    if (yl == y) {
      pzk_line(w_, l_.label_x, y, corner, y, kLineSolid, kDiagramPen);
    } else {
      // The short level stretch before the knee lets the leader leave a shifted label horizontally
      // before it slants back to the true level.
      const int knee = l_.label_x - l_.dir * t / 2;
      pzk_line(w_, l_.label_x, yl, knee, yl, kLineSolid, kDiagramPen);
      pzk_line(w_, knee, yl, corner, y, kLineSolid, kDiagramPen);
    }
  }
  has_label_ = true;
  prev_label_ = yl;
}

void PressureDiagram::height(double lt, double lb, bool first) {
  const int yt = f_.y(lt), yb = f_.y(lb);
  if (yb - yt > l_.arrow_min)
    pzk_arrow(w_, l_.dim_x, yt, l_.dim_x, yb, l_.arrow_len, l_.arrow_w, 0);
  else
    pzk_line(w_, l_.dim_x, yt, l_.dim_x, yb, kLineSolid, kDiagramPen);
  const std::string s = sjf<"%1.3lf">(lt - lb);
  const int t = l_.text;
  const int len = static_cast<int>(s.size()) * t / 2;
  int tx = l_.dim_x - 10;
  // On a seaward diagram a text longer than its piece goes to the other side of the dimension
  // line.
  if (len > yb - yt && l_.dir < 0)
    tx = l_.dim_x + t + 10;
  // Half the text length is added so that the text is centred on the piece. From 100 to 300 with a
  // length of 125 it starts at 262 and ends at 137.
  const int ty = (yt + yb + len) / 2; // the rotated text runs upward from here
  if (l_.shift_heights && has_height_ && ty > prev_height_top_ && tx == prev_height_x_)
    tx -= t * 12 / 10;
  text(tx, ty, t, 90, s);
  has_height_ = true;
  prev_height_x_ = tx;
  prev_height_top_ = ty - len;
  if (first)
    pzk_line(w_, l_.tick_from, yt, l_.tick_to, yt, kLineSolid, kDiagramPen);
  pzk_line(w_, l_.tick_from, yb, l_.tick_to, yb, kLineSolid, kDiagramPen);
}

void PressureDiagram::wall_line(double l_top, double l_bottom) {
  pzk_line(w_, wall_, f_.y(l_top), wall_, f_.y(l_bottom), kLineSolid, kDiagramPen);
}

} // namespace eng
