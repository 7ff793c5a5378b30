// The receding-wave force: the pressure diagram of both formulas, its cut at
// the study planes with the per-plane items and sums, and the negative uplift, against hand
// calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "engine/actions/calc_haatsu.h"
#include "tests/engine/actions/actions_fixture.h"

namespace {

using eng::g;
using eng::haatsu_tbl;

constexpr double kEps = 1e-9;

class CalcHaatsu : public qlv_test::ActionsTest {
protected:
  // L.W.L. receding-wave case on at tide 0.0, wave H 2.0, crown `top`, base -5.0.
  void section(int formula, double top) {
    activate(0, 2);
    g.case_flags[5] = 1;
    g.case_tide[0] = 0.0;
    std::strcpy(g.case_tide_nm[0], "L.W.L.");
    g.wave_formula = formula;
    g.wave_hd[0] = 2.0;
    g.wave_t[0] = 10.0;
    g.wave_za[0] = -10.0;
    g.wave_zb[0] = -8.0;
    g.wall_top_lv = top;
    g.wall_base_lv = -5.0;
  }
  static const eng::haatsu_rec& row0() { return haatsu_tbl[1]; }
};

TEST_F(CalcHaatsu, WaveType) {
  struct Row {
    int formula;
    double zb; // seabed at d, with the tide at 0 and H = 2: d = -zb
    int type;
  };
  const Row rows[] = {
      {0, -20.0, eng::kWaveHalf},      // the p' formula whatever the depth
      {1, -4.00005, eng::kWaveHalf},   // d = 2H within 0.0001
      {1, -3.0, eng::kWaveHalf},       // d < 2H
      {1, -4.001, eng::kWaveStanding}, // d > 2H
  };
  for (const Row& r : rows) {
    SetUp();
    section(r.formula, 2.0);
    g.wave_zb[0] = r.zb;
    eng::calc_haatsu();
    EXPECT_EQ(row0().wave_type, r.type) << r.formula << " " << r.zb;
    EXPECT_NEAR(row0().l, 92.320, kEps);
    EXPECT_EQ(row0().l_given, 0);
  }
}

TEST_F(CalcHaatsu, HalfFormulaItemsSumsAndUplift) {
  section(0, 2.0);
  point(0, 0.0, 2.0);  // a: the crown, above the tide
  point(1, 0.0, -3.0); // b: divides the uniform piece
  point(2, 0.0, -5.0); // c: the base
  g.neg_uplift_pt[2] = {0.0, 6.0, 0.0, 0.0};
  EXPECT_EQ(eng::calc_haatsu(), 0);
  const eng::haatsu_rec& r = row0();
  // p' = 0.5 x 10.1 x 2 = 10.1 over 0.5 H = 1: 0 at the tide to 10.1 at -1, then uniform.
  EXPECT_DOUBLE_EQ(r.p_half, 10.1);
  ASSERT_EQ(r.n, 3);
  const double lv[3][2] = {{0.0, -1.0}, {-1.0, -3.0}, {-3.0, -5.0}};
  const int knt[3] = {1, 1, 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(r.Lv[i][0], lv[i][0]) << i;
    EXPECT_DOUBLE_EQ(r.Lv[i][1], lv[i][1]) << i;
    EXPECT_EQ(r.KntNo[i], knt[i]) << i;
  }
  EXPECT_EQ(r.shape[0], eng::kPcLinear);
  EXPECT_EQ(r.shape[2], eng::kPcUniform);
  EXPECT_EQ(r.knt[0].m, 0);
  // b: triangle 10.1 x 1 / 2 = 5.05 at 1/3 + 2 = 2.333 (M 11.782), rectangle 10.1 x 2 = 20.2 at 1.
  const eng::knt_force_rec& b = r.knt[1];
  ASSERT_EQ(b.m, 2);
  EXPECT_EQ(b.no[0], 1);
  EXPECT_EQ(b.no[1], 2);
  EXPECT_DOUBLE_EQ(b.P[0], 5.05);
  EXPECT_DOUBLE_EQ(b.y[0], 2.333);
  EXPECT_DOUBLE_EQ(b.M[0], 11.782);
  EXPECT_NEAR(b.sum_P, 25.25, kEps);
  EXPECT_NEAR(b.sum_M, 31.982, kEps);
  EXPECT_DOUBLE_EQ(b.dy, 2.0);
  EXPECT_NEAR(b.carry_M, 50.5, kEps);
  // c: its rectangle 20.2 at 1 plus b's sums and carried moment. The whole diagram is
  // 5.05 + 10.1 x 4 = 45.45.
  const eng::knt_force_rec& c = r.knt[2];
  EXPECT_EQ(c.no[0], 3);
  EXPECT_NEAR(c.sum_P, 45.45, kEps);
  EXPECT_NEAR(c.sum_M, 20.2 + 31.982 + 50.5, kEps);
  // Uplift (rule 0): the base takes p', b its wave intensity, a (above the tide) nothing;
  // U = 10.1 x 6 / 2 = 30.3 at 6 / 3 = 2, M = 60.6.
  EXPECT_DOUBLE_EQ(r.uplift[0].pu, 0.0);
  EXPECT_DOUBLE_EQ(r.uplift[1].pu, 10.1);
  EXPECT_DOUBLE_EQ(r.uplift[1].B, 0.0); // no toe points given: no force
  EXPECT_DOUBLE_EQ(r.uplift[1].U, 0.0);
  const eng::uplift_rec& u = r.uplift[2];
  EXPECT_DOUBLE_EQ(u.pu, 10.1);
  EXPECT_DOUBLE_EQ(u.B, 6.0);
  EXPECT_NEAR(u.U, 30.3, kEps);
  EXPECT_DOUBLE_EQ(u.x, 2.0);
  EXPECT_NEAR(u.M, 60.6, kEps);
}

TEST_F(CalcHaatsu, StandingWaveAgainstHandCalculation) {
  section(1, 2.0);
  point(0, 0.0, -5.0);
  eng::calc_haatsu();
  const eng::haatsu_rec& r = row0();
  ASSERT_EQ(r.wave_type, eng::kWaveStanding);
  // k = 2 pi 10 / 92.32 = 0.680588, tanh k = 0.591901, cosh k = 1.240679;
  // delta0 = (pi 4 / 92.32) / 0.591901 = 0.229967 -> 0.230; p2 = 20.2 / 1.240679 = 16.281;
  // p1 = (2 - 0.230) x 10.1 = 17.877; trough at z1 = -1.770; at the base
  // pb = 17.877 + (16.281 - 17.877) x 3.23 / 8.23 = 17.25062 -> 17.251.
  EXPECT_DOUBLE_EQ(r.delta0, 0.230);
  EXPECT_DOUBLE_EQ(r.p2, 16.281);
  EXPECT_DOUBLE_EQ(r.p1, 17.877);
  EXPECT_NEAR(r.pu_base, 20.2 / std::cosh(2 * std::numbers::pi * 5 / 92.32), 1e-12);
  ASSERT_EQ(r.n, 2);
  EXPECT_DOUBLE_EQ(r.Lv[0][1], -1.77);
  EXPECT_DOUBLE_EQ(r.p[1][1], 17.251);
  // Items: 17.877 x 1.77 / 2 = 15.821 at 0.59 + 3.23 = 3.82 (M 60.436);
  // 17.877 x 3.23 / 2 = 28.871 at 2.153 (M 62.159); 17.251 x 3.23 / 2 = 27.860 at 1.077 (M 30.005).
  const eng::knt_force_rec& a = r.knt[0];
  ASSERT_EQ(a.m, 3);
  const double P[3] = {15.821, 28.871, 27.860}, y[3] = {3.82, 2.153, 1.077},
               M[3] = {60.436, 62.159, 30.005};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(a.P[i], P[i]) << i;
    EXPECT_DOUBLE_EQ(a.y[i], y[i]) << i;
    EXPECT_DOUBLE_EQ(a.M[i], M[i]) << i;
  }
  EXPECT_NEAR(a.sum_P, 72.552, kEps);
  EXPECT_NEAR(a.sum_M, 152.6, kEps);
  // The base plane under rule 0 takes the unrounded base value, rounded as pu.
  EXPECT_DOUBLE_EQ(r.uplift[0].pu, 19.084);
}

TEST_F(CalcHaatsu, TopOfTheDiagram) {
  struct Row {
    const char* what;
    double top;
    int n;
    double top_lv, top_p; // first piece
    int shape;
  };
  const Row rows[] = {
      {"crown above the tide: from the tide with 0", 2.0, 2, 0.0, 0.0, eng::kPcLinear},
      // 10.1 / 1 x (0 + 0.5) = 5.05
      {"crown between the tide and z1", -0.5, 2, -0.5, 5.05, eng::kPcLinear},
      {"crown below z1: one uniform piece", -2.0, 1, -2.0, 10.1, eng::kPcUniform},
  };
  for (const Row& r : rows) {
    SetUp();
    section(0, r.top);
    eng::calc_haatsu();
    ASSERT_EQ(row0().n, r.n) << r.what;
    EXPECT_DOUBLE_EQ(row0().Lv[0][0], r.top_lv) << r.what;
    EXPECT_DOUBLE_EQ(row0().p[0][0], r.top_p) << r.what;
    EXPECT_EQ(row0().shape[0], r.shape) << r.what;
    EXPECT_DOUBLE_EQ(row0().Lv[r.n - 1][1], -5.0) << r.what;
  }
}

TEST_F(CalcHaatsu, CutsAndLimits) {
  struct Row {
    const char* what;
    double point_y;
    int low_sw;
    double low_lv;
    int n;
    double last_bottom, last_p;
  };
  const Row rows[] = {
      {"a point at a piece boundary divides nothing", -1.00005, 0, 0, 2, -5.0, 10.1},
      {"a lower limit above the diagram changes nothing", -6.0, 1, 5.0, 2, -5.0, 10.1},
      {"a lower limit below the diagram changes nothing", -6.0, 1, -5.5, 2, -5.0, 10.1},
      // cut in the triangle: 10.1 x 0.5 = 5.05, the uniform piece dropped
      {"a lower limit in the first piece", -6.0, 1, -0.5, 1, -0.5, 5.05},
  };
  for (const Row& r : rows) {
    SetUp();
    section(0, 2.0);
    point(0, 0.0, r.point_y);
    g.hatsu_low_sw = r.low_sw;
    g.hatsu_low_lv = r.low_lv;
    eng::calc_haatsu();
    ASSERT_EQ(row0().n, r.n) << r.what;
    EXPECT_DOUBLE_EQ(row0().Lv[r.n - 1][1], r.last_bottom) << r.what;
    EXPECT_DOUBLE_EQ(row0().p[r.n - 1][1], r.last_p) << r.what;
  }
}

TEST_F(CalcHaatsu, TideAtOrBelowTheBase) {
  struct Row {
    int pu_rule;
    double pu_low, pu_base_plane; // planes at -1 and at the base -5
  };
  const Row rows[] = {{1, 10.1, 10.1}, {0, 0.0, 10.1}, {2, 0.0, 0.0}};
  for (const Row& r : rows) {
    SetUp();
    section(0, 2.0);
    g.case_tide[0] = -5.0;
    g.pu_rule = r.pu_rule;
    point(0, 0.0, -1.0);
    point(1, 0.0, -5.0);
    eng::calc_haatsu();
    EXPECT_EQ(row0().n, 0);
    EXPECT_EQ(row0().knt[1].sum_P, 0.0);
    // With no piece the diagram's top counts as 0.0: planes below it get pu.
    EXPECT_DOUBLE_EQ(row0().uplift[0].pu, r.pu_low) << r.pu_rule;
    EXPECT_DOUBLE_EQ(row0().uplift[1].pu, r.pu_base_plane) << r.pu_rule;
  }
}

TEST_F(CalcHaatsu, RowsOffAndWithoutUplift) {
  section(0, 2.0);
  point(0, 0.0, -5.0);
  g.uplift_off[0] = 1;
  eng::calc_haatsu();
  EXPECT_GT(row0().knt[0].sum_P, 0.0);
  EXPECT_EQ(row0().uplift[0].pu, 0.0);
  // The case switched off: the next run leaves the row without pieces or wave data.
  g.case_sw[2] = 0;
  g.case_flags[5] = 0;
  eng::calc_haatsu();
  EXPECT_EQ(row0().n, 0);
  EXPECT_EQ(row0().KntNo[0], -1);
  EXPECT_EQ(row0().p_half, 0.0);
}

TEST_F(CalcHaatsu, StandingWaveWithoutLengthOrDepthOrTroughStops) {
  struct Row {
    const char* what;
    void (*change)();
    const char* text;
  };
  const Row rows[] = {
      {"given L of 0",
       [] {
         g.wave_len_sw[0] = 1;
         g.wave_l[0] = 0.0;
       },
       "L.W.L.時の波長 L = 0.000 m、水深 h = 10.000 m のため重複波圧を計算できません。"},
      // The message gives the depth as it is, not the 0 of the wave length's guard.
      {"sea bed at A 1 m above the tide", [] { g.wave_za[0] = 1.0; },
       "L.W.L.時の波長 L = 0.000 m、水深 h = -1.000 m のため重複波圧を計算できません。"},
      // T 1 s: L = 9.8 / (2 pi) = 1.560 in deep water; delta0 = pi 2^2 / 1.560 = 8.055 > H 2,
      // which would make p1 = (2 - 8.055) w0 negative.
      {"period of 1 s for a wave 2 m high", [] { g.wave_t[0] = 1.0; },
       "L.W.L.時の設計波高 H = 2.000 m が δ0 = 8.055 m 以下のため重複波圧を計算できません。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    section(1, 2.0);
    point(0, 0.0, -5.0);
    r.change();
    EXPECT_EQ(fatal_text([] { eng::calc_haatsu(); }), r.text);
  }
  // The p' formula needs no length.
  SetUp();
  section(0, 2.0);
  point(0, 0.0, -5.0);
  g.wave_len_sw[0] = 1;
  EXPECT_EQ(fatal_text([] { eng::calc_haatsu(); }), "");
  EXPECT_EQ(row0().l, 0.0);
}

TEST_F(CalcHaatsu, AnIntensityBeyondTheNumbersStopsInsteadOfBeingStored) {
  section(0, 2.0);
  point(0, 0.0, -5.0);
  g.wave_hd[0] = 1e308; // 0.5 x 10.1 x H overflows
  EXPECT_EQ(fatal_text([] { eng::calc_haatsu(); }),
            "「波圧p'」の値が有限の数値になりません。\n計算条件を確認してください。");
}

} // namespace
