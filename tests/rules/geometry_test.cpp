/*
 * Checks the plane-geometry helpers on small figures whose answers can be worked out by hand:
 * crossings, perpendicular feet, signed distances, offsets, angles, polygon areas, vertex means
 * and positions in a range. Most tests walk a table of named cases, and the name is printed when a
 * check fails. Many of the helpers return a status or value and write their point through
 * reference arguments. The tests therefore preset those arguments to a marker, which shows whether
 * a refused case left them alone. Each test stands by itself, with no shared state beyond the two
 * constants.
 */
#include "rules/geometry.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
// Marks an output as not written. No expected coordinate, area or term equals it, so finding it
// after a call proves that the helper did not assign the argument.
constexpr double kUntouched = -777.0;

TEST(Geometry, CrossSegment) {
  struct Case {
    const char* name;
    double x3, y3, x4, y4;
    // The code adds 1 when the crossing lies beyond the first segment and 2 when it lies beyond
    // the second, so 3 means beyond both. The point is still written in these cases, as the
    // crossing of the extended lines; only -1 comes without a point.
    int code;
    double x, y;
  };
  // Every case crosses the first segment (0, 0)-(2, 0).
  const Case cases[] = {
      {"crossing inside both", 1, -1, 1, 1, 0, 1, 0},
      {"beyond the first segment", 3, -1, 3, 1, 1, 3, 0},
      {"beyond the second segment", 1, 1, 1, 2, 2, 1, 0},
      {"beyond both", 3, 1, 3, 2, 3, 3, 0},
      {"at an end point of both", 2, 0, 2, 5, 0, 2, 0},
      {"parallel leaves the outputs", 0, 1, 2, 1, -1, kUntouched, kUntouched},
      {"collinear counts as parallel", 3, 0, 4, 0, -1, kUntouched, kUntouched},
  };
  for (const Case& c : cases) {
    // Preset inside the loop, so that a point from the previous case cannot pass for one written
    // by this call.
    double x = kUntouched, y = kUntouched;
    EXPECT_EQ(eng::cross_segment(0, 0, 2, 0, c.x3, c.y3, c.x4, c.y4, x, y), c.code) << c.name;
    EXPECT_DOUBLE_EQ(x, c.x) << c.name;
    EXPECT_DOUBLE_EQ(y, c.y) << c.name;
  }
}

TEST(Geometry, CrossSegmentOfSlantedSegments) {
  double x = 0, y = 0;
  EXPECT_EQ(eng::cross_segment(0, 0, 4, 4, 0, 4, 4, 0, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  // A horizontal line across a sloping block face, as the level cuts use it.
  EXPECT_EQ(eng::cross_segment(1.0, -3.0, 2.0, 1.0, -100.0, -1.5, 100.0, -1.5, x, y), 0);
  // The face climbs 4 from -3 to 1, and -1.5 is 1.5 above its foot: 1.5 / 4 = 0.375 of the way,
  // hence x = 1 + 0.375.
  EXPECT_NEAR(x, 1.375, 1e-12);
  EXPECT_NEAR(y, -1.5, 1e-12);
}

TEST(Geometry, FootOnLine) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, qx, qy;
    // 0 when the foot falls within the segment, 1 when it falls on the line beyond either end, -1
    // when the two points coincide and give no direction.
    int code;
    double x, y;
  };
  const Case cases[] = {
      {"beyond the segment's end", 0, 0, 2, 0, 3, 1, 1, 3, 0},
      {"inside the segment", 0, 0, 2, 0, 1, 5, 0, 1, 0},
      {"before the segment's start", 0, 0, 2, 0, -1, -1, 1, -1, 0},
      {"on a slanted line", 0, 0, 2, 2, 2, 0, 0, 1, 1},
      {"degenerate line leaves the outputs", 1, 1, 1, 1, 3, 3, -1, kUntouched, kUntouched},
  };
  for (const Case& c : cases) {
    double x = kUntouched, y = kUntouched;
    EXPECT_EQ(eng::foot_on_line(c.x1, c.y1, c.x2, c.y2, c.qx, c.qy, x, y), c.code) << c.name;
    EXPECT_DOUBLE_EQ(x, c.x) << c.name;
    EXPECT_DOUBLE_EQ(y, c.y) << c.name;
  }
}

TEST(Geometry, DistToLineIsPositiveOnTheLeft) {
  EXPECT_DOUBLE_EQ(eng::dist_to_line(0, 0, 2, 0, 1, 1), 1.0);
  EXPECT_DOUBLE_EQ(eng::dist_to_line(0, 0, 2, 0, 1, -1), -1.0);
  EXPECT_DOUBLE_EQ(eng::dist_to_line(2, 0, 0, 0, 1, 1), -1.0); // reversed line
  EXPECT_DOUBLE_EQ(eng::dist_to_line(1, 1, 1, 1, 4, 5), 5.0);  // point line: plain distance
}

TEST(Geometry, OffsetAtTheEnd) {
  double x = kUntouched, y = kUntouched;
  EXPECT_EQ(eng::offset_at_end(0, 0, 2, 0, 1.5, x, y), 0); // left of east is north
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_DOUBLE_EQ(y, 1.5);
  EXPECT_EQ(eng::offset_at_end(0, 0, 0, 2, 1.0, x, y), 0); // left of north is west
  EXPECT_DOUBLE_EQ(x, -1.0);
  EXPECT_DOUBLE_EQ(y, 2.0);

  // The calls above wrote both outputs, so the marker must be set again before the degenerate line
  // is tried.
  x = y = kUntouched;
  EXPECT_EQ(eng::offset_at_end(1, 1, 1, 1, 2, x, y), -1);
  EXPECT_EQ(x, kUntouched);
  EXPECT_EQ(y, kUntouched);
}

TEST(Geometry, AngleBetweenRays) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2; // rays from (0, 0)
    // Measured counter-clockwise from the first ray to the second, so swapping the rays turns π/2
    // into 3π/2. The case across the negative x axis runs from 135° to 225°, where a plain
    // difference of atan2 angles would give -270° instead of 90°.
    double angle;
  };
  const Case cases[] = {
      {"quarter turn counter-clockwise", 1, 0, 0, 1, kPi / 2},
      {"rays swapped", 0, 1, 1, 0, 3 * kPi / 2},
      {"same ray", 1, 1, 2, 2, 0.0},
      {"half turn", 1, 0, -1, 0, kPi},
      {"across the negative x axis", -1, 1, -1, -1, kPi / 2},
      {"zero-length first ray", 0, 0, 1, 0, 0.0},
      {"zero-length second ray", 1, 0, 0, 0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(eng::angle_between_rays(0, 0, c.x1, c.y1, c.x2, c.y2), c.angle, 1e-12) << c.name;
  // An apex away from the origin shows that the arguments are points, not directions: (6, 5) and
  // (5, 6) seen from (5, 5) are east and north.
  EXPECT_NEAR(eng::angle_between_rays(5, 5, 6, 5, 5, 6), kPi / 2, 1e-12);
}

TEST(Geometry, PolygonArea) {
  struct Case {
    const char* name;
    std::vector<double> x, y;
    double area;
  };
  const Case cases[] = {
      {"unit square counter-clockwise", {0, 1, 1, 0}, {0, 0, 1, 1}, 1.0},
      {"unit square clockwise", {0, 0, 1, 1}, {0, 1, 1, 0}, 1.0},
      {"rectangle with extra points on its top edge",
       {0, 0, 1, 2.5, 4, 4},
       {0, 3, 3, 3, 3, 0},
       12.0},
      {"right triangle", {0, 0, 3}, {0, 2, 0}, 3.0},
      {"L shape", {0, 0, 1, 1, 3, 3}, {0, 3, 3, 1, 1, 0}, 5.0},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.x.size());
    std::vector<double> terms(n, kUntouched);
    double cx = kUntouched, cy = kUntouched, twice = kUntouched;
    EXPECT_DOUBLE_EQ(eng::polygon_area(c.x, c.y, n, cx, cy, terms, twice), c.area) << c.name;
    EXPECT_DOUBLE_EQ(twice, 2 * c.area) << c.name;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      // Each vertex's term takes the x of its two neighbours, cyclically; adding n - 1 keeps the
      // index from going negative at vertex 0.
      EXPECT_DOUBLE_EQ(terms[i], (c.x[(i + n - 1) % n] - c.x[(i + 1) % n]) * c.y[i]) << c.name;
      sum += terms[i];
    }
    // The terms keep the sign of the direction of travel, while the doubled area does not: the
    // clockwise unit square sums to -2, yet twice is 2.
    EXPECT_DOUBLE_EQ(std::abs(sum), twice) << c.name;
  }
  // The two further outputs hold the plain mean of the vertices.
  std::vector<double> x{0, 0, 2, 2}, y{0, 4, 4, 0};
  // The empty list passed for the terms is accepted: a caller who needs only the area can leave
  // them out.
  double cx = 0, cy = 0, twice = 0;
  eng::polygon_area(x, y, 4, cx, cy, {}, twice);
  EXPECT_DOUBLE_EQ(cx, 1.0);
  EXPECT_DOUBLE_EQ(cy, 2.0);
}

TEST(Geometry, PolygonAreaOfTooFewOrFlatVertices) {
  std::vector<double> x{0, 1, 2}, y{0, 1, 2};
  std::vector<double> terms(3, kUntouched);
  double cx = kUntouched, cy = kUntouched, twice = kUntouched;
  EXPECT_EQ(eng::polygon_area(x, y, 2, cx, cy, terms, twice), 0.0);
  EXPECT_EQ(twice, kUntouched); // not written below three vertices
  EXPECT_EQ(terms[0], kUntouched);
  EXPECT_EQ(cx, 0.0);
  EXPECT_EQ(cy, 0.0);
  // Collinear points: area 0 and the mean outputs 0.
  EXPECT_EQ(eng::polygon_area(x, y, 3, cx, cy, terms, twice), 0.0);
  EXPECT_EQ(twice, 0.0);
  EXPECT_EQ(cx, 0.0);
  EXPECT_EQ(cy, 0.0);
}

TEST(Geometry, PolygonAreaRefusesACountBeyondItsArrays) {
  std::vector<double> x{0, 0, 1}, y{0, 1, 0};
  // A list that is given but shorter than the count is refused, unlike the empty one.
  std::vector<double> short_terms(2);
  double cx, cy, twice;
  EXPECT_THROW(eng::polygon_area(x, y, 4, cx, cy, {}, twice), std::out_of_range);
  EXPECT_THROW(eng::polygon_area(x, y, 3, cx, cy, short_terms, twice), std::out_of_range);
}

TEST(Geometry, MeanOfVertices) {
  struct Case {
    const char* name;
    std::vector<double> x, y;
    // A vertex is left out when both its neighbours share its level within a tolerance. In the
    // last case 2.0002 is too far off, so all five count: (0 + 0 + 2 + 2.0002 + 2) / 5 = 1.20004.
    double mx, my;
  };
  const Case cases[] = {
      {"middle of a level run left out", {0, 2, 2, 1, 0}, {0, 0, 2, 2, 2}, 1.0, 1.0},
      {"plain square", {0, 0, 2, 2}, {0, 2, 2, 0}, 1.0, 1.0},
      {"two points inside one level run", {0, 1, 3, 4, 4, 0}, {0, 0, 0, 0, 6, 6}, 2.0, 3.0},
      {"a level within the tolerance", {0, 2, 2, 1, 0}, {0, 0, 2, 2.00005, 2}, 1.0, 1.0},
      {"a point just off the level stays", {0, 2, 2, 1, 0}, {0, 0, 2, 2.0002, 2}, 1.0, 1.20004},
  };
  for (const Case& c : cases) {
    double mx = kUntouched, my = kUntouched;
    EXPECT_EQ(eng::mean_of_vertices(c.x, c.y, static_cast<int>(c.x.size()), mx, my), 0);
    EXPECT_NEAR(mx, c.mx, 1e-12) << c.name;
    EXPECT_NEAR(my, c.my, 1e-12) << c.name;
  }
  // All on one level: nothing remains; the mean is (0, 0) rather than a division by zero.
  std::vector<double> x{0, 1, 2}, y{5, 5, 5};
  double mx = kUntouched, my = kUntouched;
  eng::mean_of_vertices(x, y, 3, mx, my);
  EXPECT_EQ(mx, 0.0);
  EXPECT_EQ(my, 0.0);
}

TEST(Geometry, RangePosition) {
  struct Case {
    double a, b, v;
    // 0 below the range, 1 at its start, 2 inside, 3 at its end, 4 above. An end also takes values
    // slightly to either side of it, and the start wins where both ends match, as in the last two
    // cases.
    int pos;
  };
  const Case cases[] = {
      {1, 5, 1.00005, 1},
      {1, 5, 5, 3},
      {1, 5, 0, 0},
      {1, 5, 3, 2},
      {1, 5, 6, 4},
      {1, 5, 0.99995, 1},
      {1, 5, 4.99995, 3},
      {1, 5, 5.0002, 4},
      {1, 5, 0.9998, 0},
      {1, 1, 1, 1},
      {1, 1.00005, 1.00005, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::range_position(c.a, c.b, c.v), c.pos) << c.a << " " << c.b << " " << c.v;
}

TEST(Geometry, DotAndCross) {
  // The eight numbers are two vectors given by start and end point: (2, 1) and (4 - 1, 5 - 1) =
  // (3, 4), so the dot product is 10 and the cross product 5.
  EXPECT_DOUBLE_EQ(eng::dot2d(0, 0, 2, 1, 1, 1, 4, 5), 2 * 3 + 1 * 4);
  EXPECT_DOUBLE_EQ(eng::cross2d(0, 0, 2, 1, 1, 1, 4, 5), 2 * 4 - 1 * 3);
  EXPECT_DOUBLE_EQ(eng::cross2d(0, 0, 1, 0, 0, 0, 0, 1), 1.0); // x then y: counter-clockwise
}

} // namespace
