// The passive fill, the bearing check's ground sections and the seismic coefficients judged
// against each other before a run. Expectations are hand figures from the samples' own values:
// the coverage sample's crown +2.0, its passive fill at Sec.2 (plane -6.0) up to -3.0, 2.0 wide at
// the top and 3.0 at the base with k' 0.2, its clay under sand below a sea bed at -6.0 (no mound
// thickness or depth typed), its top 1.5 lower, with its cohesion 40 measured from -10.0 and
// growing by 1.5 per metre; the L-shaped block sample's base at -3.0 under a crown of +2.0 on a
// 1.0 m mound set 0.5 m into the sea bed, β 0.5 under the safety-factor method; the caisson
// sample's β 1.0 under the partial-factor method and kh 0.15; the block wall's given k' 0.20 over
// kh 0.10, its action points from +2.5 down to -5.0 under the residual water levels 0.5 and 1.5.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/input_numbers.h"
#include "platform/messages.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/passive.h"
#include "rules/relations/relation.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace relation_test {

using qlv::Project;

// One breach per row for the test of every row, which also runs the engine on it. VNQKNT.CAL:
// the passive fill of study point k on line 409 + k (Sec.2: 410), its base width the third item,
// its top width the fourth and k' the ninth. VNQJKN.CAL: ground section A's DS1 and DS2 on line
// 45, after its type (42) and its unit weights (43, 44).
const Breaches kPassiveBearingSeismicBreaches = {
    {"passive_fill_width",
     {{"passive fill of Sec.2 2.0 wide at the top typed -2.0", "coverage",
       [](Project& p) { p.PpDat[1].TopW = -2.0; },
       "  検討点 Sec.2   天端幅 = -2.000 ,   底面幅 = 3.000",
       "(VNQKNT.CAL) の 410 行目 4 番目の検討点Sec.2の受働抵抗の埋土の天端幅 -2 が 0 "
       "より小さくなっています。"}}},
    // θ' = atan 0.2 = 11.310° above φ 10: sin(10° − 11.310°) = −0.0229. φ, δ and k' the seventh
    // to ninth items.
    {"passive_formula",
     {{"passive fill of Sec.2 with φ 10 under k' 0.2", "coverage",
       [](Project& p) { p.PpDat[1].Phi = 10.0; },
       "  検討点 Sec.2   φ = 10.000 ,   δ = 15.000 ,   地震時 θ' = atan(0.200) = 11.310° ：sin(φ "
       "− θ') = -0.0229 ≦ 0（φ が θ' 以下）",
       "(VNQKNT.CAL) の 410 行目 7〜9 番目：検討点Sec.2の受働抵抗の埋土の内部摩擦角 φ = 10°、壁面"
       "摩擦角 δ = 15° では、地震時（震度 k' = 0.2、θ' = atan k' = 11.310°）の受働土圧の式が値を"
       "持ちません：sin(φ − θ') = -0.0229 ≦ 0（φ が θ' 以下）。"}}},
    // A sign slip: the passive fill's crown -5.5 typed +5.5, 3.5 m above the wall's crown +2.0.
    {"passive_fill_above_crown",
     {{"passive fill of Sec.2 topped at +5.5", "coverage",
       [](Project& p) { p.PpDat[1].TopLv = 5.5; },
       "  検討点 Sec.2   天端標高 = 5.500 ,   天端高 = 2.000", ""}}},
    {"ground_beta",
     {{"β 1.0 of the partial factors under the safety-factor method", "l_block",
       [](Project& p) { p.JbDat[0].Beta = 1.0; },
       "  A断面   形状係数 β = 1.000 ,   安全率法（β = 0.5）", ""}}},
    // β typed ten times over: qa 217.6 became 1,818.0 kN/m² (l_block), 1,477.7 became 12,451.0
    // (caisson), every bearing check OK.
    {"ground_beta_strip",
     {{"β 5 under the safety-factor method", "l_block", [](Project& p) { p.JbDat[0].Beta = 5.0; },
       "  A断面   形状係数 β = 5.000 ,   安全率法の帯基礎（β = 0.5）", ""},
      {"β 10 under the partial-factor method", "caisson",
       [](Project& p) { p.JbDat[0].Beta = 10.0; },
       "  A断面   形状係数 β = 10.000 ,   部分係数法の帯基礎（β = 1.0）", ""}}},
    {"ground_depth",
     {{"mound 1.0 thick typed -1.0", "l_block", [](Project& p) { p.JbDat[0].Ds[0] = -1.0; },
       "  A断面   ＤS1 = -1.000",
       "(VNQJKN.CAL) の 45 行目 1 番目の地盤A断面のDS1 -1 が 0 より小さくなっています。"}}},
    // -3.0 - 1.0 + 10.0 = +6.0, above the crown +2.0.
    {"ground_seabed",
     {{"mound 1.0 thick set 10 m into the sea bed", "l_block",
       [](Project& p) { p.JbDat[0].Ds[1] = 10.0; },
       "  A断面   海底面 = 6.000 （検討点 -3.000 − ＤS1 1.000 ＋ ＤS2 10.000） ,   天端高 = 2.000",
       ""}}},
    // A reference level of -35 typed for -3.5, under the clay's top at -6.0 - 1.5 = -7.5, where
    // the cohesion 40 + 1.5·(-35 + 7.5) is -1.25. VNQJKN.CAL: the clay's reference levels on line
    // 185, section A's the first item.
    {"ground_cohesion_sign",
     {{"clay's cohesion measured from -35 for -3.5", "coverage",
       [](Project& p) { p.JbDat[0].ClayCLv = -35.0; },
       "  A断面   粘性土上面 = -7.500 （検討点 -6.000 − ＤS1 0.000 − ＤN1 1.500） ,   粘着力 = "
       "-1.250 （c 40.000 ＋ k 1.500 × （粘着力基準高 -35.000 − 上面 -7.500））",
       "(VNQJKN.CAL) の 185 行目 1 番目の地盤A断面の粘着力基準高 -35 が粘性土の上面 -7.5 "
       "より下にあり、上面の粘着力が -1.25 になります。"}}},
    // The clay's top is its reference level -7.5: c there is c0.
    {"ground_cohesion_port",
     {{"no cohesion at the clay's top, k 1.5", "coverage",
       [](Project& p) {
         p.JbDat[0].ClayC = 0.0;
         p.JbDat[0].ClayCLv = -7.5;
       },
       "  A断面   粘性土上面 = -7.500 （検討点 -6.000 − ＤS1 0.000 − ＤN1 1.500） ,   粘着力 = "
       "0.000 （c 0.000 ＋ k 1.500 × （粘着力基準高 -7.500 − 上面 -7.500））",
       "(VNQJKN.CAL) の 185 行目 1 番目の地盤A断面の粘着力基準高 -7.5 から求まる粘性土の上面 -7.5 "
       "での粘着力 0（c 0、k 1.5）が、港湾基準で0以下です。"},
      // 0/0 would pass the formula's range; it stops as well.
      {"no cohesion and no growth", "coverage",
       [](Project& p) {
         p.JbDat[0].ClayC = 0.0;
         p.JbDat[0].ClayK = 0.0;
       },
       "  A断面   粘性土上面 = -7.500 （検討点 -6.000 − ＤS1 0.000 − ＤN1 1.500） ,   粘着力 = "
       "0.000 （c 0.000 ＋ k 0.000 × （粘着力基準高 -10.000 − 上面 -7.500））",
       "(VNQJKN.CAL) の 185 行目 1 番目の地盤A断面の粘着力基準高 -10 から求まる粘性土の上面 -7.5 "
       "での粘着力 0（c 0、k 0）が、港湾基準で0以下です。"},
      // 0.0004 rounds to 0 as the bearing check rounds it.
      {"a cohesion of 0.0004 at the clay's top", "coverage",
       [](Project& p) {
         p.JbDat[0].ClayC = 0.0004;
         p.JbDat[0].ClayCLv = -7.5;
       },
       "粘着力 = 0.000 （c 0.0004 ＋ k 1.500",
       "での粘着力 0（c 0.0004、k 1.5）が、港湾基準で0以下です。"}}},
    // 6 m above the sea bed: 1.5 × 6 = 9 more cohesion there.
    {"ground_cohesion_level",
     {{"clay's cohesion measured from the default 0", "coverage",
       [](Project& p) { p.JbDat[0].ClayCLv = 0.0; },
       "  A断面   粘着力基準高 = 0.000 ,   海底面 = -6.000 （検討点 -6.000 − ＤS1 0.000 ＋ ＤS2 "
       "0.000） ,   海底面での k・Δ = 1.500 × 6.000 = 9.000",
       ""}}},
    {"seismic_inertia_zero",
     {{"inertia coefficient 0 beside kh 0.15", "caisson", [](Project& p) { p.JknKh[2] = 0.0; },
       "  土圧用 = 0.150", ""}}},
    {"seismic_all_zero",
     {{"every coefficient 0 with the seismic cases on", "caisson",
       [](Project& p) { p.JknKh[0] = p.JknKh[2] = 0.0; }, "  土圧用 = 0.000 ,   慣性力用 = 0.000",
       ""}}},
    {"apparent_kh_below",
     {{"given k' 0.05 below kh 0.1", "block_wall", [](Project& p) { p.JknKh[1] = 0.05; },
       "  L.W.L. 地震時   R.W.L = 0.500 ,   k' = 0.050 ,   土圧用 = 0.100", ""}}},
};

namespace {

// The box of the row in the check before a run, its text; empty when there is none.
std::string BoxText(const char* sample, void (*change)(Project&), const eng::Relation& r) {
  const qlv_test::ChangedSample s = qlv_test::build_changed_sample(sample, change);
  if (!s.project) {
    ADD_FAILURE() << "no sample " << sample;
    return {};
  }
  qlv::MessageRecorder msg;
  qlv::CheckInputData(*s.project, msg);
  for (const qlv::MessageRecorder::Entry& e : msg.entries)
    if (e.caption == r.caption && e.text.rfind(r.head, 0) == 0)
      return e.text;
  return {};
}

struct Case {
  const char* what;
  const eng::Relation& row;
  const char* sample;
  void (*change)(Project&);
  std::string line; // listed in the row's box; empty: the row finds nothing
};

void Expect(const Case& c) {
  SCOPED_TRACE(c.what);
  const std::string box = BoxText(c.sample, c.change, c.row);
  if (c.line.empty())
    EXPECT_EQ(box, "") << c.row.key;
  else
    EXPECT_NE(box.find(c.line), std::string::npos) << c.row.key << "\n" << box;
}

} // namespace

// The fill's sizes where the passive resistance is computed from it, and only there.
TEST(PassiveBearingSeismicRelations, PassiveFill) {
  const Case cases[] = {
      {"base width typed -3.0", eng::rel::passive_fill_width, "coverage",
       [](Project& p) { p.PpDat[1].BaseW = -3.0; },
       "  検討点 Sec.2   天端幅 = 2.000 ,   底面幅 = -3.000"},
      // A fill held by a sloped excavation face: the wedge's share inside it is computed.
      {"top 4.0 wider than the base 3.0", eng::rel::passive_fill_width, "coverage",
       [](Project& p) { p.PpDat[1].TopW = 4.0; }, ""},
      {"top width 0", eng::rel::passive_fill_width, "coverage",
       [](Project& p) { p.PpDat[1].TopW = 0.0; }, ""},
      {"negative widths at a point that does not compute the fill", eng::rel::passive_fill_width,
       "coverage",
       [](Project& p) {
         p.PpDat[0].TopW = -2.0;
         p.PpDat[0].BaseW = -3.0;
       },
       ""},
      {"negative widths with the given passive resistance", eng::rel::passive_fill_width,
       "coverage",
       [](Project& p) {
         p.PpDat[1].TopW = -2.0;
         p.PpMode = 2;
       },
       ""},
      // k' is used in the seismic cases only.
      {"fill topped at the crown", eng::rel::passive_fill_above_crown, "coverage",
       [](Project& p) { p.PpDat[1].TopLv = 2.0; }, ""},
      {"fill topped 1 mm above the crown", eng::rel::passive_fill_above_crown, "coverage",
       [](Project& p) { p.PpDat[1].TopLv = 2.001; },
       "  検討点 Sec.2   天端標高 = 2.001 ,   天端高 = 2.000"},
      {"fill above the crown at a point that does not compute it",
       eng::rel::passive_fill_above_crown, "coverage", [](Project& p) { p.PpDat[0].TopLv = 5.5; },
       ""},
  };
  for (const Case& c : cases)
    Expect(c);
}

// φ, δ and k' where the passive wedge's formula has a value, in the states a run computes: θ' = 0
// in the normal and receding-wave states, atan k' in the seismic one (coverage: φ 35, δ 15,
// k' 0.2, θ' = 11.310°).
TEST(PassiveBearingSeismicRelations, PassiveFormula) {
  const Case cases[] = {
      {"φ 12 just above θ'", eng::rel::passive_formula, "coverage",
       [](Project& p) { p.PpDat[1].Phi = 12.0; }, ""},
      {"φ 10 with no seismic case", eng::rel::passive_formula, "coverage",
       [](Project& p) {
         p.PpDat[1].Phi = 10.0;
         p.CaseSw[1] = p.CaseSw[4] = 0;
       },
       ""},
      // The trial computes the L.W.L. row's seismic case whatever the switches say.
      {"φ 10 with no seismic case under the tide-level trial", eng::rel::passive_formula,
       "coverage",
       [](Project& p) {
         p.PpDat[1].Phi = 10.0;
         p.CaseSw[1] = p.CaseSw[4] = 0;
         p.TideTrialSw = 1;
       },
       "  検討点 Sec.2   φ = 10.000 ,   δ = 15.000 ,   地震時 θ' = atan(0.200) = 11.310° ："},
      {"φ 10 with k' 0.17, θ' = 9.648°", eng::rel::passive_formula, "coverage",
       [](Project& p) {
         p.PpDat[1].Phi = 10.0;
         p.PpDat[1].Kd = 0.17;
       },
       ""},
      {"φ left at 0", eng::rel::passive_formula, "coverage",
       [](Project& p) { p.PpDat[1].Phi = 0.0; },
       "  検討点 Sec.2   φ = 0.000 ,   δ = 15.000 ,   常時・引波時 θ' = 0° ：sin(φ − θ') = 0.0000 "
       "≦ "
       "0（φ が θ' 以下）"},
      // cos(75° + 15°) = 0: tan and 1 / cos of the wedge's formula have no value.
      {"φ 75 with δ 15", eng::rel::passive_formula, "coverage",
       [](Project& p) { p.PpDat[1].Phi = 75.0; },
       "  検討点 Sec.2   φ = 75.000 ,   δ = 15.000 ,   常時・引波時 θ' = 0° ：cos(φ − δ) = 0（φ + "
       "|δ| = 90°）"},
      {"φ 74 with δ 15", eng::rel::passive_formula, "coverage",
       [](Project& p) { p.PpDat[1].Phi = 74.0; }, ""},
      // cos(δ − θ') = cos(−80° − 11.310°) = −0.0229.
      {"δ 80 under k' 0.2", eng::rel::passive_formula, "coverage",
       [](Project& p) { p.PpDat[1].Delta = 80.0; },
       "  検討点 Sec.2   φ = 35.000 ,   δ = 80.000 ,   地震時 θ' = atan(0.200) = 11.310° ：cos(δ "
       "− θ') = -0.0229 ≦ 0（|δ| + θ' が90°以上）"},
      {"φ 0 at a point that does not compute the fill", eng::rel::passive_formula, "coverage",
       [](Project& p) { p.PpDat[0].Phi = 0.0; }, ""},
      {"φ 0 with the given passive resistance", eng::rel::passive_formula, "coverage",
       [](Project& p) {
         p.PpDat[1].Phi = 0.0;
         p.PpMode = 2;
       },
       ""},
  };
  for (const Case& c : cases)
    Expect(c);
}

// β against the method chosen, the depths each ground type uses, the sea bed they give against
// the crown (a tide is no bound) and the cohesion's reference level against that sea bed.
TEST(PassiveBearingSeismicRelations, GroundSections) {
  const Case cases[] = {
      {"β 0.5 of the safety factors under the partial-factor method", eng::rel::ground_beta,
       "caisson", [](Project& p) { p.JbDat[0].Beta = 0.5; },
       "  A断面   形状係数 β = 0.500 ,   部分係数法（β = 1.0）"},
      {"β 0.7 typed under the safety-factor method", eng::rel::ground_beta, "l_block",
       [](Project& p) { p.JbDat[0].Beta = 0.7; }, ""},
      {"β 1.0 for rock, which uses none", eng::rel::ground_beta, "block_wall",
       [](Project& p) { p.JbDat[0].Beta = 1.0; }, ""},
      {"β 1.0 for clay alone under the safety-factor method", eng::rel::ground_beta, "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 3;
         p.JbDat[0].Beta = 1.0;
       },
       ""},
      {"sand over clay: β 1.0 under the safety-factor method", eng::rel::ground_beta, "coverage",
       [](Project& p) { p.JbDat[0].Beta = 1.0; },
       "  A断面   形状係数 β = 1.000 ,   安全率法（β = 0.5）"},
      // β against its method's strip value, on the sandy sections alone: 0.5 under the safety
      // factors (l_block), 1.0 under the partial factors (caisson); sand over clay reads it too.
      {"β 0.5, the strip value, under the safety-factor method", eng::rel::ground_beta_strip,
       "l_block", [](Project& p) { p.JbDat[0].Beta = 0.5; }, ""},
      {"β 0.6 under the safety-factor method", eng::rel::ground_beta_strip, "l_block",
       [](Project& p) { p.JbDat[0].Beta = 0.6; },
       "  A断面   形状係数 β = 0.600 ,   安全率法の帯基礎（β = 0.5）"},
      {"β 1.0, the strip value, under the partial-factor method", eng::rel::ground_beta_strip,
       "caisson", [](Project& p) { p.JbDat[0].Beta = 1.0; }, ""},
      {"β 1.2 under the partial-factor method", eng::rel::ground_beta_strip, "caisson",
       [](Project& p) { p.JbDat[0].Beta = 1.2; },
       "  A断面   形状係数 β = 1.200 ,   部分係数法の帯基礎（β = 1.0）"},
      {"sand over clay: β 2.0 under the safety-factor method", eng::rel::ground_beta_strip,
       "coverage", [](Project& p) { p.JbDat[0].Beta = 2.0; },
       "  A断面   形状係数 β = 2.000 ,   安全率法の帯基礎（β = 0.5）"},
      {"β 5 for rock, which uses none", eng::rel::ground_beta_strip, "block_wall",
       [](Project& p) { p.JbDat[0].Beta = 5.0; }, ""},
      {"β 5 for clay alone", eng::rel::ground_beta_strip, "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 3;
         p.JbDat[0].Beta = 5.0;
       },
       ""},
      // The other method's value is ground_beta's question alone.
      {"β 1.0 of the partial factors under the safety-factor method", eng::rel::ground_beta_strip,
       "l_block", [](Project& p) { p.JbDat[0].Beta = 1.0; }, ""},
      // A sign slip: coverage's DN1 of 1.5 typed -1.5, which the clay's bearing report printed as
      // an overburden of -15 before the depth was judged.
      {"sand over clay with DN1 -1.5", eng::rel::ground_depth, "coverage",
       [](Project& p) { p.JbDat[0].Dn[0] = -1.5; }, "  A断面   ＤN1 = -1.500"},
      {"clay with DN2 -1", eng::rel::ground_depth, "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 3;
         p.JbDat[0].Dn[1] = -1.0;
       },
       "  A断面   ＤN2 = -1.000"},
      {"clay with DS2 -1, which clay does not use", eng::rel::ground_depth, "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 3;
         p.JbDat[0].Ds[1] = -1.0;
       },
       ""},
      {"clay with DS1 -1.3, which clay does not use either", eng::rel::ground_depth, "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 3;
         p.JbDat[0].Ds[0] = -1.3;
       },
       ""},
      {"rock with DN1 -1, which rock does not use", eng::rel::ground_depth, "block_wall",
       [](Project& p) { p.JbDat[0].Dn[0] = -1.0; }, ""},
      {"rock with DS1 -1", eng::rel::ground_depth, "block_wall",
       [](Project& p) { p.JbDat[0].Ds[0] = -1.0; }, "  A断面   ＤS1 = -1.000"},
      {"mound 0 thick", eng::rel::ground_depth, "l_block",
       [](Project& p) {
         p.JbDat[0].Ds = {0.0, 0.0};
       },
       ""},
      // A berth that dries at low tide: the sea bed +0.5 above the tide 0.0, below the crown.
      {"sea bed above the tide", eng::rel::ground_seabed, "l_block",
       [](Project& p) { p.JbDat[0].Ds[1] = 4.5; }, ""},
      {"sea bed at the crown", eng::rel::ground_seabed, "l_block",
       [](Project& p) { p.JbDat[0].Ds[1] = 6.0; }, ""},
      // Clay takes its mound as DN1 and DN2: -6.0 - 1.5 + 10.0 = +2.5.
      {"clay set 10 m into the sea bed", eng::rel::ground_seabed, "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 3;
         p.JbDat[0].Dn[1] = 10.0;
       },
       "  A断面   海底面 = 2.500 （検討点 -6.000 − ＤN1 1.500 ＋ ＤN2 10.000） ,   天端高 = 2.000"},
      {"rock's DS2, which its check does not use", eng::rel::ground_seabed, "block_wall",
       [](Project& p) { p.JbDat[0].Ds[1] = 20.0; }, ""},
      // Cohesion measured from an original sea bed, the clay dredged under the mound.
      {"reference level at the sea bed", eng::rel::ground_cohesion_level, "coverage",
       [](Project& p) { p.JbDat[0].ClayCLv = -6.0; }, ""},
      {"reference level 0 where the cohesion does not grow", eng::rel::ground_cohesion_level,
       "coverage",
       [](Project& p) {
         p.JbDat[0].ClayCLv = 0.0;
         p.JbDat[0].ClayK = 0.0;
       },
       ""},
      {"SCP ground: the reference level 0 of the clay between the piles",
       eng::rel::ground_cohesion_level, "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 5;
         p.JbDat[0].ScpK = 1.5;
         p.JbDat[0].ScpCLv = 0.0;
       },
       "  A断面   砂杭間粘性土の粘着力基準高 = 0.000 ,   海底面 = -6.000"},
      {"SCP ground: its reference level below the sea bed, the clay's own at 0",
       eng::rel::ground_cohesion_level, "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 5;
         p.JbDat[0].ScpK = 1.5;
         p.JbDat[0].ScpCLv = -8.0;
         p.JbDat[0].ClayCLv = 0.0;
       },
       ""},
  };
  for (const Case& c : cases)
    Expect(c);
}

// The cohesion at the clay's top that each ground kind's bearing check reads, under the port
// standard and the fishing-port one (whose formulas do not stop on it themselves); none at all
// stops under the port standard alone. Section B of the
// coverage_scp walk project under the base at -6.0, given DS1 0.7 and DN1 1.3 so that every kind's
// top lies elsewhere: -8.0 under sand (kinds 2, 4), -7.3 under the clay's mound (kind 3), -6.7
// for SCP ground; the clay's own cohesion 4.0 growing by 2.0 per metre and that between the sand
// piles 3.0 by 1.5, each leaving none 2 m below the top. The set a kind does not read, and the
// depth its formula does not take (typed below 0, hidden on its page), would give a box each.
TEST(PassiveBearingSeismicRelations, TheClaysCohesionAtItsTopIsNotBelowZero) {
  struct Kind {
    int type;
    double top; // where the kind's cohesion is 0 lies 2 m below it; none for kinds 1 and 6
    bool scp;
  };
  const Kind kinds[] = {{1, 0, false},   {2, -8.0, false}, {3, -7.3, false},
                        {4, -8.0, true}, {5, -6.7, true},  {6, 0, false}};
  for (const int kijun : {1, 2})
    for (const Kind& k : kinds)
      for (const double below : {0.0, 0.002}) {
        const bool clay = k.type >= 2 && k.type <= 5;
        if (!clay && below > 0)
          continue;
        SCOPED_TRACE("standard " + std::to_string(kijun) + ", kind " + std::to_string(k.type) +
                     ", " + std::to_string(below) + " below the level of no cohesion");
        const double level = k.top - 2.0 - below;
        qlv_test::ChangedSample s = qlv_test::build_walked("coverage_scp", [&](Project& p) {
          p.Kijun = kijun;
          qlv::JbRec& j = p.JbDat[1];
          j.Type = k.type;
          j.Ds = {k.type == 3 ? -0.7 : 0.7, 0.0};
          j.Dn = {k.type == 5 ? -1.3 : 1.3, 0.0};
          j.ClayC = 4.0, j.ClayK = 2.0, j.ScpC = 3.0, j.ScpK = 1.5;
          j.ClayCLv = clay && !k.scp ? level : -50.0;
          j.ScpCLv = k.scp ? level : -50.0;
        });
        ASSERT_NE(s.project, nullptr);
        qlv::MessageRecorder msg;
        const int result = qlv::CheckInputData(*s.project, msg);
        std::string box;
        for (const qlv::MessageRecorder::Entry& e : msg.entries)
          if (e.caption == eng::rel::ground_cohesion_sign.caption &&
              e.text.rfind(eng::rel::ground_cohesion_sign.head, 0) == 0)
            box = e.text;
        const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
        ASSERT_EQ(e.stopped, "");
        const bool found = e.finding && e.finding->key == eng::rel::ground_cohesion_sign.key;
        if (below == 0) {
          EXPECT_EQ(box, "");
          EXPECT_FALSE(found) << e.finding->message;
          // None at all: the port standard's formula divides by it.
          const bool port = kijun == 1 && clay;
          EXPECT_EQ(qlv_test::box_of(msg, eng::rel::ground_cohesion_port) != nullptr, port);
          EXPECT_EQ(e.finding && e.finding->key == eng::rel::ground_cohesion_port.key, port);
          continue;
        }
        const std::string c = k.scp ? "-0.003" : "-0.004";
        EXPECT_NE(box.find("  B断面   粘性土上面 = " + plat::format_number(k.top, "0.000")),
                  std::string::npos)
            << box;
        EXPECT_NE(box.find(std::string(k.scp ? "砂杭間粘性土の" : "") + "粘着力 = " + c),
                  std::string::npos)
            << box;
        EXPECT_EQ(result, 1);
        ASSERT_TRUE(found);
        EXPECT_NE(e.finding->message.find(std::string("(VNQJKN.CAL) の ") +
                                          (k.scp ? "186" : "185") + " 行目 2 番目の地盤B断面の"),
                  std::string::npos)
            << e.finding->message;
      }
}

// The coefficients where the seismic cases use them.
TEST(PassiveBearingSeismicRelations, SeismicCoefficients) {
  const Case cases[] = {
      // The box names the coefficient that is not 0, and that one alone.
      {"inertia coefficient 0 beside a given k' 0.2, kh 0", eng::rel::seismic_inertia_zero,
       "block_wall", [](Project& p) { p.JknKh[0] = p.JknKh[2] = 0.0; },
       std::string(eng::rel::seismic_inertia_zero.head) +
           "\r\n  見かけの震度 k' = 0.200\r\n  慣性力用 = 0.000\r\n\r\n"},
      {"inertia coefficient 0 beside kh 0.1 and a given k' 0.2", eng::rel::seismic_inertia_zero,
       "block_wall", [](Project& p) { p.JknKh[1] = 0.2, p.JknKh[2] = 0.0; },
       std::string(eng::rel::seismic_inertia_zero.head) +
           "\r\n  土圧用 = 0.100\r\n  見かけの震度 k' = 0.200\r\n  慣性力用 = 0.000\r\n\r\n"},
      {"inertia coefficient 0 beside kh 0.15, no k' given", eng::rel::seismic_inertia_zero,
       "caisson", [](Project& p) { p.JknKh[2] = 0.0; },
       std::string(eng::rel::seismic_inertia_zero.head) +
           "\r\n  土圧用 = 0.150\r\n  慣性力用 = 0.000\r\n\r\n"},
      {"inertia coefficient 0 with no seismic case", eng::rel::seismic_inertia_zero, "caisson",
       [](Project& p) {
         p.JknKh[2] = 0.0;
         p.CaseSw[1] = p.CaseSw[4] = 0;
       },
       ""},
      {"inertia coefficient only", eng::rel::seismic_inertia_zero, "caisson",
       [](Project& p) { p.JknKh[0] = 0.0; }, ""},
      {"every coefficient 0 with no seismic case", eng::rel::seismic_all_zero, "caisson",
       [](Project& p) {
         p.JknKh[0] = p.JknKh[2] = 0.0;
         p.CaseSw[1] = p.CaseSw[4] = 0;
       },
       ""},
      {"kh 0 and the inertia coefficient 0 beside a given k'", eng::rel::seismic_all_zero,
       "block_wall", [](Project& p) { p.JknKh[0] = p.JknKh[2] = 0.0; }, ""},
      {"given k' equal to kh", eng::rel::apparent_kh_below, "block_wall",
       [](Project& p) { p.JknKh[1] = 0.1; }, ""},
      // Rule 4 and the value's domain stop it: no question on the same value.
      {"given k' -0.3 below kh", eng::rel::apparent_kh_below, "block_wall",
       [](Project& p) { p.JknKh[1] = -0.3; }, ""},
      {"k' 0.05 left in the box while a formula gives k'", eng::rel::apparent_kh_below,
       "block_wall",
       [](Project& p) {
         p.JknKh[1] = 0.05;
         p.MikakeKhSw = 2;
       },
       ""},
      // Above the residual water level the earth pressure takes kh itself.
      {"given k' 0.05 with every layer above the residual water level", eng::rel::apparent_kh_below,
       "block_wall",
       [](Project& p) {
         p.JknKh[1] = 0.05;
         p.CaseRwl = {-6.0, -6.0, -6.0};
       },
       ""},
      {"given k' 0.05 with the seismic cases off", eng::rel::apparent_kh_below, "block_wall",
       [](Project& p) {
         p.JknKh[1] = 0.05;
         p.CaseSw[1] = p.CaseSw[4] = 0;
       },
       ""},
      {"given k' 0.05 at H.W.L. only", eng::rel::apparent_kh_below, "block_wall",
       [](Project& p) {
         p.JknKh[1] = 0.05;
         p.CaseSw[1] = 0;
       },
       "  H.W.L. 地震時   R.W.L = 1.500 ,   k' = 0.050 ,   土圧用 = 0.100"},
  };
  for (const Case& c : cases)
    Expect(c);
}

// Values the engine's stops pass where the check before a run finds nothing: a hand-edited set of
// them runs to the end.
TEST(PassiveBearingSeismicRelations, SoundNeighboursRunInTheEngine) {
  const struct {
    const char* what;
    const char* project;
    void (*change)(Project&);
  } cases[] = {
      {"passive fill's k' -0.2 with no seismic case", "coverage",
       [](Project& p) {
         p.PpDat[1].Kd = -0.2;
         p.CaseSw[1] = p.CaseSw[4] = 0;
       }},
      {"passive fill 4.0 wide at the top over 3.0 at the base", "coverage",
       [](Project& p) { p.PpDat[1].TopW = 4.0; }},
      {"clay with DS2 -1, which clay does not use", "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 3;
         p.JbDat[0].Ds[1] = -1.0;
       }},
      // A dredged berth: the cohesion measured from the original ground at 0.0, 6 m above the
      // sea bed (asked, and computed as it stands).
      {"clay's cohesion measured from 6 m above the sea bed", "coverage",
       [](Project& p) { p.JbDat[0].ClayCLv = 0.0; }},
      // No cohesion left at the clay's top -7.5 (2.0 × 20 below it = 40): the fishing-port
      // formula takes its growth alone.
      {"clay without cohesion at its top under the fishing-port standard", "coverage",
       [](Project& p) {
         p.Kijun = 2;
         p.JbDat[0].ClayK = 2.0;
         p.JbDat[0].ClayCLv = -27.5;
       }},
      {"clay under the fishing-port check of the shoulder width", "l_block_clay", [](Project&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(c.project, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), msg));
    const qlv_test::RunResult run = qlv_test::run_engine(program.path());
    EXPECT_EQ(run.exit_code, 0) << run.err;
  }
}

// A cohesion below 0 typed in by hand stops QLVCAL before it prints a negative capacity, under the
// fishing-port standard whose formulas would take it.
TEST(PassiveBearingSeismicRelations, ACohesionBelowZeroStopsQlvcal) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("coverage", [](Project& p) {
    p.Kijun = 2;
    p.JbDat[0].ClayCLv = -35.0;
  });
  ASSERT_NE(s.project, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), msg));
  const qlv_test::RunResult run = qlv_test::run_engine(program.path());
  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_NE(run.err.find("(VNQJKN.CAL) の 185 行目 1 番目の地盤A断面の粘着力基準高 -35"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(program.path() / "VNQRES.DAT"));
}

// The bounds of the shared judgements, by hand.
TEST(PassiveBearingSeismicRelations, JudgementsAtTheirBounds) {
  EXPECT_TRUE(eng::typed_negative(-0.0001));
  EXPECT_FALSE(eng::typed_negative(-0.00009));
  EXPECT_FALSE(eng::typed_negative(0.0));
  EXPECT_TRUE(eng::level_above(2.0001, 2.0));
  EXPECT_FALSE(eng::level_above(2.00009, 2.0));

  EXPECT_TRUE(eng::beta_of_other_method(1.0, 0));
  EXPECT_TRUE(eng::beta_of_other_method(0.5, 1));
  EXPECT_FALSE(eng::beta_of_other_method(0.5, 0));
  EXPECT_FALSE(eng::beta_of_other_method(1.0, 1));

  const double ds[] = {1.0, 10.0}, dn[] = {1.5, 2.0};
  EXPECT_DOUBLE_EQ(*eng::ground_seabed_level(1, -3.0, ds, dn), 6.0);
  EXPECT_DOUBLE_EQ(*eng::ground_seabed_level(3, -6.0, ds, dn), -5.5);
  EXPECT_FALSE(eng::ground_seabed_level(6, -3.0, ds, dn));
  EXPECT_FALSE(eng::cohesion_grows(1, 1.5));
  EXPECT_FALSE(eng::cohesion_grows(2, 0.0));
  EXPECT_TRUE(eng::cohesion_grows(5, 1.5));
  EXPECT_TRUE(eng::cohesion_not_negative(-0.00009));
  EXPECT_FALSE(eng::cohesion_not_negative(-0.0001));
  EXPECT_DOUBLE_EQ(eng::clay_cohesion(40.0, 1.5, -35.0, -7.5), -1.25);
  EXPECT_DOUBLE_EQ(eng::clay_top_level(2, -6.0, ds, dn), -8.5);
  EXPECT_DOUBLE_EQ(eng::clay_top_level(3, -6.0, ds, dn), -7.5);
  EXPECT_DOUBLE_EQ(eng::clay_top_level(4, -6.0, ds, dn), -8.5);
  EXPECT_DOUBLE_EQ(eng::clay_top_level(5, -6.0, ds, dn), -7.0);
  EXPECT_FALSE(eng::clay_read(1));
  EXPECT_FALSE(eng::clay_read(6));
  EXPECT_TRUE(eng::phi_from_fai_table(7));
  EXPECT_FALSE(eng::phi_from_fai_table(6));
  EXPECT_FALSE(eng::phi_from_fai_table(1));

  const eng::SeismicKh caisson{0.15, 0.0, 0.15, 2};
  EXPECT_FALSE(eng::inertia_kh_missing(caisson));
  EXPECT_TRUE(eng::inertia_kh_missing({0.15, 0.0, 0.0, 2}));
  EXPECT_FALSE(eng::inertia_kh_missing({0.0, 0.2, 0.0, 2})); // k' of a formula is kh's multiple
  EXPECT_TRUE(eng::seismic_kh_all_zero({0.0, 0.2, 0.0, 2}));
  EXPECT_FALSE(eng::seismic_kh_all_zero({0.0, 0.2, 0.0, 1}));
  EXPECT_TRUE(eng::apparent_kh_below_earth({0.1, 0.05, 0.1, 1}));
  EXPECT_FALSE(eng::apparent_kh_below_earth({0.1, 0.09995, 0.1, 1}));
  EXPECT_TRUE(eng::apparent_kh_below_earth({0.1, 0.0998, 0.1, 1}));
  EXPECT_FALSE(eng::apparent_kh_below_earth({0.1, 0.0, 0.1, 1})); // rule 4 stops on it

  const double ap[] = {2.5, 0.0, -2.5};
  EXPECT_TRUE(eng::layer_below_rwl(ap, 3, 0.5));
  EXPECT_TRUE(eng::layer_below_rwl(ap, 3, -2.4999)); // the last layer's bottom is below it
  EXPECT_FALSE(eng::layer_below_rwl(ap, 3, -2.5));
  EXPECT_FALSE(eng::layer_below_rwl(ap, 1, 5.0));
}

} // namespace relation_test
