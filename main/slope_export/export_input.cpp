#include "main/slope_export/export_input.h"

#include "engine/core/input_relations.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"

namespace qlv {

namespace {

// The boxes of the mound's levels: (top, bottom) of the sea side, then of the harbour side.
constexpr int kMoundSides[2][2] = {{15, 16}, {17, 18}};

} // namespace

HarbourExportInput HarbourExportOf(const HarbourCheck& chk, const Project& prj) {
  HarbourExportInput in;
  for (int k = 0; k < kSbrCnt; ++k)
    in.TxtSbr[k] = plat::leading_number(chk.Sbr()[k]);
  for (const HskDatRow& r : chk.Dat().Rows)
    in.Rows.push_back({r.PtNo, r.TpJ, r.B, r.LoadH, r.LoadQ, r.LoadW, r.Flag});
  for (int c = 0; c < kCaseCnt; ++c)
    in.CaseName[c] = chk.Names()[c];
  in.RunDate = chk.Dat().RunDate;
  in.RunTime = chk.Dat().RunTime;
  in.KhTrialSw = prj.KhTrialSw;
  return in;
}

int MoundBottomAboveTop(const HarbourExportInput& in) {
  for (const auto& side : kMoundSides)
    if (in.TxtSbr[side[1]] - in.TxtSbr[side[0]] >= eng::kRelationTol)
      return side[1];
  return -1;
}

bool SdwMoundSound(const HarbourExportInput& in, UserMessages& msg) {
  const int bottom = MoundBottomAboveTop(in);
  if (bottom < 0)
    return true;
  const int top = bottom - 1;
  auto level = [&](int k) { return plat::format_number(in.TxtSbr[k], "0.000"); };
  msg.Show(std::string(kSbrFields[bottom].caption) + " " + level(bottom) + " が" +
               kSbrFields[top].caption + " " + level(top) +
               " より上にあります。\r\nマウンドが上下逆に作成されます。" +
               kSbrFields[bottom].caption + "を確認して下さい。",
           kAppTitle, MsgIcon::Warning);
  return false;
}

} // namespace qlv
