// What a block dialog judges, judged again for a saved, imported or hand-edited project: the
// chambers along the caisson against its length, fill that stops short of the chamber floor, the
// catalogue shape's volume-by-layer table, a length for the weight over the length per metre,
// and the road and river standard's overturning factor where the anchor, passive and pull-out
// checks divide by it. Expectations are hand figures from the samples: the caisson sample's
// caisson A is 15 long with side walls 0.4 and partitions 0.2 (13.6 for its four chambers of
// 3.4), 12.5 high on a 0.8 slab under a lid of 0.5 and sand of 11.2 (11.7 for the fill); its
// record opens VNQBLK.CAL on line 3, so its chambers across are on line 19 and along on line 20.
// The coverage sample's cellular block A is 5 long, side walls 0.4, partition 0.3 (3.9 for two
// chambers of 1.95), 6 high with one fill layer of 6; its catalogue block B takes the shipped
// SHB2000 (V 7.12; layers 0.5 / 2.5 / 2.5, 1.0 / 1.54 / 4.04, 1.5 / 1.54 / 5.58, 2.0 / 1.54 /
// 7.12).
#include <gtest/gtest.h>

#include <string>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/block_members.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"
#include "rules/relations/ground.h"
#include "rules/relations/relation.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"

namespace relation_test {

using qlv::Project;

namespace {

void ChamberLengths(Project& p, double last) {
  p.BlkDat[0].KsnCellY = {3.4, 3.4, 3.4, last};
}

// Both chambers across take the thickness (one thickness for all chambers).
void CaissonSand(Project& p, double t) {
  p.BlkDat[0].KsnLyrT[1][0] = p.BlkDat[0].KsnLyrT[1][1] = t;
}

void CellularFill(Project& p, double t) {
  p.BlkDat[0].KsnLyrT[0][0] = p.BlkDat[0].KsnLyrT[0][1] = t;
}

qlv::ShbRec& ShapeOfB(Project& p) {
  return p.ShbDat[p.BlkDat[1].ShbIdx];
}

// Block C of the block wall (a 2.4 x 2.5 rectangle from (0, 0)) as the same box drawn as a
// polygon, with its two lengths.
void PolygonCLengths(Project& p, double w_len, double m_len) {
  qlv::BlkRec& b = p.BlkDat[2];
  b.Kind = qlv::kKindPolygon;
  b.NinX = b.NinY = 0.0;
  b.NinVtxX.fill(qlv::kUnset);
  b.NinVtxY.fill(qlv::kUnset);
  const double xs[] = {0, 0, 2.4, 2.4}, ys[] = {0, 2.5, 2.5, 0};
  for (int i = 0; i < 4; ++i)
    b.NinVtxX[i] = xs[i], b.NinVtxY[i] = ys[i];
  b.NinVtxCnt = 4;
  b.NinWLen = w_len, b.NinMLen = m_len;
  qlv::CalcBlkOutline(p, 2);
}

void RoadStandardTurn(Project& p, double normal, double seismic) {
  p.Kijun = 3;
  p.SfTurn = {normal, seismic};
}

} // namespace

const Breaches kBlockDialogRuleBreaches = {
    {"ksn_chamber_length",
     {{"caisson chambers 3.4, 3.4, 3.4, 4.3 along 13.6", "caisson",
       [](Project& p) { ChamberLengths(p, 4.3); },
       "  ブロックA   長さ－側壁/隔壁厚 = 13.600 ,   入力値合計 = 14.500",
       "(VNQBLK.CAL) の 20 行目 1 番目のブロックAの縦断方向の各室寸法の合計 14.5 が長さ－側壁/"
       "隔壁厚 13.6 と一致しません。"},
      {"caisson chambers 3.4, 3.4, 3.4, 2.4 along 13.6", "caisson",
       [](Project& p) { ChamberLengths(p, 2.4); },
       "  ブロックA   長さ－側壁/隔壁厚 = 13.600 ,   入力値合計 = 12.600",
       "ブロックAの縦断方向の各室寸法の合計 12.6 が長さ－側壁/隔壁厚 13.6 と一致しません。"},
      {"caisson chambers 0.00011 off the length", "caisson",
       [](Project& p) { p.BlkDat[0].KsnCellY[3] += 0.00011; },
       "  ブロックA   長さ－側壁/隔壁厚 = 13.6000 ,   入力値合計 = 13.6001",
       "ブロックAの縦断方向の各室寸法の合計 13.6001 が長さ－側壁/隔壁厚 13.6 と一致しません。"},
      {"cellular chambers 1.95 and 1.0 along 3.9", "coverage",
       [](Project& p) { p.BlkDat[0].KsnCellY[1] = 1.0; },
       "  ブロックA   長さ－側壁/隔壁厚 = 3.900 ,   入力値合計 = 2.950",
       "ブロックAの縦断方向の各室寸法の合計 2.95 が長さ－側壁/隔壁厚 3.9 と一致しません。"}}},
    {"ksn_fill_depth",
     {{"caisson sand 10.2 for 11.2: a metre short of the bottom slab", "caisson",
       [](Project& p) { CaissonSand(p, 10.2); },
       "  ブロックA   A室   層厚合計 = 10.700 ,   有効層厚 = 11.700",
       "1 番目のブロックAのA室の中詰め層の層厚の合計 10.7 が有効層厚 11.7 と一致しません。"},
      {"cellular fill 5 in a cell 6 high without a bottom slab", "coverage",
       [](Project& p) { CellularFill(p, 5.0); },
       "  ブロックA   A室   層厚合計 = 5.000 ,   有効層厚 = 6.000",
       "1 番目のブロックAのA室の中詰め層の層厚の合計 5 が有効層厚 6 と一致しません。"},
      {"cellular fill 6.5 in a cell 6 high", "coverage", [](Project& p) { CellularFill(p, 6.5); },
       "  ブロックA   A室   層厚合計 = 6.500 ,   有効層厚 = 6.000",
       "1 番目のブロックAのA室の中詰め層の層厚の合計 6.5 が有効層厚 6 と一致しません。"}}},
    {"shb_layer_table",
     {{"block B's shape V 9.12 over its table's 7.12", "coverage",
       [](Project& p) { ShapeOfB(p).V = p.BlkDat[1].ShbV = 9.12; },
       "   ブロックB   形状 直立消波ブロック2.0型   第4層 V = 7.120 ,   コンクリート体積 V = 9.120",
       "3 番目のブロックBの形状の第4層のV 7.12 が形状のコンクリート体積 V 9.12 と一致しません。"},
      // One decimal: 7.2 stands for 7.15 to 7.25, beyond 7.12 and its half of 0.01.
      {"block B's shape V 7.2 over its table's 7.12", "coverage",
       [](Project& p) { ShapeOfB(p).V = p.BlkDat[1].ShbV = 7.2; },
       "   第4層 V = 7.120 ,   コンクリート体積 V = 7.200",
       "3 番目のブロックBの形状の第4層のV 7.12 が形状のコンクリート体積 V 7.2 と一致しません。"},
      {"block B's table ending at 9.0", "coverage", [](Project& p) { ShapeOfB(p).PtC[3] = 9.0; },
       "   第4層 V = 9.000 ,   ⊿V の計 = 7.120",
       "3 番目のブロックBの形状の第4層のV 9 が⊿V の計 7.12 と一致しません。"},
      {"block B's table with its third level falling to 0.8", "coverage",
       [](Project& p) { ShapeOfB(p).PtA[2] = 0.8; }, "   第3層 高さ = 0.800 ,   第2層 高さ = 1.000",
       "1 番目のブロックBの形状の第3層の高さ 0.8 が第2層の高さ 1 以下です。"},
      // A V alone off: the ΔV added up miss it (4.04) and meet the V above (5.58) again.
      {"block B's second V 4.4 among the ΔV's 4.04", "coverage",
       [](Project& p) { ShapeOfB(p).PtC[1] = 4.4; },
       "   ブロックB   形状 直立消波ブロック2.0型   第2層 V = 4.400 ,   ⊿V の計 = 4.040",
       "ブロックBの形状の第2層のV 4.4 が⊿V の計 4.04 と一致しません。"}}},
    // The coverage sample's line 783 (its second layer's ΔV 1.54) typed 1.232: every V from there
    // up misses the ΔV added up, and the last V is the shape's 7.12.
    {"shb_layer_dv",
     {{"block B's second ΔV 1.232 for 1.54", "coverage",
       [](Project& p) { ShapeOfB(p).PtB[1] = 1.232; },
       "   ブロックB   形状 直立消波ブロック2.0型   第2層 ⊿V = 1.232 ,   V = 4.040 ,   下の層の V "
       "= 2.500",
       ""}}},
    // The caisson sample computes by partial factors: its superstructure B (slot 1, a polygon
    // whose record opens VNQBLK.CAL on line 66) and the caisson's sand (its fill layer 2).
    {"block_weight_class",
     {{"superstructure B with no class chosen", "caisson",
       [](Project& p) { p.BlkDat[1].NinPsf = -1; }, "  ブロックB   部分係数 = 未選択",
       "(VNQBLK.CAL) の 68 行目 1 番目のブロックBの部分係数（重量区分） -1 は、ＷRC、ＷNC、Ｗsand、"
       "Ｗ（0～3）のどれでもありません。"},
      {"caisson A's sand of class 4", "caisson", [](Project& p) { p.BlkDat[0].KsnLyrPsf[1] = 4; },
       "  ブロックA   中詰め層 第2層 中詰砂   部分係数 = 4",
       "2 番目のブロックAの中詰め層2の部分係数（重量区分） 4 は、ＷRC、ＷNC、Ｗsand、Ｗ（0～3）の"
       "どれでもありません。"}}},
    // The caisson sample's caisson A: heights on line 15 (H, slab, footing), widths across on
    // 16 (B, footing, side wall, partition), the haunches on 18; footings on both sides, two
    // chambers across.
    {"ksn_member_size",
     {{"caisson footing 1 m below nothing", "caisson",
       [](Project& p) { p.BlkDat[0].KsnFootH = -1.0; }, "  ブロックA   ﾌｰﾁﾝｸﾞ 高さ = -1.000",
       "(VNQBLK.CAL) の 15 行目 3 番目のブロックAのﾌｰﾁﾝｸﾞ 高さ -1 が 0 未満です。"},
      {"caisson footing height a millimetre below 0", "caisson",
       [](Project& p) { p.BlkDat[0].KsnFootH = -0.001; }, "  ブロックA   ﾌｰﾁﾝｸﾞ 高さ = -0.001",
       "(VNQBLK.CAL) の 15 行目 3 番目のブロックAのﾌｰﾁﾝｸﾞ 高さ -0.001 が 0 未満です。"},
      {"caisson partition across -0.2", "caisson", [](Project& p) { p.BlkDat[0].KsnPartX = -0.2; },
       "  ブロックA   横断方向 隔壁厚さ = -0.200",
       "(VNQBLK.CAL) の 16 行目 4 番目のブロックAの横断方向 隔壁厚さ -0.2 が 0 未満です。"},
      {"caisson slab -0.5", "caisson", [](Project& p) { p.BlkDat[0].KsnBottom = -0.5; },
       "  ブロックA   高さ方向 底版厚さ = -0.500",
       "(VNQBLK.CAL) の 15 行目 2 番目のブロックAの高さ方向 底版厚さ -0.5 が 0 未満です。"},
      {"caisson slab 12.6 in a caisson 12.5 high", "caisson",
       [](Project& p) { p.BlkDat[0].KsnBottom = 12.6; }, "  ブロックA   高さ − 底版厚さ = -0.100",
       "(VNQBLK.CAL) の 15 行目 1 番目のブロックAの高さ − 底版厚さ -0.1 が 0 未満です。"},
      // The nearest breach the file's three decimals hold, beside 12.5 (walls of height 0).
      {"caisson slab 12.501 in a caisson 12.5 high", "caisson",
       [](Project& p) { p.BlkDat[0].KsnBottom = 12.501; }, "  ブロックA   高さ − 底版厚さ = -0.001",
       "(VNQBLK.CAL) の 15 行目 1 番目のブロックAの高さ − 底版厚さ -0.001 が 0 未満です。"},
      {"cellular haunch -0.15", "coverage", [](Project& p) { p.BlkDat[0].KsnHaunch = -0.15; },
       "  ブロックA   ﾊﾝﾁ 幅 = -0.150",
       "(VNQBLK.CAL) の 18 行目 1 番目のブロックAのﾊﾝﾁ 幅 -0.15 が 0 未満です。"},
      // The chambers along (line 20) still add up to 13.6; the sand between the vertical
      // haunches of 0.2 of the last one is 0 - 2 × 0.2 long.
      {"caisson chambers 3.4, 3.4, 6.8 and 0 along", "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnCellY = {3.4, 3.4, 6.8, 0.0};
       },
       "  ブロックA   縦断室4 − 2 × ﾊﾝﾁ 幅 = -0.400",
       "(VNQBLK.CAL) の 20 行目 4 番目のブロックAの縦断室4 − 2 × ﾊﾝﾁ 幅 -0.4 が 0 未満です。"},
      {"caisson chamber 0.39 along between haunches of 0.2", "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnCellY = {3.4, 3.4, 6.41, 0.39};
       },
       "  ブロックA   縦断室4 − 2 × ﾊﾝﾁ 幅 = -0.010",
       "4 番目のブロックAの縦断室4 − 2 × ﾊﾝﾁ 幅 -0.01 が 0 未満です。"},
      {"cellular chamber 0.29 along beside haunches of 0.15", "coverage",
       [](Project& p) {
         p.BlkDat[0].KsnCellY = {3.61, 0.29};
       },
       "  ブロックA   縦断室2 − 2 × ﾊﾝﾁ 幅 = -0.010",
       "(VNQBLK.CAL) の 20 行目 2 番目のブロックAの縦断室2 − 2 × ﾊﾝﾁ 幅 -0.01 が 0 未満です。"}}},
    {"block_length_overlap",
     {{"caisson 15 long converted per 1.5", "caisson",
       [](Project& p) { p.BlkDat[0].KsnMLen = 1.5; },
       "   ブロックA   重量計算用延長 = 15.000 ,   m換算用延長 = 1.500", ""},
      {"polygon C weighed over 2 and converted per 0.2", "block_wall",
       [](Project& p) { PolygonCLengths(p, 2.0, 0.2); },
       "   ブロックC   重量計算用延長 = 2.000 ,   m換算用延長 = 0.200", ""},
      {"rectangle A 1.2 long converted per 1.1", "block_wall",
       [](Project& p) {
         p.BlkDat[0].NinWLen = 1.2;
         p.BlkDat[0].NinMLen = 1.1;
       },
       "   ブロックA   重量計算用延長 = 1.200 ,   m換算用延長 = 1.100", ""},
      // The coverage sample's layered block B, pieces of its shape's 2.0 set every 0.2 m: ten
      // times the weight its 2.5 x 2.0 section holds.
      {"layered block B of a 2.0 shape along 0.2", "coverage",
       [](Project& p) { p.BlkDat[1].ShbL = 0.2; },
       "   ブロックB   重量計算用延長 = 2.000 ,   m換算用延長 = 0.200", ""}}},
    // The coverage sample computes the anchor, the passive resistance at Sec.2 and the fill's
    // pull-out, each dividing by the overturning factor.
    {"safety_factor_side",
     {{"road standard, overturning 0.12 / 0.11 typed for 1.2 / 1.1", "coverage",
       [](Project& p) { RoadStandardTurn(p, 0.12, 0.11); }, "  安全率 転倒（常時） = 0.120", ""},
      {"road standard, overturning 0.11 in the seismic state, anchor alone", "coverage",
       [](Project& p) {
         RoadStandardTurn(p, 1.2, 0.11);
         p.PpMode = 0;
         p.SnakaSw = 0;
       },
       "  安全率 転倒（地震時） = 0.110", ""}}},
};

namespace {

// Values beside the broken ones that describe a wall: no box of the row, nothing found of it in
// the engine.
TEST(BlockDialogRules, SoundNeighboursPass) {
  struct Case {
    const char* what;
    const eng::Relation& row;
    const char* sample;
    void (*change)(Project&);
  } cases[] = {
      {"caisson chambers 3.3, 3.5, 3.4, 3.4 along 13.6", eng::rel::ksn_chamber_length, "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnCellY = {3.3, 3.5, 3.4, 3.4};
       }},
      // The caisson dialog's 0.0001 (0.00011 is a breach).
      {"caisson chambers 0.0001 off the length", eng::rel::ksn_chamber_length, "caisson",
       [](Project& p) { p.BlkDat[0].KsnCellY[3] += 0.0001; }},
      {"caisson B 12.0001 over chambers of 10.8", eng::rel::ksn_chamber_width, "caisson",
       [](Project& p) { p.BlkDat[0].KsnB = 12.0001; }},
      {"caisson lid 1.0 over sand 10.7, to the slab", eng::rel::ksn_fill_depth, "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnLyrT[0][0] = p.BlkDat[0].KsnLyrT[0][1] = 1.0;
         CaissonSand(p, 10.7);
       }},
      // A cell left open at its top is entered as the stop says: a void layer over the fill.
      {"cellular cell open for 1 m over fill 5", eng::rel::ksn_fill_depth, "coverage",
       [](Project& p) {
         qlv::BlkRec& b = p.BlkDat[0];
         b.KsnLyrCnt = 2;
         b.KsnLyrName[1] = b.KsnLyrName[0], b.KsnLyrPsf[1] = b.KsnLyrPsf[0];
         b.KsnLyrGammaSat[1] = b.KsnLyrGammaSat[0], b.KsnLyrGammaWet[1] = b.KsnLyrGammaWet[0];
         b.KsnLyrGammaSub[1] = b.KsnLyrGammaSub[0], b.KsnLyrOut[1] = b.KsnLyrOut[0];
         b.KsnLyrName[0] = "空", b.KsnLyrPsf[0] = 3, b.KsnLyrOut[0] = 0;
         b.KsnLyrGammaSat[0] = b.KsnLyrGammaWet[0] = b.KsnLyrGammaSub[0] = 0.0;
         b.KsnLyrT[0][0] = b.KsnLyrT[0][1] = 1.0;
         b.KsnLyrT[1][0] = b.KsnLyrT[1][1] = 5.0;
       }},
      {"cellular fill 6.0009 in a cell 6 high", eng::rel::ksn_fill_depth, "coverage",
       [](Project& p) { CellularFill(p, 6.0009); }},
      // 7.12 rounds to 7.1: one decimal holds anything from 7.05 to 7.15.
      {"block B's shape V 7.1, one decimal", eng::rel::shb_layer_table, "coverage",
       [](Project& p) { ShapeOfB(p).V = p.BlkDat[1].ShbV = 7.1; }},
      {"block B's table ΔV moved between two layers", eng::rel::shb_layer_table, "coverage",
       [](Project& p) {
         qlv::ShbRec& s = ShapeOfB(p);
         s.PtB[1] = 1.44, s.PtC[1] = 3.94;
         s.PtB[2] = 1.64;
       }},
      // The calculation reads V: a ΔV within its rounding, and each V the rise of the one
      // below, ask nothing.
      {"block B's second ΔV 1.545, within its rounding", eng::rel::shb_layer_dv, "coverage",
       [](Project& p) { ShapeOfB(p).PtB[1] = 1.545; }},
      {"block B's table ΔV moved between two layers", eng::rel::shb_layer_dv, "coverage",
       [](Project& p) {
         qlv::ShbRec& s = ShapeOfB(p);
         s.PtB[1] = 1.44, s.PtC[1] = 3.94;
         s.PtB[2] = 1.64;
       }},
      {"block B's second ΔV alone off, the V standing", eng::rel::shb_layer_table, "coverage",
       [](Project& p) { ShapeOfB(p).PtB[1] = 1.232; }},
      {"caisson sample's classes as stored", eng::rel::block_weight_class, "caisson",
       [](Project&) {}},
      {"superstructure B of the class Ｗ", eng::rel::block_weight_class, "caisson",
       [](Project& p) { p.BlkDat[1].NinPsf = 3; }},
      // The safety-factor method takes no class.
      {"block C with no class under safety factors", eng::rel::block_weight_class, "block_wall",
       [](Project& p) { p.BlkDat[2].NinPsf = -1; }},
      // A footing the block does not have, a partition between no two chambers: no member.
      {"cellular block without footing, its footing height -1", eng::rel::ksn_member_size,
       "coverage", [](Project& p) { p.BlkDat[0].KsnFootH = -1.0; }},
      {"cellular block of one chamber across, its partition -0.3", eng::rel::ksn_member_size,
       "coverage",
       [](Project& p) {
         qlv::BlkRec& b = p.BlkDat[0];
         b.KsnCellCntX = 1;
         b.KsnCellX[0] = 5.2;
         b.KsnPartX = -0.3;
       }},
      {"caisson slab 0", eng::rel::ksn_member_size, "caisson",
       [](Project& p) { p.BlkDat[0].KsnBottom = 0.0; }},
      // Walls 0.0001 above the slab's haunch of 0.2, the least the weight forms its slab under.
      {"caisson slab 12.2999, its walls 0.0001 above its haunch", eng::rel::ksn_member_size,
       "caisson", [](Project& p) { p.BlkDat[0].KsnBottom = 12.2999; }},
      {"caisson chamber 0.4 along between haunches of 0.2", eng::rel::ksn_member_size, "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnCellY = {3.4, 3.4, 6.4, 0.4};
       }},
      // A cellular block's fill deducts the haunches' wedges from its chambers as a caisson's.
      {"cellular chamber 0.3 along between haunches of 0.15", eng::rel::ksn_member_size, "coverage",
       [](Project& p) {
         p.BlkDat[0].KsnCellY = {3.6, 0.3};
         p.BlkDat[0].KsnSlit[0].Width[1] = 0.0; // no wall left between the haunches
       }},
      {"caisson converted per its length 15", eng::rel::block_length_overlap, "caisson",
       [](Project&) {}},
      {"caisson with 0 typed: per its length", eng::rel::block_length_overlap, "caisson",
       [](Project& p) { p.BlkDat[0].KsnMLen = 0.0; }},
      {"polygon C weighed and converted over 2", eng::rel::block_length_overlap, "block_wall",
       [](Project& p) { PolygonCLengths(p, 2.0, 2.0); }},
      // Blocks 2 long set every 5 m along the wall.
      {"polygon C weighed over 2, converted per 5", eng::rel::block_length_overlap, "block_wall",
       [](Project& p) { PolygonCLengths(p, 2.0, 5.0); }},
      // Pieces of 2.0 set every 2.0 and every 5.0 m.
      {"layered block B along its shape's 2.0", eng::rel::block_length_overlap, "coverage",
       [](Project&) {}},
      {"layered block B spaced along 5.0", eng::rel::block_length_overlap, "coverage",
       [](Project& p) { p.BlkDat[1].ShbL = 5.0; }},
      {"road standard, overturning 1.2 / 1.1", eng::rel::safety_factor_side, "coverage",
       [](Project& p) { RoadStandardTurn(p, 1.2, 1.1); }},
      // The wall's own overturning is judged by the resultant: no check divides by the factor.
      {"road standard, overturning 0.12 with no anchor, passive or pull-out check",
       eng::rel::safety_factor_side, "coverage",
       [](Project& p) {
         RoadStandardTurn(p, 0.12, 0.11);
         p.AnkaOn = 0;
         p.PpMode = 0;
         p.SnakaSw = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::expect_row_quiet(c.row, c.sample, c.change);
  }
}

// QLVCAL itself on the calculation-input files of each new stop, written without the check
// before a run as a hand-edited set would be: it ends naming the file, the line and the values,
// and writes no results.
TEST(BlockDialogRules, QlvcalStopsOnEachHandEditedFile) {
  for (const char* key : {"ksn_chamber_length", "ksn_fill_depth", "shb_layer_table",
                          "block_weight_class", "ksn_member_size"}) {
    const auto& breaches = kBlockDialogRuleBreaches.at(key);
    for (const Breach& b : breaches) {
      SCOPED_TRACE(b.what);
      qlv_test::expect_qlvcal_ends(b.sample, b.change, b.engine);
    }
  }
}

// QLVCAL on the sound side of the new stops: a class read nowhere or chosen, a slab of height 0
// and a partition between no two chambers compute to the end.
TEST(BlockDialogRules, QlvcalComputesTheNeighboursOfTheNewStops) {
  struct Case {
    const char* what;
    const char* sample;
    void (*change)(Project&);
  } cases[] = {
      {"superstructure B of the class Ｗ", "caisson", [](Project& p) { p.BlkDat[1].NinPsf = 3; }},
      {"block C with no class under safety factors", "block_wall",
       [](Project& p) { p.BlkDat[2].NinPsf = -1; }},
      // The sand down to the base: 0.5 of lid and 12.0 of sand fill the 12.5.
      {"caisson slab 0", "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnBottom = 0.0;
         CaissonSand(p, 12.0);
       }},
      {"cellular block without footing, its footing height -1", "coverage",
       [](Project& p) { p.BlkDat[0].KsnFootH = -1.0; }},
      {"caisson chamber 0.4 along between haunches of 0.2", "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnCellY = {3.4, 3.4, 6.4, 0.4};
       }},
      {"cellular chamber 0.3 along between haunches of 0.15", "coverage",
       [](Project& p) {
         p.BlkDat[0].KsnCellY = {3.6, 0.3};
         p.BlkDat[0].KsnSlit[0].Width[1] = 0.0; // no wall left between the haunches
       }},
      {"block B's second ΔV alone off, the V standing", "coverage",
       [](Project& p) { ShapeOfB(p).PtB[1] = 1.232; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::expect_qlvcal_ends(c.sample, c.change, "");
  }
}

// A catalogue figure is held to its own decimals: V 0.8 against a table ending at 0.796, which
// rounds to it, while the finest decimals of the table (three) would hold V to 0.001.
TEST(ShbLayerFault, EachFigureIsHeldToItsOwnDecimals) {
  const double h[] = {0.5, 1.0}, dv[] = {0.4, 0.396}, v[] = {0.4, 0.796};
  EXPECT_FALSE(eng::shb_layer_fault(h, dv, v, 2, 0.8));
  EXPECT_FALSE(eng::shb_layer_fault(h, dv, v, 2, 0.796));
  // Two decimals hold 0.81 to 0.805 at least: 0.009 beyond 0.796.
  const auto total = eng::shb_layer_fault(h, dv, v, 2, 0.81);
  ASSERT_TRUE(total);
  EXPECT_EQ(total->what, eng::ShbLayerFault::total);
  EXPECT_EQ(total->row, 1);
  // A V of one decimal against ΔV of three: 0.8 holds 0.75 to 0.85, the ΔV 0.7955 to 0.7965.
  const double v1[] = {0.4, 0.8}, v2[] = {0.4, 0.9};
  EXPECT_FALSE(eng::shb_layer_fault(h, dv, v1, 2, 0.8));
  // V 0.9 over the ΔV's 0.796, the last V the shape's: the second ΔV alone is off.
  const auto sum = eng::shb_layer_fault(h, dv, v2, 2, 0.9);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->what, eng::ShbLayerFault::layer_volume);
  EXPECT_EQ(sum->row, 1);
  EXPECT_NEAR(sum->sum, 0.796, 1e-12);
  // The same V against a shape of 0.75: the last V is off.
  const auto last = eng::shb_layer_fault(h, dv, v2, 2, 0.75);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->what, eng::ShbLayerFault::running_sum);
  EXPECT_EQ(last->row, 1);
}

// Which figure is off: a V alone misses the ΔV added up at its row only, a ΔV alone every V from
// its row up (the last V the shape's). Figures of two decimals, each held to 0.005: ΔV 1.21,
// 1.32, 1.43 and V 1.21, 2.53, 3.96.
TEST(ShbLayerFault, AVAloneStopsAndAΔVAloneIsAsked) {
  const double h[] = {1.0, 2.0, 3.0}, dv[] = {1.21, 1.32, 1.43}, v[] = {1.21, 2.53, 3.96};
  EXPECT_FALSE(eng::shb_layer_fault(h, dv, v, 3, 3.96));
  const double v_off[] = {1.21, 2.73, 3.96};
  const auto a = eng::shb_layer_fault(h, dv, v_off, 3, 3.96);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->what, eng::ShbLayerFault::running_sum);
  EXPECT_EQ(a->row, 1);
  EXPECT_NEAR(a->sum, 2.53, 1e-12);
  const double dv_off[] = {1.21, 1.52, 1.43};
  const auto b = eng::shb_layer_fault(h, dv_off, v, 3, 3.96);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->what, eng::ShbLayerFault::layer_volume);
  EXPECT_EQ(b->row, 1);
  EXPECT_NEAR(b->sum, 2.73, 1e-12);
  // ΔV 1.325 (held to 0.0005) misses V by 0.005 at both rows, within 0.0105; 1.35 by 0.03.
  const double dv_near[] = {1.21, 1.325, 1.43}, dv_beyond[] = {1.21, 1.35, 1.43};
  EXPECT_FALSE(eng::shb_layer_fault(h, dv_near, v, 3, 3.96));
  const auto c = eng::shb_layer_fault(h, dv_beyond, v, 3, 3.96);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->what, eng::ShbLayerFault::layer_volume);
}

} // namespace

} // namespace relation_test
