// Values no quay wall has, each beside its sound neighbour, through the check before a run (every
// question answered Yes) and QLVCAL on the files the main window writes (the check left out, as a
// hand-edited file reaches it): a level, a size, a length along the wall or an x position many
// times over is asked about naming its box; one whose printed form overflows the reports' field
// (the lengths' "9999.999", a factor's too) stops both programs naming the box and the line; a
// value the check took as positive below the 0.0001 the calculation works to is refused as 0 is;
// the partial factors no box shows other than 1.0, a catalogue shape's value beyond the print bound
// or its layer centroid outside the shape and an outline folding back on one line stop, naming file
// and line. Hand figures from
// the samples: the block wall's tiers from -5.0 up to +2.5 on x 0 to 4.0, its block C a 2.4 x 2.5
// rectangle from (0, 0); the caisson's wall from x -1 to 13 (the footings of its 12 m body), its
// bollard at (1.0, 3.0); the coverage sample's catalogue block B of SHB2000 (2.5 wide, 2.0 high,
// its layers' centroids 1.25, 1.309, 1.336, 1.351).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/input_domains.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"
#include "rules/relations/levels.h"
#include "rules/relations/passive.h"
#include "rules/relations/relation.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/verdict_cases.h"

namespace relation_test {

using qlv::Project;

namespace {

// Block C of the block wall 150 m high, its outline built again as its dialog builds it.
void HighC(Project& p) {
  p.BlkDat[2].NinVtxY[0] = 150.0;
  qlv::CalcBlkOutline(p, 2);
}

} // namespace

const Breaches kValueSizeBreaches = {
    {"value_reach",
     {{"block C 150 m high", "block_wall", HighC,
       "  壁体構成：ブロックC 寸法 高さ方向 = 150.000 （上限 100.000 m）", ""},
      // The levels from the study plane at -5.0 up to the crown typed at 95.001.
      {"the crown typed at 95.001", "block_wall",
       [](Project& p) {
         p.JknTopSw = 1;
         p.JknTopLv = 95.001;
       },
       "  高さの範囲 100.001 m （上限 100.000 m）   最も高い値 設計条件-１：天端高 = 95.001", ""},
      {"a bollard 1,000.001 m landward of the caisson's heel", "caisson",
       [](Project& p) { p.GaiDat[0][0].X = 1013.001; },
       "  他外力：他外力（L.W.L. 常時 No.1） X = 1013.001 ,   壁体からの距離 1000.001 m （上限 "
       "1000.000 m）",
       ""},
      {"block C 1,000.5 m long along the wall", "block_wall",
       [](Project& p) { p.BlkDat[2].NinWLen = p.BlkDat[2].NinMLen = 1000.5; },
       "  壁体構成：ブロックC 縦断方向延長 = 1000.500 （上限 1000.000 m）", ""}}},
    {"psf_fixed_one",
     {{"the surcharge's factor of permanent sliding 12", "caisson",
       [](Project& p) { p.PsfUnity[1] = 12.0; },
       "  部分係数（上載荷重）（永続・滑動） = 12.000   （VNQJKN.CAL の ",
       "番目の部分係数（上載荷重） 12 は、1.0 に定まる値ですが 1.0 ではありません。"},
      {"the characteristic value of PH 1.2", "caisson", [](Project& p) { p.PsfPh[0] = 1.2; },
       "  部分係数（土圧水平 PH）（特性値） = 1.200", "1 番目の部分係数（土圧水平 PH） 1.2 は"}}},
    {"shb_layer_centroid",
     {{"the third layer's centroid 13.36 for 1.336", "coverage",
       [](Project& p) { p.ShbDat[0].PtD[2] = 13.36; },
       "   ブロックB   形状 直立消波ブロック2.0型   第3層 高さ = 1.500 ,   重心 x = 13.360 ,   "
       "この高さまでの x = 0.000 ～ 2.500",
       "の形状の第3層の重心位置 13.36 が、高さ 1.5 までのブロックの x 0 ～ 2.5 の外にあります。"}}},
    {"block_outline_fold",
     // Back along the bottom from (2.4, 0) to (0.5, 0), then forward to (1.0, 0).
     {{"block C's bottom folding back at (0.5, 0)", "block_wall",
       [](Project& p) {
         PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, 0}, {0.5, 0}, {1.0, 0}});
       },
       "   ブロックC   構成点 4 , 5 , 6 が一直線上",
       "の外形線で、構成点 4 , 5 , 6 が一直線上に並び、外形線が折り返しています。"}}},
};

} // namespace relation_test

namespace {

using qlv::Project;

using verdict_cases::Case;
using verdict_cases::Expect;
using verdict_cases::Verdict;

using eng::rel::value_reach;
constexpr const char* kBlocks = eng::dom::kBlockPage;
constexpr const char* kFactors = eng::dom::kPsfPage;

const Case kCases[] = {
    // Each bound of the question on both sides.
    // On the tiers below it from -5.0: the wall 100 m high, then 100.001.
    {"block C 95 m high", "block_wall",
     [](Project& p) {
       p.BlkDat[2].NinVtxY[0] = 95.0;
       qlv::CalcBlkOutline(p, 2);
     },
     Verdict::sound, &value_reach, nullptr, "", ""},
    {"block C 95.001 m high", "block_wall",
     [](Project& p) {
       p.BlkDat[2].NinVtxY[0] = 95.001;
       qlv::CalcBlkOutline(p, 2);
     },
     Verdict::question, &value_reach, nullptr,
     "  壁体（関連ブロック）の高さ = 100.001 m （上限 100.000 m）", ""},
    {"the crown typed at 95.0: the levels span 100 m", "block_wall",
     [](Project& p) {
       p.JknTopSw = 1;
       p.JknTopLv = 95.0;
     },
     Verdict::sound, &value_reach, nullptr, "", ""},
    {"a bollard 1,000 m landward of the caisson's heel", "caisson",
     [](Project& p) { p.GaiDat[0][0].X = 1013.0; }, Verdict::sound, &value_reach, nullptr, "", ""},
    {"block C 1,000 m long along the wall", "block_wall",
     [](Project& p) { p.BlkDat[2].NinWLen = p.BlkDat[2].NinMLen = 1000.0; }, Verdict::sound,
     &value_reach, nullptr, "", ""},
    // An unset toe point (9999) and a surcharge to infinity (999) are marks, not values.
    {"the block wall as shipped: its surcharge to infinity", "block_wall", [](Project&) {},
     Verdict::sound, &value_reach, nullptr, "", ""},
    // The print bound: 9999.999 is asked about and computed, 10000 stops both programs.
    {"block C 9999.999 m high", "block_wall",
     [](Project& p) {
       p.BlkDat[2].NinVtxY[0] = 9999.999;
       qlv::CalcBlkOutline(p, 2);
     },
     Verdict::question, &value_reach, nullptr,
     "  壁体構成：ブロックC 寸法 高さ方向 = 9999.999 （上限 100.000 m）", ""},
    {"block C 10000 m high", "block_wall",
     [](Project& p) {
       p.BlkDat[2].NinVtxY[0] = 10000.0;
       qlv::CalcBlkOutline(p, 2);
     },
     Verdict::domain, nullptr, kBlocks,
     "  ブロックC 寸法 高さ方向 = 10000  （帳票に印字できる絶対値 10000 未満の値）",
     "番目のブロックの寸法 10000 は桁数が多く、帳票の数値欄に収まりません（絶対値 10000 未満）。"},
    {"block C's top at +1e9 m", "block_wall",
     [](Project& p) {
       p.BlkDat[2].NinVtxY[0] = 1e9;
       qlv::CalcBlkOutline(p, 2);
     },
     Verdict::domain, nullptr, kBlocks, "  ブロックC 寸法 高さ方向 = 1000000000  （",
     "番目のブロックの寸法 1000000000 は桁数が多く"},
    // A factor typed 2147483648 no longer reaches a report or a CSV.
    {"the friction's partial factor 2147483648", "caisson",
     [](Project& p) { p.PsfMu[1] = 2147483648.0; }, Verdict::domain, nullptr, kFactors,
     "  摩擦係数  f（永続・滑動） = 2147483648  （帳票に印字できる絶対値 10000 未満の値）",
     "部分係数（摩擦係数 f） 2147483648 は桁数が多く"},
    // Positive below the 0.0001 the calculation works to: refused as 0 is.
    {"block A's submerged unit weight 0.00005", "block_wall",
     [](Project& p) { p.BlkDat[0].NinGamma[1] = 0.00005; }, Verdict::domain, nullptr, kBlocks,
     "  ブロックA 単位体積重量 水中 = 0.00005  （0.0001以上の値）",
     "ブロックの単位体積重量 0.00005 が 0.0001 未満で、0 とみなされます。"},
    {"block A's submerged unit weight 0", "block_wall",
     [](Project& p) { p.BlkDat[0].NinGamma[1] = 0.0; }, Verdict::domain, nullptr, kBlocks,
     "  ブロックA 単位体積重量 水中 = 0  （0より大きい値）",
     "ブロックの単位体積重量が0以下か数値ではありません。"},
    {"an L-shaped block's Tz of 0.000099", "l_block",
     [](Project& p) { p.BlkDat[0].LbkDimL[1] = 0.000099; }, Verdict::stop,
     &eng::rel::lbk_member_size, nullptr, "Tz = 0.000099 が 0.0001 未満です", "0.0001 未満です"},
    {"an L-shaped block's Tz of 0.0001", "l_block",
     [](Project& p) { p.BlkDat[0].LbkDimL[1] = 0.0001; }, Verdict::sound,
     &eng::rel::lbk_member_size, nullptr, "", ""},
    // The factors no box shows.
    {"the surcharge's factor 1.00005", "caisson", [](Project& p) { p.PsfUnity[1] = 1.00005; },
     Verdict::sound, &eng::rel::psf_fixed_one, nullptr, "", ""},
    {"the surcharge's factor 12 under the safety factors", "block_wall",
     [](Project& p) { p.PsfUnity[1] = 12.0; }, Verdict::sound, &eng::rel::psf_fixed_one, nullptr,
     "", ""},
    // The third layer of SHB2000 reaches 1.5 m of its 2.5 m wide outline.
    {"the third layer's centroid at the shape's land side", "coverage",
     [](Project& p) { p.ShbDat[0].PtD[2] = 2.5; }, Verdict::sound, &eng::rel::shb_layer_centroid,
     nullptr, "", ""},
    {"the third layer's centroid 2 mm beyond the shape's land side", "coverage",
     [](Project& p) { p.ShbDat[0].PtD[2] = 2.502; }, Verdict::stop, &eng::rel::shb_layer_centroid,
     nullptr, "重心 x = 2.502", "の形状の第3層の重心位置 2.502 が"},
    // The coverage sample's passive fill at Sec.2, 3 m high on a 3 m base, tan ω 0.338: its face
    // meets the failure plane while 1 + 0.338 (3 - d2) / 3 stays above 0, up to a crown of
    // 11.876; a wider crown (a fill in an excavation whose face slopes out) keeps the whole wedge.
    {"the passive fill's crown 11.8 m wide", "coverage", [](Project& p) { p.PpDat[1].TopW = 11.8; },
     Verdict::sound, &eng::rel::passive_fill_width, nullptr, "", ""},
    {"the passive fill's crown 100 m wide", "coverage", [](Project& p) { p.PpDat[1].TopW = 100.0; },
     Verdict::sound, &eng::rel::passive_fill_width, nullptr, "", ""},
    // A catalogue shape's value has no box: the print bound stops it naming the block file's line.
    {"the catalogue shape's B 9999.999", "coverage", [](Project& p) { p.ShbDat[0].B = 9999.999; },
     Verdict::sound, &eng::rel::shb_layer_centroid, nullptr, "", ""},
    {"the catalogue shape's B 10000", "coverage", [](Project& p) { p.ShbDat[0].B = 10000.0; },
     Verdict::domain, nullptr, kBlocks,
     "  形状 直立消波ブロック2.0型   B = 10000  （帳票に印字できる絶対値 10000 未満の値）   （",
     "番目のブロック形状の値 10000 は桁数が多く、帳票の数値欄に収まりません（絶対値 10000 "
     "未満）。"},
    {"the catalogue shape's second outline point at x 1e15", "coverage",
     [](Project& p) { p.ShbDat[0].OlX[2] = 1e15; }, Verdict::domain, nullptr, kBlocks,
     "  形状 直立消波ブロック2.0型   構成点 2 X = 1e+15  （絶対値 1e+15 未満の値）   （",
     "番目のブロック形状の値の値 1e+15 が大きすぎます"},
    {"block C as a polygon with a vertex on its bottom edge", "block_wall",
     [](Project& p) {
       relation_test::PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, 0}, {1.0, 0}});
     },
     Verdict::sound, &eng::rel::block_outline_fold, nullptr, "", ""},
};

class ValueSizes : public ::testing::TestWithParam<Case> {};

TEST_P(ValueSizes, AskedStoppedOrComputedAsTheirBoundsSay) {
  Expect(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueSizes, ::testing::ValuesIn(kCases));

} // namespace
