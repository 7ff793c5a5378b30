/*
 * Gives the steps of the check a common reading of the project and a common way to report. Counts
 * and letter codes from the project are clamped here, and blocks and study points are put into the
 * form the engine's shared rules take. StoppedValues remembers the memory ranges that a stop has
 * named, so that later questions can skip them. CheckOutcome carries the result from step to step
 * and turns questions into plain notices once that result is 1.
 */
#include "main/check/check_common.h"

#include <algorithm>
#include <cmath>

#include "main/project/study_point_file.h"
#include "platform/input_numbers.h"
#include "rules/load_cases.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"
#include "rules/relations/fixed_rules.h"

namespace qlv::check {

std::string F3(double v) {
  return plat::format_number(v, "0.000");
}

std::string FAsTyped(double v) {
  return plat::typed_number(v);
}

std::pair<std::string, std::string> Apart(double a, double b) {
  const std::vector<std::string> t = Apart({a, b});
  return {t[0], t[1]};
}

std::vector<std::string> Apart(std::initializer_list<double> values) {
  const std::vector<double> v(values);
  std::string form = "0.000";
  for (;;) {
    std::vector<std::string> t;
    for (double x : v)
      t.push_back(plat::format_number(x, form));
    bool alike = false;
    for (size_t i = 0; i < v.size(); ++i)
      for (size_t j = i + 1; j < v.size(); ++j)
        alike = alike || (v[i] != v[j] && t[i] == t[j]);
    // Only unequal values that print alike ask for another digit. 1.0001 and 1.0004 both give
    // 1.000, so the form grows to four decimals. It ends at eight characters, "0.000000", even if
    // two values still look the same.
    if (!alike || form.size() >= 8)
      return t;
    form += '0';
  }
}

std::string Letter(int code) {
  return std::string(1, static_cast<char>(code));
}

int KntCount(const Project& prj) {
  return std::clamp(prj.KntCnt, 0, kKntMax);
}

std::string KntName(const Project& prj, int k, bool with_ten) {
  if (prj.KntNameSw == 1)
    return "Sec." + std::to_string(k + 1);
  return Letter('a' + k) + (with_ten ? "点" : "");
}

std::vector<eng::PointView> PointViews(const Project& prj) {
  return StudyPointViews(prj);
}

bool PointComputed(const Project& prj, int k) {
  // The range test comes first because KntDat[k] is read for the last argument.
  return k >= 0 && k < kKntMax && eng::point_computed(k, KntCount(prj), prj.KntDat[k].No);
}

std::vector<int> PointsBelowLast(const Project& prj) {
  return eng::points_below_last(PointViews(prj));
}

eng::FactorUse FactorUseOf(const Project& prj) {
  eng::FactorUse u{.kijun = prj.Kijun, .psf_method = prj.PsfMethod};
  for (int c = 0; c < kCaseCnt; ++c)
    u.add_case(c, eng::case_on(prj.CaseSw.data(), c));
  for (int i = 0; i < std::clamp(prj.JbCnt, 0, kJbMax); ++i)
    u.add_ground(prj.JbDat[i].Type);
  return u;
}

// The pointers returned lead into b itself, so the result must not outlive the record.
BlockClasses ClassesOf(const BlkRec& b) {
  switch (b.Kind) {
  case kKindPolygon:
  case kKindRect:
    return {&b.NinPsf, nullptr, 0};
  case kKindCaisson:
  case kKindCellular:
    return {&b.KsnPsf, b.KsnLyrPsf.data(), CountIn(b.KsnLyrCnt, b.KsnLyrPsf)};
  case kKindSho:
    return {&b.ShoPsf, nullptr, 0};
  case kKindLbk:
    return {&b.LbkPsf, b.LbkLyrPsf.data(), CountIn(b.LbkLyrCnt, b.LbkLyrPsf)};
  case kKindShb:
    return {&b.ShbPsf, nullptr, 0};
  default:
    return {};
  }
}

eng::WallMaterials MaterialsOf(const Project& prj) {
  eng::WallMaterials w;
  auto add = [&w](int cls) {
    // The test also guards the index: a class that is not chosen never reaches cls.
    if (eng::weight_class_chosen(cls))
      w.cls[cls] = true;
  };
  for (int slot = 0; slot < kBlkMax; ++slot) {
    if (!Related(prj, slot))
      continue;
    const BlkRec& b = prj.BlkDat[slot];
    const BlockClasses c = ClassesOf(b);
    if (c.own)
      add(*c.own);
    for (int j = 0; j < c.fill_cnt; ++j)
      add(c.fill[j]);
    w.pull_out = w.pull_out || (b.Kind == kKindCellular && prj.SnakaSw == 1);
  }
  return w;
}

std::string BlockName(const Project& prj, int slot) {
  // The letter comes from the number kept for the slot, not from the slot: BlkNo[2] = 0 names slot
  // 2 "ブロックA".
  return "ブロック" + Letter('A' + std::clamp(prj.BlkNo[slot], 0, kBlkMax - 1));
}

eng::PlaneBlocks PlaneBlocksOf(const Project& prj, int k) {
  std::vector<int> kinds;
  // Empty slots are passed too, so that positions in kinds match those in RelBlk.
  for (const BlkRec& b : prj.BlkDat)
    kinds.push_back(b.Kind);
  const auto& sw = prj.KntDat[k].RelBlk;
  return eng::plane_blocks(kinds, std::vector<int>(sw.begin(), sw.end()));
}

bool Related(const Project& prj, int slot) {
  return prj.BlkDat[slot].Kind >= 0 && eng::related_to_a_point(slot, KntCount(prj), [&prj](int k) {
           return prj.KntDat[k].RelBlk.data();
         });
}

bool StoppedValues::Holds(Span s) const {
  return std::any_of(spans_.begin(), spans_.end(),
                     [&s](const Span& t) { return t.begin < s.end && s.begin < t.end; });
}

int StopBox(UserMessages& msg, const std::string& text, const char* caption) {
  msg.Show(text, caption, MsgIcon::None);
  return 1;
}

int AskBox(UserMessages& msg, const std::string& text, const char* caption) {
  // Any answer other than Yes counts as No.
  return msg.Ask(text, caption, MsgButtons::YesNo, MsgIcon::None, MsgAnswer::No) != MsgAnswer::Yes
             ? 1
             : 0;
}

void CheckOutcome::Stop(const std::string& text, const char* caption) {
  result_ |= StopBox(msg_, text, caption);
}

void CheckOutcome::Ask(const std::string& finding, const std::string& ask, const char* caption,
                       MsgIcon icon, MsgAnswer default_answer) {
  // Only while the result is 0 is the answer read. A No here sets it to 1 without touching told_,
  // so the next finding is the one that carries the notice.
  if (result_ == 0) {
    if (msg_.Ask(finding + kCrLf + ask, caption, MsgButtons::YesNo, icon, default_answer) !=
        MsgAnswer::Yes)
      result_ = 1;
    return;
  }
  std::string text = finding;
  if (!told_)
    text += std::string(kCrLf) + kCrLf + kRunWillNotStart;
  told_ = true;
  msg_.Show(text, caption, MsgIcon::None);
}

bool BaseWidthUnset(const Project& prj, double width) {
  // Written as a negated comparison so that NaN counts as unset too, as does a width of exactly
  // kTol.
  return prj.BaseWidthSw == 1 && !(width > kTol);
}

bool ApparentKhUnset(const Project& prj, double kh) {
  return prj.JknSeismicOn == 1 && prj.MikakeKhSw == 1 && kh < kTol;
}

bool FrictionUnset(double mu) {
  // No tolerance here: 0.00005 counts as set, while zero, a negative value and NaN do not.
  return !(mu > 0);
}

} // namespace qlv::check
