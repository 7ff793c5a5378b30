/*
 * Draws four fixed pictures from hard-coded twip coordinates; the caisson flag and the footing
 * list are the only things that vary them. The public functions draw outlines directly or through
 * Sketch and add measures with VDim and HDim. Those two helpers leave the pen yellow, so outlines
 * are drawn before dimensions. y grows downwards, so heights are subtracted from a bottom edge.
 */
#include "main/caisson/ksn_pictures.h"

#include <string>

#include "main/blocks/picture_text.h"
#include "main/caisson/ksn_form.h"

namespace qlv {

namespace {

using picture::kGreen;
using picture::kWhite;
using picture::kYellow;
using picture::Text;

// A small section of width w and height h with its bottom-left body corner at (x, y) (y is the
// bottom), two chambers and the footing of type t.
void Sketch(Canvas& c, double x, double y, double w, double h, Footing t, bool caisson) {
  c.SetPenColor(kWhite);
  c.SetPenStyle(PenStyle::Solid);
  c.Rect(x, y - h, x + w, y);
  // A slab of 0 lets the chamber walls of a cellular block run to the bottom edge.
  const double wall = 60, slab = caisson ? 90 : 0;
  const double mid = x + w / 2;
  // Two chambers share the width less three walls: with w = 1200 each is (1200 - 180) / 2 = 510
  // wide, from 60 to 570 and from 630 to 1140, leaving 60 for each wall.
  for (double a : {x + wall, mid + wall / 2}) {
    const double b = a + (w - 3 * wall) / 2;
    c.Line(a, y - h, a, y - slab);
    c.Line(b, y - h, b, y - slab);
    if (caisson)
      c.Line(a, y - slab, b, y - slab);
  }
  const double fl = 220, fh = 150, ft = 90;
  // side is -1 or +1 and mirrors the outline, so one shape serves both sides. The sloped top falls
  // from fh at the wall to ft at the tip; the flat one stays at fh.
  auto footing = [&](double x0, int side, bool trapezoid) {
    auto X = [&](double d) { return x0 + side * d; };
    if (trapezoid)
      c.Line(x0, y - fh, X(fl), y - ft);
    else {
      c.Line(x0, y - fh, X(fl), y - fh);
    }
    c.Line(X(fl), trapezoid ? y - ft : y - fh, X(fl), y);
    c.Line(X(fl), y, x0, y);
  };
  if (eng::footing_on_sea_side(t))
    footing(x, -1, eng::footing_trapezoidal(t));
  if (eng::footing_on_land_side(t))
    footing(x + w, 1, eng::footing_trapezoidal(t));
}

// A vertical dimension from y1 to y2 at x with its name beside it.
void VDim(Canvas& c, double x, double y1, double y2, const std::string& name) {
  c.SetPenColor(kYellow);
  c.Line(x, y1, x, y2);
  c.Line(x - 60, y1, x + 60, y1);
  c.Line(x - 60, y2, x + 60, y2);
  Text(c, x + 90, (y1 + y2) / 2 - 90, name, kYellow);
}

// The horizontal counterpart of VDim; the name goes below the line, since y grows downwards.
void HDim(Canvas& c, double y, double x1, double x2, const std::string& name) {
  c.SetPenColor(kYellow);
  c.Line(x1, y, x2, y);
  c.Line(x1, y - 60, x1, y + 60);
  c.Line(x2, y - 60, x2, y + 60);
  Text(c, (x1 + x2) / 2 - 60, y + 60, name, kYellow);
}

} // namespace

void DrawKsnFootingTypes(Canvas& c, bool caisson) {
  // Two columns filled row by row: item 6 lands in column 0, row 3, with its text at y = 120 + 3 *
  // 1340 = 4140 and the section's bottom at 5300, within the 5460 of the page.
  for (int i = 0; i < static_cast<int>(kKsnFootingItems.size()); ++i) {
    const int col = i % 2, row = i / 2;
    const double x0 = 120 + col * 2880, y0 = 120 + row * 1340;
    Text(c, x0, y0, kKsnFootingItems[i], kGreen);
    Sketch(c, x0 + 700, y0 + 1160, 1200, 820, FootingOfIndex(i), caisson);
  }
}

void DrawKsnFillSection(Canvas& c, bool caisson) {
  const double x1 = 600, x2 = 3000, top = 900, bottom = 4600;
  const double slab = caisson ? 300 : 0;
  c.SetPenColor(kWhite);
  c.SetPenStyle(PenStyle::Solid);
  c.Rect(x1, top, x2, bottom);
  const double a = x1 + 200, b = x2 - 200;
  // The inner walls stop at the slab's top for a caisson and at the block's bottom for a cellular
  // block, whose chambers stay open below.
  c.Line(a, top, a, bottom - slab);
  c.Line(b, top, b, bottom - slab);
  if (caisson)
    c.Line(a, bottom - slab, b, bottom - slab);
  const double layer = top + 500; // boundary between the upper and the lower fill layer
  c.SetPenStyle(PenStyle::Dot);
  c.Line(a, layer, b, layer);
  c.SetPenStyle(PenStyle::Solid);
  Text(c, (a + b) / 2 - 240, top + 150, "蓋コン", kGreen);
  Text(c, (a + b) / 2 - 240, (layer + bottom) / 2, "中詰砂", kGreen);
  // Row 1 of the layer table is the top layer: the engine stacks the rows from the block top down.
  VDim(c, x2 + 200, top, layer, "層厚1");
  VDim(c, x2 + 200, layer, bottom - slab, "層厚2");
  // The effective height ends at the slab's top, the same height UpdateFillHeight computes and the
  // layer thicknesses must add up to.
  VDim(c, x1 - 300, top, bottom - slab, "有効");
  Text(c, 120, 240, caisson ? "ケーソン" : "セルラー", kGreen);
}

void DrawKsnHachi(Canvas& c) {
  const double wall_l = 1800, wall_r = 2100, top = 900;
  c.SetPenColor(kWhite);
  c.SetPenStyle(PenStyle::Solid);
  c.Line(600, top, 4800, top);
  c.Line(wall_l, top, wall_l, 4800);
  // The right wall face is broken between 1500 and 2800, where the band's outline takes its place:
  // out by 400, down, then back along the haunch.
  c.Line(wall_r, top, wall_r, 1500);
  c.Line(wall_r, 1500, wall_r + 400, 1500); // band side-wall part
  c.Line(wall_r + 400, 1500, wall_r + 400, 2300);
  c.Line(wall_r + 400, 2300, wall_r, 2800); // band haunch
  c.Line(wall_r, 2800, wall_r, 4800);
  VDim(c, 4000, top, 1500, "天端から");
  VDim(c, 4000, 1500, 2300, "高さ");
  VDim(c, 4000, 2300, 2800, "ハンチ高さ");
  HDim(c, 3300, wall_r, wall_r + 400, "側壁部厚さ / 隔壁部厚さ");
  Text(c, 120, 240, "鉢巻き部", kGreen);
}

void DrawKsnSlit(Canvas& c) {
  const double x1 = 600, x2 = 3000, top = 600, bottom = 3600;
  c.SetPenColor(kWhite);
  c.SetPenStyle(PenStyle::Solid);
  c.Rect(x1, top, x2, bottom);
  const double o1 = 1300, o2 = 2300, oy1 = 1500, oy2 = 2500;
  c.Rect(o1, oy1, o2, oy2);
  // The letters follow the order of the slit boxes: distance from the top, height of the opening,
  // width.
  VDim(c, x2 + 200, top, oy1, "a");
  VDim(c, x2 + 200, oy1, oy2, "b");
  HDim(c, oy2 + 300, o1, o2, "c");
  Text(c, 120, 120, "壁の開口部", kGreen);
}

} // namespace qlv
