/*
 * Supplies the steps the wall-block dialogs share around storing a block. A dialog can take the
 * LabelAtDefault result from the block as stored, before its new values go in, and hand it to
 * FinishBlockStore as lbl_auto once they are in. AskLengthOverlap only asks and changes no project
 * data, so the caller must act on its answer.
 */
#include "main/blocks/block_dialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "main/blocks/block_presets.h"
#include "main/project/block_outline.h"
#include "main/section/block_label.h"
#include "platform/input_numbers.h"
#include "rules/relations/blocks.h"
#include "rules/relations/relation.h"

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
    // An unlisted kind gives the same point for the stored and the default letter, so
    // LabelAtDefault returns true for it.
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
  // Not a round trip outside 0..3: 7 gives "", which PsfOfText reads back as 3.
  return psf >= 0 && psf < static_cast<int>(kPsfNames.size()) ? kPsfNames[psf] : "";
}

bool LabelAtDefault(const BlkRec& blk) {
  // The default is worked out on a copy, so blk keeps its stored letter for the comparison.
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

bool AskLengthOverlap(UserMessages& msg, int letter, const char* w_box, double w_len,
                      double m_len) {
  if (eng::weight_length_within(w_len, m_len))
    return true;
  const eng::Relation& r = eng::rel::block_length_overlap;
  // The clamp only keeps the letter lookup inside the table: 20 would show "T".
  const std::string q = std::string(r.head) + "\r\n   ブロック" +
                        kBlkLetters[std::clamp(letter, 0, kBlkMax - 1)] + "   " + w_box + " = " +
                        plat::format_number(w_len, "0.000") +
                        " ,   m換算用延長 = " + plat::format_number(m_len, "0.000") + "\r\n\r\n" +
                        r.because + "\r\nこのまま登録しますか？";
  return msg.Ask(q, kLengthAskCaption, MsgButtons::OkCancel, MsgIcon::None) == MsgAnswer::Ok;
}

} // namespace qlv
