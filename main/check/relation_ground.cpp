// The relation rows on the ground: the passive fill, the bearing sections' levels, cohesion
// and φ table, and the forced overburden.
#include "main/check/relation_finders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/check/input_domains.h"
#include "main/conditions/psf_dialog.h"
#include "main/project/block_outline.h"
#include "main/project/record_io.h"
#include "main/project/shape_table.h"
#include "main/section/section_data.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "rules/block_planes.h"
#include "rules/load_cases.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/passive.h"
#include "rules/relations/relation.h"
#include "rules/surcharge_rows.h"

namespace qlv::relation {

using namespace check;

// The study points whose passive resistance is computed from their fill.
template <class F> Lines GroundFinders::EachPassiveFill(F&& f) const {
  Lines lines;
  for (int k : eng::passive_fill_points(prj_.PpMode, points_))
    f(prj_.PpDat[k], "  検討点 " + KntName(prj_, k, true) + "   ", lines);
  return lines;
}

Lines GroundFinders::PassiveFillWidths() const {
  return EachPassiveFill([](const PpRec& f, const std::string& at, Lines& lines) {
    if (eng::typed_negative(f.TopW) || eng::typed_negative(f.BaseW))
      lines.push_back(
          {at + "天端幅 = " + F3(f.TopW) + " ,   底面幅 = " + F3(f.BaseW), Ons(f.TopW, f.BaseW)});
  });
}

// θ' = 0 in the normal and receding-wave states, atan k' in the seismic one.
Lines GroundFinders::PassiveFormula() const {
  return EachPassiveFill([&](const PpRec& f, const std::string& at, Lines& lines) {
    for (const eng::PassiveFormulaMisfit& m :
         eng::passive_formula_misfits(f.Phi, f.Delta, f.Kd, prj_.CaseSw.data(), prj_.TideTrialSw)) {
      const std::string state = m.seismic ? "地震時 θ' = atan(" + F3(f.Kd) + ") = " +
                                                F3(std::atan(f.Kd) * 180.0 / plat::kPiExact) + "°"
                                          : std::string("常時・引波時 θ' = 0°");
      lines.push_back({at + "φ = " + F3(f.Phi) + " ,   δ = " + F3(f.Delta) + " ,   " + state +
                           " ：" + eng::passive_fault_text(m.f),
                       m.seismic ? Ons(f.Phi, f.Delta, f.Kd) : Ons(f.Phi, f.Delta)});
    }
  });
}

Lines GroundFinders::PassiveDeltaPhi() const {
  return EachPassiveFill([](const PpRec& f, const std::string& at, Lines& lines) {
    if (!eng::passive_delta_within_phi(f.Phi, f.Delta)) {
      const auto [phi, delta] = Apart(f.Phi, f.Delta);
      lines.push_back({at + "φ = " + phi + " ,   δ = " + delta, Ons(f.Phi, f.Delta)});
    }
  });
}

Lines GroundFinders::PassiveFillAboveCrown() const {
  const double crown = CrestLevel(prj_);
  return EachPassiveFill([&](const PpRec& f, const std::string& at, Lines& lines) {
    if (eng::level_above(f.TopLv, crown)) {
      const auto [top, at_crown] = Apart(f.TopLv, crown);
      lines.push_back(
          {at + "天端標高 = " + top + " ,   天端高 = " + at_crown, Plus(CrownOn(), Ons(f.TopLv))});
    }
  });
}

// The level of the lowest study point, the base of the bearing check.
const double& GroundFinders::BaseLevel() const {
  return prj_.KntDat[std::max(KntCount(prj_) - 1, 0)].Y;
}

// "  A断面   ": what opens a line on section i.
std::string GroundFinders::At(int i) {
  return "  " + Letter('A' + i) + "断面   ";
}

// The sections the bearing check reads, each named by its letter, with the level of the lowest
// study point (the base the check measures from).
template <class F> Lines GroundFinders::EachGround(F&& f) const {
  Lines lines;
  const std::optional<double> y0 = eng::ground_base_level(points_);
  for (int i = 0; i < eng::ground_sections_read(prj_.JbCnt, points_); ++i)
    f(prj_.JbDat[i], *y0, At(i), lines);
  return lines;
}

// The same sections, as the selections the engine shares view them.
std::vector<eng::GroundView> GroundFinders::Sections() const {
  std::vector<eng::GroundView> out;
  for (int i = 0; i < eng::ground_sections_read(prj_.JbCnt, points_); ++i) {
    const JbRec& s = prj_.JbDat[i];
    out.push_back({s.Type,
                   {s.Ds[0], s.Ds[1]},
                   {s.Dn[0], s.Dn[1]},
                   {s.ClayC, s.ClayK, s.ClayCLv},
                   {s.ScpC, s.ScpK, s.ScpCLv},
                   s.D3});
  }
  return out;
}

// Where the bearing check computes Nγ and Nq from the section's φ.
Lines GroundFinders::GroundPhiFormula() const {
  return EachGround([](const JbRec& s, double, const std::string& at, Lines& lines) {
    if (eng::sand_factors_computed(s.Type, s.NrNqSw) && !eng::sand_phi_has_factors(s.Phi))
      lines.push_back({at + "φ = " + plat::fmt_least(s.Phi, 3) +
                           " ,   1.4φ = " + plat::fmt_apart(1.4 * s.Phi, 90.0, 3) + "° （φ は " +
                           eng::sand_phi_formula_max_text() + "° 未満）",
                       Ons(s.Phi)});
  });
}

Lines GroundFinders::GroundBeta() const {
  const bool partial = prj_.PsfMethod != 0;
  return EachGround([&](const JbRec& s, double, const std::string& at, Lines& lines) {
    if (eng::ground_uses_beta(s.Type) && eng::beta_of_other_method(s.Beta, prj_.PsfMethod))
      lines.push_back({at + "形状係数 β = " + F3(s.Beta) + " ,   " +
                           (partial ? "部分係数法（β = 1.0）" : "安全率法（β = 0.5）"),
                       Ons(s.Beta)});
  });
}

// Only the sandy formula reads β; a section of another type takes none.
Lines GroundFinders::GroundBetaStrip() const {
  const bool partial = prj_.PsfMethod != 0;
  return EachGround([&](const JbRec& s, double, const std::string& at, Lines& lines) {
    if (eng::ground_uses_beta(s.Type) && eng::beta_above_strip(s.Beta, prj_.PsfMethod))
      lines.push_back(
          {at + "形状係数 β = " + F3(s.Beta) + " ,   " +
               (partial ? "部分係数法の帯基礎（β = 1.0）" : "安全率法の帯基礎（β = 0.5）"),
           Ons(s.Beta)});
  });
}

Lines GroundFinders::GroundDepths() const {
  static constexpr const char* kNames[] = {"ＤS1", "ＤS2", "ＤN1", "ＤN2"};
  return EachGround([](const JbRec& s, double, const std::string& at, Lines& lines) {
    const double* const v[] = {&s.Ds[0], &s.Ds[1], &s.Dn[0], &s.Dn[1]};
    const eng::GroundDepthUse use = eng::ground_depths_used(s.Type);
    for (int i = 0; i < 4; ++i)
      if (use.used[i] && eng::typed_negative(*v[i]))
        lines.push_back({at + kNames[i] + " = " + F3(*v[i]), Ons(*v[i])});
  });
}

// "海底面 = -6.000 （検討点 -6.000 − ＤS1 0.000 ＋ ＤS2 0.000）"
std::string GroundFinders::Seabed(const JbRec& s, double y0, double seabed) {
  return Seabed(s, y0, F3(seabed));
}
std::string GroundFinders::Seabed(const JbRec& s, double y0, const std::string& seabed) {
  const bool clay = s.Type == eng::ground_kind::clay;
  const auto& d = clay ? s.Dn : s.Ds;
  const std::string n = clay ? "ＤN" : "ＤS";
  return "海底面 = " + seabed + " （検討点 " + F3(y0) + " − " + n + "1 " + F3(d[0]) + " ＋ " + n +
         "2 " + F3(d[1]) + "）";
}

// The sea bed below the base: where the last point is not the base, the order's stop says so.
Lines GroundFinders::GroundSeabed() const {
  if (!LastIsBase())
    return {};
  const double crown = CrestLevel(prj_);
  return EachGround([&](const JbRec& s, double y0, const std::string& at, Lines& lines) {
    const std::optional<double> bed =
        eng::ground_seabed_level(s.Type, y0, s.Ds.data(), s.Dn.data());
    if (bed && eng::level_above(*bed, crown)) {
      const auto [seabed, top] = Apart(*bed, crown);
      lines.push_back({at + Seabed(s, y0, seabed) + " ,   天端高 = " + top,
                       Plus(CrownOn(), Ons(s.Ds, s.Dn, BaseLevel()))});
    }
  });
}

// The values of that cohesion, as the section holds them.
std::vector<Span> GroundFinders::CohesionOn(const JbRec& s) {
  return eng::uses_scp_cohesion(s.Type) ? Ons(s.ScpC, s.ScpK, s.ScpCLv)
                                        : Ons(s.ClayC, s.ClayK, s.ClayCLv);
}

// "粘性土上面 = -7.500 （検討点 -6.000 − ＤS1 0.000 − ＤN1 1.500）"
std::string GroundFinders::ClayTop(const JbRec& s, double y0, double top) {
  std::string from = "（検討点 " + F3(y0);
  if (s.Type != eng::ground_kind::clay)
    from += " − ＤS1 " + F3(s.Ds[0]);
  if (s.Type != eng::ground_kind::scp)
    from += " − ＤN1 " + F3(s.Dn[0]);
  return "粘性土上面 = " + F3(top) + " " + from + "）";
}

// The line that shows how the clay's cohesion at its top comes, c shown as given; it holds the
// cohesion's values, the depths and the base.
Finding GroundFinders::ClayLine(const eng::ClayRead& y, double shown,
                                std::vector<Span> also) const {
  const JbRec& s = prj_.JbDat[y.s];
  const double y0 = *eng::ground_base_level(points_);
  return {At(y.s) + ClayTop(s, y0, y.top) + " ,   " + (y.scp ? "砂杭間粘性土の" : "") +
              "粘着力 = " + F3(shown) + " （c " + FAsTyped(y.h.c0) + " ＋ k " + F3(y.h.k) +
              " × （粘着力基準高 " + F3(y.h.level) + " − 上面 " + F3(y.top) + "））",
          Plus(Plus(CohesionOn(s), Ons(s.Ds, s.Dn, BaseLevel())), also)};
}

Lines GroundFinders::GroundCohesionSign() const {
  Lines lines;
  for (const eng::ClayRead& y : eng::cohesion_sign_breaches(eng::clays_read(Sections(), points_)))
    lines.push_back(ClayLine(y, y.c, {}));
  return lines;
}

// A cohesion below 0 is the sign's stop; this one takes 0 too, rounded as the bearing check
// rounds it.
Lines GroundFinders::GroundCohesionPort() const {
  Lines lines;
  for (const eng::PortBreach& b : eng::port_cohesion_breaches(
           prj_.Kijun, prj_.MarumeRuleSw, prj_.MarumeSw, eng::clays_read(Sections(), points_)))
    lines.push_back(ClayLine(b.clay, b.c_rounded, Ons(prj_.Kijun)));
  return lines;
}

Lines GroundFinders::GroundCohesionLevel() const {
  if (!LastIsBase())
    return {};
  Lines lines;
  const std::vector<eng::GroundView> sections = Sections();
  for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
    const eng::GroundView& v = sections[static_cast<std::size_t>(i)];
    const JbRec& s = prj_.JbDat[i];
    const double y0 = *eng::ground_base_level(points_);
    const eng::CohesionView& h = eng::cohesion_of(v);
    const std::optional<double> bed = eng::ground_seabed_level(v.kind, y0, v.ds, v.dn);
    if (bed && eng::cohesion_grows(v.kind, h.k) && eng::level_above(h.level, *bed))
      lines.push_back({At(i) + (eng::uses_scp_cohesion(v.kind) ? "砂杭間粘性土の" : "") +
                           "粘着力基準高 = " + F3(h.level) + " ,   " + Seabed(s, y0, *bed) +
                           " ,   海底面での k・Δ = " + F3(h.k) + " × " + F3(h.level - *bed) +
                           " = " + F3(h.k * (h.level - *bed)),
                       Plus(CohesionOn(s), Ons(s.Ds, s.Dn, BaseLevel()))});
  }
  return lines;
}

// Each layer u (from 1) of the φ tables of the sections whose sandy formula takes φ from them,
// named by its row of the dialog's table (row 1 the top of the profile).
template <class F> Lines GroundFinders::EachFaiLayer(F&& f) const {
  return EachGround([&f](const JbRec& s, double, const std::string& at, Lines& lines) {
    for (int u = 1; u < eng::fai_rows_read(s.Type, s.PhiFormula, s.FaiCnt); ++u)
      f(s, u, at + "φ算定 " + std::to_string(u + 1) + "行目 ", lines);
  });
}

Lines GroundFinders::FaiThickness() const {
  return EachFaiLayer([](const JbRec& s, int u, const std::string& at, Lines& lines) {
    if (!eng::fai_thickness_fits(s.FaiLv[u - 1], s.FaiLv[u], s.FaiThk[u]))
      lines.push_back({at + "層厚 = " + F3(s.FaiThk[u]) +
                           " ,   標高の差 = " + F3(s.FaiLv[u - 1] - s.FaiLv[u]) + " （" +
                           std::to_string(u) + "行目 " + F3(s.FaiLv[u - 1]) + " − " +
                           std::to_string(u + 1) + "行目 " + F3(s.FaiLv[u]) + "）",
                       Ons(s.FaiThk[u], s.FaiLv[u - 1], s.FaiLv[u])});
  });
}

// The ground page shows D3 wherever the bearing check reads it.
Lines GroundFinders::GroundD3() const {
  return EachGround([](const JbRec& s, double, const std::string& at, Lines& lines) {
    if (eng::forced_overburden_read(s.Type) && eng::typed_negative(s.D3))
      lines.push_back({at + "Ｄ3 = " + F3(s.D3), Ons(s.D3)});
  });
}

// Every φ the run reads of the backfill, of a computed passive fill, and of a sandy ground whose
// factors the bearing check computes from it.
Lines GroundFinders::PhiSizes() const {
  Lines lines;
  auto judge = [&lines](const char* page, const std::string& what, const double& phi) {
    if (!eng::phi_within(phi))
      lines.push_back({"  " + std::string(page) + "   " + what + " φ = " + F3(phi) + " （上限 " +
                           F3(eng::kPhiMax) + "°）",
                       Ons(phi)});
  };
  for (const eng::BackfillLayer& l : eng::backfill_layers(prj_.HaimenSw, points_))
    judge(eng::dom::kSoilPage,
          l.point < 0 ? std::string("背面土")
                      : "検討点 " + KntName(prj_, l.point, true) + " 第" +
                            std::to_string(l.layer + 1) + "層",
          l.point < 0 ? prj_.HaimenPhi[0] : prj_.KntDat[l.point].LyrPhi[l.layer]);
  for (int k : eng::passive_fill_points(prj_.PpMode, points_))
    judge(eng::dom::kPpPage, "検討点 " + KntName(prj_, k, true) + " 受働抵抗の埋土",
          prj_.PpDat[k].Phi);
  for (int i = 0; i < eng::ground_sections_read(prj_.JbCnt, points_); ++i)
    if (eng::sand_factors_computed(prj_.JbDat[i].Type, prj_.JbDat[i].NrNqSw))
      judge(eng::dom::kGroundPage, Letter('A' + i) + "断面", prj_.JbDat[i].Phi);
  return lines;
}

} // namespace qlv::relation
