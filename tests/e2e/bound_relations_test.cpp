// Values beyond the range where their formula means anything, and values no soil, fill or block
// has. Each case changes one or two values of a sample, runs the check before a run (every
// question answered Yes) and QLVCAL on the files the main window writes (the check left out, as a
// hand-edited file reaches it): a stop of a relation row or of the input domains ends both, naming
// the value; a question asks and QLVCAL computes; each breach lies beside a sound neighbour that
// computes with no box of its row. Expectations are hand figures from the samples' own values:
// the caisson's sandy ground (φ 35 with its factors computed, β 1.0 under the partial-factor
// method, γb 18 and γb' 10 on line 44 of VNQJKN.CAL, β and φ on line 47); the coverage sample's
// passive fill at Sec.2 (plane -6.0, crown -3.0, γ 18, γ' 10, φ 35, δ 15, k' 0.2, line 410 of
// VNQKNT.CAL) under the tides 0, 1.8 and 0.9 with the normal cases on, its layered backfill (γt
// 17, γ' 9, γsat 19, φ 30 in the first layer), embankment (γ 18, γ' 10) and pull-out load row (γ
// 24, γ' 13.9); the block wall's rock and its plain concrete blocks (22.6 wet and saturated, 12.5
// submerged); the L-shaped block's backfill (裏埋土 1.5 m: 19, 17, 9).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "rules/relations/blocks.h"
#include "rules/relations/ground.h"
#include "rules/relations/loads.h"
#include "rules/relations/passive.h"
#include "rules/relations/relation.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/e2e/verdict_cases.h"
#include "tests/support/program_folder.h"

namespace relation_test {

using qlv::Project;

const Breaches kBoundBreaches = {
    // The coverage sample's layered block B: V 7.12 of its shape at γ 22.6 over its length along
    // the wall 0.2 for 2 weighs 7.12 x 22.6 / 0.2 = 804.560 kN/m on B x H = 2.5 x 2.0 = 5.000 m²,
    // 160.912 kN/m³; the block wall's vertical block C of W 250 kN over 2.4 x 2.5 x 1.0: 41.667.
    {"block_weight_section",
     {{"layered block B 0.2 long along the wall", "coverage",
       [](Project& p) { p.BlkDat[1].ShbL = 0.2; },
       "   ブロックB   1m当り重量 W/L = 804.560 kN/m ,   断面積 B×H = 5.000 m² ,   W/L/(B×H) = "
       "160.912 kN/m³ （上限 40.000）",
       ""},
      {"vertical block C of W 250 on its 6 m² section 1 m long", "block_wall_upright",
       [](Project& p) { p.BlkDat[2].ShoW = 250.0; },
       "   ブロックC   1m当り重量 W/L = 250.000 kN/m ,   断面積 B×H = 6.000 m² ,   W/L/(B×H) = "
       "41.667 kN/m³ （上限 40.000）",
       ""}}},
    {"fill_layer_weightless",
     {{"the L-shaped block's top backfill layer with its unit weights blank", "l_block",
       [](Project& p) {
         p.BlkDat[0].LbkLyrGammaSat[0] = p.BlkDat[0].LbkLyrGammaWet[0] = 0.0;
         p.BlkDat[0].LbkLyrGammaSub[0] = 0.0;
       },
       "  ブロックA   裏込め 第1層 裏埋土   層厚 = 1.500 ,   飽和 = 0.000 ,   湿潤 = 0.000 ,   "
       "水中 = 0.000",
       ""}}},
    // The crown 0.5 above L.W.L. 0: the wedge from -6.0 is split by the tide, its 0.5 above it
    // converted by γ/γ'.
    {"passive_fill_sub_zero",
     {{"passive fill at Sec.2 up to 0.5, converted, γ' 0", "coverage",
       [](Project& p) {
         p.PpFpConv = 0;
         p.PpDat[1].TopLv = 0.5;
         p.PpDat[1].GammaW = 0.0;
       },
       "  検討点 Sec.2   天端標高 = 0.500 ,   検討点の高さ = -6.000 ,   潮位 = 0.000 ,   水上 = "
       "18.000 ,   水中 = 0.000",
       "(VNQKNT.CAL) の 410 行目 6 番目の検討点Sec.2の受働抵抗の埋土の水中の単位体積重量 0 "
       "では、潮位 "
       "0（検討面 -6 と埋土の天端 0.5 の間）の水上部分の高さを γ/γ' で換算できません。"}}},
    {"passive_fill_sub_missing",
     {{"passive fill at Sec.2 below every tide with γ' 0", "coverage",
       [](Project& p) { p.PpDat[1].GammaW = 0.0; },
       "  検討点 Sec.2   天端標高 = -3.000 ,   検討点の高さ = -6.000 ,   潮位 = 0.000 ,   水上 = "
       "18.000 ,   水中 = 0.000",
       ""}}},
    {"unit_weight_size",
     {{"a block's saturated unit weight typed 226 for 22.6", "block_wall",
       [](Project& p) { p.BlkDat[0].NinGamma[2] = 226.0; },
       "  壁体構成：単位体積重量   ブロックA 飽和 = 226.000 （上限 40.000）", ""}}},
    {"passive_delta_phi",
     {{"passive fill at Sec.2 with δ 54.9 beside φ 35", "coverage",
       [](Project& p) { p.PpDat[1].Delta = 54.9; }, "  検討点 Sec.2   φ = 35.000 ,   δ = 54.900",
       ""}}},
    {"ground_phi_formula",
     {{"sandy φ 64.29 under computed factors", "caisson",
       [](Project& p) { p.JbDat[0].Phi = 64.29; },
       "  A断面   φ = 64.290 ,   1.4φ = 90.006° （φ は 64.2857° 未満）",
       "(VNQJKN.CAL) の 47 行目 4 番目の地盤A断面の内部摩擦角 φ 64.29 が 90/1.4 = 64.2857… 以上で、"
       "1.4φ = 90.006° の tan 1.4φ から支持力係数 Nγ が求まりません。"},
      // The first φ of three decimals past 90/1.4 = 64.285714...: 1.4φ = 90.0004°, which three
      // decimals would print as 90.000.
      {"sandy φ 64.286 under computed factors", "caisson",
       [](Project& p) { p.JbDat[0].Phi = 64.286; },
       "  A断面   φ = 64.286 ,   1.4φ = 90.0004° （φ は 64.2857° 未満）",
       "(VNQJKN.CAL) の 47 行目 4 番目の地盤A断面の内部摩擦角 φ 64.286 が 90/1.4 = 64.2857… "
       "以上で、1.4φ = 90.0004° の tan 1.4φ から支持力係数 Nγ が求まりません。"}}},
    {"phi_size",
     {{"sandy φ 62 typed for 26 under computed factors", "caisson",
       [](Project& p) { p.JbDat[0].Phi = 62.0; }, "  地盤条件   A断面 φ = 62.000 （上限 50.000°）",
       ""}}},
    {"earth_pressure_reduction",
     {{"the earth pressure's reduction 2", "caisson", [](Project& p) { p.DoatsuRed = 2.0; },
       "  土圧強度の低減係数 = 2.0000", ""}}},
};

} // namespace relation_test

namespace {

namespace fs = std::filesystem;
using qlv::Project;

using verdict_cases::Case;
using verdict_cases::Expect;
using verdict_cases::Verdict;

constexpr const char* kGround = eng::dom::kGroundPage;
constexpr const char* kPassive = eng::dom::kPpPage;

// The sandy ground's φ where the bearing check computes Nγ and Nq from it, its footing's shape
// factor, the passive fill's φ, δ, unit weights and k'.
const Case kBeyondFormula[] = {
    // 1.4 × 64.29 = 90.006°: tan 1.4φ has passed its pole.
    {"sandy φ 64.29", "caisson", [](Project& p) { p.JbDat[0].Phi = 64.29; }, Verdict::stop,
     &eng::rel::ground_phi_formula, nullptr, "  A断面   φ = 64.290 ,   1.4φ = 90.006°",
     "地盤A断面の内部摩擦角 φ 64.29 が 90/1.4 = 64.2857… 以上で"},
    {"sandy φ 89", "caisson", [](Project& p) { p.JbDat[0].Phi = 89.0; }, Verdict::stop,
     &eng::rel::ground_phi_formula, nullptr, "  A断面   φ = 89.000 ,   1.4φ = 124.600°",
     "地盤A断面の内部摩擦角 φ 89 が 90/1.4 = 64.2857… 以上で、1.4φ = 124.600° の"},
    // The L-shaped block's sand and the coverage sample's sand over clay compute theirs too.
    {"sandy φ 64.29 on l_block", "l_block", [](Project& p) { p.JbDat[0].Phi = 64.29; },
     Verdict::stop, &eng::rel::ground_phi_formula, nullptr,
     "  A断面   φ = 64.290 ,   1.4φ = 90.006°",
     "地盤A断面の内部摩擦角 φ 64.29 が 90/1.4 = 64.2857… 以上で"},
    {"sand over clay φ 64.29", "coverage", [](Project& p) { p.JbDat[0].Phi = 64.29; },
     Verdict::stop, &eng::rel::ground_phi_formula, nullptr,
     "  A断面   φ = 64.290 ,   1.4φ = 90.006°",
     "地盤A断面の内部摩擦角 φ 64.29 が 90/1.4 = 64.2857… 以上で"},
    {"sand over clay φ 45", "coverage", [](Project& p) { p.JbDat[0].Phi = 45.0; }, Verdict::sound,
     &eng::rel::ground_phi_formula, nullptr, "", ""},
    {"sandy φ 64.28: the formula holds, above 50", "caisson",
     [](Project& p) { p.JbDat[0].Phi = 64.28; }, Verdict::question, &eng::rel::phi_size, nullptr,
     "  地盤条件   A断面 φ = 64.280 （上限 50.000°）", ""},
    {"sandy φ 50.01", "caisson", [](Project& p) { p.JbDat[0].Phi = 50.01; }, Verdict::question,
     &eng::rel::phi_size, nullptr, "  地盤条件   A断面 φ = 50.010 （上限 50.000°）", ""},
    {"sandy φ 50", "caisson", [](Project& p) { p.JbDat[0].Phi = 50.0; }, Verdict::sound,
     &eng::rel::phi_size, nullptr, "", ""},
    {"sandy φ 45", "caisson", [](Project& p) { p.JbDat[0].Phi = 45.0; }, Verdict::sound,
     &eng::rel::ground_phi_formula, nullptr, "", ""},
    // The given factors (入力値) take no φ.
    {"sandy φ 70 beside given factors", "caisson",
     [](Project& p) {
       p.JbDat[0].Phi = 70.0;
       p.JbDat[0].NrNqSw = 0;
     },
     Verdict::sound, &eng::rel::ground_phi_formula, nullptr, "", ""},
    {"β 0", "caisson", [](Project& p) { p.JbDat[0].Beta = 0.0; }, Verdict::domain, nullptr, kGround,
     "  A断面 形状係数 β = ",
     "(VNQJKN.CAL) の 47 行目 1 番目の基礎の形状係数 βが0以下か数値ではありません。"},
    {"β -1", "caisson", [](Project& p) { p.JbDat[0].Beta = -1.0; }, Verdict::domain, nullptr,
     kGround, "  A断面 形状係数 β = -1",
     "(VNQJKN.CAL) の 47 行目 1 番目の基礎の形状係数 βが0以下か数値ではありません。"},
    {"β 0.01", "caisson", [](Project& p) { p.JbDat[0].Beta = 0.01; }, Verdict::sound,
     &eng::rel::ground_beta, nullptr, "", ""},
    // Rock reads no β.
    {"β -1 on rock", "block_wall", [](Project& p) { p.JbDat[0].Beta = -1.0; }, Verdict::sound,
     &eng::rel::ground_beta, nullptr, "", ""},
    // sin 91°·sin 76° / cos 15° = 0.99985 × 0.97030 / 0.96593 = 1.0044.
    {"passive φ 76 beside δ 15", "coverage", [](Project& p) { p.PpDat[1].Phi = 76.0; },
     Verdict::stop, &eng::rel::passive_formula, nullptr,
     "  検討点 Sec.2   φ = 76.000 ,   δ = 15.000 ,   常時・引波時 θ' = 0° ：根号内 sin(φ − δ)・"
     "sin(φ − θ') / cos(δ − θ') = 1.0044 ≧ 1（φ + |δ| が90°以上）",
     "常時・引波時（θ' = 0°）の受働土圧の式が値を持ちません：根号内 sin(φ − δ)・sin(φ − θ') / "
     "cos(δ − θ') = 1.0044 ≧ 1（φ + |δ| が90°以上）。"},
    // sin 90.1°·sin 35° / cos 55.1° = 0.57358 / 0.57215 = 1.0025.
    {"passive δ 55.1 beside φ 35", "coverage", [](Project& p) { p.PpDat[1].Delta = 55.1; },
     Verdict::stop, &eng::rel::passive_formula, nullptr, "= 1.0025 ≧ 1（φ + |δ| が90°以上）",
     "= 1.0025 ≧ 1（φ + |δ| が90°以上）。"},
    {"passive φ 45 beside δ 15", "coverage", [](Project& p) { p.PpDat[1].Phi = 45.0; },
     Verdict::sound, &eng::rel::passive_formula, nullptr, "", ""},
    {"passive δ 54.9 beside φ 35", "coverage", [](Project& p) { p.PpDat[1].Delta = 54.9; },
     Verdict::question, &eng::rel::passive_delta_phi, nullptr,
     "  検討点 Sec.2   φ = 35.000 ,   δ = 54.900", ""},
    {"passive δ -35 beside φ 35", "coverage", [](Project& p) { p.PpDat[1].Delta = -35.0; },
     Verdict::sound, &eng::rel::passive_delta_phi, nullptr, "", ""},
    {"passive φ 90", "coverage", [](Project& p) { p.PpDat[1].Phi = 90.0; }, Verdict::domain,
     nullptr, kPassive, "受働抵抗（検討点 Sec.2 φ） = 90",
     "(VNQKNT.CAL) の 410 行目 7 番目の受働抵抗の埋土の内部摩擦角 φ 90 が範囲 (0 以上 90 未満) "
     "を外れています。"},
    {"passive φ -0.01", "coverage", [](Project& p) { p.PpDat[1].Phi = -0.01; }, Verdict::domain,
     nullptr, kPassive, "受働抵抗（検討点 Sec.2 φ） = -0.01",
     "(VNQKNT.CAL) の 410 行目 7 番目の受働抵抗の埋土の内部摩擦角 φ -0.01 が範囲"},
    {"passive δ -90", "coverage", [](Project& p) { p.PpDat[1].Delta = -90.0; }, Verdict::domain,
     nullptr, kPassive, "受働抵抗（検討点 Sec.2 δ） = -90",
     "(VNQKNT.CAL) の 410 行目 8 番目の受働抵抗の埋土の壁面摩擦角 δ -90 が範囲 (-90～90) "
     "を外れています。"},
    {"passive γ' -5", "coverage", [](Project& p) { p.PpDat[1].GammaW = -5.0; }, Verdict::domain,
     nullptr, kPassive, "受働抵抗（検討点 Sec.2 γ'） = -5",
     "(VNQKNT.CAL) の 410 行目 6 番目の受働抵抗の埋土の単位体積重量が負の値です。"},
    // The fill raised to +0.5 above the lowest tide 0, its height above the water converted:
    // its weight above water is read.
    {"passive γ -0.1 converted", "coverage",
     [](Project& p) {
       p.PpFpConv = 0;
       p.PpDat[1].TopLv = 0.5;
       p.PpDat[1].Gamma = -0.1;
     },
     Verdict::domain, nullptr, kPassive, "受働抵抗（検討点 Sec.2 γ） = -0.1",
     "(VNQKNT.CAL) の 410 行目 5 番目の受働抵抗の埋土の単位体積重量が負の値です。"},
    // Split by the tide and taken whole as submerged, or below every tide, it weighs γ' alone.
    {"passive γ -0.1 split, taken whole", "coverage",
     [](Project& p) {
       p.PpDat[1].TopLv = 0.5;
       p.PpDat[1].Gamma = -0.1;
     },
     Verdict::sound, &eng::rel::passive_fill_gamma, nullptr, "", ""},
    {"passive γ -0.1 below every tide", "coverage", [](Project& p) { p.PpDat[1].Gamma = -0.1; },
     Verdict::sound, &eng::rel::passive_fill_gamma, nullptr, "", ""},
    // The fill lies below the lowest tide 0: its weight above water is read by nothing.
    {"passive γ 0 below every tide", "coverage", [](Project& p) { p.PpDat[1].Gamma = 0.0; },
     Verdict::sound, &eng::rel::passive_fill_gamma_dry, nullptr, "", ""},
    {"passive k' -0.1", "coverage", [](Project& p) { p.PpDat[1].Kd = -0.1; }, Verdict::domain,
     nullptr, kPassive, "受働抵抗（検討点 Sec.2 k'） = -0.1",
     "(VNQKNT.CAL) の 410 行目 9 番目の受働抵抗の埋土の震度 k'が負の値です。"},
    {"passive k' 0", "coverage", [](Project& p) { p.PpDat[1].Kd = 0.0; }, Verdict::sound,
     &eng::rel::passive_formula, nullptr, "", ""},
    // Without a seismic case k' is read by nothing.
    {"passive k' -0.1 with no seismic case", "coverage",
     [](Project& p) {
       p.PpDat[1].Kd = -0.1;
       p.CaseSw[1] = p.CaseSw[4] = 0;
     },
     Verdict::sound, &eng::rel::passive_formula, nullptr, "", ""},
    {"passive γ' 0 converted", "coverage",
     [](Project& p) {
       p.PpFpConv = 0;
       p.PpDat[1].TopLv = 0.5;
       p.PpDat[1].GammaW = 0.0;
     },
     Verdict::stop, &eng::rel::passive_fill_sub_zero, nullptr,
     "  検討点 Sec.2   天端標高 = 0.500 ,   検討点の高さ = -6.000 ,   潮位 = 0.000",
     "検討点Sec.2の受働抵抗の埋土の水中の単位体積重量 0 では、潮位 0（検討面 -6 と埋土の天端 0.5 "
     "の間）"},
    {"passive γ' 10 converted", "coverage",
     [](Project& p) {
       p.PpFpConv = 0;
       p.PpDat[1].TopLv = 0.5;
     },
     Verdict::sound, &eng::rel::passive_fill_sub_zero, nullptr, "", ""},
    // Below every tide the conversion takes no part: the whole wedge weighs γ' 0.
    {"passive γ' 0 below every tide, conversion chosen", "coverage",
     [](Project& p) {
       p.PpFpConv = 0;
       p.PpDat[1].GammaW = 0.0;
     },
     Verdict::question, &eng::rel::passive_fill_sub_missing, nullptr,
     "  検討点 Sec.2   天端標高 = -3.000 ,   検討点の高さ = -6.000 ,   潮位 = 0.000", ""},
    {"passive γ' 0 split by the tide, taken whole", "coverage",
     [](Project& p) {
       p.PpDat[1].TopLv = 0.5;
       p.PpDat[1].GammaW = 0.0;
     },
     Verdict::question, &eng::rel::passive_fill_sub_missing, nullptr,
     "  検討点 Sec.2   天端標高 = 0.500 ,   検討点の高さ = -6.000 ,   潮位 = 0.000", ""},
    {"passive γ' 0.001", "coverage", [](Project& p) { p.PpDat[1].GammaW = 0.001; }, Verdict::sound,
     &eng::rel::passive_fill_sub_missing, nullptr, "", ""},
};

class ValuesBeyondTheirFormula : public ::testing::TestWithParam<Case> {};

TEST_P(ValuesBeyondTheirFormula, StopOrAskInTheCheckAndInQlvcalBesideSoundNeighbours) {
  Expect(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, ValuesBeyondTheirFormula, ::testing::ValuesIn(kBeyondFormula));

// Unit weights of every class at their bound and just past it, φ of the backfill and of the
// passive fill, the earth pressure's reduction, a fill layer without a unit weight, and the
// ground's unit-weight pairs where the bearing check reads one of the two.
const Case kNoSoilFillOrBlock[] = {
    {"backfill layer γt 30.01", "coverage", [](Project& p) { p.KntDat[0].LyrGamma[0][0] = 30.01; },
     Verdict::question, &eng::rel::unit_weight_size, nullptr,
     "  検討点：土層条件   検討点 Sec.1 第1層 γt = 30.010 （上限 30.000）", ""},
    {"backfill layer γt 30", "coverage", [](Project& p) { p.KntDat[0].LyrGamma[0][0] = 30.0; },
     Verdict::sound, &eng::rel::unit_weight_size, nullptr, "", ""},
    {"backfill layer γ' 20.01 below γt and γsat 30", "coverage",
     [](Project& p) {
       p.KntDat[0].LyrGamma[0] = {30.0, 20.01, 30.0};
     },
     Verdict::question, &eng::rel::unit_weight_size, nullptr,
     "  検討点：土層条件   検討点 Sec.1 第1層 γ' = 20.010 （上限 20.000）", ""},
    {"backfill layer γ' 20 below γt and γsat 30", "coverage",
     [](Project& p) {
       p.KntDat[0].LyrGamma[0] = {30.0, 20.0, 30.0};
     },
     Verdict::sound, &eng::rel::unit_weight_size, nullptr, "", ""},
    {"single backfill γsat 180 for 18.0", "caisson",
     [](Project& p) { p.HaimenGamma[0][2] = 180.0; }, Verdict::question,
     &eng::rel::unit_weight_size, nullptr,
     "  検討点：土層条件   背面土 γsat = 180.000 （上限 30.000）", ""},
    {"ground γb' 20.01 beside γb 30", "caisson",
     [](Project& p) {
       p.JbDat[0].GammaB = {30.0, 20.01};
     },
     Verdict::question, &eng::rel::unit_weight_size, nullptr,
     "  地盤条件   A断面 γb' = 20.010 （上限 20.000）", ""},
    {"ground γa 30", "caisson", [](Project& p) { p.JbDat[0].GammaA[0] = 30.0; }, Verdict::sound,
     &eng::rel::unit_weight_size, nullptr, "", ""},
    // Sand's Nγ term reads γb' alone; γb typed beside it is judged with it.
    {"sand's γb' 19 beside a typed γb 18", "caisson",
     [](Project& p) { p.JbDat[0].GammaB[1] = 19.0; }, Verdict::stop, &eng::rel::ground_gamma,
     nullptr, "  A断面   γb = 18.000 ,   γb' = 19.000",
     "(VNQJKN.CAL) の 44 行目 2 番目の地盤A断面のγbの水中の単位体積重量 19 が水上の単位体積重量 "
     "18 以上です。"},
    {"sand's γb' 19 beside γb left 0", "caisson",
     [](Project& p) {
       p.JbDat[0].GammaB = {0.0, 19.0};
     },
     Verdict::sound, &eng::rel::ground_gamma, nullptr, "", ""},
    {"rock's γb' 19 beside γb 18, neither read", "block_wall",
     [](Project& p) {
       p.JbDat[0].GammaB = {18.0, 19.0};
     },
     Verdict::sound, &eng::rel::ground_gamma, nullptr, "", ""},
    {"embankment γ 1000", "coverage", [](Project& p) { p.MoritsuchiLayGamma[0] = 1000.0; },
     Verdict::question, &eng::rel::unit_weight_size, nullptr,
     "  盛土形状：土層条件   第1層 γ = 1000.000 （上限 30.000）", ""},
    {"passive fill γ 30.01 converted", "coverage",
     [](Project& p) {
       p.PpFpConv = 0;
       p.PpDat[1].TopLv = 0.5;
       p.PpDat[1].Gamma = 30.01;
     },
     Verdict::question, &eng::rel::unit_weight_size, nullptr,
     "  受働抵抗   検討点 Sec.2 受働抵抗の埋土 γ = 30.010 （上限 30.000）", ""},
    {"pull-out load row γ' 20.01 beside 24", "coverage",
     [](Project& p) { p.SnakaGammaW[0] = 20.01; }, Verdict::question, &eng::rel::unit_weight_size,
     nullptr, "  設計条件-５   セルラー抜け出し 載荷重1 水中 = 20.010 （上限 20.000）", ""},
    {"block γ 40.01 saturated", "block_wall", [](Project& p) { p.BlkDat[0].NinGamma[2] = 40.01; },
     Verdict::question, &eng::rel::unit_weight_size, nullptr,
     "  壁体構成：単位体積重量   ブロックA 飽和 = 40.010 （上限 40.000）", ""},
    {"block γ 40 saturated", "block_wall", [](Project& p) { p.BlkDat[0].NinGamma[2] = 40.0; },
     Verdict::sound, &eng::rel::unit_weight_size, nullptr, "", ""},
    {"caisson fill γsat 30.01", "caisson",
     [](Project& p) { p.BlkDat[0].KsnLyrGammaSat[1] = 30.01; }, Verdict::question,
     &eng::rel::unit_weight_size, nullptr,
     "  壁体構成：中詰め層の単位体積重量   ブロックA 第2層 中詰砂 飽和 = 30.010 （上限 30.000）",
     ""},
    {"L-shaped block backfill γsat 190", "l_block",
     [](Project& p) { p.BlkDat[0].LbkLyrGammaSat[0] = 190.0; }, Verdict::question,
     &eng::rel::unit_weight_size, nullptr,
     "ブロックA 裏込め 第1層 裏埋土 飽和 = 190.000 （上限 30.000）", ""},
    {"water 12.01", "caisson", [](Project& p) { p.GammaW = 12.01; }, Verdict::question,
     &eng::rel::unit_weight_size, nullptr,
     "  設計条件-１   水の単位体積重量 = 12.010 （上限 12.000）", ""},
    {"water 12", "caisson", [](Project& p) { p.GammaW = 12.0; }, Verdict::sound,
     &eng::rel::unit_weight_size, nullptr, "", ""},
    {"backfill layer φ 50.01", "coverage", [](Project& p) { p.KntDat[0].LyrPhi[0] = 50.01; },
     Verdict::question, &eng::rel::phi_size, nullptr,
     "  検討点：土層条件   検討点 Sec.1 第1層 φ = 50.010 （上限 50.000°）", ""},
    {"single backfill φ 89", "caisson", [](Project& p) { p.HaimenPhi[0] = 89.0; },
     Verdict::question, &eng::rel::phi_size, nullptr,
     "  検討点：土層条件   背面土 φ = 89.000 （上限 50.000°）", ""},
    {"backfill layer φ 50", "coverage", [](Project& p) { p.KntDat[0].LyrPhi[0] = 50.0; },
     Verdict::sound, &eng::rel::phi_size, nullptr, "", ""},
    {"passive fill φ 50.01", "coverage", [](Project& p) { p.PpDat[1].Phi = 50.01; },
     Verdict::question, &eng::rel::phi_size, nullptr,
     "  受働抵抗   検討点 Sec.2 受働抵抗の埋土 φ = 50.010 （上限 50.000°）", ""},
    // The box's last digit: 1.0001 multiplies the earth pressure, 1.00009 is taken as 1.
    {"earth pressure's reduction 1.0001", "caisson", [](Project& p) { p.DoatsuRed = 1.0001; },
     Verdict::question, &eng::rel::earth_pressure_reduction, nullptr,
     "  土圧強度の低減係数 = 1.0001", ""},
    {"earth pressure's reduction 1.00009", "caisson", [](Project& p) { p.DoatsuRed = 1.00009; },
     Verdict::sound, &eng::rel::earth_pressure_reduction, nullptr, "", ""},
    {"earth pressure's reduction 1.0", "caisson", [](Project& p) { p.DoatsuRed = 1.0; },
     Verdict::sound, &eng::rel::earth_pressure_reduction, nullptr, "", ""},
    {"earth pressure's reduction 0.8", "caisson", [](Project& p) { p.DoatsuRed = 0.8; },
     Verdict::sound, &eng::rel::earth_pressure_reduction, nullptr, "", ""},
    {"the cellular fill with every unit weight 0", "coverage",
     [](Project& p) {
       qlv::BlkRec& b = p.BlkDat[0];
       b.KsnLyrGammaSat[0] = b.KsnLyrGammaWet[0] = b.KsnLyrGammaSub[0] = 0.0;
     },
     Verdict::question, &eng::rel::fill_layer_weightless, nullptr,
     "  ブロックA   第1層 中詰石   層厚 = 6.000 ,   飽和 = 0.000 ,   湿潤 = 0.000 ,   水中 = 0.000",
     ""},
    // A caisson weighs its fill by the saturated and submerged weights alone.
    {"the caisson's sand with its wet weight 0", "caisson",
     [](Project& p) { p.BlkDat[0].KsnLyrGammaWet[1] = 0.0; }, Verdict::sound,
     &eng::rel::fill_layer_weightless, nullptr, "", ""},
    {"the cellular fill with γ' typed", "coverage", [](Project&) {}, Verdict::sound,
     &eng::rel::fill_layer_weightless, nullptr, "", ""},
};

class ValuesNoSoilFillOrBlockHas : public ::testing::TestWithParam<Case> {};

TEST_P(ValuesNoSoilFillOrBlockHas, AskOrStopInTheCheckAndQlvcalComputesTheQuestions) {
  Expect(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, ValuesNoSoilFillOrBlockHas,
                         ::testing::ValuesIn(kNoSoilFillOrBlock));

// Every value of a class a project keeps: its largest, its row, and the values that must stay
// above it (a submerged unit weight's in air or saturated), found from the class's definition:
// the water; a soil, fill, backfill, embankment or ground in air or saturated (30) and submerged
// (20; the sand piles' is submerged); a block (40, every one it keeps); the φ of the backfill and
// of a passive fill (50).
struct Bounded {
  double* v;
  double max;
  const eng::Relation* row;
  std::vector<double*> above;
};

std::vector<Bounded> BoundedValues(Project& p) {
  const eng::Relation* const weights = &eng::rel::unit_weight_size;
  constexpr double kSoil = 30.0, kSub = 20.0, kBlock = 40.0;
  std::vector<Bounded> out;
  auto soil = [&](double& v) { out.push_back({&v, kSoil, weights, {}}); };
  auto sub = [&](double& v, std::vector<double*> above) {
    out.push_back({&v, kSub, weights, std::move(above)});
  };
  auto soil3 = [&](qlv::Arr<double, 3>& g) { // wet, submerged, saturated
    soil(g[0]);
    soil(g[2]);
    sub(g[1], {&g[0], &g[2]});
  };
  auto pair = [&](double& air, double& water) {
    soil(air);
    sub(water, {&air});
  };
  auto block = [&](qlv::Arr<double, 7>& g, std::vector<int> air) {
    std::vector<double*> above;
    for (int a : air) {
      out.push_back({&g[static_cast<size_t>(a)], kBlock, weights, {}});
      above.push_back(&g[static_cast<size_t>(a)]);
    }
    out.push_back({&g[1], kBlock, weights, above});
  };
  auto phi = [&](double& v) { out.push_back({&v, 50.0, &eng::rel::phi_size, {}}); };

  out.push_back({&p.GammaW, 12.0, weights, {}});
  soil(p.DosuiRwlGamma);
  soil3(p.HaimenGamma[0]);
  phi(p.HaimenPhi[0]);
  for (qlv::KntRec& k : p.KntDat)
    for (int j = 0; j < 16; ++j) {
      soil3(k.LyrGamma[static_cast<size_t>(j)]);
      phi(k.LyrPhi[static_cast<size_t>(j)]);
    }
  for (qlv::JbRec& s : p.JbDat) {
    for (qlv::Arr<double, 2>* g : {&s.GammaA, &s.GammaB, &s.GammaC})
      pair((*g)[0], (*g)[1]);
    sub(s.ScpGamma, {});
    for (double& g : s.FaiGamma)
      soil(g);
    soil(s.FaiGammaAll);
  }
  for (int k = 0; k < qlv::kMoritsuchiLayMax; ++k)
    pair(p.MoritsuchiLayGamma[static_cast<size_t>(k)],
         p.MoritsuchiLayGammaW[static_cast<size_t>(k)]);
  for (int k = 0; k < qlv::kSnakaLayMax; ++k)
    pair(p.SnakaGamma[static_cast<size_t>(k)], p.SnakaGammaW[static_cast<size_t>(k)]);
  for (qlv::PpRec& f : p.PpDat) {
    pair(f.Gamma, f.GammaW);
    phi(f.Phi);
  }
  for (qlv::BlkRec& b : p.BlkDat) {
    block(b.NinGamma, {0, 2});
    block(b.KsnGamma, {0});
    block(b.LbkGamma, {0});
    block(b.ShbGamma, {0});
    for (int j = 0; j < qlv::kLyrMax; ++j) {
      const size_t i = static_cast<size_t>(j);
      for (auto* layers :
           {&b.KsnLyrGammaSat, &b.KsnLyrGammaWet, &b.LbkLyrGammaSat, &b.LbkLyrGammaWet})
        soil((*layers)[i]);
      sub(b.KsnLyrGammaSub[i], {&b.KsnLyrGammaSat[i], &b.KsnLyrGammaWet[i]});
      sub(b.LbkLyrGammaSub[i], {&b.LbkLyrGammaSat[i], &b.LbkLyrGammaWet[i]});
    }
  }
  return out;
}

// The fields of the walk: every unit weight, and the φ of the backfill and of the passive fill.
bool Walked(const input_layout::FieldKind& f) {
  using input_layout::Kind;
  return f.kind == Kind::unit_weight ||
         (f.kind == Kind::angle &&
          (f.name.rfind("HaimenPhi", 0) == 0 || f.name.find("LyrPhi") != std::string::npos ||
           (f.name.rfind("PpDat", 0) == 0 && f.name.ends_with(".Phi"))));
}

class BoundWalk : public ::testing::TestWithParam<const char*> {};

// Each such field in use, found in the project by a marker written through the files, at its
// class's bound computes without the row's question, and just past it is asked about naming its
// value; a field of the layouts whose class the walk does not know, or that the project keeps
// nowhere, fails.
TEST_P(BoundWalk, EveryUnitWeightAndFrictionAngleInUseIsAskedAboutJustPastItsBound) {
  const char* id = GetParam();
  const auto files = qlv_test::walked_input_files(id);
  ASSERT_EQ(files.size(), 4u);
  const input_layout::FieldKinds kinds = input_layout::field_kinds(files);

  // Which value of the project each field is: every candidate marked, the files written once.
  std::map<input_layout::FieldKey, size_t> at;
  {
    qlv_test::ChangedSample marked = qlv_test::build_walked(id);
    ASSERT_NE(marked.project, nullptr);
    const std::vector<Bounded> all = BoundedValues(*marked.project);
    for (size_t i = 0; i < all.size(); ++i)
      *all[i].v = 7000.0 + static_cast<double>(i);
    const auto written = qlv_test::input_files_of(marked);
    ASSERT_EQ(written.size(), 4u);
    for (const auto& [key, f] : kinds.fields) {
      if (!f.used || !Walked(f))
        continue;
      const double v = input_layout::real_item(plat::split_lines(written.at(std::get<0>(key))),
                                               std::get<1>(key), std::get<2>(key));
      const double i = std::round(v - 7000.0);
      if (std::fabs(v - 7000.0 - i) < 1e-6 && i >= 0 && i < static_cast<double>(all.size()))
        at[key] = static_cast<size_t>(i);
      else
        ADD_FAILURE() << f.name << ": a value in use whose class the walk does not know";
    }
  }
  ASSERT_FALSE(at.empty());

  for (const auto& [key, i] : at) {
    const std::string name = kinds.fields.at(key).name;
    for (const double step : {0.0, 0.01}) {
      qlv_test::ChangedSample s = qlv_test::build_walked(id);
      const std::vector<Bounded> all = BoundedValues(*s.project);
      const Bounded& b = all[i];
      const double v = b.max + step;
      SCOPED_TRACE(name + " = " + plat::fmt("%.3f", v));
      // What must stay above it goes to its own bound, or just above a block's.
      for (double* a : b.above)
        *a = std::max(*a, b.max == 40.0 ? v + 0.01 : 30.0);
      *b.v = v;
      qlv::MessageRecorder msg; // every question answered Yes
      EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0);
      const qlv::MessageRecorder::Entry* box = qlv_test::box_of(msg, *b.row);
      const std::string line = " = " + plat::fmt("%.3f", v) + " （上限 " + plat::fmt("%.3f", b.max);
      if (step == 0.0)
        EXPECT_TRUE(!box || box->text.find(line) == std::string::npos) << box->text;
      else if (box == nullptr)
        ADD_FAILURE() << "no question " << b.row->key;
      else
        EXPECT_NE(box->text.find(line), std::string::npos) << box->text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, BoundWalk, ::testing::ValuesIn(qlv_test::WalkedIds()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
