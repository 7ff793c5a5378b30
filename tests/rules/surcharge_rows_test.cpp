// When a surcharge row counts, at the tolerance of 0.0001 on either side.
#include "rules/surcharge_rows.h"

#include <gtest/gtest.h>

namespace {

TEST(SurchargeRows, ARangeTypedOrAnIntensityCountsFromTheTolerance) {
  struct Case {
    double x1, x2, q;
    bool typed, in_use;
  } cases[] = {
      {0.0, 0.0, 0.0, false, false},
      {0.00009, -0.00009, 0.00009, false, false}, // every value below the tolerance
      {0.0001, 0.0, 0.0, true, true},             // the start at it
      {0.0, -0.0001, 0.0, true, true},            // the end at it, negative
      {0.0, 0.0, 0.0001, false, true},            // no range, an intensity at it
      {0.0, 0.0, -0.0001, false, true},           // a negative intensity
      {0.0, 0.0, 0.00009, false, false},
      {-3.5, 998.0, 0.0, true, true}, // a range to infinity without a load in this case
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::surcharge_row_typed(c.x1, c.x2), c.typed) << "x1 " << c.x1 << ", x2 " << c.x2;
    EXPECT_EQ(eng::surcharge_row_in_use(c.x1, c.x2, c.q), c.in_use)
        << "x1 " << c.x1 << ", x2 " << c.x2 << ", q " << c.q;
  }
}

} // namespace
