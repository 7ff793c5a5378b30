/*
 * Turns the geometry of a caisson, its fills and the water around it into component lists, then
 * reduces these to weights, centroids and a draft. A fill is entered as a rectangular block,
 * followed by haunch rows whose negative Div deducts them from it. The builders of fills, mat and
 * water set only geometry and unit weight, so SumFuList has to run before a weight or centroid is
 * read. The mat has to be summed before the displaced water is built, because its SumW decides
 * whether a mat row is added. Slots are reused between calls, so Cnt, not the vector's size,
 * bounds the valid rows.
 */
#include "main/floating/fu_lists.h"

#include <algorithm>

#include "main/project/block_outline.h"

namespace qlv {

namespace {

// Σ over the longitudinal chambers of (l(j) − 2e).
double SumLengths(const BlkRec& blk, double e) {
  // Chambers of 4 and 5 m with e = 0.1 give 3.8 + 4.8 = 8.6.
  double s = 0;
  for (int j = 0; j < FuCellCntY(blk); ++j)
    s += blk.KsnCellY[j] - 2 * e;
  return s;
}

// X, V, W and the moments keep what the slot held before: the builder has to set X itself, and
// SumFuList refreshes the rest.
void SetRow(FuRow& r, const char* name, const char* sub, double B, double L, double H, double Y,
            int Num, int Div, double gamma) {
  r.Name = name;
  r.SubName = sub;
  r.B = B;
  r.L = L;
  r.H = H;
  r.Y = Y;
  r.Num = Num;
  r.Div = Div;
  r.Gamma = gamma;
}

constexpr const char* kHaunchSub = "      ハンチ";

} // namespace

// The chamber loops and the range test on cb rely on this clamp, so index chambers through these
// counts and not through the raw record.
int FuCellCntX(const BlkRec& blk) {
  return std::clamp(blk.KsnCellCntX, 0, kCellMax);
}
int FuCellCntY(const BlkRec& blk) {
  return std::clamp(blk.KsnCellCntY, 0, kCellMax);
}

double FuInnerX(const BlkRec& blk) {
  return SeaFootingLength(blk) + blk.KsnSideX;
}

// A footing type that is neither none nor two-sided has a single projection, so KsnFootL is added
// once.
double FuBaseWidth(const BlkRec& blk) {
  if (eng::footing_on_both_sides(blk.KsnFooting))
    return blk.KsnB + 2 * blk.KsnFootL;
  if (blk.KsnFooting == Footing::none)
    return blk.KsnB;
  return blk.KsnB + blk.KsnFootL;
}

void ClearFuList(FuListRec& list) {
  list = FuListRec{};
}

// The returned reference holds only until the list grows again, so finish with one row before
// appending the next.
FuRow& AppendFuRow(FuListRec& list, const std::string& name, const std::string& sub, double B,
                   double L, double H, double X, double Y, int Num, int Div) {
  FuRow& r = list.At(list.Cnt++);
  // The slot may still hold a row from an earlier, longer list.
  r = FuRow{};
  r.Name = name;
  r.SubName = sub;
  r.B = B;
  r.L = L;
  r.H = H;
  r.X = X;
  r.Y = Y;
  r.Num = Num;
  r.Div = Div;
  return r;
}

FuFooting FuFootingOf(const BlkRec& blk) {
  const double B = blk.KsnB, fl = blk.KsnFootL, fk = blk.KsnFootHaunch;
  // Horizontal footings carry a small fk haunch in the corner, trapezoidal ones a triangle over
  // the whole projection; footings on both sides lie symmetric about the centre line.
  switch (blk.KsnFooting) {
  case Footing::both_horizontal:
    return {fl + B / 2, fk, fl + B / 2, 2};
  case Footing::both_trapezoidal:
    return {fl + B / 2, fl, fl + B / 2, 2};
  case Footing::sea_horizontal:
    // The haunch triangle stands against the caisson wall at x = fl, so its centroid lies a third
    // of its width seaward: fl = 1.5 and fk = 0.3 give 1.4.
    return {fl / 2, fk, fl - fk / 3, 1};
  case Footing::sea_trapezoidal:
    return {fl / 2, fl, 2 * fl / 3, 1};
  case Footing::land_horizontal:
    return {B + fl / 2, fk, B + fk / 3, 1};
  case Footing::land_trapezoidal:
    return {B + fl / 2, fl, B + fl / 3, 1};
  default:
    return {};
  }
}

void InitFuFill(FuFillRec& fill) {
  fill = FuFillRec{};
  fill.Pitch = 0.01;
}

// Each product is formed from values already rounded (W from the rounded V, Wy from the rounded W
// and Y), so changing the order of these steps changes the resulting digits.
void SumFuList(FuListRec& list, const FuRound& rnd) {
  list.SumV = list.SumW = list.SumWy = list.SumWx = 0;
  for (int i = 0; i < list.Cnt; ++i) {
    FuRow& r = list.At(i);
    // The sign of Div carries through to weight and moments: four haunches of 0.2 by 0.2 by 1 with
    // Div -2 give V = -0.08.
    r.V = r.Div == 0 ? 0.0 : rnd(r.B * r.L * r.H / r.Div * r.Num);
    list.SumV += r.V;
    r.W = rnd(r.V * r.Gamma);
    list.SumW += r.W;
    r.Y = rnd(r.Y);
    r.Wy = rnd(r.W * r.Y);
    list.SumWy += r.Wy;
    r.X = rnd(r.X);
    r.Wx = rnd(r.W * r.X);
    list.SumWx += r.Wx;
  }
  if (list.SumW != 0) {
    list.Gx = rnd(list.SumWx / list.SumW);
    list.Gy = rnd(list.SumWy / list.SumW);
  } else {
    list.Gx = list.Gy = 0;
  }
}

void BuildMatList(const BlkRec& blk, FuListRec& list, double t, double gamma) {
  ClearFuList(list);
  // The emptied list has SumW 0, which is how the displacement list and the group summary
  // recognise that there is no mat.
  if (t == 0 || gamma == 0)
    return;
  const double B = FuBaseWidth(blk);
  FuRow& r = list.At(0);
  SetRow(r, "摩擦増大    ", "     マット ", B, blk.KsnL, t, t / 2, 1, 1, gamma);
  r.X = B / 2;
  list.Cnt = 1;
}

// Cnt stays 0 because the load has no pieces; running SumFuList on this list would wipe the sums
// set here.
void SetLoadList(FuListRec& list, const std::string& name, double W, double x, double y) {
  ClearFuList(list);
  if (W == 0)
    return;
  list.At(0).Name = name;
  list.SumW = W;
  list.Gx = x;
  list.Gy = y;
  list.SumWx = W * x;
  list.SumWy = W * y;
}

void BuildBallastList(const BlkRec& blk, FuListRec& list, int cb, double t, double gamma,
                      const FuCellXcArr& cellXc, int half) {
  // Only Cnt is reset; the sums of an earlier call remain until SumFuList clears them.
  if (cb < 0 || cb >= FuCellCntX(blk) || t == 0) {
    list.Cnt = 0;
    return;
  }
  const double h = blk.KsnHaunch, hB = blk.KsnHaunchB, Hb = blk.KsnBottom;
  const int nY = FuCellCntY(blk);
  const double w = blk.KsnCellX[cb];
  // e is how far the bottom haunch still projects at the top of a fill shallower than it. With h =
  // 0.3 and t = 0.2, e = 0.1 and a = 0.2, so a 4 m chamber gets a block 3.8 wide; from t = h
  // upwards e is 0 and the block takes the full width.
  const double e = h > t ? h - t : 0.0;
  const double a = h - e, b = hB - e;
  const bool whole = half == 0;
  SetRow(list.At(0), "バラスト材  ", "", whole ? w - 2 * e : (w - 2 * e) / 2, SumLengths(blk, e), t,
         Hb + t / 2, 1, 1, gamma);
  SetRow(list.At(1), "     垂直   ", kHaunchSub, a, a, t, Hb + t / 2, whole ? 4 * nY : 2 * nY, -2,
         gamma);
  SetRow(list.At(2), "     水平横 ", kHaunchSub, whole ? w - 2 * h : w / 2 - h, b, b, Hb + b / 3,
         2 * nY, -2, gamma);
  // L already adds up the longitudinal chambers, so Num counts only the sides: two, or one for a
  // half.
  SetRow(list.At(3), "     水平縦 ", kHaunchSub, b, SumLengths(blk, h), b, Hb + b / 3,
         whole ? 2 : 1, -2, gamma);
  SetRow(list.At(4), "     隅角部 ", kHaunchSub, a, a, a, Hb + 3 * b / 8, whole ? 4 * nY : 2 * nY,
         -3, gamma);
  if (whole) {
    for (int i = 0; i < 5; ++i)
      list.At(i).X = cellXc[cb];
  } else {
    // Measured from the inner face of the sea-side wall, so the half modes fit only the first,
    // sole chamber. With w = 4 and e = 0 the block's centroid is at xi + 1 for half 1 and xi + 3
    // for half 2.
    const double xi = FuInnerX(blk);
    // Mirror images about the chamber's middle: the sea-side half from xi, the other from xi + w.
    const double s = half == 1 ? 1.0 : -1.0;
    const double edge = half == 1 ? xi : xi + w;
    list.At(0).X = xi + w / 2 - s * ((w - 2 * e) / 4);
    list.At(1).X = edge + s * (e + a / 3);
    list.At(2).X = xi + w / 2 - s * ((w - 2 * h) / 4);
    list.At(3).X = edge + s * (e + a / 3);
    list.At(4).X = edge + s * (e + 5 * a / 8);
  }
  list.Cnt = 5;
}

void BuildStabiliserList(const BlkRec& blk, FuListRec& list, double t, double gamma,
                         const FuCellXcArr& cellXc, int cb, double tb, int half, double t1,
                         int which) {
  list.Cnt = 0;
  if (t == 0)
    return;
  const double h = blk.KsnHaunch, hB = blk.KsnHaunchB, Hb = blk.KsnBottom;
  const int nX = FuCellCntX(blk), nY = FuCellCntY(blk);
  const bool whole = half == 0;
  const double xi = FuInnerX(blk);
  for (int k = 0; k < nX; ++k) {
    const int r = list.Cnt;
    const bool ballastHere = whole && k == cb;
    // p is the height of fill already under this layer. In half mode the ballast lies beside the
    // stabiliser, so tb does not count.
    double p = 0;
    if (which == 0)
      p = ballastHere ? tb : 0.0;
    else
      p = ballastHere ? tb + t1 : t1; // in half mode too: stabiliser 2 lies on stabiliser 1
    const double e = p + t < h ? h - p - t : 0.0;
    // A layer from the top of the haunch zone up has the whole vertical haunch beside it.
    const bool above = p >= h;
    // Without this reset a layer above the haunch zone would get a wrong a: h = 0.3 and p = 0.4
    // would give -0.1 instead of the full 0.3.
    const double pp = above ? 0.0 : p;
    const double a = h - pp - e, b = hB - pp - e;
    const double w = blk.KsnCellX[k];
    const std::string name = std::string("安定材") + static_cast<char>('A' + k) + "室   ";
    FuRow& r0 = list.At(r);
    SetRow(r0, "", "", whole ? w - 2 * e : (w - 2 * e) / 2, SumLengths(blk, e), t, p + Hb + t / 2,
           1, 1, gamma);
    r0.Name = name;
    SetRow(list.At(r + 1), "     垂直   ", kHaunchSub, a, a, t, p + Hb + t / 2,
           whole ? 4 * nY : 2 * nY, -2, gamma);
    // Read again through At, because the call for row r + 1 may have moved the rows and left r0
    // dangling.
    const double B0 = list.At(r).B;
    SetRow(list.At(r + 2), "     水平横 ", kHaunchSub, whole ? B0 - 2 * a : B0 - a, b, b,
           p + Hb + b / 3, 2 * nY, -2, gamma);
    SetRow(list.At(r + 3), "     水平縦 ", kHaunchSub, b, SumLengths(blk, e) - 2 * nY * a, b,
           p + Hb + b / 3, whole ? 2 : 1, -2, gamma);
    SetRow(list.At(r + 4), "     隅角部 ", kHaunchSub, a, a, a, p + Hb + 3 * a / 8,
           whole ? 4 * nY : 2 * nY, -3, gamma);
    if (whole) {
      for (int i = 0; i < 5; ++i)
        list.At(r + i).X = cellXc[k];
    } else {
      // half 1: the stabiliser takes the larger-x half, half 2 the sea-side half.
      const double s = half == 1 ? 1.0 : -1.0;
      const double edge = half == 1 ? xi + w : xi;
      // B is already the half block's width, so its centroid lies B / 2 from the chamber's middle.
      list.At(r).X = xi + w / 2 + s * list.At(r).B / 2;
      list.At(r + 1).X = edge - s * (e + a / 3);
      list.At(r + 2).X = xi + w / 2 + s * list.At(r + 2).B / 2;
      list.At(r + 3).X = edge - s * (e + b / 3);
      list.At(r + 4).X = edge - s * (e + 5 * a / 8);
    }
    // Such a layer does not touch the bottom haunches. Their three rows are emptied and Cnt moves
    // by 2, so the next chamber writes over those slots.
    if (above) {
      for (int i = 2; i < 5; ++i) {
        FuRow& x = list.At(r + i);
        x = FuRow{};
        x.Div = 0;
      }
      list.Cnt += 2;
    } else {
      list.Cnt += 5;
    }
  }
}

// The caisson row takes the whole draft d over Bc by Lc, so it already includes the water
// displaced by the mat beneath the caisson itself.
void BuildDisplacementList(const BlkRec& blk, double gammaW, FuListRec& list, double d,
                           const FuListRec& mat, int MatOpt) {
  ClearFuList(list);
  const Footing F = blk.KsnFooting;
  const double Bc = blk.KsnB, Lc = blk.KsnL, fl = blk.KsnFootL, fh = blk.KsnFootH,
               fk = blk.KsnFootHaunch;
  const double x0 = Bc / 2 + SeaFootingLength(blk);
  list.At(3); // all four rows first: growing the list moves its rows
  FuRow& r0 = list.At(0);
  SetRow(r0, "ケーソン    ", "            ", Bc, Lc, d, d / 2, 1, 1, gammaW);
  r0.X = x0;
  const FuFooting ft = FuFootingOf(blk);
  FuRow& r1 = list.At(1);
  SetRow(r1, "フーチング  ", "            ", fl, Lc, fh, fh / 2, ft.Num, 1, gammaW);
  r1.X = ft.X;
  FuRow& r2 = list.At(2);
  SetRow(r2, "フーチング  ", "     ハンチ ", ft.HaunchB, Lc, fk, fh + fk / 3, ft.Num, 2, gammaW);
  r2.X = ft.HaunchX;
  if (F == Footing::none) {
    list.Cnt = 1;
    return;
  }
  list.Cnt = 3;
  // Only the mat under the footings is still to be added, hence the copy of the footing row with
  // the mat's thickness. The footing and its haunch then move up by tm: a footing 0.5 high on a
  // 0.1 mat goes from Y = 0.25 to 0.35.
  if (mat.SumW > 0 && MatOpt == 1) {
    const double tm = mat.Get(0).H;
    FuRow& r3 = list.At(3);
    r3 = list.Row[1];
    r3.Name = "摩擦増大    ";
    r3.SubName = "     マット ";
    r3.H = tm;
    r3.Y = mat.Get(0).Y;
    list.Row[1].Y += tm;
    list.Row[2].Y += tm;
    list.Cnt = 4;
  }
}

// Divides the weight left after Fb, and Fm if MatOpt is set, by the weight of water per metre of
// draft: (12000 - 500) / (10 · 20 · 10) = 5.75.
double CalcDraft(double W, double Fb, double Fm, double Bc, double Lc, double gammaW, int MatOpt) {
  const double A = Bc * Lc * gammaW;
  if (A == 0)
    return 0;
  return MatOpt != 0 ? (W - Fb - Fm) / A : (W - Fb) / A;
}

// The shorter side is the one cubed, which gives the smaller of the two inertias and so the less
// stable tilt: 10 by 20 gives 20 · 10³ / 12, about 1666.667.
double CalcWaterplaneInertia(double Bc, double Lc, const FuRound& rnd) {
  const double m = std::min(Bc, Lc);
  return rnd(Bc * Lc * m * m / 12);
}

void SumFuGroups(const FuListRec& body, const FuListRec& ballast, const FuListRec& stab1,
                 FuSumRec& sum, const FuListRec& mat, const FuListRec& stab2, const FuListRec& load,
                 const FuRound& rnd) {
  // The order has to match FuGroup and the names below, since k indexes all of them.
  const FuListRec* g[kFuGrpCnt] = {&body, &ballast, &stab1, &stab2, &mat, &load};
  sum = FuSumRec{};
  sum.GrpName = {"ケーソン      ", "バラスト材    ", "安定材        ",
                 "安定材２      ", "摩擦増大マット", load.Get(0).Name};
  const bool lifted = mat.SumW != 0;
  const double tm = mat.Get(0).H;
  for (int k = 0; k < kFuGrpCnt; ++k) {
    sum.GrpW[k] = g[k]->SumW;
    sum.GrpGx[k] = g[k]->Gx;
    sum.GrpWx[k] = g[k]->SumWx;
    // Lifting changes the arm, so the moment is formed anew from the group's weight and centroid;
    // unlifted groups keep the sum of their rows' moments.
    if (lifted && k != kFuGrpMat) {
      sum.GrpGy[k] = g[k]->Gy + tm;
      sum.GrpWy[k] = rnd(sum.GrpW[k] * sum.GrpGy[k]);
    } else {
      sum.GrpGy[k] = g[k]->Gy;
      sum.GrpWy[k] = g[k]->SumWy;
    }
    sum.TotW += sum.GrpW[k];
    sum.TotWx += sum.GrpWx[k];
    sum.TotWy += sum.GrpWy[k];
  }
  // With no total weight the centroid stays at the 0 set by the reset above.
  if (sum.TotW != 0) {
    sum.TotGx = rnd(sum.TotWx / sum.TotW);
    sum.TotGy = rnd(sum.TotWy / sum.TotW);
  }
}

} // namespace qlv
