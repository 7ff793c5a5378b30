// The one rule by which both programs read whether the engine made the bearing check of a base
// reaction, from the reaction as the result files write it (three decimals): each term at its
// edge on both sides, and the values that print alike read alike.
#include "rules/bearing_cancel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::BearingCancel;

TEST(BearingCancel, EachTermAtItsEdgeAsTheFilesWriteIt) {
  struct Case {
    const char* what;
    double p1, p2, b;
    BearingCancel want;
  } cases[] = {
      {"a trapezoid", 160.0, 40.0, 10.0, BearingCancel::made},
      {"a triangle: p2 0", 222.223, 0.0, 9.0, BearingCancel::made},
      {"p1 just above 0", 0.001, 0.0, 9.0, BearingCancel::made},
      {"p1 just below 0", -0.001, 0.0, 9.0, BearingCancel::negative},
      {"p2 just below 0", 160.0, -0.001, 10.0, BearingCancel::negative},
      {"b' 0 under a pressure", 333.334, 0.0, 0.0, BearingCancel::made},
      {"b' just below 0", 333.334, 0.0, -0.001, BearingCancel::negative},
      {"both pressures 0: the resultant at an edge", 0.0, 0.0, 0.0, BearingCancel::at_edge},
      {"both pressures 0 over a width", 0.0, 0.0, 9.0, BearingCancel::at_edge},
      {"negative beats both 0", 0.0, 0.0, -0.003, BearingCancel::negative},
      // What prints as -0.000 or 0.000 is 0; what prints as 0.001 is above it.
      {"p1 -0.0004 prints -0.000", -0.0004, 0.0, 9.0, BearingCancel::at_edge},
      {"b' -0.0003 prints -0.000", 333.334, 0.0, -0.0003, BearingCancel::made},
      {"b' -0.0006 prints -0.001", 333.334, 0.0, -0.0006, BearingCancel::negative},
      {"p1 0.0006 prints 0.001", 0.0006, 0.0, 9.0, BearingCancel::made},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::bearing_cancel(c.p1, c.p2, c.b), c.want) << c.what;
    EXPECT_EQ(eng::bearing_cancelled(c.p1, c.p2, c.b), c.want != BearingCancel::made) << c.what;
  }
}

// Each cause in its own words, the head shared, so that a table may give them on two lines.
TEST(BearingCancel, EachCauseHasItsOwnWords) {
  EXPECT_STREQ(eng::bearing_cancel_reason(BearingCancel::made), "");
  EXPECT_STREQ(eng::bearing_cancel_cause(BearingCancel::made), "");
  EXPECT_STREQ(eng::bearing_cancel_reason(BearingCancel::negative),
               "支持力検討はキャンセルしています(底面反力値がマイナス)");
  EXPECT_STREQ(eng::bearing_cancel_reason(BearingCancel::at_edge),
               "支持力検討はキャンセルしています(合力の作用位置が底面端)");
  for (BearingCancel why : {BearingCancel::negative, BearingCancel::at_edge})
    EXPECT_EQ(std::string(eng::kBearingCancelHead) + eng::bearing_cancel_cause(why),
              eng::bearing_cancel_reason(why));
}

} // namespace
