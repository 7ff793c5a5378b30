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
  EXPECT_DOUBLE_EQ(eng::marume(1.2345, 0.001, 0), 1.23);
  EXPECT_DOUBLE_EQ(eng::marume_fixed_unit(1.2345, 0.001, 0), 1.235);
  EXPECT_DOUBLE_EQ(eng::marume_fixed_unit(0.86603, 0.001, 0), 0.866);
  eng::g.marume_rule_sw = 0;
  EXPECT_DOUBLE_EQ(eng::marume_fixed_unit(1.2345, 0.001, 0), 1.234);
}

TEST_F(Marume, UnknownModesActAsFirstDroppedDigitAlone) {
  for (int mode : {5, 8, -1, 100}) {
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

TEST(MarumeKeta, RoundsToDecimalsByRuleAWhateverTheOption) {
  struct Case {
    const char* name;
    double value;
    int digits;
    double expected;
  } cases[] = {
      {"area term half to even up", 7.2175, 3, 7.218},
      {"half to even down", 7.2165, 3, 7.216},
      {"negative keeps its sign", -7.2175, 3, -7.218},
      {"1000.5 to even 1000", 1.0005, 3, 1.0},
      {"2001.5 to even 2002", 2.0015, 3, 2.002},
      {"beyond the half band", 1.23451, 3, 1.235},
      {"just below the band", 2.49985, 3, 2.5},
      {"six decimals", 0.0000125, 6, 0.000012},
      {"six decimals, ordinary", 12.3456789, 6, 12.345679},
      {"zero", 0.0, 3, 0.0},
      {"pa of the sample wedge", 83.34649, 3, 83.346},
  };
  eng::g.marume_rule_sw = 1; // the project option plays no part
  eng::g.marume_sw = 1;
  for (const auto& c : cases) {
    double got = eng::marume_keta(c.value, c.digits);
    EXPECT_DOUBLE_EQ(got, c.expected) << c.name;
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.name;
  }
  eng::reset_engine_data();
}

} // namespace
