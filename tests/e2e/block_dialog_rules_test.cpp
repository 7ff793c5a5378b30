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

#include "engine/core/input_relations.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "main/shell/input_check.h"
#include "platform/messages.h"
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
       "1 番目のブロックBの形状の第3層の高さ 0.8 が第2層の高さ 1 以下です。"}}},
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
       "   ブロックA   重量計算用延長 = 1.200 ,   m換算用延長 = 1.100", ""}}},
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
      {"caisson chambers 0.0009 off the length", eng::rel::ksn_chamber_length, "caisson",
       [](Project& p) { p.BlkDat[0].KsnCellY[3] += 0.0009; }},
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
      {"caisson converted per its length 15", eng::rel::block_length_overlap, "caisson",
       [](Project&) {}},
      {"caisson with 0 typed: per its length", eng::rel::block_length_overlap, "caisson",
       [](Project& p) { p.BlkDat[0].KsnMLen = 0.0; }},
      {"polygon C weighed and converted over 2", eng::rel::block_length_overlap, "block_wall",
       [](Project& p) { PolygonCLengths(p, 2.0, 2.0); }},
      // Blocks 2 long set every 5 m along the wall.
      {"polygon C weighed over 2, converted per 5", eng::rel::block_length_overlap, "block_wall",
       [](Project& p) { PolygonCLengths(p, 2.0, 5.0); }},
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
    qlv_test::ChangedSample s = qlv_test::build_walked(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    qlv::CheckInputData(*s.project, msg);
    const auto* box = qlv_test::box_of(msg, c.row);
    EXPECT_EQ(box, nullptr) << box->text;
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
    ASSERT_EQ(e.stopped, "");
    if (e.finding) {
      EXPECT_NE(e.finding->key, c.row.key) << e.finding->message;
    }
  }
}

// QLVCAL itself on the calculation-input files of each new stop, written without the check
// before a run as a hand-edited set would be: it ends naming the file, the line and the values,
// and writes no results.
TEST(BlockDialogRules, QlvcalStopsOnEachHandEditedFile) {
  for (const char* key : {"ksn_chamber_length", "ksn_fill_depth", "shb_layer_table"}) {
    const auto& breaches = kBlockDialogRuleBreaches.at(key);
    for (const Breach& b : breaches) {
      SCOPED_TRACE(b.what);
      qlv_test::ChangedSample s = qlv_test::build_walked(b.sample, b.change);
      ASSERT_NE(s.project, nullptr);
      const qlv_test::EngineEnd run = qlv_test::RunEngineOn(s);
      EXPECT_EQ(run.exit_code, 1) << run.err;
      EXPECT_NE(run.err.find(b.engine), std::string::npos) << b.engine << "\n" << run.err;
      EXPECT_FALSE(run.results);
    }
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
  const auto sum = eng::shb_layer_fault(h, dv, v2, 2, 0.9);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->what, eng::ShbLayerFault::running_sum);
  EXPECT_EQ(sum->row, 1);
  EXPECT_NEAR(sum->sum, 0.796, 1e-12);
}

} // namespace

} // namespace relation_test
