// The top band: straight pieces along the walls and the pieces that fill the chamber corners.
#include <cmath>

#include "main/floating/fu_body.h"
#include "main/floating/fu_lists.h"
#include "main/project/block_outline.h"
#include "platform/pi.h"

namespace qlv {

namespace {

// Serves as the least height of a corner piece, the tolerance for equal sizes and the least volume
// of a corner row.
constexpr double kSame = 0.0001;

// Band thickness at a face: ts against an outer wall (or in a single row), tp at a partition.
double FaceThickness(bool outer, double ts, double tp) {
  return outer ? ts : tp;
}

} // namespace

// Pieces alike in kind, sizes and Y become one group with a summed count. X is not compared but
// added to SumX, so that the caller can take the mean; name and sub-name stay those of the first
// piece.
void AddBandCornerPiece(FuCornerList& groups, const FuCornerRec& piece) {
  if (piece.H < kSame)
    return;
  for (FuCornerGroup& g : groups.Grp) {
    const FuCornerRec& r = g.Rec;
    if (r.Kind == piece.Kind && std::abs(r.B - piece.B) < kSame &&
        std::abs(r.L - piece.L) < kSame && std::abs(r.H - piece.H) < kSame &&
        std::abs(r.Y - piece.Y) < kSame) {
      g.Rec.Num += piece.Num;
      g.SumX += piece.X;
      g.Members += 1;
      return;
    }
  }
  groups.Grp.push_back({piece, piece.X, 1});
}

// Appends the straight wall pieces first, then the corner pieces gathered over all chambers. qm
// serves as the X of the pieces along the partitions across the width.
void AppendBandRows(const BlkRec& blk, double qm, FuListRec& list) {
  const double B = blk.KsnB, L = blk.KsnL, H = blk.KsnH, sx = blk.KsnSideX, px = blk.KsnPartX,
               sy = blk.KsnSideY, py = blk.KsnPartY, hb = blk.KsnHaunchB;
  const double hh = blk.KsnHachi[0], hd = blk.KsnHachi[1], hk = blk.KsnHachi[2],
               ts = blk.KsnHachi[3], tp = blk.KsnHachi[4];
  const int nx = FuCellCntX(blk), ny = FuCellCntY(blk);
  const double x0 = SeaFootingLength(blk);
  // With three chambers across, the first has ts on its left and tp on its right, the middle one
  // tp on both, the last tp and ts. A single chamber gets ts on both sides.
  auto aL = [&](int i) { return FaceThickness(i == 0 || nx == 1, ts, tp); };
  auto aR = [&](int i) { return FaceThickness(i == nx - 1, ts, tp); };
  auto aF = [&](int j) { return FaceThickness(j == 0 || ny == 1, ts, tp); };
  auto aB = [&](int j) { return FaceThickness(j == ny - 1, ts, tp); };

  // Centre of the free band widths across.
  double sumU = 0, sumUE = 0, xi = x0 + sx;
  for (int i = 0; i < nx; ++i) {
    const double w = blk.KsnCellX[i];
    const double u = w - 2 * hb - aL(i) - aR(i);
    sumU += u;
    // Weights each free width by its own centre, as chambers may differ. With x0 = 0, sx = 0.4, px
    // = hb = tp = 0.2, ts = 0.3 and chambers of 4 and 3, the widths 3.1 and 2.1 centre at 2.45 and
    // 6.05, so ce is about 3.90.
    sumUE += u * (xi + hb + aL(i) + u / 2);
    xi += w + px;
  }
  const double ce = sumU != 0 ? sumUE / sumU : x0 + B / 2;
  const double Ln = L - 2 * sy - (ny - 1) * py - 2 * ny * hb - 2 * ts - 2 * (ny - 1) * tp;
  const double Bn = B - 2 * sx - (nx - 1) * px - 2 * nx * hb - 2 * ts - 2 * (nx - 1) * tp;
  const double Yb = H - hd - hh / 2;
  // A haunch is a triangle with its broad side up, so its centroid lies a third of hk below the
  // band.
  const double Yk = H - hd - hh - hk / 3;

  auto add = [&](const std::string& name, const std::string& sub, double b, double l, double h,
                 double x, double y, int num,
                 int div) { AppendFuRow(list, name, sub, b, l, h, x, y, num, div); };
  const char* band = "鉢巻拡幅部    ";
  const char* haunch = "鉢巻ハンチ    ";
  // The last two arguments are the count and the divisor: 1 for a full block, 2 for a triangular
  // haunch. With one chamber across, 2 * nx - 2 makes the partition count 0.
  add(band, "      側壁法平", ts, Ln, hh, x0 + B / 2, Yb, 2, 1);
  add(band, "      側壁法直", Bn, ts, hh, ce, Yb, 2, 1);
  add(band, "      隔壁法平", tp, Ln, hh, qm, Yb, 2 * nx - 2, 1);
  add(band, "      隔壁法直", Bn, tp, hh, ce, Yb, 2 * ny - 2, 1);
  add(haunch, "      側壁法平", ts, Ln, hk, x0 + B / 2, Yk, 2, 2);
  add(haunch, "      側壁法直", Bn, ts, hk, ce, Yk, 2, 2);
  add(haunch, "      隔壁法平", tp, Ln, hk, qm, Yk, 2 * nx - 2, 2);
  add(haunch, "      隔壁法直", Bn, tp, hk, ce, Yk, 2 * ny - 2, 2);

  FuCornerList groups;
  const double r2 = std::sqrt(2.0);
  // Corner haunches taper in height and width together, which puts the centroid at (1/8) / (1/3) =
  // 3/8 of hk, not at a third.
  const double Yc = H - hd - hh - 3 * hk / 8;
  xi = x0 + sx;
  for (int i = 0; i < nx; ++i) {
    const double w = blk.KsnCellX[i];
    for (int j = 0; j < ny; ++j) {
      for (int k = 0; k < 4; ++k) {
        // Each k is a quarter turn. At k = 0 and 3 c - s is 1 from the left wall, at k = 1 and 2
        // it is -1 from the right wall, so offsets point into the chamber.
        const double th = k * plat::kPiMainProgram / 2;
        const double c = std::cos(th), s = std::sin(th);
        const double X0 = (k == 1 || k == 2) ? xi + w : xi;
        const double U = (k == 1 || k == 2) ? aR(i) : aL(i);
        const double V = k < 2 ? aF(j) : aB(j);
        const char* subA = "       隅角部A";
        const char* subB = "       隅角部B";
        auto piece = [&](const char* name, const char* sub, int kind, int div, double b, double l,
                         double h, double y, double x) {
          FuCornerRec p;
          p.Name = name;
          p.SubName = sub;
          p.Kind = kind;
          p.Div = div;
          p.B = b;
          p.L = l;
          p.H = h;
          p.Y = y;
          p.X = x;
          p.Num = 1;
          AddBandCornerPiece(groups, p);
        };
        // The strip along the corner haunch: with hb = 0.2 and U = V = 0.3 its plan is 0.283 by
        // 0.424, that is hb * (U + V) = 0.12.
        piece(band, subA, kFuCornerBand, 1, r2 * hb, (U + V) / r2, hh, Yb,
              X0 + (hb / 2 + U / 2) * (c - s));
        piece(band, subB, kFuCornerBandB, 2, U, V, hh, Yb, X0 + (2 * U / 3 + hb) * c - (U / 3) * s);
        piece(band, subB, kFuCornerBandB, 2, U, V, hh, Yb, X0 + (U / 3) * c - (2 * U / 3 + hb) * s);
        piece(haunch, subA, kFuCornerHaunch, 2, r2 * hb, (U + V) / r2, hk, Yk,
              X0 + (hb / 2 + U / 3) * (c - s));
        piece(haunch, subB, kFuCornerHaunchB, 3, U, V, hk, Yc,
              X0 + (5 * U / 8 + hb) * c - (U / 4) * s);
        piece(haunch, subB, kFuCornerHaunchB, 3, U, V, hk, Yc,
              X0 + (U / 4) * c - (5 * U / 8 + hb) * s);
      }
    }
    xi += w + px;
  }
  // Only now are all chambers in, so the mean X is final.
  for (FuCornerGroup& g : groups.Grp)
    g.Rec.X = g.SumX / g.Members;
  // Going kind by kind keeps like rows together, whatever order the chambers produced them in.
  for (int kind = 0; kind <= kFuKindMax; ++kind) {
    for (const FuCornerGroup& g : groups.Grp) {
      const FuCornerRec& r = g.Rec;
      if (r.Kind == kind && std::abs(r.B * r.L * r.H / r.Div * r.Num) > kSame)
        add(r.Name, r.SubName, r.B, r.L, r.H, r.X, r.Y, r.Num, r.Div);
    }
  }
}

} // namespace qlv
