#include "main/project/marume.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/rounding_cases.h"

namespace {

void check_rule_table() {
  for (const auto& c : qlv_test::kRoundingCases) {
    double got = qlv::RoundValue(c.value, c.unit, c.mode, c.rule_sw, c.unit_sw);
    EXPECT_DOUBLE_EQ(got, c.expected) << c.name;
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.name;
  }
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
