// The earth-pressure stage: case set-up, surcharge count, intensities, forces and moments of the
// normal state, given earth pressures, and what a case leaves in its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/calc_ka.h"
#include "tests/engine/actions/doatsu_fixture.h"

namespace {

using eng::g;

class CalcDoatsu : public qlv_test::DoatsuStageTest {};

// One dry layer of 4 m on a vertical face, φ 30°, δ 15°, γt 18, surcharge 10 to infinity.
// ka = 0.3014 (Coulomb). Intensities (Σγh + ω) ka: top 10 x 0.3014 = 3.014, bottom
// (72 + 10) x 0.3014 = 24.7148 -> 24.715. Triangles ½ pa x 4: 6.028 and 49.430.
// Along the wall friction (switch 0): cos 15° -> 0.966, sin 15° -> 0.259;
// ph 6.028 x 0.966 = 5.823, 49.430 x 0.966 = 47.749; arms 4 - 4/3 = 2.667, 4 - 8/3 = 1.333;
// moments 15.530 and 63.649; pv 1.561 and 12.802 at the arm 1.000.
TEST_F(CalcDoatsu, NormalStateByHand) {
  only_cases({0});
  g.doatsu_kei_sw = 0;
  set_point(0, 0, -4, {{1, 0}, {1, -4}});
  set_surcharge(0, 0.0, 999.0, 10.0);
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_pt_rec& p = pt(0, 0);
  EXPECT_EQ(p.sur_cnt, 0);
  for (int k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(p.ka[0][k], 0.3014) << k;
    EXPECT_DOUBLE_EQ(p.kac[0][k], 0.3014) << k;
    EXPECT_NEAR(p.zeta[0][k], 56.85982, 1e-5) << k;
    EXPECT_DOUBLE_EQ(p.w[0][k], 10.0) << k;
    EXPECT_DOUBLE_EQ(p.wc[0][k], 10.0) << k;
    EXPECT_DOUBLE_EQ(p.cosd[0][k], 0.966) << k;
    EXPECT_DOUBLE_EQ(p.sind[0][k], 0.259) << k;
    EXPECT_DOUBLE_EQ(p.arm_x[0][k], 1.0) << k;
    EXPECT_EQ(p.pa0[0][k], 0.0) << k;
  }
  EXPECT_EQ(p.h[0][0], 0.0);
  EXPECT_EQ(p.h[0][1], 4.0);
  EXPECT_EQ(p.gh[0][1], 72.0);
  EXPECT_EQ(p.sgh[0][0], 0.0);
  EXPECT_EQ(p.sgh[0][1], 72.0);
  EXPECT_DOUBLE_EQ(p.pa[0][0], 3.014);
  EXPECT_DOUBLE_EQ(p.pa[0][1], 24.715);
  EXPECT_DOUBLE_EQ(p.pg[0][0], 6.028);
  EXPECT_DOUBLE_EQ(p.pg[0][1], 49.43);
  EXPECT_DOUBLE_EQ(p.ph[0][0], 5.823);
  EXPECT_DOUBLE_EQ(p.ph[0][1], 47.749);
  EXPECT_DOUBLE_EQ(p.arm_y[0][0], 2.667);
  EXPECT_DOUBLE_EQ(p.arm_y[0][1], 1.333);
  EXPECT_DOUBLE_EQ(p.phy[0][0], 15.53);
  EXPECT_DOUBLE_EQ(p.phy[0][1], 63.649);
  EXPECT_NEAR(p.ph_sum, 53.572, 1e-9);
  EXPECT_NEAR(p.phy_sum, 79.179, 1e-9);
  EXPECT_DOUBLE_EQ(p.pv[0][0], 1.561);
  EXPECT_DOUBLE_EQ(p.pv[0][1], 12.802);
  EXPECT_NEAR(p.pv_sum, 14.363, 1e-9);
  EXPECT_NEAR(p.pvx_sum, 14.363, 1e-9);
  EXPECT_TRUE(eng::not_computed().empty());
}

TEST_F(CalcDoatsu, SurchargeCountAndSurchargeAtTheWall) {
  struct Range {
    double x1, x2, q;
  };
  struct Row {
    const char* name;
    std::vector<Range> ranges;
    int count;
    double w_top, w_bot;
  };
  // Top of the back face at x0 = 1, one layer of 4 m, ζ = 56.8598°: the wedge reaches
  // X = 1 + 4 / tan ζ = 3.6116. Behind the top: (10 x 2.6116 + 20 x 0.6116) / 2.6116 = 14.684;
  // a range to 5 covers the whole wedge: 10.
  const Row rows[] = {
      {"one range over the top to infinity", {{0, 999, 10}}, 0, 10, 10},
      {"a range ending at x0 does not count", {{-5, 1, 30}, {0, 999, 10}}, 0, 10, 10},
      {"a range starting behind the top", {{0, 999, 10}, {3, 999, 20}}, 1, 10, 14.684},
      {"a finite range over the top", {{0, 5, 10}}, 1, 10, 10},
      {"no surcharge", {}, 0, 0, 0},
  };
  g.sur_w_rule = 0; // each end of the layer its own surcharge
  for (const Row& r : rows) {
    clear_results();
    only_cases({0});
    for (int i = 0; i < eng::kSurRangeMax; ++i)
      set_surcharge(i, 0, 0, 0);
    int i = 0;
    for (const Range& rg : r.ranges)
      set_surcharge(i++, rg.x1, rg.x2, rg.q);
    set_point(0, 0, -4, {{1, 0}, {1, -4}});
    ASSERT_EQ(run_stage(), -1) << r.name;
    const eng::doatsu_pt_rec& p = pt(0, 0);
    EXPECT_EQ(p.sur_cnt, r.count) << r.name;
    EXPECT_NEAR(p.w[0][0], r.w_top, 0.0005) << r.name;
    EXPECT_NEAR(p.w[0][1], r.w_bot, 0.0005) << r.name;
  }
}

// A row with its intensity typed and its range left at x1 = x2 = 0 is in use: in front of a back
// face at x0 = -1 it starts behind the top and counts; with no intensity it is no row.
TEST_F(CalcDoatsu, ARowWithOnlyItsIntensityTypedCounts) {
  for (double q : {5.0, 0.0}) {
    SCOPED_TRACE(q);
    clear_results();
    only_cases({0});
    for (int i = 0; i < eng::kSurRangeMax; ++i)
      set_surcharge(i, 0, 0, 0);
    set_surcharge(0, -5, 999, 10);
    set_surcharge(1, 0, 0, q);
    set_point(0, 0, -4, {{-1, 0}, {-1, -4}});
    ASSERT_EQ(run_stage(), -1);
    EXPECT_EQ(pt(0, 0).sur_cnt, q > 0 ? 1 : 0);
    EXPECT_EQ(pt(0, 0).w[0][0], 10.0);
  }
}

// Two infinite ranges: the last point's top (x0 = 6) lies in both and takes the later one's 20,
// count 0; the first point's top (x0 = 2) lies before the second range, count 1.
TEST_F(CalcDoatsu, SurchargeOfTheLastPointForAllPoints) {
  only_cases({0});
  g.knt_cnt = 2;
  g.sur_w_rule = 2;
  set_surcharge(0, 0, 999, 10);
  set_surcharge(1, 5, 999, 20);
  set_point(0, 0, -2, {{2, 0}, {2, -2}});
  set_point(1, 0, -4, {{6, 0}, {6, -4}});
  ASSERT_EQ(run_stage(), -1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(pt(0, i).sur_cnt, 0) << i;
    EXPECT_EQ(pt(0, i).w[0][0], 20.0) << i;
    EXPECT_EQ(pt(0, i).w[0][1], 20.0) << i;
  }
}

// Ground sloping 5°: only range 0 remains, to infinity, for every later stage. The cleared range
// 1 started behind the top of the back face (x0 = -2); counted in the first case it would send
// that case to the wedge conversion while the second case takes the uniform surcharge.
TEST_F(CalcDoatsu, InclinedGroundKeepsOnlyTheFirstRange) {
  only_cases({0, 3});
  g.haimen_dat.beta = 5.0;
  set_surcharge(0, -10, 20, 10);
  set_surcharge(1, -1, 5, 20);
  set_point(0, 0, -4, {{-2, 0}, {-2, -4}});
  ASSERT_EQ(run_stage(), -1);
  EXPECT_EQ(g.jskajyu_x1[0], -10.0);
  EXPECT_EQ(g.jskajyu_x2[0], 999.0);
  EXPECT_EQ(g.jskajyu_q[0][4], 10.0);
  EXPECT_EQ(g.jskajyu_x1[1], 0.0);
  EXPECT_EQ(g.jskajyu_x2[1], 0.0);
  EXPECT_EQ(g.jskajyu_q[1][0], 0.0);
  EXPECT_EQ(eng::sur_multi, 0);
  for (int c : {0, 3}) {
    EXPECT_EQ(pt(c, 0).sur_cnt, 0) << c;
    EXPECT_EQ(pt(c, 0).w[0][0], 10.0) << c;
    EXPECT_EQ(pt(c, 0).beta[0], 5.0) << c;
  }
}

TEST_F(CalcDoatsu, EachCaseStartsFromTheInputsAsRead) {
  only_cases({0, 3});
  g.case_rwl[0] = -1.0; // inserted in the first case
  g.case_rwl[1] = -9.0; // below the point in the second
  set_point(0, 0, -4, {{0, 0}, {0, -4}});
  const eng::knt_rec as_read = g.knt_tbl[0];
  ASSERT_EQ(run_stage(), -1);
  EXPECT_EQ(pt(0, 0).n_lv, 3);
  EXPECT_EQ(pt(3, 0).n_lv, 2);
  EXPECT_EQ(pt(3, 0).lv_y[1], -4.0);
  EXPECT_EQ(pt(3, 0).lv_y[2], 9999.0);
  EXPECT_EQ(g.knt_tbl[0].dap_n, as_read.dap_n);
  EXPECT_EQ(g.knt_tbl[0].dap_y[1], -4.0);
  EXPECT_EQ(eng::knt_sv[0].dap_n, 2);
  // Inactive cases keep unset levels.
  EXPECT_EQ(pt(1, 0).lv_x[0], 9999.0);
  EXPECT_EQ(pt(6, 0).lv_y[15], 9999.0);
}

TEST_F(CalcDoatsu, GivenIntensitiesByLayerAfterTheInsertion) {
  only_cases({0});
  g.doatsu_input = 1;
  g.case_rwl[0] = -1.0;
  set_point(0, 0, -4, {{0, 0}, {0, -4}});
  eng::dap_in_rec& in = g.dap_in_tbl[0][0];
  in.lv[0][0] = 77.0; // given levels are not used
  in.p[0][0] = 5, in.p[0][1] = 6, in.p[1][0] = 7, in.p[1][1] = 8;
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_pt_rec& p = pt(0, 0);
  ASSERT_EQ(p.n_lv, 3);
  EXPECT_EQ(p.lv_y[1], -1.0);
  EXPECT_EQ(p.pa[0][0], 5.0);
  EXPECT_EQ(p.pa[1][1], 8.0);
  EXPECT_EQ(p.ka[0][0], 0.0); // nothing computed
  // ½ pa x thickness: 2.5 + 3 over 1 m, 10.5 + 12 over 3 m.
  EXPECT_DOUBLE_EQ(p.ph_sum, 28.0);
  EXPECT_DOUBLE_EQ(p.arm_y[1][1], 1.0);
}

TEST_F(CalcDoatsu, GivenResultants) {
  only_cases({3});
  g.doatsu_input = 2;
  g.doatsu_red_sw = 1;
  g.doatsu_red = 0.5;
  g.case_rwl[1] = -1.0;
  set_point(0, 0, -4, {{0, 0}, {0, -4}});
  g.dap_in_tbl[3][0].res[0] = 100; // H
  g.dap_in_tbl[3][0].res[1] = 20;  // V
  g.dap_in_tbl[3][0].res[2] = 300; // moment of H
  g.dap_in_tbl[3][0].res[3] = 40;  // moment of V
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_pt_rec& p = pt(3, 0);
  EXPECT_EQ(p.ph_sum, 100.0);
  EXPECT_EQ(p.pv_sum, 20.0);
  EXPECT_EQ(p.phy_sum, 300.0);
  EXPECT_EQ(p.pvx_sum, 40.0);
  EXPECT_EQ(p.n_lv, 2); // no boundary inserted
  EXPECT_EQ(p.pa[0][1], 0.0);
  EXPECT_EQ(p.psi[0], 0.0);
  EXPECT_EQ(eng::doatsu_tbl[1][0].ards[0].lay_cnt, 0);
  EXPECT_EQ(eng::doatsu_tbl[1][0].ards_last.lay_cnt, 0);
}

// A trial runs the stage again: a field that the new run leaves unset must not keep the value of
// the earlier one.
TEST_F(CalcDoatsu, NegativeVerticalFactorAndReductionOverTrialSteps) {
  only_cases({0});
  set_point(0, 0, -4, {{1, 0}, {1, -4}});
  g.doatsu_neg_zero = 1;
  g.doatsu_red_sw = 1;
  g.doatsu_red = 0.5;
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_pt_rec& p = pt(0, 0);
  // ka 0.3014 x cos 15° = 0.2911; bottom (72) x 0.2911 = 20.959, halved 10.480 (to even).
  EXPECT_DOUBLE_EQ(p.pa0[0][1], 20.959);
  EXPECT_DOUBLE_EQ(p.pa[0][1], 10.48);
  EXPECT_DOUBLE_EQ(p.arm_x[0][1], 1.0);
  EXPECT_EQ(p.pv_zero[0], 0);

  g.doatsu_red_sw = 0;
  g.haimen_dat.delta[0][0] = -15.0; // ψ + δ < 0
  ASSERT_EQ(run_stage(), -1);
  EXPECT_EQ(p.pa0[0][1], 0.0);
  EXPECT_GT(p.ph[0][1], 0.0);
  EXPECT_EQ(p.ph[0][1], p.pg[0][1]);
  EXPECT_EQ(p.pv[0][1], 0.0);
  EXPECT_EQ(p.pvx[0][1], 0.0);
  EXPECT_EQ(p.arm_x[0][1], 0.0);
  EXPECT_EQ(p.pv_zero[0], 1);
  EXPECT_EQ(p.pv_sum, 0.0);

  g.doatsu_neg_zero = 0;
  ASSERT_EQ(run_stage(), -1);
  EXPECT_LT(p.pv[0][1], 0.0);
  EXPECT_EQ(p.pv_zero[0], 0);
}

// Layers (4.4, 0) -> (2.2, -1) -> (0, -2): ψ = atan2(-1, -2.2) + 90° = -65.6°, φ 30° >= ψ + 90°.
TEST_F(CalcDoatsu, InclinationQuestionOncePerCase) {
  only_cases({0, 3});
  set_point(0, 0, -2, {{4.4, 0}, {2.2, -1}, {0, -2}});
  seams.ui.answers = {eng::Answer::Yes, eng::Answer::Yes};
  ASSERT_EQ(run_stage(), -1);
  EXPECT_EQ(seams.ui.messages.size(), 2u);
  for (int c : {0, 3})
    for (int j = 0; j < 2; ++j) {
      EXPECT_DOUBLE_EQ(pt(c, 0).psi[j], -65.6);
      EXPECT_EQ(pt(c, 0).ka[j][0], 0.0);
      EXPECT_EQ(pt(c, 0).ka[j][1], 0.0);
    }
}

// One dry layer of 4 m, kh 0.15: θ = atan 0.15 = 8.53°, Mononobe-Okabe (φ 30°, δe 15°)
// ka = 0.4073; along the wall friction 0.4073 x cos 15° = 0.3934, pa = 72 x 0.3934 = 28.325.
TEST_F(CalcDoatsu, SeismicCaseAboveTheWater) {
  only_cases({1});
  g.kh_doatsu = 0.15;
  g.kh_digits = 2;
  set_point(0, 0, -4, {{1, 0}, {1, -4}});
  ASSERT_EQ(run_stage(), -1);
  EXPECT_TRUE(eng::not_computed().empty());
  EXPECT_EQ(pt(1, 0).delta[0], 15.0);
  EXPECT_EQ(pt(1, 0).kh[0][1], 0.15);
  EXPECT_DOUBLE_EQ(pt(1, 0).theta[0][1], 8.53);
  EXPECT_DOUBLE_EQ(pt(1, 0).ka[0][1], 0.4073);
  EXPECT_DOUBLE_EQ(pt(1, 0).pa[0][1], 28.325);
}

} // namespace
