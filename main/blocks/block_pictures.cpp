#include "main/blocks/block_pictures.h"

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
  Section(c, 500, 600, 3000, 2400, kind);
  c.SetPenColor(kYellow);
  Text(c, 1900, 3150, "L", kYellow);
  Text(c, 3600, 1700, "H", kYellow);
  Text(c, 2200, 2850, "Tt", kYellow);
  Text(c, kind == 3 ? 1000 : 1200, 450, "Tz", kYellow);
  Text(c, 600, 3150, kind == 3 ? "Lz" : "La", kYellow);
  // Elevation across the width: the counterforts.
  c.SetPenColor(kWhite);
  c.Rect(500, 3600, 3500, 4400);
  const double cf[] = {1900, two ? 1300.0 : 1900, two ? 2500.0 : 1900};
  for (int k = two ? 1 : 0; k < (two ? 3 : 1); ++k)
    c.Rect(cf[k] - 100, 3600, cf[k] + 100, 4400);
  Text(c, 1800, 4480, "B", kYellow);
  Text(c, 1700, 3350, two ? "Bb" : "Tf", kYellow);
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
