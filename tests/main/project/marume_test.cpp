#include "main/project/marume.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/rounding_cases.h"

namespace {

void check_rule_table() {
  qlv_test::check_rounding_cases([](int rule_sw, int unit_sw, double value, double unit, int mode) {
    return qlv::RoundValue(value, unit, mode, rule_sw, unit_sw);
  });
}

TEST(RoundValue, FollowsTheRoundingRule) {
  check_rule_table();
}

TEST(RoundValue, FollowsTheRoundingRuleUnderAnotherLocale) {
  qlv_test::ScopedLocale locale("de_DE.UTF-8");
  if (!locale.ok())
    GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
  check_rule_table();
}

TEST(RoundValue, UnknownModesGiveZero) {
  for (int mode : {5, 8, -1, 100})
    EXPECT_EQ(qlv::RoundValue(2.59, 1, mode, 1, 0), 0.0) << mode;
}

// Below 1 the main program's bias exponent is floor(log10 a), a tenth of the engine's bias: a
// quotient 5e-15 below a half stays below it under rule B (the engine rounds it up).
TEST(RoundValue, MainProgramBiasBelowOneIsSmaller) {
  EXPECT_DOUBLE_EQ(qlv::RoundValue(0.499999999999995, 1, 0, 1, 0), 0);
  EXPECT_DOUBLE_EQ(qlv::RoundValue(0.4999999999999995, 1, 0, 1, 0), 1);
}

} // namespace
