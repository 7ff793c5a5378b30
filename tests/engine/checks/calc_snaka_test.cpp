// Fill pull-out of cellular blocks: load on the fill, pressure profile, wall friction, the
// safety factor, and the stacks the check refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/checks/snaka_fixture.h"

namespace {

using eng::g;
using eng::snaka_tbl;
using qlv_test::Layer;

class CalcSnaka : public qlv_test::SnakaTest {};

TEST_F(CalcSnaka, HandWorkedSingleBlock) {
  hand_worked();
  eng::calc_snaka();

  ASSERT_EQ(snaka_tbl[0].done, 1);
  const eng::snaka_pt_rec& p = pt(0, 0);
  ASSERT_EQ(p.done, 1);
  // Row split at R.W.L.: 1.400 x 24.000 + 0.600 x 13.900 = 33.600 + 8.340.
  ASSERT_EQ(p.q_cnt, 2);
  EXPECT_DOUBLE_EQ(p.q_h[0], 1.4);
  EXPECT_DOUBLE_EQ(p.q_gamma[1], 13.9);
  EXPECT_NEAR(p.q, 10.0 + 33.6 + 8.34, 1e-9);
  // Fill top below R.W.L.: submerged throughout. p0 = 51.94 x 0.6 = 31.164; one chamber width
  // down 31.164 + 2.45 x 10 x 0.6 = 45.864, constant below.
  ASSERT_EQ(p.p_cnt, 3);
  EXPECT_DOUBLE_EQ(p.p_lv[1], -2.45);
  EXPECT_DOUBLE_EQ(p.p_val[0], 31.164);
  EXPECT_DOUBLE_EQ(p.p_val[1], 45.864);
  EXPECT_DOUBLE_EQ(p.p_val[2], 45.864);
  // P = (31.164 + 45.864) / 2 x 2.45 + 45.864 x 3.55 = 94.3593 + 162.8172 = 257.1765 -> 257.177.
  EXPECT_NEAR(p.p_res_sum, 257.1765, 1e-9);
  EXPECT_DOUBLE_EQ(p.wall[0].p_sum, 257.177);
  EXPECT_DOUBLE_EQ(p.wall[0].f_force, 180.024); // 257.177 x 0.7 = 180.0239
  ASSERT_EQ(p.wall[0].wall_cnt, 4);
  const double arms[] = {0.4, 2.85, 3.15, 5.6};
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(p.wall[0].arm[k], arms[k], 1e-12);
  EXPECT_DOUBLE_EQ(p.mf_total, 2160.288); // 180.024 x 12.000
  EXPECT_DOUBLE_EQ(p.mf_d, 2160.288);
  // Wt = 5000 - (1000 - 300) = 4300; F = (4300 + 2160.288) / 2000 = 3.230144 -> 3.230.
  EXPECT_DOUBLE_EQ(p.wt_k[0], 4300.0);
  EXPECT_DOUBLE_EQ(p.fs[0], 3.230);
  EXPECT_DOUBLE_EQ(p.fs_req[0], 1.2);
  EXPECT_DOUBLE_EQ(p.s_d[0], 2000.0);
  EXPECT_DOUBLE_EQ(p.ratio[0], 3.230);
  EXPECT_TRUE(eng::snaka_fs_ok(p, 0));
}

TEST_F(CalcSnaka, PartialFactorsScaleResistanceAndAction) {
  // The hand-worked block in the partial-factor method: fill sand for overturning 0.9, structural
  // analysis factor 1.2 (normal state, overturning column).
  hand_worked();
  g.psf_method = 1;
  g.psf_tbl[9][2] = 0.9;
  g.psf_tbl[11][2] = 1.2;
  eng::calc_snaka();

  const eng::snaka_pt_rec& p = pt(0, 0);
  ASSERT_EQ(p.done, 1);
  EXPECT_DOUBLE_EQ(p.mf_total, 2160.288);
  EXPECT_DOUBLE_EQ(p.mf_d, 1944.259); // 0.9 x 2160.288 = 1944.2592
  EXPECT_DOUBLE_EQ(p.gamma_a[0], 1.2);
  EXPECT_DOUBLE_EQ(p.s_d[0], 2400.0); // 1.2 x 2000
  // (4300 + 1944.259) / 2400 = 2.60177 -> 2.601; the safety factor keeps its characteristic
  // values: (4300 + 2160.288) / 2000 -> 3.230.
  EXPECT_DOUBLE_EQ(p.ratio[0], 2.601);
  EXPECT_DOUBLE_EQ(p.fs[0], 3.230);
}

TEST_F(CalcSnaka, PressureProfileAgainstWater) {
  // One block, fill 0.000 to -6.000 (or -1.000), chambers 2.450, K 0.6, no load, 18.0 / 10.0.
  struct Case {
    const char* name;
    double fill_t, rwl;
    std::vector<double> lv, val;
  };
  const Case cases[] = {
      // Shallower than a chamber: grows over the whole depth, 0.6 x 1.0 x 18 = 10.8.
      {"shallow", 1.0, -9.0, {0.0, -1.0}, {0.0, 10.8}},
      // R.W.L. inside: 0.6 x 1.0 x 18 = 10.8, then + 0.6 x 1.45 x 10 = 19.5, constant below.
      {"crossing", 6.0, -1.0, {0.0, -1.0, -2.45, -6.0}, {0.0, 10.8, 19.5, 19.5}},
      // R.W.L. on a level: that level is above water, 0.6 x 2.45 x 18 = 26.46.
      {"on a level", 6.0, -2.45, {0.0, -2.45, -2.45, -6.0}, {0.0, 26.46, 26.46, 26.46}},
      // Fill top within 0.0001 of R.W.L.: submerged, 0.6 x 2.45 x 10 = 14.7.
      {"top at water", 6.0, 0.00005, {0.0, -2.45, -6.0}, {0.0, 14.7, 14.7}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    SetUp(); // each case from the fixture's start
    point(0, 0.0, -tc.fill_t);
    activate(0, 0);
    g.snaka_k = 0.6;
    g.case_rwl[0] = tc.rwl;
    cell(0, 0, 0.0, -tc.fill_t, tc.fill_t, 2.45, {{tc.fill_t, 1, 18.0, 10.0}});
    eng::calc_snaka();
    const eng::snaka_pt_rec& p = pt(0, 0);
    ASSERT_EQ(p.p_cnt, static_cast<int>(tc.lv.size()));
    for (int i = 0; i < p.p_cnt; ++i) {
      EXPECT_DOUBLE_EQ(p.p_lv[i], tc.lv[i]) << i;
      EXPECT_NEAR(p.p_val[i], tc.val[i], 1e-9) << i;
    }
  }
}

TEST_F(CalcSnaka, StackWithWiderLowerChambers) {
  // Upper block (slot C) base -3.000 with 2.000 chambers, fill 3.000 at 20.0; lower block
  // (slot A) on the point at -6.000 with 3.000 chambers, a 1.000 base layer under 2.000 fill at
  // 16.0. K 0.5, f 0.5, dry, no load.
  point(0, 1.0, -6.0);
  activate(0, 1);
  g.snaka_k = 0.5;
  g.snaka_f = 0.5;
  g.case_rwl[0] = -20.0;
  cell(2, 0, 1.0, -3.0, 3.0, 2.0, {{3.0, 1, 20.0, 10.0}});
  cell(0, 0, 1.0, -6.0, 3.0, 3.0, {{2.0, 1, 16.0, 9.0}, {1.0, 3, 23.0, 13.0}});
  eng::calc_snaka();

  const eng::snaka_pt_rec& p = pt(1, 0);
  ASSERT_EQ(p.done, 1);
  ASSERT_EQ(p.blk_cnt, 2);
  EXPECT_EQ(p.blk_idx[0], 2);
  EXPECT_EQ(p.blk_idx[1], 0);
  // Column 0.000 / -3.000 / -5.000: the base layer lifts the fill bottom of the lower block.
  ASSERT_EQ(p.lv_cnt, 3);
  EXPECT_DOUBLE_EQ(p.lv[2], -5.0);
  // Levels: 0 | -2 grows 0.5 x 2 x 20 = 20 | -3, -5 constant (one upper chamber below the joint)
  // | -6 would grow in the wider chambers but lies below the fill bottom -5: cut there.
  const double lv[] = {0.0, -2.0, -3.0, -5.0};
  const double val[] = {0.0, 20.0, 20.0, 20.0};
  ASSERT_EQ(p.p_cnt, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(p.p_lv[i], lv[i]) << i;
    EXPECT_DOUBLE_EQ(p.p_val[i], val[i]) << i;
  }
  // Owners: -2 and -3 the upper block (P = 20 + 20 = 40), -5 the lower one (P = 20 x 2 = 40).
  EXPECT_EQ(p.p_owner[2], 0);
  EXPECT_EQ(p.p_owner[3], 1);
  EXPECT_DOUBLE_EQ(p.wall[0].p_sum, 40.0);
  EXPECT_DOUBLE_EQ(p.wall[1].p_sum, 40.0);
  // Arms from the point x 1.0 = block x: 0.4, 2.4, 2.7, 4.7 (upper); 0.4, 3.4, 3.7, 6.7 (lower).
  // Mf = 20 x 10.2 + 20 x 14.2 = 204 + 284 = 488.
  EXPECT_DOUBLE_EQ(p.wall[0].mf_sum, 204.0);
  EXPECT_DOUBLE_EQ(p.wall[1].mf_sum, 284.0);
  EXPECT_DOUBLE_EQ(p.mf_total, 488.0);
  // Seismic case: the seismic column of the required factor.
  EXPECT_DOUBLE_EQ(p.fs_req[0], 1.1);
}

TEST_F(CalcSnaka, WiderLowerChambersGrowAgainBelowTheJoint) {
  // Upper 2.000 chambers over 3.000 fill; lower 4.000 chambers over 6.000 fill, dry, K 0.5, 20.0.
  // -2 grows to 20; -3 and -5 (one upper chamber) constant; -7 (one lower chamber) grows
  // 20 + 0.5 x 2 x 20 = 40; -9 constant.
  point(0, 0.0, -9.0);
  activate(0, 0);
  g.snaka_k = 0.5;
  g.case_rwl[0] = -20.0;
  cell(1, 0, 0.0, -3.0, 3.0, 2.0, {{3.0, 1, 20.0, 10.0}});
  cell(0, 0, 0.0, -9.0, 6.0, 4.0, {{6.0, 1, 20.0, 10.0}});
  eng::calc_snaka();
  const eng::snaka_pt_rec& p = pt(0, 0);
  const double lv[] = {0.0, -2.0, -3.0, -5.0, -7.0, -9.0};
  const double val[] = {0.0, 20.0, 20.0, 20.0, 40.0, 40.0};
  ASSERT_EQ(p.p_cnt, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(p.p_lv[i], lv[i]) << i;
    EXPECT_DOUBLE_EQ(p.p_val[i], val[i]) << i;
  }
}

TEST_F(CalcSnaka, PointsThatAreNotVerified) {
  // Point 0 has no cellular base at its level; point 1 stands on a block without fill layer.
  point(0, 0.0, 0.0);
  point(1, 0.0, -6.0);
  activate(0, 0);
  cell(0, 1, 0.0, -6.0, 6.0, 2.45, {{6.0, 3, 20.0, 10.0}});
  eng::calc_snaka();
  EXPECT_EQ(snaka_tbl[0].done, 0);
  EXPECT_EQ(pt(0, 0).done, 0);
  EXPECT_EQ(pt(0, 1).done, 0);
  EXPECT_DOUBLE_EQ(pt(0, 1).k, 0.6);
  EXPECT_EQ(pt(0, 1).p_owner[5], -1);
  ASSERT_EQ(seams_.ui.messages.size(), 1u);
  EXPECT_EQ(seams_.ui.messages[0].text,
            "中詰め抜け出しの検討：ブロックAに中詰め層がないため照査できません。");
  EXPECT_EQ(seams_.ui.messages[0].caption, "Warning");
}

TEST_F(CalcSnaka, BlockBesideTheStackStopsTheRun) {
  point(0, 0.0, -6.0);
  activate(0, 0);
  cell(0, 0, 0.0, -6.0, 6.0, 2.45, {{6.0, 1, 18.0, 10.0}});
  cell(1, 0, 0.5, 0.0, 3.0, 2.45, {{3.0, 1, 18.0, 10.0}}); // not on the block's top corner
  EXPECT_EQ(fatal_text([] { eng::calc_snaka(); }), "中詰め土圧計算不可能");
  EXPECT_EQ(seams_.ui.messages.back().caption, "Warning");
  std::ifstream flg("mode.flg");
  std::string code;
  flg >> code;
  EXPECT_EQ(code, "-1");
}

} // namespace
