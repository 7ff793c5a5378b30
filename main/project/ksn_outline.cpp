// Caisson and cellular block: the outer outline with its footings, then a group of entries for
// every chamber across the block (caisson: the closed inner outline of the chamber; cellular
// block: the vertical lines of the chamber faces and of the haunch edges).
#include "main/project/block_outline.h"

namespace qlv {

namespace {

constexpr int kCaissonChamberPts = 14;
constexpr int kCellularChamberPts = 8; // faces and haunch lines, four points each

// Appends points to the block's list; the list never holds more than 12 + 14 * 8 entries, well
// inside its 149, because CalcKsnOutline refuses other counts first.
struct KsnList {
  BlkRec& blk;
  int n = 0;
  void Add(double x, double y) {
    blk.KsnVtxX[n] = x;
    blk.KsnVtxY[n] = y;
    ++n;
  }
  void Put(int k, double x, double y) {
    blk.KsnVtxX[k] = x;
    blk.KsnVtxY[k] = y;
  }
};

} // namespace

double SeaFootingLength(const BlkRec& blk) {
  return eng::footing_on_sea_side(blk.KsnFooting) ? blk.KsnFootL : 0.0;
}

bool CalcKsnOutline(BlkRec& blk) {
  const int n = blk.KsnCellCntX;
  const Footing t = blk.KsnFooting;
  if (n < 0 || n > kCellMax || !eng::footing_known(t))
    return false;
  if (n == 0)
    return true; // nothing to draw yet: the previous list, counts and footing stay

  if (t == Footing::none) {
    blk.KsnFootH = 0;
    blk.KsnFootL = 0;
    blk.KsnFootHaunch = 0;
  }
  const double x0 = blk.KsnX, y0 = blk.KsnY;
  const double lf = blk.KsnFootL, hf = blk.KsnFootH, fh = blk.KsnFootHaunch;
  const bool sea_footing = eng::footing_on_sea_side(t);
  const bool land_footing = eng::footing_on_land_side(t);
  const bool flat = eng::footing_horizontal(t);
  const double xs = x0 + SeaFootingLength(blk); // sea-side face of the body
  const double xl = xs + blk.KsnB;              // land-side face
  const double yt = y0 + blk.KsnH;              // top

  KsnList list{blk};
  list.Add(x0, y0);
  if (sea_footing && flat) {
    list.Add(x0, y0 + hf);
    list.Add(x0 + lf - fh, y0 + hf);
    list.Add(x0 + lf, y0 + hf + fh);
  } else if (sea_footing) {
    list.Add(x0, y0 + hf);
    list.Add(x0 + lf, y0 + hf + fh);
  }
  list.Add(xs, yt);
  list.Add(xl, yt);
  if (land_footing && flat) {
    list.Add(xl, y0 + hf + fh);
    list.Add(xl + fh, y0 + hf);
    list.Add(xl + lf, y0 + hf);
    list.Add(xl + lf, y0);
  } else if (land_footing) {
    list.Add(xl, y0 + hf + fh);
    list.Add(xl + lf, y0 + hf);
    list.Add(xl + lf, y0);
  }
  list.Add(xl, y0);
  if (sea_footing)
    list.Add(x0 + lf, y0);
  const int c = list.n;
  blk.KsnVtxCnt = c;

  const double w = blk.KsnHaunch;
  if (blk.Kind == kKindCaisson) {
    const double ys = y0 + blk.KsnBottom; // top of the bottom slab
    const double v = blk.KsnHaunchB;
    const double e = blk.KsnHachi[1], h = blk.KsnHachi[0], g = blk.KsnHachi[2];
    double a = xs + blk.KsnSideX;
    for (int i = 0; i < n; ++i) {
      const double b = a + blk.KsnCellX[i];
      // Band thickness: the side-wall value next to a side wall, the partition value elsewhere.
      const double tl = i == 0 ? blk.KsnHachi[3] : blk.KsnHachi[4];
      const double tr = i == n - 1 ? blk.KsnHachi[3] : blk.KsnHachi[4];
      const int k = c + kCaissonChamberPts * i;
      list.Put(k + 0, a, yt);
      list.Put(k + 1, a, yt - e);
      list.Put(k + 2, a + tl, yt - e);
      list.Put(k + 3, a + tl, yt - e - h);
      list.Put(k + 4, a, yt - e - h - g);
      list.Put(k + 5, a, ys + v);
      list.Put(k + 6, a + w, ys);
      list.Put(k + 7, b - w, ys);
      list.Put(k + 8, b, ys + v);
      list.Put(k + 9, b, yt - e - h - g);
      list.Put(k + 10, b - tr, yt - e - h);
      list.Put(k + 11, b - tr, yt - e);
      list.Put(k + 12, b, yt - e);
      list.Put(k + 13, b, yt);
      a = b + blk.KsnPartX;
    }
    blk.KsnDrawCnt = c + kCaissonChamberPts * n;
  } else {
    double a = blk.KsnSideOpt == 2 ? xs : xs + blk.KsnSideX; // 2: no sea-side wall
    for (int i = 0; i < n; ++i) {
      const double b = a + blk.KsnCellX[i];
      const int f = c + 4 * i;
      list.Put(f + 0, a, yt);
      list.Put(f + 1, a, y0);
      list.Put(f + 2, b, yt);
      list.Put(f + 3, b, y0);
      const int m = c + 4 * n + 4 * i;
      list.Put(m + 0, a + w, yt);
      list.Put(m + 1, a + w, y0);
      list.Put(m + 2, b - w, yt);
      list.Put(m + 3, b - w, y0);
      a = b + blk.KsnPartX;
    }
    blk.KsnDrawCnt = c + kCellularChamberPts * n;
  }
  return true;
}

} // namespace qlv
