// The residual water pressure of a factor case whose factor moves the design residual water level
// above the crown: the diagram is that of the design level, not of the level typed.
#include <gtest/gtest.h>

#include "engine/actions/calc_zansui.h"
#include "tests/engine/actions/actions_fixture.h"

namespace {

using eng::g;
using eng::zansui_tbl;

class ZansuiDesignLevel : public qlv_test::ActionsTest {};

// Tide 0.0, R.W.L. 2.8 under a crown of 3.0, base -5.0; rule 0 (R.W.L. x γ) with γ 1.2 in the
// sliding case of the normal state (factor case 1): design level 3.36, above the crown.
TEST_F(ZansuiDesignLevel, AFactorThatLiftsTheLevelAboveTheCrownCutsTheDiagramThere) {
  activate(0, 0);
  g.case_tide[0] = 0.0;
  g.case_rwl[0] = 2.8;
  g.wall_top_lv = 3.0;
  g.wall_base_lv = -5.0;
  g.zansui_rwl_method = 0;
  g.psf_tbl[3][1] = 1.2;
  point(0, 0.0, -5.0);
  ASSERT_EQ(eng::calc_zansui(), 0);
  struct Row {
    int j;
    double rwl_d;
    double lv[3], p[3];
  } rows[] = {
      // γ 1: (2.8, 0), (0, 10.1 x 2.8 = 28.28), (-5, 28.28).
      {0, 2.8, {2.8, 0.0, -5.0}, {0.0, 28.28, 28.28}},
      // γ 1.2: 10.1 x (3.36 - 3.0) = 3.636 at the crown, 10.1 x 3.36 = 33.936 from the tide down.
      {1, 3.36, {3.0, 0.0, -5.0}, {3.636, 33.936, 33.936}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.j);
    EXPECT_NEAR(zansui_tbl[0].rwl_case[r.j].rwl_d, r.rwl_d, 1e-9);
    const eng::zansui_lv_rec& l = zansui_tbl[0].lst[r.j];
    ASSERT_EQ(l.n, 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(l.Lv[i], r.lv[i], 1e-9) << i;
      EXPECT_NEAR(l.p[i], r.p[i], 1e-9) << i;
    }
  }
  // The plane's resultant under γ 1.2: the trapezium 3.636 to 33.936 over 3 m, then 5 m of
  // 33.936: (3.636 + 33.936) / 2 x 3 + 33.936 x 5 = 56.358 + 169.68.
  EXPECT_NEAR(zansui_tbl[0].knt[1][0].sum_P, 56.358 + 169.68, 0.002);
}

} // namespace
