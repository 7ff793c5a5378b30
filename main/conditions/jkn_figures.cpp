/*
 * Draws fixed schematics from hard-coded coordinates in a space of 285 by 325 units.
 * PaintJknFigure checks the number, sets scale and pen, then hands over to one figure function;
 * related numbers share a function, which picks its variant from the number. Two-panel figures
 * loop with the left edge at 10 and then 150. Pen colour and style stay on the canvas from one
 * stroke to the next, so the functions set or restore them as they go.
 */
#include "main/conditions/jkn_figures.h"

#include <string>

namespace qlv {
namespace {

constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kWater{0, 0, 255};
constexpr Rgb kLoad{255, 0, 0};

void Text(Canvas& c, double x, double y, const std::string& s) {
  c.MoveTo(x, y);
  c.Print(s);
}

// A wall from top to bottom, w wide.
void Wall(Canvas& c, double x, double top, double bottom, double w) {
  // The ink is set here because the panel before may have left the pen red, as the first panel of
  // Fig1 does.
  c.SetPenColor(kInk);
  c.Rect(x, top, x + w, bottom);
}

// The dash is taken off again before returning, or the strokes the caller draws next would be
// dashed too.
void WaterLine(Canvas& c, double x1, double x2, double y, const std::string& label) {
  c.SetPenColor(kWater);
  c.SetPenStyle(PenStyle::Dash);
  c.Line(x1, y, x2, y);
  c.SetPenStyle(PenStyle::Solid);
  Text(c, x2 - 60, y - 14, label);
  c.SetPenColor(kInk);
}

// Figure 1: earth-pressure strength at the residual water level, continuous or stepped.
void Fig1(Canvas& c) {
  for (int k = 0; k < 2; ++k) {
    double x0 = 10 + 140 * k;
    Text(c, x0, 10, k == 0 ? "(1) 連続" : "(2) 不連続");
    Wall(c, x0, 40, 280, 40);
    WaterLine(c, x0, x0 + 130, 140, "R.W.L.");
    c.SetPenColor(kLoad);
    c.Line(x0 + 40, 40, x0 + 80, 140);
    if (k == 0) {
      c.Line(x0 + 80, 140, x0 + 110, 280);
    } else {
      // The step: at the water level the strength drops back from x0 + 80 to x0 + 65, then grows
      // again towards the base.
      c.Line(x0 + 80, 140, x0 + 65, 140);
      c.Line(x0 + 65, 140, x0 + 100, 280);
    }
    c.Line(x0 + 40, 280, x0 + 110, 280);
  }
}

// Figures 2 to 4: surcharge widths for study planes A and B.
void FigOmega(Canvas& c, int figure) {
  Text(c, 10, 10, "上載荷重幅 ω");
  Wall(c, 20, 60, 300, 50);
  c.SetPenStyle(PenStyle::Dot);
  c.Line(70, 140, 275, 140);
  c.Line(70, 220, 275, 220);
  c.SetPenStyle(PenStyle::Solid);
  Text(c, 230, 124, "層1");
  Text(c, 230, 204, "層2");
  Text(c, 75, 180, "検討面A");
  Text(c, 75, 284, "検討面B");
  c.SetPenColor(kLoad);
  // Measures from the wall's right face at x = 70 to x2. In figure 3 the ends 150 and 220 are
  // where the two slanted lines drawn last reach y = 40.
  auto width = [&](double y, double x2, const std::string& label) {
    c.Line(70, y, x2, y);
    Text(c, x2 + 4, y - 8, label);
  };
  if (figure == 2) {
    width(40, 140, "A1");
    width(30, 190, "A2");
    width(20, 160, "B1");
    width(50, 220, "B2");
  } else if (figure == 3) {
    width(40, 150, "A");
    width(26, 220, "B");
  } else {
    width(40, 220, "A = B");
  }
  c.SetPenColor(kInk);
  c.Line(70, 200, 150, 40);
  c.Line(70, 300, 220, 40);
}

// Figures 5, 10, 11: base pressure under the wall.
void FigBase(Canvas& c, int figure) {
  for (int k = 0; k < 2; ++k) {
    double x0 = 10 + 140 * k;
    c.SetPenColor(kInk);
    Text(c, x0, 10, k == 0 ? "(1)" : "(2)");
    Wall(c, x0 + 30, 40, 170, 70);
    if (figure == 11) {
      c.SetPenColor(kLoad);
      if (k == 0) {
        c.Rect(x0 + 30, 170, x0 + 100, 200);
      } else {
        c.Line(x0 + 30, 170, x0 + 30, 185);
        c.Line(x0 + 30, 185, x0 + 100, 230);
        c.Line(x0 + 100, 230, x0 + 100, 170);
      }
      Text(c, x0 + 10, 250, k == 0 ? "等分布" : "偏心方向逆");
      // Figure 11 shows pressure blocks instead of spreading lines, so the angles and their labels
      // below are skipped.
      continue;
    }
    c.SetPenColor(kLoad);
    double spread_l = figure == 10 && k == 1 ? 40 : 55, spread_r = k == 0 ? 25 : 40;
    // The 0.6 turns a spread into a sideways offset: in panel (1) the left line moves out 55 * 0.6
    // = 33 units and the right one 25 * 0.6 = 15.
    c.Line(x0 + 30, 170, x0 + 30 - spread_l * 0.6, 300);
    c.Line(x0 + 100, 170, x0 + 100 + spread_r * 0.6, 300);
    // (1) both sides with θ; (2) without it, but for the inclined case's front side.
    std::string a = k == 0 || figure == 10 ? "30°+θ" : "30°";
    std::string b = k == 0 ? "30°-θ" : "30°";
    Text(c, x0, 305, a);
    Text(c, x0 + 80, 305, b);
  }
}

// Figure 6: the residual water level between the tides.
void Fig6(Canvas& c) {
  const char* labels[] = {"H.W.L.", "R.W.L.", "検討潮位", "L.W.L."};
  for (int k = 0; k < 2; ++k) {
    double x0 = 10 + 140 * k;
    Text(c, x0, 10, k == 0 ? "(1)" : "(2)");
    Wall(c, x0, 40, 300, 30);
    // Same order as labels. Between the panels just the R.W.L. moves: 110 lies above the 検討潮位 at
    // 150, 190 below it.
    double ys[] = {70, k == 0 ? 110.0 : 190.0, 150, 230};
    for (int i = 0; i < 4; ++i)
      WaterLine(c, x0 + 30, x0 + 130, ys[i], labels[i]);
  }
}

// Figures 7 to 9: uplift on the study planes a, b, c.
void FigUplift(Canvas& c, int figure) {
  Text(c, 10, 10, "揚圧力");
  Wall(c, 80, 40, 250, 70);
  const char* planes[] = {"a", "b", "c"};
  const double ys[] = {120, 180, 250};
  c.SetPenColor(kLoad);
  c.Line(80, 40, 30, 250);
  Text(c, 10, 120, "ph1");
  Text(c, 10, 180, "ph2");
  for (int i = 0; i < 3; ++i) {
    c.SetPenColor(kInk);
    c.SetPenStyle(PenStyle::Dot);
    c.Line(80, ys[i], 150, ys[i]);
    c.SetPenStyle(PenStyle::Solid);
    Text(c, 155, ys[i] - 8, planes[i]);
    c.SetPenColor(kLoad);
    c.Line(80, ys[i], 80, ys[i] + 20);
    c.Line(80, ys[i] + 20, 150, ys[i]);
    std::string n = std::to_string(i + 1);
    // For planes a, b, c figure 7 gives ph1, ph2, pu; figure 8 gives pu three times; figure 9
    // gives ph1, ph2, ph3.
    std::string value = figure == 8 ? "pu" : figure == 9 || i < 2 ? "ph" + n : "pu";
    Text(c, 170, ys[i] + 8, "pu" + n + " = " + value);
  }
}

// Figure 12: residual water pressure down to the study plane or the lowest action point.
void Fig12(Canvas& c) {
  for (int k = 0; k < 2; ++k) {
    double x0 = 10 + 140 * k;
    Text(c, x0, 10, k == 0 ? "(1) 検討面まで" : "(2) 最下土圧作用点まで");
    Wall(c, x0 + 60, 40, 220, 40);
    WaterLine(c, x0, x0 + 130, 80, "R.W.L.");
    c.SetPenColor(kWater);
    // The wall ends at 220, so 280 carries the pressure 60 units below its base. It grows from 80
    // down to 130 and is constant from there.
    double low = k == 0 ? 220 : 280;
    c.Line(x0 + 100, 80, x0 + 130, 130);
    c.Line(x0 + 130, 130, x0 + 130, low);
    c.Line(x0 + 100, low, x0 + 130, low);
    c.SetPenColor(kInk);
  }
}

} // namespace

void PaintJknFigure(Canvas& c, int figure) {
  // Returning before SetScale leaves the canvas untouched, and lets the default branch below stand
  // for figure 12 alone.
  if (figure < 1 || figure > 12)
    return;
  c.SetScale(0, 0, kJknFigureW, kJknFigureH);
  c.SetPenColor(kInk);
  c.SetPenStyle(PenStyle::Solid);
  c.SetPenWidth(1);
  switch (figure) {
  case 1:
    Fig1(c);
    break;
  case 2:
  case 3:
  case 4:
    FigOmega(c, figure);
    break;
  case 5:
  case 10:
  case 11:
    FigBase(c, figure);
    break;
  case 6:
    Fig6(c);
    break;
  case 7:
  case 8:
  case 9:
    FigUplift(c, figure);
    break;
  default:
    Fig12(c);
    break;
  }
}

} // namespace qlv
