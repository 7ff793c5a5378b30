// The footing types by their codes: on which side a footing stands, its top, and how many there
// are across the section; an unknown code has none.
#include "rules/footing_type.h"

#include <gtest/gtest.h>

namespace {

TEST(FootingType, EachCodeBySideTopAndCount) {
  struct Case {
    int code;
    bool known, sea, land, horizontal, trapezoidal;
    int count;
  } cases[] = {
      {1, true, true, true, true, false, 2},     {2, true, true, true, false, true, 2},
      {3, true, true, false, true, false, 1},    {4, true, true, false, false, true, 1},
      {5, true, false, false, false, false, 0},  {6, true, false, true, true, false, 1},
      {7, true, false, true, false, true, 1},    {0, false, false, false, false, false, 0},
      {8, false, false, false, false, false, 0}, {-1, false, false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    const eng::Footing f = eng::footing_of(c.code);
    EXPECT_EQ(eng::footing_code(f), c.code);
    EXPECT_EQ(eng::footing_known(f), c.known) << "code " << c.code;
    EXPECT_EQ(eng::footing_on_sea_side(f), c.sea) << "code " << c.code;
    EXPECT_EQ(eng::footing_on_land_side(f), c.land) << "code " << c.code;
    EXPECT_EQ(eng::footing_on_both_sides(f), c.sea && c.land) << "code " << c.code;
    EXPECT_EQ(eng::footing_horizontal(f), c.horizontal) << "code " << c.code;
    EXPECT_EQ(eng::footing_trapezoidal(f), c.trapezoidal) << "code " << c.code;
    EXPECT_EQ(eng::footing_count(f), c.count) << "code " << c.code;
  }
}

} // namespace
