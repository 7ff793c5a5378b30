#include "main/project/block_outline.h"

#include <algorithm>

namespace qlv {

namespace {

// Rectangle: the corners go to elements 10..13; element 0 keeps width and height for the next
// computation and for the dialog.
void CalcRectOutline(BlkRec& blk) {
  const double x = blk.NinX, y = blk.NinY;
  const double b = blk.NinVtxX[0], h = blk.NinVtxY[0];
  blk.NinVtxX[10] = x;
  blk.NinVtxY[10] = y;
  blk.NinVtxX[11] = x;
  blk.NinVtxY[11] = y + h;
  blk.NinVtxX[12] = x + b;
  blk.NinVtxY[12] = y + h;
  blk.NinVtxX[13] = x + b;
  blk.NinVtxY[13] = y;
}

// Upright wave-absorbing block: a parallelogram whose front and back faces lean by ShoSlope.
void CalcShoOutline(BlkRec& blk) {
  const double x = blk.ShoX, y = blk.ShoY;
  const double b = blk.ShoB, h = blk.ShoH;
  blk.ShoVtxX[0] = x;
  blk.ShoVtxY[0] = y;
  blk.ShoVtxX[1] = x + h * blk.ShoSlope;
  blk.ShoVtxY[1] = y + h;
  blk.ShoVtxX[2] = blk.ShoVtxX[1] + b;
  blk.ShoVtxY[2] = y + h;
  blk.ShoVtxX[3] = x + b;
  blk.ShoVtxY[3] = y;
}

// Catalogue-shape block: outline points 1..4 of its shape. Facing right mirrors them about the
// middle of the B-wide frame and reverses their order, so the outline keeps its sense of
// rotation.
bool CalcShbOutline(const Project& prj, BlkRec& blk) {
  if (blk.ShbIdx < 0 || blk.ShbIdx >= prj.ShbCnt || blk.ShbIdx >= kShbMax)
    return false;
  const ShbRec& shape = prj.ShbDat[blk.ShbIdx];
  for (int k = 0; k < 4; ++k) {
    const double px = shape.OlX[k + 1], py = shape.OlY[k + 1];
    if (blk.ShbMirror == 0) {
      blk.ShbVtxX[k] = blk.ShbX + px;
      blk.ShbVtxY[k] = blk.ShbY + py;
    } else {
      blk.ShbVtxX[3 - k] = (blk.ShbB - px) + blk.ShbX;
      blk.ShbVtxY[3 - k] = blk.ShbY + py;
    }
  }
  return true;
}

} // namespace

bool CalcBlkOutline(Project& prj, int slot) {
  if (slot < 0 || slot >= kBlkMax)
    return false;
  BlkRec& blk = prj.BlkDat[slot];
  switch (blk.Kind) {
  case kKindRect:
    CalcRectOutline(blk);
    return true;
  case kKindCaisson:
  case kKindCellular:
    return CalcKsnOutline(blk);
  case kKindSho:
    CalcShoOutline(blk);
    return true;
  case kKindLbk:
    return CalcLbkOutline(blk, prj.MarumeRuleSw, prj.MarumeSw);
  case kKindShb:
    return CalcShbOutline(prj, blk);
  default:
    return true; // empty slot, polygon (its dialog stores the vertices), unknown kind
  }
}

void ForEachOutlineVertex(const BlkRec& blk, const std::function<void(double x, double y)>& visit) {
  auto set = [&](int k) { return blk.NinVtxX[k] != kUnset && blk.NinVtxY[k] != kUnset; };
  switch (blk.Kind) {
  case kKindPolygon:
    for (int k = 0; k < CountIn(blk.NinVtxCnt, blk.NinVtxX); ++k)
      if (set(k))
        visit(blk.NinX + blk.NinVtxX[k], blk.NinY + blk.NinVtxY[k]);
    break;
  case kKindRect:
    for (int k = 10; k <= 13; ++k)
      if (set(k))
        visit(blk.NinVtxX[k], blk.NinVtxY[k]);
    break;
  case kKindCaisson:
  case kKindCellular:
    for (int k = 0; k < CountIn(blk.KsnVtxCnt, blk.KsnVtxX); ++k)
      visit(blk.KsnVtxX[k], blk.KsnVtxY[k]);
    break;
  case kKindSho:
    for (int k = 0; k < 4; ++k)
      visit(blk.ShoVtxX[k], blk.ShoVtxY[k]);
    break;
  case kKindLbk:
    for (int k = 0; k < CountIn(blk.LbkVtxCnt, blk.LbkVtxX); ++k)
      visit(blk.LbkVtxX[k], blk.LbkVtxY[k]);
    break;
  case kKindShb:
    for (int k = 0; k < 4; ++k)
      visit(blk.ShbVtxX[k], blk.ShbVtxY[k]);
    break;
  default:
    break;
  }
}

void ForEachFilledOutlineVertex(const BlkRec& blk,
                                const std::function<void(double x, double y)>& visit) {
  // The footing shapes' outline ends with the crest (n, n + 1), the counterfort's top end and
  // its foot at the heel (n + 2, n + 3), then the heel's end of the slab and the base (n + 4 ..
  // n + 6).
  constexpr int kShapeInclined = 3;
  const int cnt = CountIn(blk.LbkVtxCnt, blk.LbkVtxX);
  const int n = cnt - 7;
  if (blk.Kind != kKindLbk || blk.LbkShape == kShapeInclined || blk.LbkLyrCnt <= 0 || n < 3) {
    ForEachOutlineVertex(blk, visit);
    return;
  }
  for (int k = 0; k < cnt; ++k)
    if (k == n + 2)
      visit(blk.LbkVtxX[n + 4], blk.LbkVtxY[n]);
    else if (k != n + 3)
      visit(blk.LbkVtxX[k], blk.LbkVtxY[k]);
}

} // namespace qlv
