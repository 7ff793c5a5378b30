#include "main/blocks/block_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "main/blocks/lbk_form.h"
#include "main/blocks/picture_text.h"

namespace qlv {

namespace {

using picture::kGreen;
using picture::kWhite;
using picture::kYellow;
using picture::Text;

// The section of shape kind 1..4 scaled into a box from (x, y) (top left), w x h, front wall on
// the left; returns nothing. The outline follows the kind: footing, trapezoid footing,
// inclined front, no footing.
void Section(Canvas& c, double x, double y, double w, double h, int kind) {
  const double foot = kind == 3 || kind == 4 ? 0 : w * 0.18;
  const double wall = w * 0.14, slab = h * 0.16;
  const double bottom = y + h, xw = x + foot;
  std::vector<CanvasPoint> p;
  p.push_back({x, bottom});
  if (kind == 1) {
    p.push_back({x, bottom - slab * 0.6});
    p.push_back({xw, bottom - slab * 0.6});
  } else if (kind == 2) {
    p.push_back({x, bottom - slab * 0.4});
    p.push_back({xw, bottom - slab * 0.8});
  }
  if (kind == 3) {
    p.push_back({x, bottom - h * 0.35});
    p.push_back({x + w * 0.2, y});
  } else {
    p.push_back({xw, y});
  }
  const double xt = kind == 3 ? x + w * 0.2 + wall : xw + wall;
  p.push_back({xt, y});
  p.push_back({x + w, bottom - slab});
  p.push_back({x + w, bottom});
  c.SetPenColor(kWhite);
  c.SetPenStyle(PenStyle::Solid);
  for (size_t i = 0; i < p.size(); ++i) {
    const CanvasPoint& a = p[i];
    const CanvasPoint& b = p[(i + 1) % p.size()];
    c.Line(a.x, a.y, b.x, b.y);
  }
  // The counterfort's back edge, dotted, from the wall top to the slab end.
  c.SetPenStyle(PenStyle::Dot);
  c.Line(xt, y + h * 0.1, x + w, bottom - slab);
  c.SetPenStyle(PenStyle::Solid);
}

// Dimension lines of the page-2 sketch: a line with short ticks across its ends, in green; the
// letter in yellow where the caller puts it.
void DimH(Canvas& c, double x1, double x2, double y, double lx, double ly, const char* letter) {
  c.SetPenColor(kGreen);
  c.Line(x1, y, x2, y);
  c.Line(x1, y - 50, x1, y + 50);
  c.Line(x2, y - 50, x2, y + 50);
  Text(c, lx, ly, letter, kYellow);
}

void DimV(Canvas& c, double x, double y1, double y2, double lx, double ly, const char* letter) {
  c.SetPenColor(kGreen);
  c.Line(x, y1, x, y2);
  c.Line(x - 50, y1, x + 50, y1);
  c.Line(x - 50, y2, x + 50, y2);
  Text(c, lx, ly, letter, kYellow);
}

// A letter with a leader line to the part it names. The leader leaves the letter's line box
// (a line high, half a line wide per byte) on the side facing the part, a little off it, so it
// never runs through the letter.
void Leader(Canvas& c, double lx, double ly, double x, double y, const char* letter) {
  constexpr double kLine = 180, kGap = 30;
  const double hw = 90 * static_cast<double>(std::strlen(letter)) / 2 + kGap, hh = kLine / 2 + kGap;
  const double cx = lx + hw - kGap, cy = ly + kLine / 2;
  const double dx = x - cx, dy = y - cy;
  const double t = std::min(dx == 0 ? 1e9 : hw / std::fabs(dx), dy == 0 ? 1e9 : hh / std::fabs(dy));
  c.SetPenColor(kGreen);
  if (t < 1)
    c.Line(cx + t * dx, cy + t * dy, x, y);
  Text(c, lx, ly, letter, kYellow);
}

void Polyline(Canvas& c, const std::vector<CanvasPoint>& p, bool closed) {
  for (size_t i = 0; i + 1 < p.size() + (closed ? 1 : 0); ++i) {
    const CanvasPoint& a = p[i];
    const CanvasPoint& b = p[(i + 1) % p.size()];
    c.Line(a.x, a.y, b.x, b.y);
  }
}

} // namespace

void DrawLbkShapes(Canvas& c) {
  for (int k = 1; k <= 4; ++k) {
    const double x = 120 + ((k - 1) % 2) * 1950, y = 200 + ((k - 1) / 2) * 2400;
    Text(c, x, y, kLbkShapeItems[k - 1], kGreen);
    Section(c, x + 150, y + 400, 1500, 1600, k);
    c.SetPenColor(kYellow);
    c.Circle(x + 150, y + 2000, 50); // placement point
  }
  Text(c, 120, 4780, "○ 配置基準点", kYellow);
}

void DrawLbkDimensions(Canvas& c, int image) {
  const int kind = image == 7                  ? 3
                   : image == 5 || image == 9  ? 2
                   : image == 8 || image == 11 ? 4
                                               : 1;
  const bool two = image >= 9;
  // The section, front wall on the left: crest at yt, slab top at ys, bottom at yb, back end
  // at xe. The proportions are a sketch's, chosen so that every letter has room.
  const double yt = 450, ys = 2500, yb = 2850, xe = 3450;
  c.SetPenStyle(PenStyle::Solid);
  if (kind == 3) {
    // Inclined front: vertical part Ha, then the face up to the crest Lz further back; the
    // counterfort's top runs level to the back end, its corner deducted by Fa x Fb.
    const double x0 = 600, xf = 1100, yv = 2250, yc = 585;
    c.SetPenColor(kWhite);
    Polyline(c, {{x0, yb}, {x0, yv}, {xf, yt}, {1390, 530}, {1580, yc}, {xe, yc}, {xe, yb}}, true);
    Polyline(c, {{1390, 530}, {898, 2300}, {1098, ys}, {xe, ys}}, false);
    c.SetPenStyle(PenStyle::Dot);
    c.Line(3000, yc, xe, yc + 400);
    c.SetPenStyle(PenStyle::Solid);
    DimH(c, x0, xf, 300, 780, 80, "Lz");
    Leader(c, 1350, 120, 1245, 490, "Tz");
    DimV(c, 450, yv, yb, 200, 2470, "Ha");
    Leader(c, 1250, 2150, 1000, 2400, "Sh");
    DimH(c, 3000, xe, 430, 3130, 220, "Fa");
    DimV(c, 3560, yc, yc + 400, 3620, 690, "Fb");
    DimH(c, x0, xe, 3050, 1980, 3090, "L");
  } else {
    // Footing La x Ha in front of the wall face xf (none for kind 4), with its haunch Sa
    // (kind 1) or its sloped top rising by Sa (kind 2); wall Tz, counterfort top Lf, back Hf.
    const double xf = 1100, xb = 1400, xc = 1850, yh = 1850;
    const double x0 = kind == 4 ? xf : 600;
    std::vector<CanvasPoint> p;
    // Point by point: g++ 12 takes a range insert here for a write past the buffer.
    const auto add = [&p](std::initializer_list<CanvasPoint> points) {
      for (const CanvasPoint& q : points)
        p.push_back(q);
    };
    add({{x0, yb}});
    if (kind == 1)
      add({{x0, 2600}, {xf - 150, 2600}, {xf, 2450}});
    else if (kind == 2)
      add({{x0, 2650}, {xf, 2400}});
    add({{xf, yt}, {xb, yt}, {xc, yt}, {xe, yh}, {xe, yb}});
    c.SetPenColor(kWhite);
    Polyline(c, p, true);
    Polyline(c, {{xb, yt}, {xb, 2300}, {1600, ys}, {xe, ys}}, false);
    DimH(c, xf, xb, 300, xf + 50, 80, "Tz");
    DimH(c, xb, xc, 300, (xb + xc) / 2 - 80, 80, "Lf");
    DimV(c, 3560, yh, ys, 3270, 2080, "Hf");
    Leader(c, 1700, 2150, 1500, 2400, "Sh");
    DimH(c, xf, xe, 3050, (xf + xe) / 2 - 50, 3090, "L");
    if (kind != 4) {
      DimH(c, x0, xf, 3050, x0 + 150, 3090, "La");
      DimV(c, 450, kind == 1 ? 2600 : 2650, yb, 200, 2640, "Ha");
      Leader(c, 600, 2150, kind == 1 ? xf - 75 : (x0 + xf) / 2, 2525, "Sa");
    }
  }
  DimV(c, 3560, ys, yb, 3270, 2590, "Tt");
  DimV(c, 3850, yt, yb, 3640, 1560, "H");

  // Elevation across the width B: the front wall seen from the back, the slab top, and the
  // counterforts Tf thick, two of them Bb apart between their centre lines.
  c.SetPenColor(kWhite);
  c.Rect(500, 3650, 3500, 4400);
  c.Line(500, 4200, 3500, 4200);
  const std::vector<double> cf = two ? std::vector<double>{1300, 2700} : std::vector<double>{2000};
  for (double x : cf) {
    c.SetPenColor(kWhite);
    c.Rect(x - 100, 3650, x + 100, 4200);
  }
  DimH(c, cf[0] - 100, cf[0] + 100, 3560, cf[0] - 330, 3470, "Tf");
  if (two) {
    c.SetPenColor(kGreen);
    c.SetPenStyle(PenStyle::Dash);
    for (double x : cf)
      c.Line(x, 3600, x, 4300);
    c.SetPenStyle(PenStyle::Solid);
    DimH(c, cf[0], cf[1], 3950, 1900, 3750, "Bb");
  }
  DimH(c, 500, 3500, 4550, 1950, 4600, "B");
}

void DrawLbkLayers(Canvas& c, int image) {
  Section(c, 500, 800, 3000, 3200, image);
  c.SetPenColor(kGreen);
  c.SetPenStyle(PenStyle::Dot);
  c.Line(1100, 1900, 3500, 1900);
  c.SetPenStyle(PenStyle::Solid);
  Text(c, 2300, 1200, "〈1〉", kGreen);
  Text(c, 2300, 2600, "〈2〉", kGreen);
  Text(c, 120, 200, "裏込め材", kGreen);
}

} // namespace qlv
