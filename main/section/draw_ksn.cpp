// Caissons and cellular blocks: outer outline, chamber faces, fill-layer lines and the wall
// openings of a cellular block. Indexes into the vertex arrays are checked against their
// capacity, whatever the counts in the record say.
#include <algorithm>
#include <initializer_list>

#include "main/project/block_outline.h"
#include "main/project/plane_geometry.h"
#include "main/section/draw_common.h"
#include "main/section/section_draw.h"
#include "main/section/view_state.h"

namespace qlv {

namespace {

// Chamber points follow the n outline vertices in equal groups, so chamber j starts at n + 14 * j:
// with n = 6 the second chamber owns vertices 20 to 33.
constexpr int kCaissonPts = 14; // chamber points of a caisson
constexpr int kCellPts = 4;     // face points of a cellular block chamber

// Bundles canvas, block and view state for one DrawKsn call and holds only references, so it must
// not outlive them. Segment and Probe check vertex numbers themselves; Dots does not and needs n
// within kCap.
class KsnPainter {
public:
  KsnPainter(Canvas& c, const BlkRec& b, const EditorState& es) : c_(c), b_(b), es_(es) {}

  bool Valid(int k) const { return k >= 0 && k < kCap; }

  void Line(double x1, double y1, double x2, double y2) {
    c_.Line(CanvasX(es_, x1), CanvasY(es_, y1), CanvasX(es_, x2), CanvasY(es_, y2));
  }
  void Segment(int a, int b) {
    if (Valid(a) && Valid(b))
      Line(b_.KsnVtxX[a], b_.KsnVtxY[a], b_.KsnVtxX[b], b_.KsnVtxY[b]);
  }
  void Outline(int n) {
    for (int k = 1; k < n; ++k)
      Segment(k - 1, k);
    if (n > 0)
      Segment(n - 1, 0);
  }
  void Dots(int n) {
    c_.SetPenWidth(2);
    for (int k = 0; k < n; ++k)
      c_.Point(CanvasX(es_, b_.KsnVtxX[k]), CanvasY(es_, b_.KsnVtxY[k]), draw::kLightRed);
    c_.SetPenWidth(1);
  }

  // First of the chamber's segments (point pairs from `base`) that the horizontal probe at y
  // meets, into x.
  bool Probe(int base, double y, std::initializer_list<int> starts, std::initializer_list<int> ends,
             double& x) {
    // The probe spans the body plus a footing length on both sides, wide enough whichever side has
    // the footing.
    const double x1 = b_.KsnX;
    const double x2 = b_.KsnX + b_.KsnB + 2 * b_.KsnFootL;
    const int* e = ends.begin();
    for (int s : starts) {
      // Starts and ends are paired by position, so both lists need the same length; e advances
      // even when the pair is then skipped.
      const int p = base + s, q = base + *e++;
      if (!Valid(p) || !Valid(q))
        continue;
      double ix = 0, iy = 0;
      const int r = IntersectSegments(x1, y, x2, y, b_.KsnVtxX[p], b_.KsnVtxY[p], b_.KsnVtxX[q],
                                      b_.KsnVtxY[q], ix, iy);
      if (r == 0 || r == 1) {
        x = ix;
        return true;
      }
    }
    return false;
  }

  static constexpr int kCap = 149;
  Canvas& c_;
  const BlkRec& b_;
  const EditorState& es_;
};

// Each chamber is an open chain of 13 segments through its 14 points. The fill-layer lines are
// then fitted between its left and right faces by probing.
void DrawCaissonChambers(KsnPainter& p, int n, int cells) {
  const BlkRec& b = p.b_;
  const bool band = b.KsnHachiOn == 1 && b.KsnHachiDrop == 1;
  for (int j = 0; j < cells; ++j) {
    const int base = n + kCaissonPts * j;
    for (int m = 1; m <= 13; ++m) {
      // With lowered partitions only the outer faces of the first and last chamber reach the
      // crown.
      if (band && m == 13 && j < cells - 1)
        continue;
      if (band && m == 1 && j > 0)
        continue;
      p.Segment(base + m - 1, base + m);
    }
  }
  // The lowered partition tops are joined across: with n = 4, point 12 of the first chamber
  // (vertex 16) connects to point 1 of the second (vertex 19).
  if (band)
    for (int j = 0; j + 1 < cells; ++j)
      p.Segment(n + kCaissonPts * j + 12, n + kCaissonPts * (j + 1) + 1);

  p.c_.SetPenStyle(PenStyle::Solid);
  const int layers = std::min(b.KsnLyrCnt, static_cast<int>(b.KsnLyrT.size()));
  for (int j = 0; j < cells; ++j) {
    const int base = n + kCaissonPts * j;
    double y = b.KsnY + b.KsnH;
    // Only boundaries between layers are drawn, not the bottom of the last one: with the crown at
    // 10 and thicknesses 3, 4 and 3, lines fall at 7 and 3.
    for (int l = 0; l <= layers - 2; ++l) {
      y -= b.KsnLyrT[l][j];
      double xl = 0, xr = 0;
      // The first list follows the left face, the second the right. A layer line needs a hit on
      // both; otherwise it is left out, but y has already moved on for the next layer.
      if (p.Probe(base, y, {0, 2, 3, 4, 5}, {1, 3, 4, 5, 6}, xl) &&
          p.Probe(base, y, {7, 8, 9, 10, 12}, {8, 9, 10, 11, 13}, xr))
        p.Line(xl, y, xr, y);
    }
  }
}

void DrawCellularChambers(KsnPainter& p, int n, int cells) {
  const BlkRec& b = p.b_;
  for (int j = 0; j < cells; ++j) {
    const int base = n + kCellPts * j;
    p.Segment(base, base + 1);
    p.Segment(base + 2, base + 3);
  }

  p.c_.SetPenStyle(PenStyle::Dot);
  const KsnSlitRec& part = b.KsnSlit[3];
  if (part.Sw != 0) {
    for (int m = 0; m < cells; ++m) {
      const double w = part.Width[m];
      const int f = n + kCellPts * m;
      if (w <= 0.0001 || !p.Valid(f))
        continue;
      // The opening is centred in the chamber: a width of 1 in a chamber 4 wide starts 1.5 from
      // its left face.
      const double x1 = b.KsnVtxX[f] + (b.KsnCellX[m] - w) * 0.5;
      const double y1 = b.KsnVtxY[f] - part.Dist;
      const double x2 = x1 + w;
      const double y2 = y1 - part.Height;
      const int cx1 = CanvasX(p.es_, x1), cx2 = CanvasX(p.es_, x2);
      const int cy1 = CanvasY(p.es_, y1), cy2 = CanvasY(p.es_, y2);
      p.c_.Line(cx1, cy1, cx2, cy1);
      p.c_.LineTo(cx2, cy2);
      p.c_.LineTo(cx1, cy2);
      p.c_.LineTo(cx1, cy1);
    }
  }
  // Sea-side face of the body: behind the footing when there is one on the sea side.
  const double xs = b.KsnX + SeaFootingLength(b);
  const double crown = b.KsnY + b.KsnH;
  // Draws the upper and lower edge of an opening as two lines across the wall thickness KsnSideX,
  // starting from the wall's left face x1.
  auto wall = [&](const KsnSlitRec& g, double x1) {
    if (g.Sw == 0)
      return;
    const double y1 = crown - g.Dist;
    const double y2 = y1 - g.Height;
    p.Line(x1, y1, x1 + b.KsnSideX, y1);
    p.Line(x1, y2, x1 + b.KsnSideX, y2);
  };
  // The far wall starts one thickness before the end of the body, so its lines finish on the outer
  // face.
  wall(b.KsnSlit[1], xs + b.KsnB - b.KsnSideX);
  wall(b.KsnSlit[0], xs);

  p.c_.SetPenStyle(PenStyle::Solid);
  const int layers = std::min(b.KsnLyrCnt, static_cast<int>(b.KsnLyrT.size()));
  for (int j = 0; j < cells; ++j) {
    const int f = n + kCellPts * j;
    // The line below reads the vertex arrays directly, without Segment's check; testing f + 2
    // covers f as well.
    if (!p.Valid(f + 2))
      continue;
    double y = crown;
    for (int l = 0; l <= layers - 2; ++l) {
      y -= b.KsnLyrT[l][j];
      p.Line(b.KsnVtxX[f], y, b.KsnVtxX[f + 2], y);
    }
  }
}

} // namespace

void DrawKsn(Canvas& c, const BlkRec& b, const EditorState& es) {
  KsnPainter p(c, b, es);
  // Clamping n here is what lets Dots read the arrays unchecked, and it fixes where the chamber
  // points begin.
  const int n = std::clamp(b.KsnVtxCnt, 0, KsnPainter::kCap);
  const int cells = std::clamp(b.KsnCellCntX, 0, static_cast<int>(b.KsnCellX.size()) - 1);
  p.Outline(n);
  if (b.Kind == kKindCaisson)
    DrawCaissonChambers(p, n, cells);
  else
    DrawCellularChambers(p, n, cells);
  c.SetPenStyle(PenStyle::Solid);
  p.Dots(n);
}

} // namespace qlv
