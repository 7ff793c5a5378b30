// Seismic earth pressure: apparent seismic coefficients below the residual water level,
// Mononobe-Okabe coefficients, and the surcharge converted through the failure wedge, iterated
// with the failure angles.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/actions/calc_doatsu.h"
#include "tests/engine/actions/doatsu_fixture.h"

namespace {

using eng::g;

constexpr double kRad = std::numbers::pi / 180.0;

// Mononobe-Okabe on a vertical face under level ground, φ 30°, δe 15°, θ in degrees.
double mo_ka(double theta_deg) {
  const double phi = 30 * kRad, d = 15 * kRad, t = theta_deg * kRad;
  const double x = std::sin(phi + d) * std::sin(phi - t) / std::cos(d + t);
  const double c = std::cos(phi - t);
  return c * c / (std::cos(t) * std::cos(d + t) * std::pow(1 + std::sqrt(x), 2));
}

class CalcDoatsuSeismic : public qlv_test::DoatsuStageTest {
protected:
  void SetUp() override {
    DoatsuStageTest::SetUp();
    only_cases({1});
    g.kh_doatsu = 0.15;
    g.gamma_w = 10.1;
    g.mikake_kh_sw = 2;
    g.kh_digits = 2;
  }
};

// Layer 0 from 0 to -3 dry (γt 18: 54), layer 1 from the R.W.L. -3 to -7 submerged (γ' 10: 40),
// surcharge 10 to infinity. At -7: q 10, S 94, water 10.1 x 4 = 40.4:
// k' = 0.15 x (10 + 94 + 40.4) / (10 + 94) = 0.15 x 144.4 / 104 = 0.20827.
// At the top of layer 1 no water above: 0.15. θ = atan k' in degrees to 0.01.
TEST_F(CalcDoatsuSeismic, NikenApparentCoefficientByHand) {
  struct Row {
    int digits;
    double kh_bot, theta_bot;
  };
  const Row rows[] = {{2, 0.21, 11.86}, {3, 0.208, 11.75}};
  for (const Row& r : rows) {
    clear_results();
    g.kh_digits = r.digits;
    g.case_rwl[0] = -3.0;
    set_point(0, 0, -7, {{0, 0}, {0, -3}, {0, -7}});
    set_surcharge(0, -10, 999, 10);
    ASSERT_EQ(run_stage(), -1);
    const eng::doatsu_pt_rec& p = pt(1, 0);
    EXPECT_EQ(p.kh[0][0], 0.15) << r.digits;
    EXPECT_EQ(p.kh[0][1], 0.15) << r.digits;
    EXPECT_EQ(p.kh[1][0], 0.15) << r.digits;
    EXPECT_DOUBLE_EQ(p.kh[1][1], r.kh_bot) << r.digits;
    EXPECT_DOUBLE_EQ(p.theta[1][0], 8.53) << r.digits; // atan 0.15 = 8.5308°
    EXPECT_DOUBLE_EQ(p.theta[1][1], r.theta_bot) << r.digits;
    EXPECT_DOUBLE_EQ(p.pw_lay[1], 40.4) << r.digits;
    EXPECT_NEAR(p.ka[1][0], mo_ka(8.53), 0.00005) << r.digits;
    EXPECT_NEAR(p.ka[1][1], mo_ka(r.theta_bot), 0.00005) << r.digits;
    EXPECT_DOUBLE_EQ(p.w[1][1], 10.0) << r.digits;
    EXPECT_EQ(p.zeta_tbl[1][0], 0.0) << "uniform surcharge: no iteration";
  }
}

// Water standing above the ground: y0 = 0 replaces R = +2. One submerged layer 0 to -4 (γ' 10):
// k' = 0.15 x (10 + 40 + 10.1 x 4) / 50 = 0.2712 -> 0.27 (R would give 0.33).
// At the top no water stands above: 0.15.
// Arai-Yokoi on the same point: one merged layer, γsat 20: U = V = 0, gh_sat 80, gh_sub10 40;
// k' = 0.15 x (2 x 10 + 80) / (2 x 10 + 40) = 0.25. Given value: 0.3.
TEST_F(CalcDoatsuSeismic, ApparentCoefficientMethods) {
  struct Row {
    int sw;
    double kh_top, kh_bot;
  };
  const Row rows[] = {{1, 0.3, 0.3}, {2, 0.15, 0.27}, {3, 0.25, 0.25}};
  for (const Row& r : rows) {
    clear_results();
    g.mikake_kh_sw = r.sw;
    g.kh_mikake = 0.3;
    g.case_rwl[0] = 2.0;
    set_point(0, 0, -4, {{0, 0}, {0, -4}});
    set_surcharge(0, -10, 999, 10);
    ASSERT_EQ(run_stage(), -1);
    EXPECT_DOUBLE_EQ(pt(1, 0).kh[0][0], r.kh_top) << r.sw;
    EXPECT_DOUBLE_EQ(pt(1, 0).kh[0][1], r.kh_bot) << r.sw;
  }
}

// The Niken ratio at the top of a submerged first layer without surcharge is 0/0; the
// design coefficient stands in. A merged layer wholly above the study point's top (the last
// point is shallower than this one, switch 0) is not read past the table.
TEST_F(CalcDoatsuSeismic, ApparentCoefficientWithoutOverburden) {
  g.case_rwl[0] = 0.0;
  set_point(0, 0, -4, {{0, 0}, {0, -4}});
  ASSERT_EQ(run_stage(), -1);
  EXPECT_EQ(pt(1, 0).kh[0][0], 0.15);

  clear_results();
  g.mikake_kh_sw = 3;
  g.knt_cnt = 2;
  set_point(0, 0, -8, {{0, -4}, {0, -8}});
  set_point(1, 0, -4, {{0, 0}, {0, -4}});
  ASSERT_EQ(run_stage(), -1);
  // Merged layer of the last point: 0 to -4, gh_sat 80, gh_sub10 40; none lies below -4:
  // k' = 0.15 x (2 x 80) / (2 x 40) = 0.30.
  EXPECT_DOUBLE_EQ(pt(1, 0).kh[0][1], 0.3);
  EXPECT_EQ(pt(1, 0).ay_idx[0], 1);
}

// Plain wedge, normal state: vertical face at x0 = 0, layer 0 to -5, ζ = 56.8598°
// (φ 30°, δ 15°): X = 5 / tan ζ = 3.2645. Ranges [-10, 2) q 10 and [2, 999) q 20:
// Σ = 10 x 2 + 20 x 1.2645 = 45.289, w = 45.289 / 3.2645 = 13.873; top 10.
TEST_F(CalcDoatsuSeismic, PlainWedgeNormalStateByHand) {
  only_cases({0});
  g.sur_w_rule = 0; // each end of the layer its own surcharge
  set_point(0, 0, -5, {{0, 0}, {0, -5}});
  set_surcharge(0, -10, 2, 10);
  set_surcharge(1, 2, 999, 20);
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_pt_rec& p = pt(0, 0);
  EXPECT_EQ(p.sur_cnt, 2);
  EXPECT_EQ(p.w[0][0], 10.0);
  EXPECT_NEAR(p.w[0][1], 13.873, 0.0005);
  EXPECT_NEAR(p.wedge_x[0], 3.2645, 0.00005);
}

// Two ranges in the seismic state iterate per layer: row j of zeta_tbl holds the failure
// angles of layers 0..j in radians, the dry layers at θ = atan 0.15.
TEST_F(CalcDoatsuSeismic, SeveralRangesIterateWithTheFailureAngles) {
  set_point(0, 0, -4, {{0, 0}, {0, -2}, {0, -4}});
  set_surcharge(0, -10, 2, 10);
  set_surcharge(1, 2, 999, 20);
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_pt_rec& p = pt(1, 0);
  // ζ at θ = atan 0.15, by the failure-angle formula on a vertical face, level ground.
  const double phi = 30 * kRad, de = 15 * kRad, th = std::atan(0.15), t = phi + de;
  const double x = std::sin(phi + de) * std::cos(de + th) / std::sin(phi - th);
  const double zeta = std::atan(1 / (std::sqrt(x) / std::cos(t) - std::tan(t)));
  EXPECT_NEAR(p.zeta_tbl[0][0], zeta, 1e-12);
  EXPECT_NEAR(p.zeta_tbl[1][0], zeta, 1e-12);
  EXPECT_NEAR(p.zeta_tbl[1][1], zeta, 1e-12);
  EXPECT_EQ(p.zeta_tbl[0][1], 0.0);
  // Layer 1 bottom: X = 4 / tan ζ; Σ = 10 x 2 + 20 (X - 2).
  const double xe = 4 / std::tan(zeta);
  EXPECT_NEAR(p.w[1][1], (20 + 20 * (xe - 2)) / xe, 0.0002);
  EXPECT_NEAR(p.w[1][0], p.w[0][1], 1e-12);
  EXPECT_NEAR(p.wedge_x[1], xe, 1e-9);
}

// One submerged layer 0 to -1 (γ' 8), Niken with kh 0.2: without surcharge k' = 0.2 x 18 / 8 =
// 0.45, the wedge reaches the heavy range behind x = 1.5 and carries it; with it k' drops, the
// wedge ends before 1.5 and carries nothing: the estimate swings for ever, and the stop names the
// point, the case and the layer with the two values.
TEST_F(CalcDoatsuSeismic, NonConvergenceStops) {
  g.kh_doatsu = 0.2;
  g.gamma_w = 10.0;
  g.case_rwl[0] = 0.0;
  g.case_tide_nm[0][0] = '\0'; // the stop names no tide
  set_single_soil({30, 15, 15, 18, 8, 18});
  set_point(0, 0, -1, {{0, 0}, {0, -1}});
  set_surcharge(0, -10, 1.5, 0);
  set_surcharge(1, 1.5, 999, 50);
  EXPECT_EQ(run_stage(), 1);
  EXPECT_EQ(
      only_message(),
      "Warning|上載荷重の換算で崩壊角の変動が大きいため収束できません。\n検討点aの（潮位 +0.000 "
      "m）地震時、第1層：換算上載荷重が 50 回の繰り返しで 17.3966、0.0000 と変わり続け、0.0001 "
      "kN/m² 以内に定まりません。\n土層の φ、δ、設計震度と上載荷重を確認して下さい。");
  EXPECT_EQ(mode_flg(), "-1\r\n");
}

} // namespace
