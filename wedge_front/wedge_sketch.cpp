#include "wedge_front/wedge_sketch.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace twq {
namespace {

using qlv::Canvas;
using qlv::CanvasPoint;
using qlv::PenStyle;
using qlv::Rgb;

constexpr Rgb kBlack{0, 0, 0}, kGray{160, 160, 164}, kFill{220, 220, 220};
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 128, 0}, kBlue{0, 0, 255}, kMagenta{128, 0, 128};

void pen(Canvas& c, Rgb color, PenStyle style = PenStyle::Solid, int width = 1) {
  c.SetPenColor(color);
  c.SetPenStyle(style);
  c.SetPenWidth(width);
}

// A letter with its top-left corner at (x, y).
void label(Canvas& c, double x, double y, const std::string& text) {
  c.MoveTo(x, y);
  c.Print(text);
}

void line(Canvas& c, CanvasPoint a, CanvasPoint b) {
  c.Line(a.x, a.y, b.x, b.y);
}

void arrow_head(Canvas& c, CanvasPoint tip, double dx, double dy) {
  const double nx = -dy, ny = dx;
  c.Line(tip.x, tip.y, tip.x - dx * 6 + nx * 3, tip.y - dy * 6 + ny * 3);
  c.Line(tip.x, tip.y, tip.x - dx * 6 - nx * 3, tip.y - dy * 6 - ny * 3);
}

// A dimension line with heads at both ends.
void dimension(Canvas& c, CanvasPoint a, CanvasPoint b) {
  line(c, a, b);
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len > 0) {
    arrow_head(c, b, dx / len, dy / len);
    arrow_head(c, a, -dx / len, -dy / len);
  }
}

// Uniform load arrows on the surface at y from x1 to x2; its letter stands to the right of the
// last arrow, clear of the dimension lines above the load.
void surcharge(Canvas& c, double x1, double x2, double y) {
  pen(c, kGreen);
  c.Line(x1, y - 14, x2, y - 14);
  for (double x = x1; x <= x2 + 0.1; x += 12) {
    c.Line(x, y - 14, x, y - 1);
    arrow_head(c, {x, y - 1}, 0, 1);
  }
  label(c, x2 + 6, y - 20, "q");
}

void water(Canvas& c, double x1, double x2, double y) {
  pen(c, kBlue, PenStyle::Dash);
  c.Line(x1, y, x2, y);
  pen(c, kBlue);
  const std::vector<CanvasPoint> mark{{x2 - 20, y - 8}, {x2 - 10, y - 8}, {x2 - 15, y}};
  for (size_t i = 0; i < mark.size(); ++i)
    line(c, mark[i], mark[(i + 1) % mark.size()]);
}

void wall(Canvas& c, const std::vector<CanvasPoint>& outline) {
  pen(c, kFill);
  c.FillPolygon(outline);
  pen(c, kBlack);
  for (size_t i = 0; i < outline.size(); ++i)
    line(c, outline[i], outline[(i + 1) % outline.size()]);
}

// The angle omega: an arc of radius r about the heel from the base up to the slip line.
void angle_arc(Canvas& c, CanvasPoint centre, double r, double degrees) {
  constexpr int kSteps = 12;
  for (int k = 0; k < kSteps; ++k) {
    const double a0 = degrees * k / kSteps * std::numbers::pi / 180;
    const double a1 = degrees * (k + 1) / kSteps * std::numbers::pi / 180;
    c.Line(centre.x + r * std::cos(a0), centre.y - r * std::sin(a0), centre.x + r * std::cos(a1),
           centre.y - r * std::sin(a1));
  }
}

} // namespace

void DrawWedgeSketch(Canvas& c, int delta_mode) {
  c.SetScale(0, 0, kSketchWidth, kSketchHeight);
  c.Clear();
  c.SetTextSize(kSketchTextSize);
  const bool l_wall = delta_mode != 0;

  // The L-shaped wall's top lies lower, so that Ho has room under the rising surface.
  const double base_y = 230, top_y = l_wall ? 100 : 90, ground_y = 70;
  // Axes at the top of the back face.
  const double ox = l_wall ? 110 : 95;
  pen(c, kGray, PenStyle::Dot);
  c.Line(ox, top_y, 240, top_y);
  c.Line(ox, top_y, ox, 20);
  pen(c, kGray);
  label(c, 236, top_y - 13, "x");
  label(c, ox + 3, 16, "y");

  CanvasPoint heel;
  if (!l_wall) {
    // Gravity wall whose back face leans back by alpha.
    heel = {ox + 30, base_y};
    wall(c, {{40, base_y}, heel, {ox, top_y}, {55, top_y}});
    // alpha low down, where the back face has drawn away from the vertical.
    c.Line(ox, top_y, ox, base_y - 5);
    label(c, ox + 2, base_y - 26, "α");
    dimension(c, {40, base_y + 14}, {heel.x, base_y + 14});
    label(c, (40 + heel.x) / 2 - 3, base_y + 16, "B");
  } else {
    // L-shaped wall: stem, base slab and the virtual back face rising from the heel.
    heel = {ox + 45, base_y};
    wall(c, {{50, base_y},
             heel,
             {heel.x, base_y - 16},
             {70, base_y - 16},
             {70, top_y},
             {55, top_y},
             {55, base_y - 16},
             {50, base_y - 16}});
    pen(c, kBlack, PenStyle::Dash);
    c.Line(heel.x, heel.y, heel.x, ground_y - 10);
    pen(c, kBlack);
    dimension(c, {50, base_y + 14}, {heel.x, base_y + 14});
    label(c, (50 + heel.x) / 2 - 3, base_y + 16, "B");
  }
  // Ground surface: a rise from the wall top, then level.
  const CanvasPoint top{l_wall ? 70 : ox, top_y};
  const CanvasPoint brk{150, ground_y};
  pen(c, kBlack);
  line(c, top, brk);
  c.Line(brk.x, brk.y, 245, ground_y);
  // Slip line at omega from the heel and the wedge W.
  const CanvasPoint slip_top{215, ground_y};
  pen(c, kRed, PenStyle::Solid, 2);
  line(c, heel, slip_top);
  pen(c, kBlack);
  // W inside the wedge, clear of the virtual back face of the L-shaped wall.
  label(c, l_wall ? 164 : 140, 140, "W");
  label(c, heel.x + 22, heel.y - 16, "ω");
  angle_arc(c, heel, 18, 62);
  surcharge(c, brk.x, slip_top.x, ground_y);
  water(c, heel.x, 245, 175);
  // H from the heel to the wall top, Hw from the heel to the water level.
  pen(c, kBlack);
  dimension(c, {20, top_y}, {20, base_y});
  label(c, 24, (top_y + base_y) / 2 - 10, "H");
  dimension(c, {235, 175}, {235, base_y});
  label(c, 213, (175 + base_y) / 2 - 10, "Hw");
  if (!l_wall) {
    dimension(c, {top.x, 42}, {slip_top.x, 42});
    label(c, (top.x + slip_top.x) / 2, 28, "b");
  } else {
    const double mid = (brk.x + slip_top.x) / 2;
    dimension(c, {brk.x, 28}, {slip_top.x, 28});
    label(c, (brk.x + slip_top.x) / 2, 14, "b");
    dimension(c, {brk.x, 46}, {mid, 46});
    label(c, (brk.x + mid) / 2 - 6, 30, "b/2");
    // beta': from the top of the virtual back face to the slip-top height above the middle.
    const CanvasPoint vtop{heel.x,
                           ground_y + (top_y - ground_y) * (brk.x - heel.x) / (brk.x - top.x)};
    pen(c, kMagenta, PenStyle::Dash);
    line(c, vtop, {mid, ground_y});
    pen(c, kBlack);
    label(c, vtop.x + 16, vtop.y + 4, "β'");
    // Ho left of its line, under the rising surface and above the wall top.
    const double hx = heel.x - 8;
    dimension(c, {hx, top_y}, {hx, vtop.y});
    label(c, hx - 20, (top_y + vtop.y) / 2 - 2, "Ho");
  }
}

} // namespace twq
