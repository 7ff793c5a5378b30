#include "main/floating/fu_input_check.h"

#include <algorithm>
#include <cmath>

#include "main/floating/fu_settings.h"
#include "platform/input_numbers.h"
#include "rules/footing_type.h"
#include "rules/relations/blocks.h"
#include "rules/relations/relation.h"

namespace qlv {

namespace {

constexpr int kBoxBallastT = 0;
constexpr int kBoxStab1T = 3;
constexpr int kBoxStab2T = 10;
constexpr int kBoxLoadX = 18;

std::string F3(double v) {
  return plat::format_number(v, "0.000");
}

// The caption without its unit: "安定材１ 厚さ".
std::string NameOf(int box) {
  std::string c = kFuBoxes[box].Caption;
  const size_t unit = c.rfind(" (");
  if (unit != std::string::npos)
    c.erase(unit);
  while (!c.empty() && c.back() == ' ')
    c.pop_back();
  return c;
}

// A search of the stabiliser (symmetric, no thickness given) or of ballast and stabiliser
// (asymmetric, neither given) steps by the pitch; only the asymmetric one aims at the tolerance.
bool Searches(const FuInputs& in, bool asym) {
  return asym ? in.FuInput[kFuInBallastT] == 0 && in.FuInput[kFuInStab1T] == 0
              : in.FuInput[kFuInStab1T] == 0;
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

std::vector<BoxFinding> FindFuNegatives(const FuInputs& in, bool asym) {
  const double* v = in.FuInput.data();
  const bool search = Searches(in, asym);
  // Each box where the calculation reads it, with why a value below 0 cannot be there.
  const struct {
    int box;
    bool read;
    const char* because;
  } rules[] = {
      {0, true, "層厚が負の層は重量が負になります。"},
      {3, true, "層厚が負の層は重量が負になります。"},
      {10, true, "層厚が負の層は重量が負になります。"},
      // A mat of no unit weight is not laid.
      {8, v[kFuInMatGamma] != 0, "マットの厚さが負では、重量も浮力も負になります。"},
      {1, asym, "単位体積重量が負の層は重量が負になります。"},
      {4, true, "単位体積重量が負の層は重量が負になります。"},
      {11, v[kFuInStab2T] != 0, "単位体積重量が負の層は重量が負になります。"},
      {9, v[kFuInMatT] != 0, "単位体積重量が負のマットは重量が負になります。"},
      {6, asym && search, "|Gx − Cx| が負の許容幅に収まることはなく、自動計算が終わりません。"},
      {7, search, "層厚が減っていく探索になり、自動計算が終わりません。"},
      {13, true, "乾舷が負でもOKと判定されます。"},
      // The margin is judged only over a mound under water.
      {14, v[kFuInMoundDepth] > 0.0001, "据付余裕高が負でもOKと判定されます。"},
      {15, true, "マウンドの天端が水面より上になり、浮いたケーソンを据え付けられません。"},
  };
  std::vector<BoxFinding> out;
  for (const auto& r : rules) {
    const double value = v[kFuBoxes[r.box].Index];
    if (r.read && eng::typed_negative(value))
      out.push_back({r.box,
                     true,
                     NameOf(r.box) + "が負の値に設定されています。",
                     {BoxValueLine(NameOf(r.box), value)},
                     std::string(r.because) + NameOf(r.box) + "を確認して下さい。"});
  }
  return out;
}

bool CheckFuInputs(const BlkRec& blk, const FuInputs& in, bool asym, UserMessages& msg,
                   int* focus) {
  if (!TellBoxFindings(msg, FindFuNegatives(in, asym), kFuInputCaption, focus))
    return false;
  const int box = FuFillAboveChamber(blk, in, asym);
  if (box >= 0) {
    if (focus)
      *focus = box;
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
    const bool yes = msg.Ask(text, kFuInputCaption, MsgButtons::YesNo, MsgIcon::Warning,
                             MsgAnswer::No) == MsgAnswer::Yes;
    if (!yes && focus)
      *focus = kBoxLoadX;
    return yes;
  }
  return true;
}

} // namespace qlv
