// The design residual water level by each rule of "SETZANSU.DAT", rounded to the millimetre by
// the project's rounding rule (to the centimetre under the unit switch).
#include "rules/design_rwl.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignRwl, TheThreeRulesAndTheRounding) {
  struct Row {
    int method;
    double rwl, tide, gamma;
    int rule_sw, unit_sw;
    double expected;
  };
  const Row rows[] = {
      {0, 2.0, 0.0, 1.1, 1, 0, 2.2},      // 2.000 x 1.1
      {0, -1.0, 0.0, 1.1, 1, 0, -1.1},    // a level below the datum goes down
      {1, -1.0, 0.0, 1.1, 1, 0, -0.9},    // 1.000 x 0.1 + (-1.000): |R.W.L.| moves it up
      {1, 2.0, 0.0, 0.9, 1, 0, 1.8},      // -0.1 x 2.000 + 2.000
      {2, 2.0, 1.0, 1.1, 1, 0, 2.1},      // (2.000 - 1.000) x 1.1 + 1.000
      {5, 2.0, 1.0, 1.1, 1, 0, 2.1},      // any other rule acts as 2
      {0, 1.2344, 0.0, 1.0, 1, 0, 1.234}, // rounded to the millimetre
      {0, 1.2346, 0.0, 1.0, 1, 0, 1.235}, {0, 1.2345, 0.0, 1.0, 1, 0, 1.235}, // rule B: half up
      {0, 1.2345, 0.0, 1.0, 0, 0, 1.234}, // rule A: half to even
      {0, 1.2345, 0.0, 1.0, 1, 1, 1.23},  // the unit switch: to the centimetre
  };
  for (const Row& r : rows)
    EXPECT_NEAR(eng::design_rwl(r.rwl, r.tide, r.gamma, r.method, r.rule_sw, r.unit_sw), r.expected,
                1e-9)
        << "rule " << r.method << ": R.W.L. " << r.rwl << ", tide " << r.tide << ", γ " << r.gamma
        << ", rounding " << r.rule_sw << "/" << r.unit_sw;
}

} // namespace
