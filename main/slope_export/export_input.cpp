#include "main/slope_export/export_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/input_numbers.h"
#include "rules/relations/blocks.h"
#include "rules/relations/ground.h"
#include "rules/relations/relation.h"

namespace qlv {

using K = SbrKind;

const SbrKind kSbrKinds[kSbrCnt] = {
    K::width,       K::slope,       K::width,    K::slope,       K::level,       K::angle,
    K::unit_weight, K::unit_weight, K::cohesion, K::gradient,    K::angle,       K::unit_weight,
    K::unit_weight, K::cohesion,    K::gradient, K::mound_level, K::mound_level, K::mound_level,
    K::mound_level, K::width,       K::height,   K::width,       K::height,      K::block_weight,
    K::unit_weight, K::unit_weight,
};

namespace {

constexpr int kWallBase = 4;
// The boxes of the mound's levels: (top, bottom) of the sea side, then of the harbour side.
constexpr int kMoundSides[2][2] = {{15, 16}, {17, 18}};
// The layers' unit weights: saturated, wet, submerged; the mound, then the supporting layer.
constexpr int kLayerGammas[2][3] = {{6, 7, 24}, {11, 12, 25}};
constexpr const char* kLayerNames[2] = {"基礎捨石", "支持層"};

std::string F3(double v) {
  return plat::format_number(v, "0.000");
}

// The caption without the blanks that align it and without "1：": "捨石法勾配（港外側）".
std::string Caption(int box) {
  std::string c = kSbrFields[box].caption;
  std::erase(c, ' ');
  const std::string ratio = "1：";
  if (c.size() >= ratio.size() && c.compare(c.size() - ratio.size(), ratio.size(), ratio) == 0)
    c.erase(c.size() - ratio.size());
  return c;
}

// "捨石下端高（港外側）", or "基礎捨石 γ（水中）" for a box of a frame.
std::string NameOf(int box) {
  const SbrField& f = kSbrFields[box];
  return f.frame == 0 ? Caption(box) : std::string(kLayerNames[f.frame - 1]) + " " + Caption(box);
}

std::string Line(int box, double v) {
  return BoxValueLine(NameOf(box), v);
}

// The mound's bottom as the ground page gives it under the last study point, the base line of
// the exported section: "A断面 -13.500 （検討点 -11.500 − ＤS1 2.000）" for each section in use.
std::vector<std::string> GroundMoundBottoms(const Project& prj) {
  std::vector<std::string> out;
  if (prj.KntCnt < 1)
    return out;
  const double y0 = prj.KntDat[std::clamp(prj.KntCnt - 1, 0, kKntMax - 1)].Y;
  for (int i = 0; i < std::clamp(prj.JbCnt, 0, kJbMax); ++i) {
    const JbRec& s = prj.JbDat[i];
    if (s.Type < eng::ground_kind::sand || s.Type > eng::ground_kind::rock)
      continue;
    // Clay takes its mound as DN1; every other type as DS1.
    const bool clay = s.Type == eng::ground_kind::clay;
    const double t = clay ? s.Dn[0] : s.Ds[0];
    out.push_back(std::string(1, static_cast<char>('A' + i)) + "断面 " + F3(y0 - t) + " （検討点 " +
                  F3(y0) + " − " + (clay ? "ＤN1 " : "ＤS1 ") + F3(t) + "）");
  }
  return out;
}

} // namespace

HarbourExportInput HarbourExportOf(const HarbourCheck& chk, const Project& prj) {
  HarbourExportInput in;
  for (int k = 0; k < kSbrCnt; ++k)
    in.TxtSbr[k] = plat::leading_number(chk.Sbr()[k]);
  for (const HskDatRow& r : chk.Dat().Rows)
    in.Rows.push_back(
        {r.PtNo, r.TpJ, r.B, r.LoadH, r.LoadQ, r.LoadW, r.Flag, HskRowCancelReason(r)});
  for (int c = 0; c < kCaseCnt; ++c)
    in.CaseName[c] = chk.Names()[c];
  in.RunDate = chk.Dat().RunDate;
  in.RunTime = chk.Dat().RunTime;
  in.KhTrialSw = prj.KhTrialSw;
  return in;
}

std::vector<BoxFinding> FindSdwInputs(const HarbourExportInput& in, const Project& prj) {
  const auto& v = in.TxtSbr;
  std::vector<BoxFinding> out;

  // Both sides in one finding: the window's default bottom of 0 stands above both tops.
  BoxFinding mound{
      -1, true, "捨石下端高がマウンドの天端高または壁体底面高より上に設定されています。", {}, ""};
  for (const auto& side : kMoundSides) {
    const int top = side[0], bottom = side[1];
    if (eng::level_above(v[bottom], v[top]) || eng::level_above(v[bottom], v[kWallBase])) {
      if (mound.box < 0)
        mound.box = bottom;
      mound.lines.push_back(Line(bottom, v[bottom]) + " ,   " + NameOf(top) + " = " + F3(v[top]) +
                            " ,   " + NameOf(kWallBase) + " = " + F3(v[kWallBase]));
    }
  }
  if (mound.box >= 0) {
    mound.because = "マウンドが上下逆に作成されます。\r\n捨石下端高にはマウンドの下端の標高（壁体"
                    "底面より下）を入力して下さい。";
    const std::vector<std::string> ground = GroundMoundBottoms(prj);
    if (!ground.empty()) {
      mound.because += "\r\n地盤条件のマウンド下端の標高：";
      for (const std::string& g : ground)
        mound.because += "\r\n  " + g;
    }
    out.push_back(std::move(mound));
  }

  for (int k = 0; k < kSbrCnt; ++k) {
    const SbrKind kind = kSbrKinds[k];
    // A block's height counts only with its width: a block narrower than this is not there.
    const bool read = kind != K::height || std::fabs(v[k - 1]) >= eng::kRelationTol;
    if ((kind == K::width || kind == K::height || kind == K::slope || kind == K::cohesion) &&
        read && eng::typed_negative(v[k]))
      out.push_back(
          {k,
           true,
           NameOf(k) + "が負の値に設定されています。",
           {Line(k, v[k])},
           kind == K::cohesion
               ? "粘着力が負では、すべりを押す力が働くことになります。値を確認して下さい。"
               : "寸法が負では、マウンドと根固ブロックの形状が求まりません。値を確認して"
                 "下さい。"});
    if (kind == K::angle && !(v[k] >= 0 && v[k] < 90))
      out.push_back({k,
                     true,
                     NameOf(k) + "が範囲 (0 以上 90 未満) を外れています。",
                     {Line(k, v[k])},
                     "tan φ が求まらないか負になります。φ を確認して下さい。"});
  }

  for (int layer = 0; layer < 2; ++layer) {
    const int sat = kLayerGammas[layer][0], wet = kLayerGammas[layer][1],
              sub = kLayerGammas[layer][2];
    // The saturated weight is written for every layer; the wet one is sound where it is not
    // given, as on the main pages.
    const bool over_sat = !eng::block_gamma_sound(v[sat], v[sub]);
    const bool over_wet = !eng::unit_weight_sound(v[wet], v[sub]);
    if (!over_sat && !over_wet)
      continue;
    BoxFinding f{sub,
                 true,
                 NameOf(sub) + "が" + Caption(over_sat ? sat : wet) + "以上に設定されています。",
                 {},
                 eng::rel::backfill_gamma.because};
    if (over_sat)
      f.lines.push_back(Line(sat, v[sat]) + " ,   " + Caption(sub) + " = " + F3(v[sub]));
    if (over_wet)
      f.lines.push_back(Line(wet, v[wet]) + " ,   " + Caption(sub) + " = " + F3(v[sub]));
    out.push_back(std::move(f));
  }
  return out;
}

bool SdwInputsSound(const HarbourExportInput& in, const Project& prj, UserMessages& msg, int* box) {
  return TellBoxFindings(msg, FindSdwInputs(in, prj), kAppTitle, box);
}

} // namespace qlv
