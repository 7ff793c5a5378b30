// The section schematic of page 2: a symbolic caisson or cellular block (not to scale) whose
// layout depends only on the kind, the chamber counts and the footing type, and the yellow mark
// of the dimension whose box has the focus. Coordinates are twips of the picture, y downwards.
#include <cmath>
#include <string>

#include "main/caisson/ksn_form.h"

namespace qlv {

namespace {

constexpr Rgb kWhite = kPalette[15];
constexpr Rgb kGreen = kPalette[10];
constexpr Rgb kYellow = kPalette[14];
constexpr Rgb kBlack = kPalette[0];

// More chambers get a narrower pitch so the section stays within the picture: 840 for three, 540
// for eight.
int Pitch(int n) {
  if (n == 1)
    return 1260;
  if (n == 2)
    return 960;
  return 840 - (n - 3) * 60;
}

KsnSectionLayout Section(int n, int y1) {
  KsnSectionLayout s;
  s.pitch = Pitch(n);
  // Centres the chambers in a 5100 wide field shifted by 480. Two chambers give (5100 - 1920) / 2
  // + 480 = 2070 and x2 = 1920 + 2070 + 180 = 4170.
  s.x1 = static_cast<int>(std::nearbyint((5100 - n * s.pitch) / 2.0 + 480)); // half to even
  s.y1 = y1;
  s.x2 = n * s.pitch + s.x1 + 180;
  s.y2 = y1 + 2040;
  return s;
}

void Chambers(Canvas& c, const KsnSectionLayout& s, int count, bool caisson) {
  const double y1 = s.y1, y2 = s.y2;
  // Chamber i runs from i * pitch + 120 to (i + 1) * pitch + 60, measured from x1. That leaves
  // side walls of 120 and partitions of 60; the marks further down rely on these same offsets.
  for (int i = 0; i < count; ++i) {
    const double a = s.x1 + i * s.pitch + 120;
    const double b = s.x1 + i * s.pitch + s.pitch + 60;
    c.SetPenStyle(PenStyle::Solid);
    if (caisson) {
      c.Line(a, y1, a, y2 - 180);
      // The bottom corners are cut by haunches of 60, and the slab is the 120 below the chamber
      // floor.
      c.Line(a, y2 - 180, a + 60, y2 - 120);
      c.Line(a + 60, y2 - 120, b - 60, y2 - 120);
      c.Line(b - 60, y2 - 120, b, y2 - 180);
      c.Line(b, y2 - 180, b, y1);
      // Dotted lines show the haunch edges that lie behind the cut: 60 inside each wall and 60
      // above the floor.
      c.SetPenStyle(PenStyle::Dot);
      c.Line(a + 60, y1, a + 60, y2 - 120);
      c.Line(b - 60, y1, b - 60, y2 - 120);
      c.Line(a, y2 - 180, b, y2 - 180);
    } else {
      c.Line(a, y1, a, y2);
      c.Line(b, y1, b, y2);
      c.SetPenStyle(PenStyle::Dot);
      c.Line(a + 60, y1, a + 60, y2);
      c.Line(b - 60, y1, b - 60, y2);
    }
  }
  // Restores the solid style, which the footings and the next rectangle rely on.
  c.SetPenStyle(PenStyle::Solid);
}

// One footing; side -1 the sea side (left of x0), +1 the land side (right of x0).
void DrawFooting(Canvas& c, double x0, double y2, int side, bool trapezoid) {
  // Distances are measured outwards from the wall, so the same numbers draw either side.
  auto X = [&](double d) { return x0 + side * d; };
  c.SetPenColor(kWhite);
  if (!trapezoid) {
    c.Line(x0, y2 - 300, X(60), y2 - 240);
    c.Line(X(60), y2 - 240, X(360), y2 - 240);
    c.Line(X(360), y2 - 240, X(360), y2);
    c.Line(X(360), y2, x0, y2);
    c.SetPenColor(kBlack); // no line between wall and footing
    // Blackens the wall line drawn earlier, stopping 15 short of both ends so the corners stay.
    // The block's rectangle must therefore be drawn before its footings.
    c.Line(x0, y2 - 285, x0, y2 - 15);
  } else {
    c.Line(x0, y2 - 240, X(360), y2 - 150);
    c.Line(X(360), y2 - 150, X(360), y2);
    c.Line(X(360), y2, x0, y2);
    c.SetPenColor(kBlack);
    c.Line(x0, y2 - 225, x0, y2 - 15);
  }
  c.SetPenColor(kWhite);
}

void Footings(Canvas& c, const KsnSectionLayout& u, Footing t) {
  if (eng::footing_on_sea_side(t))
    DrawFooting(c, u.x1, u.y2, -1, eng::footing_trapezoidal(t));
  if (eng::footing_on_land_side(t))
    DrawFooting(c, u.x2, u.y2, +1, eng::footing_trapezoidal(t));
}

// Prints the caption downwards, one character per line, 240 apart.
void Captions(Canvas& c, int y1, const char* const chars[4]) {
  for (int k = 0; k < 4; ++k) {
    c.MoveTo(120, y1 + 550 + 240 * k);
    c.Print(chars[k]);
  }
}

// Crosswise section above, lengthwise section below. Footings appear in the crosswise one alone,
// after its rectangle, because they erase part of it.
void Block(const KsnForm& f, const KsnSchematicLayout& lay, Canvas& c) {
  const bool caisson = f.blk_no == 0;
  static const char* const kOdan[4] = {"横", "断", "方", "向"};
  static const char* const kJudan[4] = {"縦", "断", "方", "向"};
  c.SetPenColor(kGreen);
  Captions(c, lay.odan.y1, kOdan);
  Captions(c, lay.judan.y1, kJudan);
  c.SetPenColor(kWhite);
  c.SetPenStyle(PenStyle::Solid);
  const KsnSectionLayout& u = lay.odan;
  c.Rect(u.x1, u.y1, u.x2, u.y2);
  Chambers(c, u, f.cbo_KS1[1] + 1, caisson);
  Footings(c, u, FootingOfIndex(f.cbo_KS1[0]));
  const KsnSectionLayout& l = lay.judan;
  c.SetPenColor(kWhite);
  c.Rect(l.x1, l.y1, l.x2, l.y2);
  Chambers(c, l, f.cbo_KS1[2] + 1, caisson);
}

// ---- Marks.

// An arrow whose tip is at (x, y), pointing in direction (dx, dy) (one of the four axes).
void Pointer(Canvas& c, double x, double y, int dx, int dy) {
  // For direction (1, 0) the shaft runs back 180 to the left and the two strokes end 90 back and
  // 45 above and below. The swapped dx and dy terms turn the strokes for vertical arrows.
  c.Line(x, y, x - 180 * dx, y - 180 * dy);
  c.Line(x, y, x - 90 * dx - 45 * dy, y - 90 * dy - 45 * dx);
  c.Line(x, y, x - 90 * dx + 45 * dy, y - 90 * dy + 45 * dx);
}

// A dimension line from a to b with a head at each end pointing outwards.
void DimLine(Canvas& c, double ax, double ay, double bx, double by, double back = 90) {
  c.Line(ax, ay, bx, by);
  // Reduces the direction to -1, 0 or 1 per axis; the heads are right for horizontal and vertical
  // lines only.
  const int dx = bx > ax ? 1 : bx < ax ? -1 : 0;
  const int dy = by > ay ? 1 : by < ay ? -1 : 0;
  // At a the head points away from b: its strokes run back towards b.
  c.Line(ax, ay, ax + back * dx - 45 * dy, ay + back * dy - 45 * dx);
  c.Line(ax, ay, ax + back * dx + 45 * dy, ay + back * dy + 45 * dx);
  c.Line(bx, by, bx - back * dx - 45 * dy, by - back * dy - 45 * dx);
  c.Line(bx, by, bx - back * dx + 45 * dy, by - back * dy + 45 * dx);
}

void WidthMark(Canvas& c, const KsnSectionLayout& s) {
  c.Line(s.x1, s.y2 + 60, s.x1, s.y2 + 240);
  c.Line(s.x2, s.y2 + 60, s.x2, s.y2 + 240);
  // The ends stay 15 inside the extension lines so the heads do not touch them.
  DimLine(c, s.x1 + 15, s.y2 + 150, s.x2 - 15, s.y2 + 150);
}

// A wall is too thin for a dimension line, so two arrows point at it from both faces, tips 15
// away: the wall from 0 to 120 gets tips at -15 and 135.
void SideWallMark(Canvas& c, const KsnSectionLayout& s) {
  const double ym = s.y1 + 900;
  Pointer(c, s.x1 - 15, ym, 1, 0);
  Pointer(c, s.x1 + 135, ym, -1, 0);
  Pointer(c, s.x2 - 135, ym, 1, 0);
  Pointer(c, s.x2 + 15, ym, -1, 0);
}

void PartitionMark(Canvas& c, const KsnSectionLayout& s, int partitions) {
  const double ym = s.y1 + 900;
  // Partition j lies between j * pitch + 60 and j * pitch + 120, and the tips stand 15 outside it.
  // With one chamber the loop draws nothing.
  for (int j = 1; j <= partitions; ++j) {
    Pointer(c, s.x1 + j * s.pitch + 45, ym, 1, 0);
    Pointer(c, s.x1 + j * s.pitch + 135, ym, -1, 0);
  }
}

// A point above the floor of the first chamber, 30 right of its centre: with a pitch of 960 the
// chamber runs from 120 to 1020 and this gives 600.
double Xc(const KsnSectionLayout& s) {
  return s.x1 + s.pitch / 2 + 120;
}

void SlabMark(Canvas& c, const KsnSectionLayout& s) {
  Pointer(c, Xc(s), s.y2 - 135, 0, 1);
  Pointer(c, Xc(s), s.y2 + 15, 0, -1);
}

// Marks the 60 wide haunch beside the left wall and, for a caisson, also the one above the floor;
// a cellular block has no floor.
void HaunchMark(Canvas& c, const KsnSectionLayout& s, bool caisson) {
  const double ym = s.y1 + 900;
  Pointer(c, s.x1 + 105, ym, 1, 0);
  Pointer(c, s.x1 + 195, ym, -1, 0);
  if (caisson) {
    Pointer(c, Xc(s), s.y2 - 195, 0, 1);
    Pointer(c, Xc(s), s.y2 - 105, 0, -1);
  }
}

// k counts from 0; the line spans the chamber less 15 at each end.
void ChamberMark(Canvas& c, const KsnSectionLayout& s, int k) {
  const double ym = s.y1 + 900;
  DimLine(c, s.x1 + k * s.pitch + 135, ym, s.x1 + k * s.pitch + s.pitch + 45, ym);
}

void HeightMark(Canvas& c, const KsnSchematicLayout& lay, Footing t) {
  const KsnSectionLayout& u = lay.odan;
  const bool land_footing = eng::footing_on_land_side(t);
  // A land-side footing reaches 360 beyond the wall, so the height line moves from 150 to 510
  // right of it to stay clear. The lengthwise section shows no footing and keeps 150.
  const double o = land_footing ? u.x2 + 600 : u.x2 + 240;
  const double i = land_footing ? u.x2 + 420 : u.x2 + 60;
  c.Line(u.x2 + 60, u.y1, o, u.y1);
  c.Line(i, u.y2, o, u.y2);
  DimLine(c, i + 90, u.y1 + 15, i + 90, u.y2 - 15);
  const KsnSectionLayout& l = lay.judan;
  c.Line(l.x2 + 60, l.y1, l.x2 + 240, l.y1);
  c.Line(l.x2 + 60, l.y2, l.x2 + 240, l.y2);
  DimLine(c, l.x2 + 150, l.y1 + 15, l.x2 + 150, l.y2 - 15);
}

// Footing marks 9..11 on the sea-side footing, or mirrored on the land side for types 6, 7.
void FootingMark(Canvas& c, const KsnSectionLayout& u, int lin, Footing t) {
  if (t == Footing::none || !eng::footing_known(t))
    return;
  // A block with footings on both sides is marked on the sea side; the land side is used when it
  // is the only one.
  const bool land = !eng::footing_on_sea_side(t);
  const bool horizontal = eng::footing_horizontal(t);
  const double x0 = land ? u.x2 : u.x1;
  const int side = land ? 1 : -1;
  auto X = [&](double d) { return x0 + side * d; };
  const double y2 = u.y2;
  if (lin == 9) {
    // Must match the tip heights in DrawFooting, 240 for the flat footing and 150 for the sloped
    // one.
    const double h = horizontal ? 240 : 150;
    c.Line(X(420), y2 - h, X(600), y2 - h);
    c.Line(X(420), y2, X(600), y2);
    if (horizontal) {
      // The line is just 210 long, so its heads are shortened to 75; the 150 of a sloped footing
      // is marked with arrows from outside instead.
      DimLine(c, X(510), y2 - 225, X(510), y2 - 15, 75);
    } else {
      Pointer(c, X(510), y2 - 165, 0, 1);
      Pointer(c, X(510), y2 + 15, 0, -1);
    }
  } else if (lin == 10) {
    c.Line(X(360), y2 + 60, X(360), y2 + 240);
    c.Line(x0, y2 + 60, x0, y2 + 240);
    DimLine(c, X(345), y2 + 150, X(15), y2 + 150);
  } else {
    // The haunch is the difference between the height at the wall and at the tip: 300 - 240 = 60
    // for a flat footing, 240 - 150 = 90 for a sloped one.
    const double h1 = horizontal ? 300 : 240;
    const double h2 = horizontal ? 240 : 150;
    c.Line(X(60), y2 - h1, X(600), y2 - h1);
    c.Line(X(420), y2 - h2, X(600), y2 - h2);
    Pointer(c, X(510), y2 - h1 - 15, 0, 1);
    Pointer(c, X(510), y2 - h2 + 15, 0, -1);
  }
}

} // namespace

KsnSchematicLayout KsnLayout(const KsnForm& f) {
  KsnSchematicLayout lay;
  lay.odan = Section(f.cbo_KS1[1] + 1, 220);
  // The second section starts half a picture lower than the first, below the dividing line.
  lay.judan = Section(f.cbo_KS1[2] + 1, static_cast<int>(std::nearbyint(kPicKs2H / 2.0 + 220)));
  return lay;
}

// Order matters: the outlines come first, then the mark in yellow on top, since footings paint
// over part of the walls in black.
void PaintKsnSchematic(const KsnForm& f, Canvas& c) {
  if (f.hachi_pic_on == -1)
    return;
  const KsnSchematicLayout lay = KsnLayout(f);
  c.SetPenColor(kWhite);
  c.SetPenStyle(PenStyle::Solid);
  c.Line(0, kPicKs2H / 2, kPicKs2W, kPicKs2H / 2);
  Block(f, lay, c);
  if (f.lin_no != -1) {
    c.SetPenColor(kYellow);
    set_blk_lin(f, lay, c);
  }
}

// Sets the line style but not the colour, so the caller must choose the pen colour beforehand. The
// box number picks the mark; an unknown number draws nothing.
void set_blk_lin(const KsnForm& f, const KsnSchematicLayout& lay, Canvas& c) {
  c.SetPenStyle(PenStyle::Solid);
  const int lin = f.lin_no;
  const Footing t = FootingOfIndex(f.cbo_KS1[0]);
  const KsnSectionLayout& u = lay.odan;
  const KsnSectionLayout& l = lay.judan;
  if (lin < 0 || lin >= kKs2Cnt)
    return;
  switch (lin) {
  case 0:
    WidthMark(c, u);
    break;
  case 1:
    SideWallMark(c, u);
    break;
  case 2:
    // The combo index is the chamber count less one, which is exactly the number of partitions.
    PartitionMark(c, u, f.cbo_KS1[1]);
    break;
  case 3:
    WidthMark(c, l);
    break;
  case 4:
    SideWallMark(c, l);
    break;
  case 5:
    PartitionMark(c, l, f.cbo_KS1[2]);
    break;
  case 6:
    HeightMark(c, lay, t);
    break;
  case 7:
    SlabMark(c, u);
    SlabMark(c, l);
    break;
  case 8:
    HaunchMark(c, u, f.blk_no == 0);
    HaunchMark(c, l, f.blk_no == 0);
    break;
  case 9:
  case 10:
  case 11:
    FootingMark(c, u, lin, t);
    break;
  default:
    // The remaining boxes are chamber sizes, crosswise ones first; the offset from the first box
    // of the direction is the chamber number.
    if (lin < kCellYBox)
      ChamberMark(c, u, lin - kCellXBox);
    else
      ChamberMark(c, l, lin - kCellYBox);
    break;
  }
}

} // namespace qlv
