// The guards of the drawing loops: a range draws only when its marks advance and fit the room.
#include "platform/mark_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(MarksFit, RangesStepsAndRoom) {
  struct Case {
    const char* name;
    double from, to, step, room;
    bool fits;
  };
  const Case cases[] = {
      // (to - from) / step + 1 marks against the room.
      {"100 marks in room 100", 0.0, 99.0, 1.0, 100.0, true},
      {"101 marks in room 100", 0.0, 100.0, 1.0, 100.0, false},
      {"downward, 21 marks in room 21", 10.0, 0.0, -0.5, 21.0, true},
      {"downward, 21 marks in room 20", 10.0, 0.0, -0.5, 20.0, false},
      {"one mark in room 1", 3.0, 3.0, 1.0, 1.0, true},
      {"range against the step draws nothing", 0.0, -5.0, 1.0, 0.0, true},
      // A step lost in the value's precision never advances the loop.
      {"step lost at both ends", 1e16, 1e16 + 2, 1.0, 100.0, false},
      {"step lost at the start only", 1e20, 0.0, 1.0, 100.0, false},
      {"step lost at the end only", 0.0, 1e20, 1.0, 1e30, false},
      {"span beyond a double", -1e308, 1e308, 1e-300, kInf, false},
      {"zero step", 0.0, 10.0, 0.0, 100.0, false},
      {"step not a number", 0.0, 10.0, kNaN, 100.0, false},
      {"infinite end", 0.0, kInf, 1.0, 100.0, false},
      {"start not a number", kNaN, 10.0, 1.0, 100.0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::marks_fit(c.from, c.to, c.step, c.room), c.fits) << c.name;
}

TEST(MarkLimit, StopsAtTheRoomAtAStuckValueAndAtANonFiniteOne) {
  plat::MarkLimit three(3);
  EXPECT_TRUE(three(0.0)); // the first mark may be 0, the value nothing came before
  EXPECT_TRUE(three(1.0));
  EXPECT_TRUE(three(2.0));
  EXPECT_FALSE(three(3.0));

  plat::MarkLimit stuck(100);
  EXPECT_TRUE(stuck(1e16));
  EXPECT_FALSE(stuck(1e16 + 1.0)); // the same double: the step did not advance it

  plat::MarkLimit none(0);
  EXPECT_FALSE(none(0.0));

  for (double bad : {kNaN, kInf, -kInf}) {
    plat::MarkLimit lim(100);
    EXPECT_FALSE(lim(bad)) << bad;
  }
}

TEST(ClipToView, KeepsTheGridInsideTheView) {
  double lo = 0, hi = 0;
  // Grid 0, 2.5, 5, ... cut to [6, 9]: the first grid value inside is 7.5.
  ASSERT_TRUE(plat::clip_to_view(0.0, 20.0, 2.5, 6.0, 9.0, lo, hi));
  EXPECT_DOUBLE_EQ(lo, 7.5);
  EXPECT_DOUBLE_EQ(hi, 9.0);
  // Range ends before the view's end: hi is the range's end.
  ASSERT_TRUE(plat::clip_to_view(1.0, 4.0, 1.0, 0.0, 10.0, lo, hi));
  EXPECT_DOUBLE_EQ(lo, 1.0);
  EXPECT_DOUBLE_EQ(hi, 4.0);
  EXPECT_FALSE(plat::clip_to_view(0.0, 5.0, 1.0, 6.0, 9.0, lo, hi)); // nothing in view
  EXPECT_FALSE(plat::clip_to_view(0.0, 5.0, 0.0, 0.0, 9.0, lo, hi));
  EXPECT_FALSE(plat::clip_to_view(0.0, 5.0, 1.0, -kInf, 9.0, lo, hi));
}

} // namespace
