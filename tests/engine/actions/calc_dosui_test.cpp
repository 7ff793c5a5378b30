// The hydrodynamic pressure by Westergaard's distribution: the values per study point against
// hand calculations, the deduction above the crown and the rows and variants computed.
#include <gtest/gtest.h>

#include "engine/actions/calc_dosui.h"
#include "tests/engine/actions/actions_fixture.h"

namespace {

using eng::dosui_tbl;
using eng::g;

class CalcDosui : public qlv_test::ActionsTest {
protected:
  // L.W.L. seismic case on, water at `tide`, crown at `top`, base at `base`, kh 0.150.
  void section(double tide, double top, double base) {
    g.dosui_sw = 1;
    activate(0, 1);
    g.case_flags[1] = 1;
    g.case_tide[0] = tide;
    g.wall_top_lv = top;
    g.wall_base_lv = base;
    g.kh_doatsu = 0.150;
  }
};

// Common factors of the hand calculations with khd 0.150 and gamma 10.1:
// 7/8 x 0.150 x 10.1 = 1.325625 and 7/12 x 0.150 x 10.1 = 0.88375.

TEST_F(CalcDosui, WestergaardValuesPerStudyPoint) {
  section(0.0, 2.0, -10.0); // H = 10
  point(0, 0.0, 1.0);       // above the water
  point(1, 0.0, -4.0);      // z = 4
  point(2, 0.0, -10.0);     // z = H
  point(3, 0.0, -12.0);     // below the ground: z capped at H
  EXPECT_EQ(eng::calc_dosui(), 0);
  const eng::dosui_var_rec& v = dosui_tbl[0].var[0];
  EXPECT_EQ(dosui_tbl[0].present, 1);
  EXPECT_DOUBLE_EQ(v.h, 10.0);
  EXPECT_DOUBLE_EQ(v.khd, 0.15);
  EXPECT_EQ(v.over_top, 0);
  struct Row {
    int i;
    double y_dw, pdw, pdw_res, hdw, dl, arm, m;
  };
  const Row rows[] = {
      // above the water: nothing, dl is the water level, arm 0 - 1
      {0, -1.0, 0.0, 0.0, 0.0, 0.0, -1.0, 0.0},
      // p = 1.325625 x sqrt(10 x 4) = 8.384064 -> 8.384; P = 0.88375 x sqrt(10) x 4^1.5 =
      // 22.357303 -> 22.357; hd = 2.4; arm = -2.4 + 4 = 1.6; m = 22.357 x 1.6 = 35.7712 -> 35.771
      {1, 4.0, 8.384, 22.357, 2.4, -2.4, 1.6, 35.771},
      // p = 1.325625 x 10 = 13.25625 -> 13.256; P = 0.88375 x 100 = 88.375; hd = 6.000;
      // arm = -6 + 10 = 4; m = 353.5
      {2, 10.0, 13.256, 88.375, 6.0, -6.0, 4.0, 353.5},
      // the full depth values with its own arm: -6 + 12 = 6, m = 530.25
      {3, 10.0, 13.256, 88.375, 6.0, -6.0, 6.0, 530.25},
  };
  for (const Row& r : rows) {
    EXPECT_NEAR(v.y_dw[r.i], r.y_dw, 1e-12) << r.i;
    EXPECT_NEAR(v.pdw[r.i], r.pdw, 1e-9) << r.i;
    EXPECT_NEAR(v.pdw_res[r.i], r.pdw_res, 1e-9) << r.i;
    EXPECT_NEAR(v.hdw[r.i], r.hdw, 1e-9) << r.i;
    EXPECT_NEAR(v.dl[r.i], r.dl, 1e-9) << r.i;
    EXPECT_NEAR(v.arm[r.i], r.arm, 1e-9) << r.i;
    EXPECT_NEAR(v.m[r.i], r.m, 1e-9) << r.i;
    EXPECT_NEAR(v.net_pdw_res[r.i], r.pdw_res, 1e-9) << r.i;
    EXPECT_NEAR(v.net_m[r.i], r.m, 1e-9) << r.i;
  }
}

TEST_F(CalcDosui, DeductionAboveTheCrown) {
  struct Row {
    const char* what;
    double tide, top, ground;
    int acts, over_top;
    double ded_pdw_res, net_pdw_res, net_m; // at the point on the base -7
  };
  const Row rows[] = {
      // ded_y 1: P(1) = 0.88375 x sqrt(10) = 2.794663 -> 2.795, hd 0.6, ded_dl 2.4;
      // net 88.375 - 2.795 = 85.58; m = 88.375 x (-3 + 7) = 353.5, ded_m = 2.795 x 9.4 = 26.273
      {"water 1 m over the crown", 3.0, 2.0, -7.0, 1, 1, 2.795, 85.58, 327.227},
      // over_top needs the crown below the water: P(10) in full, m = 88.375 x 4
      {"water exactly at the crown", 3.0, 3.0, -7.0, 1, 0, 0.0, 88.375, 353.5},
      // the ground above the water: no water depth, nothing to deduct
      {"ground above the water", 3.0, 2.0, 5.0, 0, 1, 0.0, 0.0, 0.0},
  };
  for (const Row& r : rows) {
    SetUp();
    section(r.tide, r.top, -7.0);
    g.dosui_ground_sw = 1;
    g.dosui_ground_lv = r.ground;
    point(0, 0.0, -7.0);
    eng::calc_dosui();
    const eng::dosui_var_rec& v = dosui_tbl[0].var[0];
    EXPECT_EQ(v.acts, r.acts) << r.what;
    EXPECT_EQ(dosui_tbl[0].present, r.acts) << r.what;
    EXPECT_EQ(v.over_top, r.over_top) << r.what;
    EXPECT_NEAR(v.ded_pdw_res, r.ded_pdw_res, 1e-9) << r.what;
    if (r.acts == 1) {
      EXPECT_NEAR(v.net_pdw_res[0], r.net_pdw_res, 1e-9) << r.what;
      EXPECT_NEAR(v.net_m[0], r.net_m, 1e-9) << r.what;
    } else {
      EXPECT_EQ(dosui_tbl[0].var[1].computed, 0) << r.what;
    }
  }
}

TEST_F(CalcDosui, VariantsFactorsAndWaterLevel) {
  section(0.0, 2.0, -10.0);
  point(0, 0.0, -10.0);
  g.psf_tbl[13][5] = 1.2; // sliding of the seismic state
  g.kh_doatsu = 0.1234;
  eng::calc_dosui();
  const eng::dosui_rec& r = dosui_tbl[0];
  EXPECT_DOUBLE_EQ(r.var[0].khd, 0.123); // 0.1234 rounded to 0.001
  EXPECT_DOUBLE_EQ(r.var[1].khd, 0.148); // 1.2 x 0.1234 = 0.14808
  EXPECT_DOUBLE_EQ(r.var[2].khd, 0.123);
  const int differs[5] = {0, 1, 0, 0, 0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(r.differs[k], differs[k]) << k;
    EXPECT_EQ(r.var[k].computed, 1) << k;
  }
  EXPECT_EQ(dosui_tbl[1].present, 0); // rows without their seismic case stay zero
  EXPECT_EQ(dosui_tbl[1].var[0].computed, 0);

  // With liquefaction the water level is the R.W.L. with its own unit weight.
  g.dosui_rwl_sw = 1;
  g.case_rwl[0] = 1.0;
  g.dosui_rwl_gamma = 12.0;
  eng::calc_dosui();
  EXPECT_DOUBLE_EQ(r.var[0].lv, 1.0);
  EXPECT_DOUBLE_EQ(r.var[0].h, 11.0);
  EXPECT_DOUBLE_EQ(r.var[0].gamma, 12.0);

  // Switched off: the table is cleared and the stage says so.
  g.dosui_sw = 0;
  EXPECT_EQ(eng::calc_dosui(), 1);
  EXPECT_EQ(r.present, 0);
  EXPECT_EQ(r.var[0].computed, 0);
  EXPECT_EQ(r.var[0].pdw_res[0], 0.0);
  EXPECT_EQ(r.differs[1], 0);
}

} // namespace
