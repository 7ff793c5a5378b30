#include "main/conditions/wave_figures.h"

namespace qlv {
namespace {

constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kWater{0, 0, 255};
constexpr Rgb kLoad{255, 0, 0};

void Text(Canvas& c, double x, double y, const char* s) {
  c.MoveTo(x, y);
  c.Print(s);
}

// One cross-section in the band top..top+h: still-water level, sea bottom with point A, rubble
// mound with point B at the wall, the upright wall; `face` the pressure on the wall face
// (0 uniform below the level, 1 growing then shrinking towards the base).
void Section(Canvas& c, double top, double h, int face) {
  const double swl = top + 0.22 * h, bottom = top + 0.9 * h, crown = top + 0.72 * h;
  const double wall_l = 55, wall_r = 80, wall_top = top + 0.08 * h;
  c.SetPenStyle(PenStyle::Solid);
  c.SetPenWidth(1);
  // Water level with its triangle mark.
  c.SetPenColor(kWater);
  c.Line(5, swl, wall_l, swl);
  c.Line(15, swl - 3, 19, swl - 3);
  c.Line(15, swl - 3, 17, swl);
  c.Line(19, swl - 3, 17, swl);
  // Sea bottom, mound and wall.
  c.SetPenColor(kInk);
  c.Line(5, bottom, 35, bottom);
  c.Line(35, bottom, 45, crown);
  c.Line(45, crown, 95, crown);
  c.Rect(wall_l, wall_top, wall_r, crown);
  // Depths h (to A) and d (to B).
  c.SetPenStyle(PenStyle::Dash);
  c.Line(28, swl, 28, bottom);
  c.Line(50, swl, 50, crown); // d, beside the pressure arrows
  c.SetPenStyle(PenStyle::Solid);
  Text(c, 24, (swl + bottom) / 2, "h");
  Text(c, 51, (swl + crown) / 2, "d");
  Text(c, 26, bottom + 1, "A");
  Text(c, 49, crown + 1, "B");
  // Pressure on the face, seaward of the wall, and under the base.
  c.SetPenColor(kLoad);
  const double p = 10;
  if (face == 0) {
    c.Line(wall_l, swl, wall_l - p, swl + 0.25 * (crown - swl));
    c.Line(wall_l - p, swl + 0.25 * (crown - swl), wall_l - p, crown);
  } else {
    c.Line(wall_l, swl, wall_l - p, swl + 0.35 * (crown - swl));
    c.Line(wall_l - p, swl + 0.35 * (crown - swl), wall_l - 0.5 * p, crown);
  }
  c.Line(wall_l, crown + 0.5, wall_l, crown + 6);
  c.Line(wall_l, crown + 6, wall_r, crown + 0.5);
  for (double y = swl + 0.3 * (crown - swl); y < crown; y += 0.2 * (crown - swl))
    c.Line(wall_l - 0.7 * p, y, wall_l, y);
}

} // namespace

void PaintWaveFigure(Canvas& c, int picture) {
  if (picture != 6 && picture != 7)
    return;
  c.Clear();
  c.SetScale(0, 0, 100, 100);
  c.SetPenColor(kInk);
  if (picture == 6) {
    Text(c, 4, 3, "波圧式：p' = 0.5･w･H");
    Section(c, 10, 88, 0);
    return;
  }
  Text(c, 4, 2, "重複波");
  Text(c, 30, 2, "P1' = w･(H - δ0)");
  Text(c, 30, 7, "P2' = w･H / cosh(2πh/L)");
  Section(c, 9, 42, 1);
  c.SetPenColor(kInk);
  Text(c, 4, 53, "砕波");
  Text(c, 30, 53, "P' = 0.5･w･H");
  Section(c, 57, 42, 0);
}

} // namespace qlv
