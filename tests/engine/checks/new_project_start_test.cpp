// The in-process fixtures of the stages start from a new project's tables, not from zeros: a
// value the engine reads that a new project gives is there in each fixture unless the fixture
// sets it on purpose.
#include <gtest/gtest.h>

#include "engine/core/tables.h"
#include "tests/engine/checks/checks_fixture.h"
#include "tests/engine/echo/chklst_support.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using eng::g;

template <class Fixture> class NewProjectStart : public Fixture {};

using Fixtures = ::testing::Types<qlv_test::ActionsTest, qlv_test::ChecksTest, qlv_test::WeightTest,
                                  chk_test::TablesTest>;
TYPED_TEST_SUITE(NewProjectStart, Fixtures);

// The values of a new project's conditions and study-point files, one or more of each kind of
// value the stages read: unit weights, coefficients, factors, codes and the per-point soil.
TYPED_TEST(NewProjectStart, HoldsANewProjectsValues) {
  EXPECT_EQ(g.kijun, 1);
  EXPECT_EQ(g.wave_sw, 2);
  EXPECT_EQ(g.marume_rule_sw, 1);
  EXPECT_EQ(g.kh_digits, 2);
  EXPECT_DOUBLE_EQ(g.gamma_w, 10.1);
  EXPECT_DOUBLE_EQ(g.kh_doatsu, 0.1);
  EXPECT_DOUBLE_EQ(g.kh_kansei, 0.1);
  EXPECT_DOUBLE_EQ(g.doatsu_red, 1.0);
  EXPECT_DOUBLE_EQ(g.dosui_rwl_gamma, 20.0);
  for (int s = 0; s < 3; ++s) {
    EXPECT_DOUBLE_EQ(g.psf_mu[9][s], 0.4) << s;
    EXPECT_DOUBLE_EQ(g.ankar_tas_div[s], s == 1 ? 2.5 : 3.8) << s;
  }
  for (const eng::jib_rec& j : g.jib_tbl) {
    EXPECT_DOUBLE_EQ(j.gamma_c[0], 18.0);
    EXPECT_DOUBLE_EQ(j.gamma_c[1], 10.0);
  }
  for (const eng::knt_rec& k : g.knt_tbl) {
    EXPECT_DOUBLE_EQ(k.mu, 0.6);
    EXPECT_DOUBLE_EQ(k.lay.phi[0], 40.0);
    EXPECT_DOUBLE_EQ(k.lay.gamma[0][0], 18.0);
  }
  for (const eng::blk_rec& b : g.blk_tbl)
    EXPECT_EQ(b.kind, -1);
}

} // namespace
