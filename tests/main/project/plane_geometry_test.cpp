/*
 * Checks plane geometry helpers against small tables of cases: where the lines of two segments
 * cross, points set off from a segment's end, and the angle of a vector. Outputs are preset before
 * each call, so a result written can be told from one left alone. Degenerate input stands beside
 * ordinary input, with the code and the effect on outputs or messages that it must give.
 */
#include "main/project/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qlv::ExtendSegment;
using qlv::IntersectSegments;
using qlv::PerpendicularPoint;

// The code adds 1 when the point lies beyond segment 1 and 2 when it lies beyond segment 2, so 3
// means both. In the oblique case y = x / 2 and x + y = 3 meet at (2, 1), inside both: code 0.
TEST(IntersectSegments, PointAndPositionCode) {
  struct Case {
    const char* name;
    double s[8];
    double x, y;
    int code;
  } cases[] = {
      {"crossing inside both", {0, 0, 2, 0, 1, -1, 1, 1}, 1, 0, 0},
      {"beyond segment 1", {0, 0, 1, 0, 3, -1, 3, 1}, 3, 0, 1},
      {"beyond segment 2", {0, 0, 4, 0, 1, 1, 1, 2}, 1, 0, 2},
      {"beyond both", {0, 0, 1, 0, 3, 1, 3, 2}, 3, 0, 3},
      {"meeting at the ends counts as on", {0, 0, 2, 2, 2, 2, 4, 0}, 2, 2, 0},
      {"oblique lines", {0, 0, 4, 2, 0, 3, 3, 0}, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double x = 99, y = 99;
    const double* s = c.s;
    EXPECT_EQ(IntersectSegments(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], x, y), c.code);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

// The nearly parallel pair shares the point (1, 1), but the cross product of its directions is
// only about 1e-12, so it must count as parallel.
TEST(IntersectSegments, ParallelOrDegenerateLeavesOutputs) {
  const double lines[][8] = {
      {0, 0, 2, 0, 0, 1, 2, 1},     // parallel
      {0, 0, 2, 0, 5, 0, 7, 0},     // on one line
      {1, 1, 1, 1, 0, 0, 2, 2},     // first segment a point
      {0, 0, 1, 1, 0, 1e-12, 1, 1}, // nearly parallel, within the tolerance
  };
  for (const auto& s : lines) {
    double x = 7, y = 8;
    EXPECT_EQ(IntersectSegments(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], x, y), -1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
  }
}

// The distance d starts at the second point. Along (0,0)-(3,4), of length 5, a d of 1 adds (0.6,
// 0.8) and gives (3.6, 4.8). For a perpendicular, positive d goes to the left of the direction of
// travel.
TEST(ExtendSegmentAndPerpendicularPoint, OffsetPoints) {
  using Routine = int (*)(double, double, double, double, double, double&, double&);
  struct Case {
    const char* name;
    Routine fn;
    double x1, y1, x2, y2, d;
    int code;
    double x, y; // expected; for code -1 the outputs keep their start values (5, 6)
  } cases[] = {
      {"extend beyond the end", ExtendSegment, 0, 0, 3, 4, 1, 0, 3.6, 4.8},
      {"extend back to the start", ExtendSegment, 0, 0, 3, 4, -5, 0, 0, 0},
      {"extend a point", ExtendSegment, 2, 2, 2, 2, 1, -1, 5, 6},
      {"perpendicular to the left", PerpendicularPoint, 0, 0, 2, 0, 1, 0, 2, 1},
      {"perpendicular to the right", PerpendicularPoint, 0, 0, 2, 0, -1, 0, 2, -1},
      {"perpendicular travelling up", PerpendicularPoint, 0, 0, 0, 2, 1, 0, -1, 2},
      {"perpendicular to a point", PerpendicularPoint, 1, 1, 1, 1, 1, -1, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double x = 5, y = 6;
    EXPECT_EQ(c.fn(c.x1, c.y1, c.x2, c.y2, c.d, x, y), c.code);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

// The arguments are x, then y, the reverse of std::atan2. The tolerance of 1e-6 suits the expected
// values typed to six decimals.
TEST(funAtn2, FullCircleAngle) {
  const double pi = 3.14159265358979;
  struct Case {
    double x, y, want;
  } cases[] = {
      {1, 0, 0},           {0, 1, pi / 2},   {-1, 0, pi},         {0, -1, -pi / 2},
      {-2, -1, -2.677945}, {1, 2, 1.107149}, {1, -2, -1.107149},  {-1, 2, 2.034444},
      {-1, -2, -2.034444}, {3, 3, pi / 4},   {-3, 3, 3 * pi / 4},
  };
  for (const Case& c : cases) {
    qlv::MessageRecorder msg;
    EXPECT_NEAR(qlv::funAtn2(c.x, c.y, msg), c.want, 1e-6) << c.x << "," << c.y;
    EXPECT_TRUE(msg.entries.empty());
  }
}

// A vector is too short when both coordinates are within 0.001 of zero, the limit included. The
// result -100 cannot be mistaken for an angle between -pi and pi.
TEST(funAtn2, TooShortVectorWarnsOnceAndGivesMinus100) {
  for (auto [x, y] : {std::pair{0.0005, -0.001}, std::pair{0.0, 0.0}, std::pair{-0.001, 0.001}}) {
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::funAtn2(x, y, msg), -100);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, "in Function funAtn2 データが不正か座標が近すぎます");
    EXPECT_EQ(msg.entries[0].caption, qlv::kAppTitle);
    EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
    EXPECT_FALSE(msg.entries[0].question);
  }
  // Just beyond the limit in one coordinate is an ordinary angle.
  qlv::MessageRecorder msg;
  EXPECT_NEAR(qlv::funAtn2(0.0011, 0, msg), 0, 1e-12);
  EXPECT_TRUE(msg.entries.empty());
}

} // namespace
