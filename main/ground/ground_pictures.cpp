/*
 * Paints a schematic cross-section from back to front: sky, sea, ground layers, mound, wall and,
 * for two pictures, dimension marks. Later shapes cover earlier ones, so the drawing order is part
 * of the picture. The helpers set the pen color themselves and leave it changed, so code that
 * draws directly must choose its color first.
 */
#include "main/ground/ground_pictures.h"

#include <vector>

namespace qlv {
namespace {

constexpr Rgb kSky{255, 255, 255}, kSea{200, 225, 255}, kWall{170, 170, 170}, kMound{150, 150, 150},
    kSand{240, 220, 150}, kClay{180, 140, 100}, kScpPile{250, 240, 200}, kRock{120, 120, 130},
    kInk{0, 0, 0}, kDim{0, 0, 200};

// Levels of the schematic (twips from the top).
constexpr double kSeaTop = 700, kWallTop = 350, kMoundTop = 1500, kMoundBottom = 1850;
// Splits the ground into an upper layer of 2400 - 1850 = 550 twips and a lower one of 585.
constexpr double kLayerSplit = 2400;
// The wall and the mound around it.
constexpr double kWallL = 2100, kWallR = 3300, kMoundL = 1500, kMoundR = 3900, kSlope = 500;

void Fill(Canvas& c, Rgb col, double x1, double y1, double x2, double y2) {
  c.SetPenColor(col);
  c.FillRect(x1, y1, x2, y2);
}

void Label(Canvas& c, double x, double y, const char* text) {
  c.SetPenColor(kInk);
  c.MoveTo(x, y);
  c.Print(text);
}

// The boundary line and name come after the fill, which would hide them. Improved ground passes an
// empty name and is labelled after its piles.
void Layer(Canvas& c, Rgb col, double top, double bottom, const char* name) {
  Fill(c, col, 0, top, kGroundPicW, bottom);
  c.SetPenColor(kInk);
  c.Line(0, top, kGroundPicW, top);
  Label(c, 150, top + 80, name);
}

// Sand piles of the improved ground.
void Piles(Canvas& c, double top, double bottom) {
  c.SetPenColor(kScpPile);
  // Piles start at 1000, 1300 and so on up to 4300, twelve in all, so they span the mound's foot
  // from 1000 to 4400.
  for (double x = kMoundL - kSlope; x < kMoundR + kSlope; x += 300)
    c.FillRect(x, top, x + 120, bottom);
}

// Shoulder widths and slope lengths of the mound (fishing-port standard).
void MoundWidths(Canvas& c) {
  c.SetPenColor(kDim);
  const double y = kMoundTop - 120;
  const double xs[] = {kMoundL - kSlope, kMoundL, kWallL, kWallR, kMoundR, kMoundR + kSlope};
  // Six marks bound five spans; span 2 is the wall's width, which gets neither a line nor a name.
  for (int i = 0; i + 1 < 6; ++i)
    if (i != 2)
      c.Line(xs[i], y, xs[i + 1], y);
  for (double x : xs)
    c.Line(x, y - 60, x, y + 60);
  const char* names[] = {"s1", "l1", "", "l2", "s2"};
  for (int i = 0; i < 5; ++i)
    if (names[i][0]) {
      c.MoveTo((xs[i] + xs[i + 1]) / 2 - 60, y - 240);
      c.Print(names[i]);
    }
}

} // namespace

void DrawGroundPicture(Canvas& c, int picture) {
  c.Clear();
  Fill(c, kSky, 0, 0, kGroundPicW, kGroundPicH);
  // Numbers 6 and 7 belong to no picture and, like 0, leave just the background.
  const bool known = (picture >= 1 && picture <= 5) || (picture >= 8 && picture <= 10);
  if (!known)
    return;
  Fill(c, kSea, 0, kSeaTop, kGroundPicW, kMoundBottom);
  c.SetPenColor(kDim);
  c.Line(0, kSeaTop, kGroundPicW, kSeaTop);

  // Ground below the mound by type.
  switch (picture) {
  case 1:
  case 8:
    Layer(c, kSand, kMoundBottom, kGroundPicH, "砂質土");
    break;
  case 2:
    Layer(c, kSand, kMoundBottom, kLayerSplit, "砂質土");
    Layer(c, kClay, kLayerSplit, kGroundPicH, "粘性土");
    break;
  case 3:
  case 9:
    Layer(c, kClay, kMoundBottom, kGroundPicH, "粘性土");
    break;
  case 4:
    Layer(c, kSand, kMoundBottom, kLayerSplit, "砂質土");
    // The improved layer is clay with piles on top, so its label has to wait until the piles are
    // drawn.
    Layer(c, kClay, kLayerSplit, kGroundPicH, "");
    Piles(c, kLayerSplit, kGroundPicH);
    Label(c, 150, kLayerSplit + 80, "ＳＣＰ改良地盤");
    break;
  case 5:
    Layer(c, kClay, kMoundBottom, kGroundPicH, "");
    Piles(c, kMoundBottom, kGroundPicH);
    Label(c, 150, kMoundBottom + 80, "ＳＣＰ改良地盤");
    break;
  case 10:
    Layer(c, kRock, kMoundBottom, kGroundPicH, "岩盤");
    c.SetPenColor(kInk);
    // Slanted strokes mark the rock; their upper ends at 2100 stay 250 below its surface.
    for (double x = 0; x < kGroundPicW; x += 250)
      c.Line(x, kGroundPicH, x + 250, kMoundBottom + 250);
    break;
  default:
    break;
  }

  // Rubble mound and wall.
  c.SetPenColor(kMound);
  c.FillPolygon({{kMoundL - kSlope, kMoundBottom},
                 {kMoundL, kMoundTop},
                 {kMoundR, kMoundTop},
                 {kMoundR + kSlope, kMoundBottom}});
  Label(c, kMoundR - 550, kMoundTop + 60, "捨石");
  Fill(c, kWall, kWallL, kWallTop, kWallR, kMoundTop);
  c.SetPenColor(kInk);
  c.Rect(kWallL, kWallTop, kWallR, kMoundTop);
  Label(c, kWallL + 380, kWallTop + 400, "壁体");
  if (picture == 8 || picture == 9)
    MoundWidths(c);
}

} // namespace qlv
