/*
 * Checks the rounding function eng::marume through two global switches, one for the rule and one
 * for the unit, which run writes before each call. A shared table of cases goes through run under
 * the current locale and again under a German one; the other tests pin the fixed-unit call, odd
 * mode numbers, near-halves and non-finite input. TearDown resets the engine tables, so the
 * switches do not carry over into the next test.
 */
#include "engine/core/marume.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "tests/support/rounding_cases.h"

namespace {

class Marume : public ::testing::Test {
protected:
  void TearDown() override { eng::reset_engine_data(); }

  static double run(int rule_sw, int unit_sw, double value, double unit, int mode) {
    eng::g.marume_rule_sw = rule_sw;
    eng::g.marume_sw = unit_sw;
    return eng::marume(value, unit, mode);
  }

  static void check_rule_table() { qlv_test::check_rounding_cases(run); }
};

TEST_F(Marume, FollowsTheRoundingRule) {
  check_rule_table();
}

TEST_F(Marume, FollowsTheRoundingRuleUnderAnotherLocale) {
  qlv_test::ScopedLocale locale("de_DE.UTF-8");
  if (!locale.ok())
    GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
  check_rule_table();
}

TEST_F(Marume, FixedUnitIgnoresTheUnitSwitch) {
  eng::g.marume_rule_sw = 1;
  eng::g.marume_sw = 1;
  // With the unit switch at 1 the argument 0.001 is overridden and two decimals remain, 1.23; the
  // fixed-unit call keeps 0.001 and gives 1.235.
  EXPECT_DOUBLE_EQ(eng::marume(1.2345, 0.001, 0), 1.23);
  EXPECT_DOUBLE_EQ(eng::marume_fixed_unit(1.2345, 0.001, 0), 1.235);
  EXPECT_DOUBLE_EQ(eng::marume_fixed_unit(0.86603, 0.001, 0), 0.866);
  eng::g.marume_rule_sw = 0;
  EXPECT_DOUBLE_EQ(eng::marume_fixed_unit(1.2345, 0.001, 0), 1.234);
}

TEST_F(Marume, UnknownModesActAsFirstDroppedDigitAlone) {
  for (int mode : {5, 8, -1, 100}) {
    // 2.59 gives 2 and 3.59 gives 4: the dropped 5 goes to the even digit, and the 9 behind it
    // does not count.
    EXPECT_DOUBLE_EQ(run(1, 0, 2.59, 1, mode), 2) << mode;
    EXPECT_DOUBLE_EQ(run(1, 0, 3.59, 1, mode), 4) << mode;
    EXPECT_DOUBLE_EQ(run(1, 0, -2.61, 1, mode), -3) << mode;
  }
}

// Below 1 the engine's bias exponent is truncated toward zero, so its bias is ten times the main
// program's: a quotient 5e-15 below a half still rounds up under rule B.
TEST_F(Marume, EngineBiasBelowOneLiftsANearHalf) {
  EXPECT_DOUBLE_EQ(run(1, 0, 0.499999999999995, 1, 0), 1);
  EXPECT_DOUBLE_EQ(run(1, 0, -0.499999999999995, 1, 0), -1);
  EXPECT_DOUBLE_EQ(run(1, 0, 0.49999999999995, 1, 0), 0);
}

TEST_F(Marume, NonFiniteValuesPassThroughWithoutTrap) {
  for (int mode : {0, 1, 2, 3, 4}) {
    EXPECT_TRUE(std::isnan(run(0, 0, NAN, 0.001, mode))) << mode;
    EXPECT_TRUE(std::isinf(run(1, 0, -INFINITY, 0.001, mode))) << mode;
  }
}

} // namespace
