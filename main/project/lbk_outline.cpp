// L-shaped block: the gross outline (front wall, base slab, counterfort) followed by the points of
// the inner lines of the drawing and, for the footing shapes, of the backfill layer lines held on
// the base slab, or for the inclined front wall the corner cut off the counterfort.
#include <algorithm>
#include <cmath>

#include "main/project/block_outline.h"
#include "main/project/marume.h"
#include "main/project/plane_geometry.h"

namespace qlv {

namespace {

constexpr int kShapeFootingLevel = 1;
constexpr int kShapeInclined = 3;
// LbkLyrT and the unit-weight arrays hold 9 layers; 9 layer lines end at point 41 of 75.
constexpr int kLbkLyrCap = std::tuple_size_v<decltype(BlkRec::LbkLyrT)>;
constexpr double kTol = 0.0001;

struct Pt {
  double x = 0, y = 0;
};

double Dist(Pt p, Pt q) {
  return std::hypot(q.x - p.x, q.y - p.y);
}

void Put(BlkRec& blk, int k, double x, double y) {
  blk.LbkVtxX[k] = x;
  blk.LbkVtxY[k] = y;
}

// Shapes 1, 2 and 4: a footing in front of the wall (level top for shape 1, sloping for the
// others; shape 4 stores zero footing dimensions, so its first points coincide).
void CalcFootingShape(BlkRec& blk) {
  const double X = blk.LbkX, Y = blk.LbkY;
  const double H = blk.LbkDimH[0], Tt = blk.LbkDimH[1], Hf = blk.LbkDimH[2], Ha = blk.LbkDimH[3];
  const double L = blk.LbkDimL[0], Tz = blk.LbkDimL[1], Lf = blk.LbkDimL[2], La = blk.LbkDimL[3];
  const double Sh = blk.LbkDimS[0], Sa = blk.LbkDimS[1];

  Put(blk, 0, X, Y);
  Put(blk, 1, X, Y + Ha);
  int n;
  if (blk.LbkShape == kShapeFootingLevel) {
    Put(blk, 2, X + La - Sa, Y + Ha);
    Put(blk, 3, X + La, Y + Ha + Sa);
    n = 4;
  } else {
    Put(blk, 2, X + La, Y + Ha + Sa);
    n = 3;
  }
  Put(blk, n, X + La, Y + H);
  Put(blk, n + 1, blk.LbkVtxX[n] + Tz, Y + H);
  Put(blk, n + 2, blk.LbkVtxX[n + 1] + Lf, Y + H);
  Put(blk, n + 3, X + La + L, Y + Tt + Hf);
  Put(blk, n + 4, X + La + L, Y + Tt);
  Put(blk, n + 5, X + La + L, Y);
  Put(blk, n + 6, X + La, Y);
  const int k = n + 7;
  blk.LbkVtxCnt = k;

  // Inner lines: the back face of the front wall, the haunch, the top of the base slab.
  Put(blk, k, X + La + Tz, Y + H);
  Put(blk, k + 1, X + La + Tz, Y + Tt + Sh);
  Put(blk, k + 2, X + La + Tz + Sh, Y + Tt);
  Put(blk, k + 3, X + La + L, Y + Tt);

  // Backfill layers from the lowest up; a layer without all three unit weights is not drawn and
  // does not lift the layers above it.
  const int lyr_cnt = std::clamp(blk.LbkLyrCnt, 0, kLbkLyrCap);
  int lines = 0;
  double top = Y + Tt;
  int m = k + 4;
  for (int j = lyr_cnt - 1; j >= 0; --j) {
    if (!(blk.LbkLyrGammaSat[j] > kTol && blk.LbkLyrGammaWet[j] > kTol &&
          blk.LbkLyrGammaSub[j] > kTol))
      continue;
    Put(blk, m, X + La + Tz, top + blk.LbkLyrT[j]);
    top = blk.LbkVtxY[m];
    Put(blk, m + 1, X + La + L, top);
    Put(blk, m + 2, blk.LbkVtxX[m + 1], top - blk.LbkLyrT[j]);
    m += 3;
    ++lines;
  }
  blk.LbkLineCnt = lines;
}

// The meeting point of the lines a1-a2 and b1-b2 (horizontal lines are given as segments from
// x = -100 to x = 100). A line whose two points coincide is taken through its first point and
// the fallback point instead, so every result is a defined number.
Pt Meet(Pt a1, Pt a2, Pt b1, Pt b2, Pt a_alt, Pt b_alt) {
  if (Dist(a1, a2) < kTol)
    a2 = a_alt;
  if (Dist(b1, b2) < kTol)
    b2 = b_alt;
  Pt r = a1;
  IntersectSegments(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, r.x, r.y);
  return r;
}

// Shape 3: an inclined front wall without footing; the back face of the wall runs parallel to the
// front face, and its haunch is the back face moved by Sh into the counterfort.
bool CalcInclinedShape(BlkRec& blk, int MarumeRuleSw, int MarumeSw) {
  const double X = blk.LbkX, Y = blk.LbkY;
  const double H = blk.LbkDimH[0], Tt = blk.LbkDimH[1], Ha = blk.LbkDimH[2], Fb = blk.LbkDimH[3];
  const double L = blk.LbkDimL[0], Tz = blk.LbkDimL[1], Lz = blk.LbkDimL[2], Fa = blk.LbkDimL[3];
  const double Sh = blk.LbkDimS[0];
  // A front face without height has no inclination to build the wall on.
  if (!(std::fabs(H - Ha) >= kTol))
    return false;

  Pt v[17];
  v[0] = {X, Y};
  v[1] = {X, Y + Ha};
  v[2] = {v[1].x + Lz, Y + H};
  const double th = std::atan(Lz / (H - Ha));
  const double c = std::cos(th), s = std::sin(th);
  v[3] = {c * Tz + v[2].x, v[2].y - s * Tz};
  v[4] = {c * Sh + v[3].x, v[3].y - s * Sh};
  v[5] = {X + L, v[4].y};
  v[6] = {v[5].x, Y + Tt + Sh};
  v[7] = {v[6].x, v[6].y - Sh};
  v[8] = {v[7].x, Y};

  // Unit vector down the face and the unit normal into the wall: they stand in for the offset
  // and extension points wherever those have no length.
  const double len = std::hypot(v[2].x - v[1].x, v[2].y - v[1].y);
  const Pt down{(v[1].x - v[2].x) / len, (v[1].y - v[2].y) / len};
  auto along = [&](Pt p) { return Pt{p.x + down.x, p.y + down.y}; };

  Pt p = {v[1].x + Tz * c, v[1].y - Tz * s};
  PerpendicularPoint(v[2].x, v[2].y, v[1].x, v[1].y, Tz, p.x, p.y);
  Pt q = along(p);
  ExtendSegment(v[3].x, v[3].y, p.x, p.y, 1.0, q.x, q.y);
  const double y_haunch = Y + Tt + Sh, y_slab = Y + Tt;
  v[9] = Meet(v[3], q, Pt{-100, y_haunch}, Pt{100, y_haunch}, along(v[3]), {});

  // With the crest corner at the haunch height V9 falls on V3 and the offset has no segment to
  // stand on; the normal gives the same point.
  Pt p2 = {v[9].x + Sh * c, v[9].y - Sh * s};
  if (Dist(v[3], v[9]) >= kTol)
    PerpendicularPoint(v[3].x, v[3].y, v[9].x, v[9].y, Sh, p2.x, p2.y);
  Pt q2 = along(p2);
  if (Dist(p2, v[4]) >= kTol)
    ExtendSegment(v[4].x, v[4].y, p2.x, p2.y, 1.0, q2.x, q2.y);
  v[10] = Meet(v[4], q2, Pt{-100, y_slab}, Pt{100, y_slab}, along(v[4]), {});

  v[11] = Meet(v[3], v[9], v[7], v[10], along(v[3]), Pt{-100, y_slab});
  v[12] = Meet(v[6], v[9], v[4], v[10], Pt{-100, y_haunch}, along(v[4]));
  v[13] = Meet(v[1], v[2], v[3], Pt{X, v[3].y}, {}, Pt{v[3].x + 1, v[3].y});
  v[14] = Meet(v[3], v[11], v[4], Pt{X, v[4].y}, along(v[3]), Pt{v[4].x + 1, v[4].y});
  v[15] = {v[5].x - Fa, v[5].y};
  v[16] = {v[5].x, v[5].y - Fb};

  // The constructed points are rounded; V5 and V15 keep the unrounded height of V4.
  for (int k : {3, 4, 9, 10, 11, 12, 13, 14}) {
    v[k].x = RoundValue(v[k].x, 0.001, 0, MarumeRuleSw, MarumeSw);
    v[k].y = RoundValue(v[k].y, 0.001, 0, MarumeRuleSw, MarumeSw);
  }
  for (int k = 0; k < 17; ++k)
    Put(blk, k, v[k].x, v[k].y);
  blk.LbkVtxCnt = 9;
  return true;
}

} // namespace

bool CalcLbkOutline(BlkRec& blk, int MarumeRuleSw, int MarumeSw) {
  if (blk.LbkShape == kShapeInclined)
    return CalcInclinedShape(blk, MarumeRuleSw, MarumeSw);
  CalcFootingShape(blk);
  return true;
}

} // namespace qlv
