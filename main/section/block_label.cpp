/*
 * Computes where a block's letter stands, from the dimensions and placement point of its kind. The
 * slot version checks the range and hands the record to the other, which overwrites a letter
 * position placed by hand.
 */
#include "main/section/block_label.h"

#include "main/project/block_outline.h"

namespace qlv {

namespace {

constexpr int kLbkShapeInclined = 3;

void PolygonLabel(BlkRec& blk) {
  const int cnt = blk.NinVtxCnt;
  // Keeps the division below from a zero count and the index within NinVtxX.
  if (cnt < 1 || cnt > static_cast<int>(blk.NinVtxX.size()))
    return;
  double sx = 0, sy = 0;
  for (int i = 0; i < cnt; ++i) {
    if (blk.NinVtxX[i] == kUnset || blk.NinVtxY[i] == kUnset)
      continue;
    // Vertices are relative to the placement point: x of 0, 4, 4, 0 with NinX 10 sum to 48, giving
    // a label at 12.
    sx += blk.NinVtxX[i] + blk.NinX;
    sy += blk.NinVtxY[i] + blk.NinY;
  }
  // An unset vertex still counts in the divisor, so the labels of stored projects stay put.
  blk.NinLabelX = sx / cnt;
  blk.NinLabelY = sy / cnt;
}

} // namespace

void CalcBlkLabelPoint(Project& prj, int slot) {
  if (slot < 0 || slot >= kBlkMax)
    return;
  CalcBlkLabelPointOf(prj.BlkDat[slot]);
}

void CalcBlkLabelPointOf(BlkRec& blk) {
  switch (blk.Kind) {
  case kKindPolygon:
    PolygonLabel(blk);
    break;
  case kKindRect:
    blk.NinLabelX = blk.NinVtxX[0] * 0.5 + blk.NinX;
    blk.NinLabelY = blk.NinVtxY[0] * 0.5 + blk.NinY;
    break;
  case kKindCaisson:
  case kKindCellular:
    blk.KsnLabelX = blk.KsnB * 0.5 + SeaFootingLength(blk) + blk.KsnX;
    blk.KsnLabelY = blk.KsnH * 0.5 + blk.KsnY;
    break;
  case kKindSho:
    blk.ShoLabelX = blk.ShoGX;
    blk.ShoLabelY = blk.ShoGY;
    break;
  case kKindLbk: {
    const double L = blk.LbkDimL[0], La = blk.LbkDimL[3], H = blk.LbkDimH[0];
    // Shape 3 has no footing; its depth is measured from the toe.
    blk.LbkLabelX =
        blk.LbkShape == kLbkShapeInclined ? L * 0.5 + blk.LbkX : L * 0.5 + La + blk.LbkX;
    blk.LbkLabelY = H * 0.5 + blk.LbkY;
    break;
  }
  case kKindShb:
    // Reflects the centroid within the block's width: ShbX 10, ShbB 4 and ShbGX 11 give 14 - 1 =
    // 13.
    blk.ShbLabelX = blk.ShbMirror == 0 ? blk.ShbGX : blk.ShbX + blk.ShbB - (blk.ShbGX - blk.ShbX);
    blk.ShbLabelY = blk.ShbGY;
    break;
  default:
    break;
  }
}

} // namespace qlv
