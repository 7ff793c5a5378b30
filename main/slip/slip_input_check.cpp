#include "main/slip/slip_input_check.h"

#include <algorithm>

#include "main/section/section_data.h"
#include "platform/input_numbers.h"
#include "rules/input_domains.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"
#include "rules/relations/levels.h"
#include "rules/relations/relation.h"

namespace qlv {

using K = SlipBoxKind;

const SlipBoxField kSlipBoxes[kSblBoxCnt] = {
    {K::level, "壁体底面高", true},
    {K::level, "捨石天端高（港内側）", false},
    {K::level, "捨石下端高（港内側）", false},
    {K::width, "法肩幅（港内側）", false},
    {K::slope, "捨石法勾配（港内側）", false},
    {K::angle, "捨石 φ", true},
    {K::unit_weight, "捨石 γ（飽和）", true},
    {K::unit_weight, "捨石 γ’（水中）", true},
    {K::seismic, "設計震度", true},
    {K::level, "捨石天端高（港外側）", true},
    {K::level, "捨石下端高（港外側）", true},
    {K::width, "法肩幅（港外側）", true},
    {K::slope, "捨石法勾配（港外側）", true},
    {K::factor, "安全率（常時）", true},
    {K::factor, "安全率（地震時）", true},
    {K::width, "根固ブロックB（港内側）", false},
    {K::width, "根固ブロックH（港内側）", false},
    {K::width, "根固ブロックB（港外側）", true},
    {K::width, "根固ブロックH（港外側）", true},
    {K::unit_weight, "根固ブロック γ（飽和）", true},
    {K::unit_weight, "根固ブロック γ’（水中）", true},
};

namespace {

// Boxes the rules below name.
enum Box {
  kBase = 0,
  kPhi = 5,
  kGammaSat = 6,
  kGammaSub = 7,
  kKh = 8,
  kBotOut = 10,
  kSfNormal = 13,
  kSfSeismic = 14,
  kBlkB = 17,
  kBlkH = 18,
  kBlkGammaSat = 19,
  kBlkGammaSub = 20,
};

// The box values in box order (the width switch is no box).
struct BoxValues {
  double v[kSblBoxCnt];
};
BoxValues ValuesOf(const SblInpRec& in) {
  return {{in.BaseLv,   in.TopLvIn,     in.BotLvIn,    in.ShoulderIn, in.SlopeIn,  in.Phi,
           in.GammaSat, in.GammaSub,    in.Kh,         in.TopLvOut,   in.BotLvOut, in.ShoulderOut,
           in.SlopeOut, in.SfNormal,    in.SfSeismic,  in.BlkBIn,     in.BlkHIn,   in.BlkBOut,
           in.BlkHOut,  in.BlkGammaSat, in.BlkGammaSub}};
}

std::string Name(int box) {
  return kSlipBoxes[box].name;
}

std::string Pair(int a, double va, const std::string& b, double vb) {
  return BoxValueLine(Name(a), va) + " ,   " + b + " = " + plat::format_number(vb, "0.000");
}

// A unit weight in water at or above the saturated one, or at or below 0.
void JudgeGammas(const BoxValues& b, int sat, int sub, std::vector<BoxFinding>& out) {
  if (!(b.v[sub] > 0)) {
    out.push_back({sub,
                   true,
                   Name(sub) + "が0以下に設定されています。",
                   {BoxValueLine(Name(sub), b.v[sub])},
                   "水中の重量が0以下になり、すべり面に荷重がかかりません。値を確認して下さい。"});
  } else if (!eng::block_gamma_sound(b.v[sat], b.v[sub])) {
    out.push_back({sub,
                   true,
                   Name(sub) + "が" + Name(sat) + "以上に設定されています。",
                   {Pair(sat, b.v[sat], Name(sub), b.v[sub])},
                   eng::rel::block_gamma.because});
  }
}

} // namespace

std::optional<double> SlipCrown(const Project& prj) {
  if (prj.JknTopSw == 0 && !AnyBlockUsed(prj))
    return std::nullopt;
  return CrestLevel(prj);
}

std::vector<BoxFinding> FindSlipInputs(const SblInpRec& in, const SblData& d,
                                       std::optional<double> crown) {
  std::vector<BoxFinding> out;
  // The states the rows need: the seismic one takes its own factor, kh and the saturated
  // weights; the receding wave shares the normal factor.
  bool seismic = false, normal = false;
  int first_row[2] = {-1, -1};
  for (int i = 0; i < d.SblRowCnt && i < kSblRowMax; ++i) {
    if (SlipRowLeftOut(d.SblRows[i], in.WidthSw))
      continue; // not computed
    const int s = d.SblRows[i].Case % 3 == 1 ? 1 : 0;
    (s == 1 ? seismic : normal) = true;
    if (first_row[s] < 0)
      first_row[s] = i;
  }
  if (!seismic && !normal)
    return out;
  const BoxValues b = ValuesOf(in);

  if (b.v[kPhi] < 0)
    out.push_back(
        {kPhi,
         true,
         Name(kPhi) + "が負の値に設定されています。",
         {BoxValueLine(Name(kPhi), b.v[kPhi])},
         "tan φ が負になり、摩擦がすべりを押すことになります。捨石 φ を確認して下さい。"});
  if (crown && !eng::crown_not_below(*crown, b.v[kBase]))
    out.push_back({kBase,
                   true,
                   Name(kBase) + "が天端高より上に設定されています。",
                   {Pair(kBase, b.v[kBase], "天端高", *crown)},
                   "壁体の底面は天端より下にあります。壁体底面高を確認して下さい。"});
  if (!eng::level_above(b.v[kBase], b.v[kBotOut]))
    out.push_back({kBase,
                   true,
                   Name(kBase) + "が" + Name(kBotOut) + "より上に設定されていません。",
                   {Pair(kBase, b.v[kBase], Name(kBotOut), b.v[kBotOut])},
                   "すべり面が法先から壁体底面へ上りません。値を確認して下さい。"});
  for (int k = 0; k < kSblBoxCnt; ++k) {
    const SlipBoxField& f = kSlipBoxes[k];
    if (f.sea_side && (f.kind == K::width || f.kind == K::slope) && eng::typed_negative(b.v[k]))
      out.push_back({k,
                     true,
                     Name(k) + "が負の値に設定されています。",
                     {BoxValueLine(Name(k), b.v[k])},
                     f.kind == K::slope
                         ? "法面が壁体側へ傾き、マウンドの形状が求まりません。値を確認して下さい。"
                         : "寸法が負では、マウンドと根固ブロックの形状が求まりません。値を確認し"
                           "て下さい。"});
  }
  JudgeGammas(b, kGammaSat, kGammaSub, out);
  // The block weighs in only with a width and a height.
  if (b.v[kBlkB] >= eng::kRelationTol && b.v[kBlkH] >= eng::kRelationTol)
    JudgeGammas(b, kBlkGammaSat, kBlkGammaSub, out);
  if (seismic && !eng::in_domain(b.v[kKh], eng::dom::kSeismic))
    out.push_back({kKh,
                   true,
                   Name(kKh) + "が範囲 (0 以上 1 以下) を外れています。",
                   {BoxValueLine(Name(kKh), b.v[kKh])},
                   "地震時の慣性力が求まりません。設計震度を確認して下さい。"});

  // The factor of each state a row needs, on the unsafe side of 1: as a required safety factor
  // it passes a wall whose resistance is below the action; as γR it makes the action S smaller.
  const bool psf = d.SblPsfSw != 0;
  const int factor_box[2] = {kSfNormal, kSfSeismic};
  for (int s = 0; s < 2; ++s) {
    const int k = factor_box[s];
    if (first_row[s] < 0 || !(b.v[k] < 1.0))
      continue;
    const std::string name =
        psf ? (s == 1 ? "部分係数γR（地震時）" : "部分係数γR（常時）") : Name(k);
    out.push_back({k,
                   false,
                   name + "が1.0より小さく設定されています。",
                   {BoxValueLine(name, b.v[k])},
                   psf ? "作用 S に乗じる部分係数が1.0より小さく、作用が小さく計算されます。"
                       : eng::rel::safety_factor_side.because});
  }
  // Stops first: a question answered Yes must not be followed by a stop.
  std::stable_partition(out.begin(), out.end(), [](const BoxFinding& f) { return f.stop; });
  return out;
}

} // namespace qlv
