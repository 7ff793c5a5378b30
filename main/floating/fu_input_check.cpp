#include "main/floating/fu_input_check.h"

#include <algorithm>
#include <cmath>

#include "engine/core/footing_type.h"
#include "engine/core/input_relations.h"
#include "main/floating/fu_settings.h"
#include "platform/input_numbers.h"

namespace qlv {

namespace {

constexpr int kBoxBallastT = 0;
constexpr int kBoxStab1T = 3;
constexpr int kBoxStab2T = 10;
constexpr int kBoxLoadX = 18;

std::string F3(double v) {
  return plat::format_number(v, "0.000");
}

// A thickness below zero places no layer.
double Layer(const FuInputs& in, int item) {
  return std::max(0.0, in.FuInput[item]);
}

} // namespace

int FuFillAboveChamber(const BlkRec& blk, const FuInputs& in, bool asym) {
  const double room = blk.KsnH - blk.KsnBottom;
  const double tb = asym ? Layer(in, kFuInBallastT) : 0.0; // the symmetric one places none
  const double t1 = Layer(in, kFuInStab1T), t2 = Layer(in, kFuInStab2T);
  // Stabiliser 1 lies on the ballast in the ballast chamber, beside it in a single chamber.
  const double under = asym && blk.KsnCellCntX > 1 ? tb : 0.0;
  const struct {
    double top;
    int box;
  } layers[] = {{tb, kBoxBallastT}, {under + t1, kBoxStab1T}, {under + t1 + t2, kBoxStab2T}};
  for (const auto& l : layers)
    if (!eng::fill_fits_chamber(l.top, room))
      return l.box;
  return -1;
}

bool CheckFuInputs(const BlkRec& blk, const FuInputs& in, bool asym, UserMessages& msg) {
  const int box = FuFillAboveChamber(blk, in, asym);
  if (box >= 0) {
    msg.Show(std::string("バラスト材・安定材の上端がケーソンの内高 ") +
                 F3(blk.KsnH - blk.KsnBottom) + " m を超えます。\r\n" + kFuBoxes[box].Caption +
                 "を確認して下さい。",
             kFuInputCaption, MsgIcon::Warning);
    return false;
  }
  // x is measured from the sea-side edge of the footing, across the whole caisson.
  const double width = blk.KsnB + eng::footing_count(blk.KsnFooting) * blk.KsnFootL;
  const double x = in.FuInput[kFuInLoadX];
  if (std::abs(in.FuInput[kFuInLoadW]) > eng::kRelationTol &&
      (x < -eng::kLengthSumTol || x > width + eng::kLengthSumTol)) {
    const std::string text = std::string(kFuBoxes[kBoxLoadX].Caption) + " " + F3(x) +
                             " がケーソンの幅 0.000 ～ " + F3(width) +
                             " の外にあります。\r\n荷重はケーソンの外に作用するものとして計算"
                             "されます。\r\nこのまま計算しますか？";
    return msg.Ask(text, kFuInputCaption, MsgButtons::YesNo, MsgIcon::Warning, MsgAnswer::No) ==
           MsgAnswer::Yes;
  }
  return true;
}

} // namespace qlv
