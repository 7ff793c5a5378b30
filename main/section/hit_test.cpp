/*
 * Finds the object nearest a position and gives wall blocks of different kinds one way to list and
 * read their vertices. SnapToBlockVertex takes the index range of a slot from GetBlkVertexRange
 * and reads the vertices through GetBlkVertex, while the other searches use stored coordinates
 * directly. They share the Nearest rule, whose radius shrinks with every accepted candidate, so a
 * search needs a fresh instance and its last accepted candidate is the answer.
 */
#include "main/section/hit_test.h"

#include <algorithm>
#include <cmath>

namespace qlv {

namespace {

constexpr int kLbkShapeInclined = 3;

// A shape index inside the table, or nullptr.
const ShbRec* BlockShape(const Project& prj, const BlkRec& blk) {
  // ShbCnt is plain data, so the capacity kShbMax is tested as well: a count larger than the table
  // cannot lead past its end.
  if (blk.ShbIdx < 0 || blk.ShbIdx >= prj.ShbCnt || blk.ShbIdx >= kShbMax)
    return nullptr;
  return &prj.ShbDat[blk.ShbIdx];
}

// The nearest-candidate rule shared by every search: a candidate is taken when it lies within
// the current radius, which then shrinks to its distance.
class Nearest {
public:
  explicit Nearest(double tolerance) : r_(tolerance), r2_(tolerance * tolerance) {}
  bool Offer(double px, double py, double x, double y) {
    if (std::fabs(px - x) > r_ || std::fabs(py - y) > r_)
      return false;
    const double d2 = (px - x) * (px - x) + (py - y) * (py - y);
    // Strictly greater, so a candidate exactly on the tolerance is still accepted and an equally
    // near one replaces the earlier find.
    if (d2 > r2_)
      return false;
    r2_ = d2;
    r_ = std::sqrt(d2);
    return true;
  }

private:
  double r_, r2_;
};

} // namespace

bool GetBlkVertexRange(const Project& prj, int slot, int& first, int& end) {
  first = 0;
  end = 0;
  if (slot < 0 || slot >= kBlkMax)
    return false;
  const BlkRec& blk = prj.BlkDat[slot];
  switch (blk.Kind) {
  case kKindPolygon:
    end = CountIn(blk.NinVtxCnt, blk.NinVtxX);
    return true;
  case kKindRect:
    first = 10;
    end = 14;
    return true;
  case kKindCaisson:
  case kKindCellular:
    end = CountIn(blk.KsnDrawCnt, blk.KsnVtxX);
    return true;
  case kKindSho:
    end = 4;
    return true;
  case kKindLbk:
    // With LbkVtxCnt 8 and LbkLineCnt 2 the end is 8 + 6 + 4 = 18; for shape 3 it is 8.
    end =
        blk.LbkShape == kLbkShapeInclined ? blk.LbkVtxCnt : blk.LbkVtxCnt + 3 * blk.LbkLineCnt + 4;
    end = CountIn(end, blk.LbkVtxX);
    return true;
  case kKindShb: {
    const ShbRec* shape = BlockShape(prj, blk);
    if (!shape)
      return false;
    first = 1;
    // Outline points count from index 1: OlCnt 4 gives 1..5, that is points 1 to 4. The max keeps
    // the end from falling below the start when the count is zero or negative.
    end = std::max(first, CountIn(shape->OlCnt + 1, shape->OlX));
    return true;
  }
  default:
    return false;
  }
}

bool GetBlkVertex(const Project& prj, int slot, int k, double& x, double& y) {
  x = kUnset;
  y = kUnset;
  if (slot < 0 || slot >= kBlkMax || k < 0)
    return false;
  const BlkRec& blk = prj.BlkDat[slot];
  // The result says whether index k exists, not whether the vertex is set: an unset one returns
  // true and leaves the 9999 pair in x and y, which callers have to test.
  auto take = [&](const auto& ax, const auto& ay, double dx, double dy, bool unset_test) {
    if (k >= static_cast<int>(ax.size()))
      return false;
    // Tested before the offset is added; otherwise an unset 9999 with an offset of 5 would come
    // out as 10004 and no longer be recognised as unset.
    if (unset_test && (ax[k] == kUnset || ay[k] == kUnset))
      return true;
    x = ax[k] + dx;
    y = ay[k] + dy;
    return true;
  };
  switch (blk.Kind) {
  case kKindPolygon:
    return take(blk.NinVtxX, blk.NinVtxY, blk.NinX, blk.NinY, true);
  case kKindRect:
    return take(blk.NinVtxX, blk.NinVtxY, 0.0, 0.0, true);
  case kKindSho:
    return take(blk.ShoVtxX, blk.ShoVtxY, 0.0, 0.0, false);
  case kKindLbk:
    return take(blk.LbkVtxX, blk.LbkVtxY, 0.0, 0.0, false);
  case kKindShb: {
    const ShbRec* shape = BlockShape(prj, blk);
    if (!shape || k >= static_cast<int>(shape->OlX.size()))
      return false;
    // A mirrored shape is measured back from its width: with ShbX 10, B 4 and OlX 1 the vertex
    // lies at 13 instead of 11.
    x = blk.ShbMirror == 0 ? blk.ShbX + shape->OlX[k] : blk.ShbX + shape->B - shape->OlX[k];
    y = blk.ShbY + shape->OlY[k];
    return true;
  }
  // Any remaining kind, even an empty slot, reads the Ksn arrays, so take k from
  // GetBlkVertexRange, which refuses such slots.
  default:
    return take(blk.KsnVtxX, blk.KsnVtxY, 0.0, 0.0, false);
  }
}

int HitTestBlockLabel(const Project& prj, double x, double y, double tolerance) {
  Nearest nearest(tolerance);
  int found = -1;
  for (int i = 0; i < kBlkMax; ++i) {
    const BlkRec& blk = prj.BlkDat[i];
    double px, py;
    switch (blk.Kind) {
    case kKindEmpty:
      continue;
    case kKindPolygon:
    case kKindRect:
      px = blk.NinLabelX, py = blk.NinLabelY;
      break;
    case kKindCaisson:
    case kKindCellular:
      px = blk.KsnLabelX, py = blk.KsnLabelY;
      break;
    case kKindSho:
      px = blk.ShoLabelX, py = blk.ShoLabelY;
      break;
    case kKindShb:
      px = blk.ShbLabelX, py = blk.ShbLabelY;
      break;
    default:
      if (blk.Kind < 0)
        continue;
      px = blk.LbkLabelX, py = blk.LbkLabelY;
      break;
    }
    if (nearest.Offer(px, py, x, y))
      found = i;
  }
  return found;
}

int SnapToBlockVertex(const Project& prj, double x, double y, double tolerance, double& vx,
                      double& vy, int block) {
  if (block >= kBlkMax)
    return -1;
  const int from = block >= 0 ? block : 0;
  const int to = block >= 0 ? block + 1 : kBlkMax;
  Nearest nearest(tolerance);
  int result = -1;
  for (int i = from; i < to; ++i) {
    if (prj.BlkDat[i].Kind < 0)
      continue;
    int first, end;
    // The result can be ignored: on failure the range is 0..0 and the loop below does not run.
    GetBlkVertexRange(prj, i, first, end);
    for (int k = first; k < end; ++k) {
      double px, py;
      if (!GetBlkVertex(prj, i, k, px, py) || px == kUnset || py == kUnset)
        continue;
      if (nearest.Offer(px, py, x, y)) {
        vx = px;
        vy = py;
        result = 1;
      }
    }
  }
  return result;
}

int HitTestActionPoint(const Project& prj, int CurKnt, double x, double y, double tolerance) {
  // The limit is the table capacity, not the number of registered study points.
  if (CurKnt < 0 || CurKnt >= kKntMax)
    return -1;
  const KntRec& knt = prj.KntDat[CurKnt];
  const int cnt = CountIn(knt.ApCnt, knt.ApX);
  Nearest nearest(tolerance);
  int found = -1;
  for (int j = 0; j < cnt; ++j)
    if (nearest.Offer(knt.ApX[j], knt.ApY[j], x, y))
      found = j;
  return found;
}

int HitTestDimPoint(const Project& prj, double x, double y, double tolerance, int kind) {
  if (kind < 0 || kind >= static_cast<int>(prj.SpCnt.size()))
    return -1;
  const int cnt = CountIn(prj.SpCnt[kind], prj.SpX);
  Nearest nearest(tolerance);
  int found = -1;
  for (int j = 0; j < cnt; ++j)
    if (nearest.Offer(prj.SpX[j][kind], prj.SpY[j][kind], x, y))
      found = j;
  return found;
}

} // namespace qlv
