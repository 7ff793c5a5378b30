#include "main/blocks/block_dialog.h"

#include <cmath>
#include <utility>

#include "main/project/block_outline.h"
#include "main/section/block_label.h"

namespace qlv {

namespace {

constexpr double kTol = 0.0001;

// The letter fields of the block's kind.
std::pair<double, double> LabelOf(const BlkRec& b) {
  switch (b.Kind) {
  case kKindPolygon:
  case kKindRect:
    return {b.NinLabelX, b.NinLabelY};
  case kKindCaisson:
  case kKindCellular:
    return {b.KsnLabelX, b.KsnLabelY};
  case kKindSho:
    return {b.ShoLabelX, b.ShoLabelY};
  case kKindLbk:
    return {b.LbkLabelX, b.LbkLabelY};
  case kKindShb:
    return {b.ShbLabelX, b.ShbLabelY};
  default:
    return {0, 0};
  }
}

} // namespace

int PsfOfText(std::string_view text) {
  for (int i = 0; i < static_cast<int>(kPsfNames.size()); ++i)
    if (text == kPsfNames[i])
      return i;
  return 3;
}

std::string PsfText(int psf) {
  return psf >= 0 && psf < static_cast<int>(kPsfNames.size()) ? kPsfNames[psf] : "";
}

bool LabelAtDefault(const BlkRec& blk) {
  BlkRec def = blk;
  CalcBlkLabelPointOf(def);
  const auto [x, y] = LabelOf(blk);
  const auto [x0, y0] = LabelOf(def);
  return std::fabs(x0 - x) < kTol && std::fabs(y0 - y) < kTol;
}

void FinishBlockStore(Project& prj, int slot, bool registered, bool lbl_auto) {
  if (registered)
    ++prj.BlkCnt;
  CalcBlkOutline(prj, slot);
  if (lbl_auto)
    CalcBlkLabelPoint(prj, slot);
}

} // namespace qlv
