// The buoyancy stage: the cut at the design R.W.L., the caisson's footing piece, the study-point
// sums without class factors and the design-level flags, each against a hand calculation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/tables.h"
#include "engine/weight/calc_furyoku.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/jijyu_tables.h"
#include "tests/engine/weight/ksn_fixture.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using eng::furyoku_pc;
using eng::g;
using eng::knt_jf_tbl;

class CalcFuryoku : public qlv_test::WeightTest {
protected:
  void run() {
    eng::calc_jijyu();
    eng::calc_furyoku();
  }
};

// A 2.0 wide block from -4.0 to +1.0, saturated 20.0, submerged 9.9: buoyancy unit weight 10.1.
TEST_F(CalcFuryoku, RectanglePartlyUnderWater) {
  rectangle(0, 0.0, -4.0, 2.0, 5.0, 18.0, 20.0);
  point(0, 0.0, -4.0, {0});
  g.wall_base_lv = -4.0;
  g.case_rwl[0] = 0.5;
  g.zansui_rwl_method = 0;
  g.psf_tbl[3][2] = 1.1; // design level 0.5 x 1.1 = 0.55
  g.psf_tbl[3][1] = 1.2;
  g.psf_tbl[3][9] = 1.2; // receding wave with the normal case's factor
  g.psf_tbl[3][10] = 1.3;

  run();

  ASSERT_EQ(knt_jf_tbl[0].furyoku_on, 1);
  struct Row {
    int c;
    double level, w, yg;
    int diff;
    int source; // the case whose pieces the set holds, -1 when cut for it
  } rows[] = {
      // W = 2.0 x (level + 4.0) x 10.1; yg = -4.0 + (level + 4.0) / 2
      {0, 0.50, 2.0 * 4.50 * 10.1, -1.750, 0, -1},
      {2, 0.55, 2.0 * 4.55 * 10.1, -1.725, 1, -1},
      {3, 0.50, 2.0 * 4.50 * 10.1, -1.750, 0, -1},
      {9, 0.60, 2.0 * 4.60 * 10.1, -1.700, 2, -1},
      {10, 0.65, 2.0 * 4.65 * 10.1, -1.675, 1, -1},
      // cases 4 to 8 and 12 share the level of the case before them, and its pieces
      {5, 0.50, 2.0 * 4.50 * 10.1, -1.750, 0, 4},
      {12, 0.50, 2.0 * 4.50 * 10.1, -1.750, 0, 11},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.c);
    const eng::blk_pc_set& set = furyoku_pc[r.c][0];
    EXPECT_NEAR(set.fur_rwl, 0.5, 1e-12);
    EXPECT_NEAR(set.fur_rwl_d, r.level, 1e-12);
    ASSERT_EQ(set.pc_cnt, 1);
    EXPECT_NEAR(set.pc[0].w, r.w, 1e-9);
    EXPECT_NEAR(set.pc[0].xg, 1.0, 1e-12);
    EXPECT_NEAR(set.pc[0].yg, r.yg, 1e-12);
    // Sums take no class factor: the design value is the characteristic one.
    EXPECT_NEAR(knt_jf_tbl[0].furyoku[r.c][0].sum_wd, r.w, 1e-9);
    EXPECT_NEAR(knt_jf_tbl[0].furyoku_fill[r.c][0].sum_wd, r.w, 1e-9);
    EXPECT_EQ(knt_jf_tbl[0].furyoku_diff[r.c], r.diff);
    EXPECT_EQ(set.source_case, r.source);
  }

  // A source case cut at another level than the set's shares nothing: case 3 (0.50) named as
  // holding the pieces of case 2 (0.55) still sums its own pieces.
  furyoku_pc[3][0].source_case = 2;
  eng::sum_knt_furyoku();
  EXPECT_NEAR(knt_jf_tbl[0].furyoku[3][0].sum_wd, 2.0 * 4.50 * 10.1, 1e-9);
  EXPECT_NEAR(knt_jf_tbl[0].furyoku_fill[3][0].sum_wd, 2.0 * 4.50 * 10.1, 1e-9);
}

TEST_F(CalcFuryoku, LevelAtOrJustAboveTheWallBaseGivesNoBuoyancy) {
  for (double rwl : {-4.0, -3.99995, -5.0}) {
    SCOPED_TRACE(rwl);
    eng::reset_jijyu_tables();
    rectangle(0, 0.0, -4.0, 2.0, 5.0, 18.0, 20.0);
    point(0, 0.0, -4.0, {0});
    g.wall_base_lv = -4.0;
    g.case_rwl[0] = rwl;
    g.psf_tbl[3][0] = 2.0; // a design level above the base does not count
    run();
    EXPECT_EQ(knt_jf_tbl[0].furyoku_on, 0);
    EXPECT_EQ(furyoku_pc[0][0].pc_cnt, 0);
    EXPECT_EQ(knt_jf_tbl[0].furyoku[0][0].sum_wd, 0.0);
    EXPECT_EQ(knt_jf_tbl[0].furyoku_diff[0], 0);
  }
}

// The caisson sample at L.W.L.: base -11.5, top +1.0, B 12.0, footings 2 x 1.0 x 0.8 with
// haunches 0.2, length 15.0, gamma - gamma_w = 24.0 - 13.9 = 10.1. Cut at +0.670:
//   body 12.0 x 12.17 x 15.0 = 2190.6, footings 2 x 1.0 x 0.8 x 15.0 = 24.0,
//   haunches 2 x 0.2 x 0.2 / 2 x 15.0 = 0.6; 2215.2 x 10.1 = 22373.52 kN, / 15.0 = 1491.568.
// Case 2 (factor 1.05): 0.670 x 1.05 = 0.7035 -> 0.704, body 12.0 x 12.204 x 15.0 = 2196.72,
//   2221.32 x 10.1 = 22435.332 kN, / 15.0 = 1495.689.
TEST_F(CalcFuryoku, CaissonSampleReachingAboveTheLevel) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  r.ksn_vtx_cnt = 2;
  r.ksn_vtx_y[0] = -11.5f;
  r.ksn_vtx_y[1] = 1.0f;
  point(0, -1.0, -11.5, {0});
  g.wall_base_lv = -11.5;
  g.case_rwl[0] = 0.670;
  g.psf_tbl[3][2] = 1.05;

  run();

  const eng::blk_pc_rec& pc = furyoku_pc[0][0].pc[0];
  ASSERT_EQ(furyoku_pc[0][0].pc_cnt, 1);
  ASSERT_EQ(pc.mem_cnt, 3);
  EXPECT_EQ(qlv_test::utf8(pc.mem[0].name), "ケーソン  ");
  EXPECT_EQ(qlv_test::utf8(pc.mem[1].name), "フーチング");
  EXPECT_EQ(qlv_test::utf8(pc.mem[2].name), "フーチングハンチ");
  EXPECT_NEAR(pc.sum_w, 22373.52, 1e-6);
  EXPECT_NEAR(pc.w, 1491.568, 1e-9);
  EXPECT_NEAR(pc.xg, -1.0 + 1.0 + 6.0, 1e-12);  // symmetric footings: the body's centre
  EXPECT_NEAR(pc.mem[1].y, -11.5 + 0.4, 1e-12); // footing at half its height
  EXPECT_EQ(pc.len_sw, 1);
  EXPECT_EQ(pc.psf_cls, -1);
  EXPECT_NEAR(knt_jf_tbl[0].furyoku[0][0].sum_wd, 1491.568, 1e-9);
  EXPECT_NEAR(furyoku_pc[2][0].fur_rwl_d, 0.704, 1e-12);
  EXPECT_NEAR(furyoku_pc[2][0].pc[0].w, 1495.689, 1e-9);
  EXPECT_EQ(knt_jf_tbl[0].furyoku_diff[2], 1);
}

// The sample caisson with footings of the type (its code) cut at the level d into the stage's
// first set; the division's return.
int cut_sample_caisson(int type, double d) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  r.ksn_footing = eng::footing_of(type);
  eng::blk_pc_set& set = furyoku_pc[0][0];
  eng::clear_blk_pc_set(set);
  return eng::div_ksn_footing_furyoku(0, set, d);
}

TEST_F(CalcFuryoku, FootingPieceStates) {
  // Levels of the sample caisson: base -11.5, footing top -10.7, haunch top -10.5, top +1.0.
  struct Row {
    const char* name;
    int type;
    double d;
    int ret, members;
    double body_h;
  } rows[] = {
      {"above the top: state 0, whole body", 1, 2.0, 0, 3, 12.5},
      {"no footing lists the body alone", 5, 0.67, 0, 1, 12.17},
      {"in the haunch: triangle and remainder", 1, -10.6, 0, 4, 0.9},
      {"in the footing: body and footing", 1, -11.0, 0, 2, 0.5},
      {"at the base: no piece", 1, -11.5, -1, 0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(cut_sample_caisson(row.type, row.d), row.ret);
    const eng::blk_pc_set& set = furyoku_pc[0][0];
    if (row.ret < 0) {
      EXPECT_EQ(set.pc_cnt, 0);
      continue;
    }
    ASSERT_EQ(set.pc_cnt, 1);
    EXPECT_EQ(set.pc[0].mem_cnt, row.members);
    EXPECT_NEAR(set.pc[0].mem[0].h, row.body_h, 1e-9);
  }
  // In the haunch (d = -10.6, e = -10.5 - (-10.6) = 0.1): triangle 0.1 x 0.1 / 2 and remainder
  // 0.1 wide, 0.1 high, a pair of each.
  qlv_test::sample_caisson(0);
  eng::blk_pc_set& set = furyoku_pc[0][0];
  eng::clear_blk_pc_set(set);
  eng::div_ksn_footing_furyoku(0, set, -10.6);
  const eng::blk_pc_rec& pc = set.pc[0];
  EXPECT_EQ(qlv_test::utf8(pc.mem[2].name), "フーチングハンチA");
  EXPECT_EQ(qlv_test::utf8(pc.mem[3].name), "フーチングハンチB");
  EXPECT_NEAR(pc.mem[2].b, 0.1, 1e-12);
  EXPECT_NEAR(pc.mem[2].h, 0.1, 1e-12);
  EXPECT_EQ(pc.mem[2].div, 2);
  EXPECT_NEAR(pc.mem[3].b, 0.1, 1e-12);
  EXPECT_EQ(pc.mem[3].n, 2);
}

// A footing on one side only, cut inside its haunch (d -10.6: e = -10.5 - (-10.6) = 0.1 below the
// haunch top, K = 0.2). The haunch triangle below the cut has its right angle at the wall's side
// of the cut: legs K - e = 0.1 on the footing top and up the wall face, less the strip e = 0.1
// beside the wall. Its centroid lies a third of its leg from that corner.
//   sea side (footing 0..F = 1.0, wall face at F): corner at F - e = 0.9, centroid
//     0.9 - 0.1 / 3 = 0.86667, strip centre F - e / 2 = 0.95; from x0 = -1.0: -0.133, -0.050;
//   land side (body 0..B = 12.0, footing beyond): corner at B + e = 12.1, centroid
//     12.1 + 0.1 / 3 = 12.13333, strip 12.05; from x0: 11.133, 11.050.
// Both at the footing top + a third of the triangle's height: -10.7 + 0.1 / 3 = -10.667.
TEST_F(CalcFuryoku, OneSidedHorizontalFootingHaunchArms) {
  struct Row {
    const char* name;
    int type;
    double tri_x, strip_x;
  } rows[] = {
      {"sea side", 3, -0.133, -0.050},
      {"land side", 6, 11.133, 11.050},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(cut_sample_caisson(row.type, -10.6), 0);
    const eng::blk_pc_rec& pc = furyoku_pc[0][0].pc[0];
    ASSERT_EQ(pc.mem_cnt, 4);
    EXPECT_EQ(pc.mem[2].n, 1);
    EXPECT_NEAR(pc.mem[2].x, row.tri_x, 1e-9);
    EXPECT_NEAR(pc.mem[2].y, -10.667, 1e-9);
    EXPECT_NEAR(pc.mem[3].x, row.strip_x, 1e-9);
  }
}

} // namespace
