// The residual water pressure: the design residual water level per factor case, the diagram by
// the classes of the levels, its cut at the study planes with the per-plane items and sums, and
// the factor flags, against hand calculations.
#include <gtest/gtest.h>

#include "engine/actions/calc_zansui.h"
#include "tests/engine/actions/actions_fixture.h"

namespace {

using eng::g;
using eng::zansui_tbl;

constexpr double kEps = 1e-9;

class CalcZansui : public qlv_test::ActionsTest {
protected:
  // L.W.L. normal case on, tide 0.0, R.W.L. `rwl`, crown +3.0, base -5.0.
  void section(double rwl) {
    activate(0, 0);
    g.case_tide[0] = 0.0;
    g.case_rwl[0] = rwl;
    g.wall_top_lv = 3.0;
    g.wall_base_lv = -5.0;
  }
};

TEST_F(CalcZansui, DiagramItemsAndSums) {
  section(1.0);
  point(0, 0.0, -2.0);
  point(1, 0.0, -5.0);
  EXPECT_EQ(eng::calc_zansui(), 0);
  const eng::zansui_rec& z = zansui_tbl[0];
  EXPECT_EQ(z.done, 1);
  const eng::zansui_rwl_rec& c = z.rwl_case[0];
  EXPECT_EQ(c.status, eng::kZansuiComputed);
  EXPECT_DOUBLE_EQ(c.pw, 10.1); // 10.1 x (1.0 - 0.0)
  // (1, 0), (0, 10.1), split at -2, (-5, 10.1)
  const eng::zansui_lv_rec& l = z.lst[0];
  ASSERT_EQ(l.n, 4);
  const double lv[4] = {1.0, 0.0, -2.0, -5.0}, p[4] = {0.0, 10.1, 10.1, 10.1};
  const int knt[4] = {0, 0, 0, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(l.Lv[i], lv[i]) << i;
    EXPECT_DOUBLE_EQ(l.p[i], p[i]) << i;
    EXPECT_EQ(l.KntNo[i], knt[i]) << i;
  }
  // a: triangle 10.1 x 1 / 2 = 5.05 at 1/3 + 2 = 2.333 (M 11.782), rectangle 10.1 x 2 = 20.2
  // at 1; carried 25.25 x 3 = 75.75 to b. b: rectangle 10.1 x 3 = 30.3 at 1.5 (M 45.45).
  // The whole diagram is 5.05 + 10.1 x 5 = 55.55.
  const eng::knt_force_rec& a = z.knt[0][0];
  ASSERT_EQ(a.m, 2);
  EXPECT_EQ(a.shape[0], eng::kItemTriangle);
  EXPECT_DOUBLE_EQ(a.M[0], 11.782);
  EXPECT_EQ(a.shape[1], eng::kItemRectangle);
  EXPECT_NEAR(a.sum_P, 25.25, kEps);
  EXPECT_NEAR(a.sum_M, 31.982, kEps);
  EXPECT_NEAR(a.carry_M, 75.75, kEps);
  const eng::knt_force_rec& b = z.knt[0][1];
  EXPECT_EQ(b.no[0], 3);
  EXPECT_NEAR(b.sum_P, 55.55, kEps);
  EXPECT_NEAR(b.sum_M, 45.45 + 31.982 + 75.75, kEps);
}

TEST_F(CalcZansui, DiagramByTheClassesOfTheLevels) {
  struct Row {
    const char* what;
    double tide, rwl;
    int n;
    double lv[3], p[3];
  };
  const Row rows[] = {
      // 10.1 x (4 - 3) = 10.1 at the crown, 10.1 x 4 = 40.4 below the tide
      {"design level above the crown", 0.0, 4.0, 3, {3.0, 0.0, -5.0}, {10.1, 40.4, 40.4}},
      {"both above the crown", 3.5, 4.0, 2, {3.0, -5.0}, {5.05, 5.05}},
      // tide below the base: 10.1 x (1 + 5) = 60.6 at the base
      {"tide below the lower end", -6.0, 1.0, 2, {1.0, -5.0}, {0.0, 60.6}},
      {"tide above the crown, design level below it", 3.5, 2.0, 0, {}, {}},
  };
  for (const Row& r : rows) {
    SetUp();
    section(r.rwl);
    g.case_tide[0] = r.tide;
    point(0, 0.0, -5.0);
    eng::calc_zansui();
    const eng::zansui_lv_rec& l = zansui_tbl[0].lst[0];
    ASSERT_EQ(l.n, r.n) << r.what;
    for (int i = 0; i < r.n; ++i) {
      EXPECT_DOUBLE_EQ(l.Lv[i], r.lv[i]) << r.what << " " << i;
      EXPECT_DOUBLE_EQ(l.p[i], r.p[i]) << r.what << " " << i;
    }
  }
}

TEST_F(CalcZansui, StatusOfTheFactorCases) {
  struct Row {
    const char* what;
    double tide, rwl;
    int low_sw;
    int status;
  };
  const Row rows[] = {
      {"R.W.L. equal to the tide", 0.0, 0.00005, 0, eng::kZansuiNoDifference},
      {"R.W.L. at the base", -6.0, -5.0, 0, eng::kZansuiBelowEnd},
      // the lower end is the last point's lowest action point -3, not the base
      {"R.W.L. at the lowest action point", -6.0, -3.0, 1, eng::kZansuiBelowEnd},
      {"R.W.L. above the lowest action point", -6.0, -2.0, 1, eng::kZansuiComputed},
  };
  for (const Row& r : rows) {
    SetUp();
    section(r.rwl);
    g.case_tide[0] = r.tide;
    g.zansui_low_sw = r.low_sw;
    point(0, 0.0, -1.0);
    g.knt_tbl[0].dap_n = 2;
    g.knt_tbl[0].dap_y[0] = 3.0;
    g.knt_tbl[0].dap_y[1] = -3.0;
    eng::calc_zansui();
    for (int j = 0; j < eng::kPsfCaseMax; ++j) {
      const eng::zansui_rwl_rec& c = zansui_tbl[0].rwl_case[j];
      EXPECT_EQ(c.status, r.status) << r.what << " " << j;
      if (r.status != eng::kZansuiComputed) {
        EXPECT_DOUBLE_EQ(c.rwl_d, r.rwl) << r.what;
        EXPECT_EQ(c.pw, 0.0) << r.what;
        EXPECT_EQ(zansui_tbl[0].lst[j].n, 0) << r.what;
      }
    }
  }
}

TEST_F(CalcZansui, DesignLevelsAndFactorFlags) {
  section(2.0);
  g.case_tide[0] = 1.0;
  g.zansui_rwl_method = 2;
  activate(0, 2);
  point(0, 0.0, -5.0);
  for (int j : {1, 9}) // sliding: normal and receding wave alike
    g.psf_tbl[3][j] = 1.1;
  g.psf_tbl[3][10] = 1.2; // overturning of the receding wave only
  eng::calc_zansui();
  const eng::zansui_rec& z = zansui_tbl[0];
  EXPECT_NEAR(z.rwl_case[0].rwl_d, 2.0, kEps);
  EXPECT_NEAR(z.rwl_case[1].rwl_d, 2.1, kEps); // (2 - 1) x 1.1 + 1
  EXPECT_NEAR(z.rwl_case[1].pw, 11.11, kEps);  // 10.1 x 1.1
  EXPECT_NEAR(z.rwl_case[10].rwl_d, 2.2, kEps);
  const int flags[13] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0};
  for (int j = 0; j < eng::kPsfCaseMax; ++j)
    EXPECT_EQ(z.psf_flag[j], flags[j]) << j;
  EXPECT_EQ(zansui_tbl[1].done, 0);
}

TEST_F(CalcZansui, SkippedAndSwitchedOff) {
  section(1.0);
  point(0, 0.0, -5.0);
  for (double& f : g.psf_tbl[3])
    f = 1.1;
  eng::calc_zansui();
  ASSERT_EQ(zansui_tbl[0].done, 1);
  ASSERT_EQ(zansui_tbl[0].psf_flag[1], 1);

  // Only the receding-wave case with the residual water off: the row is left out and shows
  // nothing of the run before.
  g.case_sw[0] = 0;
  activate(0, 2);
  g.zansui_off[0] = 1;
  EXPECT_EQ(eng::calc_zansui(), 0);
  const eng::zansui_rec& z = zansui_tbl[0];
  EXPECT_EQ(z.done, 0);
  for (int j = 0; j < eng::kPsfCaseMax; ++j) {
    EXPECT_EQ(z.psf_flag[j], 0) << j;
    EXPECT_EQ(z.rwl_case[j].gamma, 0.0) << j;
    EXPECT_EQ(z.rwl_case[j].rwl_d, 0.0) << j;
    EXPECT_EQ(z.lst[j].n, 0) << j;
    EXPECT_EQ(z.knt[j][0].sum_P, 0.0) << j;
  }

  // Switched off by the option file: nothing computed, -1.
  g.zansui_off[0] = 0;
  g.zansui_sw = 1;
  EXPECT_EQ(eng::calc_zansui(), -1);
  EXPECT_EQ(z.done, 0);
  EXPECT_EQ(z.knt[0][0].sum_P, 0.0);
  EXPECT_EQ(z.rwl_case[0].pw, 0.0);
}

} // namespace
