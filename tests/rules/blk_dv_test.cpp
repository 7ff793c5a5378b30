#include "rules/blk_dv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rules/geometry.h"
#include "rules/relations/blocks.h"

namespace {

struct Piece {
  double cx, cy, w, h;
  int kind;
};
struct Line {
  double x1, y1, x2, y2;
};
using Outline = std::vector<std::pair<double, double>>;

struct Division {
  std::vector<Piece> pieces;
  std::vector<Line> lines;
};

// The stop of the division, nothing when it divides.
std::optional<eng::BlkDvStop> divide_into(const Outline& outline, int direction,
                                          eng::BlkDvResult& r) {
  std::vector<double> x, y;
  for (auto [px, py] : outline) {
    x.push_back(px);
    y.push_back(py);
  }
  return eng::blk_dv(x, y, static_cast<int>(x.size()), r, direction);
}

Division divide(const Outline& outline, int direction) {
  eng::BlkDvResult r;
  EXPECT_FALSE(divide_into(outline, direction, r));
  Division d;
  for (int i = 0; i < r.piece_count; ++i)
    d.pieces.push_back({r.cx[i], r.cy[i], r.w[i], r.h[i], r.kind[i]});
  for (int i = 0; i < r.line_count; ++i)
    d.lines.push_back({r.lx1[i], r.ly1[i], r.lx2[i], r.ly2[i]});
  return d;
}

double pieces_area(const Division& d) {
  double a = 0;
  for (const Piece& p : d.pieces)
    a += p.kind == eng::kBlkDvRectangle ? p.w * p.h : p.w * p.h / 2;
  return a;
}

// Area-weighted sums of the piece centres: the first moments of the pieces about the axes.
std::pair<double, double> pieces_moments(const Division& d) {
  double mx = 0, my = 0;
  for (const Piece& p : d.pieces) {
    double a = p.kind == eng::kBlkDvRectangle ? p.w * p.h : p.w * p.h / 2;
    mx += a * p.cx;
    my += a * p.cy;
  }
  return {mx, my};
}

// First moments of the outline (either orientation), from its edges.
std::pair<double, double> outline_moments(const Outline& o) {
  double twice = 0, mx = 0, my = 0;
  for (size_t i = 0; i < o.size(); ++i) {
    auto [x1, y1] = o[i];
    auto [x2, y2] = o[(i + 1) % o.size()];
    double c = x1 * y2 - x2 * y1;
    twice += c;
    mx += (x1 + x2) * c;
    my += (y1 + y2) * c;
  }
  double sign = twice < 0 ? -1.0 : 1.0;
  return {sign * mx / 6, sign * my / 6};
}

double shoelace_area(const Outline& outline) {
  std::vector<double> x, y;
  for (auto [px, py] : outline) {
    x.push_back(px);
    y.push_back(py);
  }
  double cx, cy, twice;
  return eng::polygon_area(x, y, static_cast<int>(x.size()), cx, cy, {}, twice);
}

// Outline with y upward, clockwise; walking along it the block lies on the right.
const Outline kRectangle = {{0, 0}, {0, 3}, {2, 3}, {2, 0}};
const Outline kTrapezoid = {{0, 0}, {0, 3}, {2, 3}, {3, 0}};
const Outline kTriangleLeftPoint = {{0, 1}, {3, 2}, {3, 0}};
const Outline kTriangleApexUp = {{0, 0}, {1, 2}, {2, 0}};
const Outline kLShape = {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}};
const Outline kUShape = {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}};
const Outline kGable = {{0, 0}, {0, 2}, {1, 2}, {2, 3}, {3, 2}, {3, 0}};

constexpr int kT = eng::kBlkDvTriangle;
constexpr int kR = eng::kBlkDvRectangle;

std::optional<eng::BlkDvStop> division_stop(const Outline& outline, int direction) {
  eng::BlkDvResult r;
  return divide_into(outline, direction, r);
}

void expect_stop(const std::optional<eng::BlkDvStop>& stop, const std::string& text,
                 const std::string& caption) {
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, text);
  EXPECT_EQ(stop->caption, caption);
}

TEST(BlkDv, DividesTheTypicalBlockOutlines) {
  struct Case {
    const char* name;
    const Outline& outline;
    int direction;
    std::vector<Piece> pieces;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"rectangle, vertical cuts",
       kRectangle,
       0,
       {{1, 1.5, 2, 3, kR}},
       {{0, 3, 2, 3}, {2, 3, 2, 0}, {2, 0, 0, 0}}},
      // Horizontal cuts work on the transposed outline: the rectangle's lines there are its
      // top, right and bottom, which are the block's right, top and left sides.
      {"rectangle, horizontal cuts",
       kRectangle,
       1,
       {{1, 1.5, 2, 3, kR}},
       {{2, 0, 2, 3}, {2, 3, 0, 3}, {0, 3, 0, 0}}},
      {"trapezoid, vertical cuts",
       kTrapezoid,
       0,
       {{1, 1.5, 2, 3, kR}, {7.0 / 3, 1, 1, 3, kT}},
       {{0, 3, 2, 3}, {2, 3, 2, 0}, {2, 0, 0, 0}}},
      {"triangle with a vertical side: w is that side",
       kTriangleLeftPoint,
       0,
       {{2, 1, 2, 3, kT}},
       {{3, 2, 3, 0}}},
      {"triangle apex up, vertical cuts: two right triangles",
       kTriangleApexUp,
       0,
       {{2.0 / 3, 2.0 / 3, 1, 2, kT}, {4.0 / 3, 2.0 / 3, 1, 2, kT}},
       {{1, 2, 1, 0}}},
      {"triangle apex up, horizontal cuts: one piece",
       kTriangleApexUp,
       1,
       {{1, 2.0 / 3, 2, 2, kT}},
       {}},
      {"L shape, vertical cuts",
       kLShape,
       0,
       {{0.5, 1.5, 1, 3, kR}, {2, 0.5, 2, 1, kR}},
       // The left end's cut would pass through the inner corner (1, 1): the foot goes first.
       {{1, 1, 3, 1}, {3, 1, 3, 0}, {3, 0, 1, 0}, {0, 3, 1, 3}, {1, 3, 1, 0}, {1, 0, 0, 0}}},
      {"L shape, horizontal cuts",
       kLShape,
       1,
       {{0.5, 2, 1, 2, kR}, {1.5, 0.5, 3, 1, kR}},
       {{1, 1, 1, 3}, {1, 3, 0, 3}, {0, 3, 0, 1}, {3, 0, 3, 1}, {3, 1, 0, 1}, {0, 1, 0, 0}}},
      {"U shape, vertical cuts",
       kUShape,
       0,
       {{0.5, 1.5, 1, 3, kR}, {1.5, 0.5, 1, 1, kR}, {2.5, 1.5, 1, 3, kR}},
       {{2, 3, 3, 3},
        {3, 3, 3, 0},
        {3, 0, 2, 0},
        {1, 1, 2, 1},
        {2, 1, 2, 0},
        {2, 0, 1, 0},
        {0, 3, 1, 3},
        {1, 3, 1, 0},
        {1, 0, 0, 0}}},
      {"U shape, horizontal cuts",
       kUShape,
       1,
       {{0.5, 2, 1, 2, kR}, {2.5, 2, 1, 2, kR}, {1.5, 0.5, 3, 1, kR}},
       {{3, 1, 3, 3},
        {3, 3, 2, 3},
        {2, 3, 2, 1},
        {1, 1, 1, 3},
        {1, 3, 0, 3},
        {0, 3, 0, 1},
        {3, 0, 3, 1},
        {3, 1, 0, 1},
        {0, 1, 0, 0}}},
      {"gable, vertical cuts: within a strip the top triangle comes first",
       kGable,
       0,
       {{0.5, 1, 1, 2, kR},
        {5.0 / 3, 7.0 / 3, 1, 1, kT},
        {1.5, 1, 1, 2, kR},
        {7.0 / 3, 7.0 / 3, 1, 1, kT},
        {2.5, 1, 1, 2, kR}},
       {{0, 2, 1, 2},
        {1, 2, 1, 0},
        {1, 0, 0, 0},
        {2, 3, 2, 2},
        {1, 2, 2, 2},
        {2, 2, 2, 0},
        {2, 0, 1, 0},
        {2, 2, 3, 2},
        {3, 2, 3, 0},
        {3, 0, 2, 0}}},
      {"gable, horizontal cuts: top strip first",
       kGable,
       1,
       {{2, 7.0 / 3, 2, 1, kT}, {1.5, 1, 3, 2, kR}},
       {{3, 0, 3, 2}, {3, 2, 0, 2}, {0, 2, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Division d = divide(c.outline, c.direction);
    ASSERT_EQ(d.pieces.size(), c.pieces.size());
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(d.pieces[i].cx, c.pieces[i].cx, 1e-12);
      EXPECT_NEAR(d.pieces[i].cy, c.pieces[i].cy, 1e-12);
      EXPECT_NEAR(d.pieces[i].w, c.pieces[i].w, 1e-12);
      EXPECT_NEAR(d.pieces[i].h, c.pieces[i].h, 1e-12);
      EXPECT_EQ(d.pieces[i].kind, c.pieces[i].kind);
    }
    ASSERT_EQ(d.lines.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(d.lines[i].x1, c.lines[i].x1, 1e-12);
      EXPECT_NEAR(d.lines[i].y1, c.lines[i].y1, 1e-12);
      EXPECT_NEAR(d.lines[i].x2, c.lines[i].x2, 1e-12);
      EXPECT_NEAR(d.lines[i].y2, c.lines[i].y2, 1e-12);
    }
  }
}

TEST(BlkDv, DegenerateOutlinesGiveNoPieces) {
  const Outline cases[] = {
      {},
      {{0, 0}, {1, 1}},
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, // all on one sloping line
      {{0, 0}, {0, 1}, {0, 5}},         // one vertical line
      {{0, 2}, {4, 2}, {1, 2}},         // one level
  };
  for (const Outline& o : cases) {
    for (int direction : {0, 1}) {
      Division d = divide(o, direction);
      EXPECT_TRUE(d.pieces.empty()) << o.size() << " vertices, direction " << direction;
      EXPECT_TRUE(d.lines.empty());
    }
  }
}

TEST(BlkDv, RedundantVerticesChangeNothing) {
  // The rectangle with points on its sides and a repeated corner.
  const Outline padded = {{0, 0}, {0, 1.5}, {0, 3}, {1, 3}, {2, 3}, {2, 3}, {2, 1}, {2, 0}, {1, 0}};
  // A point half a micrometre above the top: too close to the level for a horizontal offset,
  // so it counts as on it. (Cut horizontally, the same point lies off a vertical side.)
  const Outline bumped = {{0, 0}, {0, 3}, {1, 3.0000005}, {2, 3}, {2, 0}};
  struct Case {
    const Outline& outline;
    int direction;
  };
  for (Case c : {Case{padded, 0}, Case{padded, 1}, Case{bumped, 0}}) {
    Division plain = divide(kRectangle, c.direction), d = divide(c.outline, c.direction);
    ASSERT_EQ(d.pieces.size(), 1u) << c.outline.size() << " vertices, direction " << c.direction;
    EXPECT_EQ(d.pieces[0].cx, plain.pieces[0].cx);
    EXPECT_EQ(d.pieces[0].cy, plain.pieces[0].cy);
    EXPECT_EQ(d.pieces[0].w, plain.pieces[0].w);
    EXPECT_EQ(d.pieces[0].h, plain.pieces[0].h);
    EXPECT_EQ(d.lines.size(), plain.lines.size());
  }
}

TEST(BlkDv, LeavesTheInputOutlineAlone) {
  std::vector<double> x{0, 0, 1, 1, 3, 3}, y{0, 3, 3, 1, 1, 0};
  const auto x0 = x, y0 = y;
  eng::BlkDvResult r;
  EXPECT_FALSE(eng::blk_dv(x, y, 6, r, 1));
  EXPECT_EQ(x, x0);
  EXPECT_EQ(y, y0);
}

// A random outline around (ox, oy), walked clockwise: one vertex per sector of the full turn,
// so the centre stays inside and the outline is star-shaped. With a grid the vertices snap to
// it, which gives vertical faces, level tops and collinear runs as real blocks have.
Outline random_star(std::mt19937& rng, int n, double grid) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double ox = unit(rng) * 20 - 10, oy = unit(rng) * 20 - 10;
  Outline o;
  for (int i = 0; i < n; ++i) {
    double a = -2 * std::numbers::pi * (i + 0.5 * unit(rng)) / n;
    double r = 0.5 + unit(rng) * 5;
    double x = ox + r * std::cos(a), y = oy + r * std::sin(a);
    if (grid > 0) {
      x = std::round(x / grid) * grid;
      y = std::round(y / grid) * grid;
    }
    o.push_back({x, y});
  }
  return o;
}

// Snapping can fold an outline onto itself; only simple clockwise outlines are divisible.
bool is_simple_clockwise(const Outline& o) {
  const int n = static_cast<int>(o.size());
  auto side = [](std::pair<double, double> p, std::pair<double, double> q,
                 std::pair<double, double> r) {
    double c =
        (q.first - p.first) * (r.second - p.second) - (q.second - p.second) * (r.first - p.first);
    return (c > 0) - (c < 0);
  };
  auto on_segment = [](std::pair<double, double> p, std::pair<double, double> q,
                       std::pair<double, double> r) { // r collinear with p q
    return std::min(p.first, q.first) <= r.first && r.first <= std::max(p.first, q.first) &&
           std::min(p.second, q.second) <= r.second && r.second <= std::max(p.second, q.second);
  };
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (o[i] == o[j])
        return false;
      if (j == i + 1 || (i == 0 && j == n - 1))
        continue;
      auto p1 = o[i], p2 = o[(i + 1) % n], p3 = o[j], p4 = o[(j + 1) % n];
      int d1 = side(p3, p4, p1), d2 = side(p3, p4, p2), d3 = side(p1, p2, p3),
          d4 = side(p1, p2, p4);
      if (d1 * d2 < 0 && d3 * d4 < 0)
        return false;
      if ((d1 == 0 && on_segment(p3, p4, p1)) || (d2 == 0 && on_segment(p3, p4, p2)) ||
          (d3 == 0 && on_segment(p1, p2, p3)) || (d4 == 0 && on_segment(p1, p2, p4)))
        return false;
    }
  }
  double twice = 0;
  for (int i = 0; i < n; ++i) {
    auto p = o[i], q = o[(i + 1) % n];
    twice += p.first * q.second - q.first * p.second;
  }
  return twice < 0;
}

// The pieces tile the outline: their areas add up to the outline's area, and their centres
// weighted by area to the outline's first moments (the weights' moments depend on them).
TEST(BlkDv, PiecesTileRandomOutlines) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> count(3, 24);
  int divided = 0;
  for (double grid : {0.0, 0.5}) {
    for (int trial = 0; trial < 300; ++trial) {
      Outline o = random_star(rng, count(rng), grid);
      if (!is_simple_clockwise(o))
        continue;
      for (int direction : {0, 1}) {
        SCOPED_TRACE(::testing::Message()
                     << "grid " << grid << " trial " << trial << " direction " << direction);
        Division d = divide(o, direction);
        EXPECT_NEAR(pieces_area(d), shoelace_area(o), 1e-9);
        auto [mx, my] = pieces_moments(d);
        auto [ox, oy] = outline_moments(o);
        EXPECT_NEAR(mx, ox, 1e-8);
        EXPECT_NEAR(my, oy, 1e-8);
        ++divided;
      }
    }
  }
  EXPECT_GT(divided, 800); // the snapping must not have thrown most outlines away
}

// A crown wall with a seaward lip, a crest step just behind the lip's edge and a key under the
// front of its base. The key's inner corner (0.3, 0) lies on the key's cut line, one edge running
// down that line and the other away from the key: the outline only touches the key's strip
// there, yet the established test counted the corner as inside and found no cap at all.
const Outline kCrownWall = {{0, -0.8},   {0, 1.45},    {1.2, 1.45},  {1.2, 4.8},   {0.5, 5.7},
                            {1.15, 5.7}, {1.15, 5.45}, {2.75, 5.45}, {2.75, 1.45}, {6.75, 1.45},
                            {6.75, 0},   {0.3, 0},     {0.3, -0.8}};

TEST(BlkDv, CrownWallWithLipCrestStepAndKeyIsDivided) {
  // Area and first moments from simple shapes: key, base slab, stem, the lip's triangle
  // (1.2, 4.8) (0.5, 5.7) (1.2, 5.7), less the notch behind the lip x 1.15..1.2, y 5.45..5.7.
  struct Shape {
    double a, cx, cy;
  };
  const Shape shapes[] = {
      {0.3 * 0.8, 0.15, -0.4},                                       // key
      {6.75 * 1.45, 6.75 / 2, 1.45 / 2},                             // base slab
      {1.55 * 4.0, (1.2 + 2.75) / 2, (1.45 + 5.45) / 2},             // stem
      {0.7 * 0.9 / 2, (1.2 + 0.5 + 1.2) / 3, (4.8 + 5.7 + 5.7) / 3}, // lip
      {-0.05 * 0.25, 1.175, 5.575},                                  // notch
  };
  double area = 0, mx = 0, my = 0;
  for (const Shape& s : shapes) {
    area += s.a;
    mx += s.a * s.cx;
    my += s.a * s.cy;
  }
  EXPECT_NEAR(area, 16.53, 1e-12); // 0.24 + 9.7875 + 6.2 + 0.315 - 0.0125
  // 0.036 + 33.0328125 + 12.245 + 0.3045 - 0.0146875 and -0.096 + 7.0959375 + 21.39 + 1.701
  // - 0.0696875
  EXPECT_NEAR(mx, 45.603625, 1e-12);
  EXPECT_NEAR(my, 30.02125, 1e-12);
  for (int direction : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "direction " << direction);
    Division d;
    d = divide(kCrownWall, direction);
    EXPECT_NEAR(pieces_area(d), area, 1e-10);
    auto [pmx, pmy] = pieces_moments(d);
    EXPECT_NEAR(pmx, mx, 1e-10);
    EXPECT_NEAR(pmy, my, 1e-10);
  }
}

// A crown wall on a 0.05 m grid, walked clockwise from the top of its base's front: a stem with
// an optional seaward lip (a slope out, with or without a vertical face), an optional crest step
// anywhere from the lip's edge to the rear face, and keys under either end of the base, flush
// with the end or set in. Small ranges make vertices line up with one another's cuts.
Outline random_crown_wall(std::mt19937& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Grid steps; converted to metres at the end.
  const int base = pick(60, 140), slab = pick(10, 40);
  const int front = pick(0, 40), rear = std::min(front + pick(10, 50), base);
  const int top = slab + pick(20, 100);
  const int lip = pick(0, 2) ? pick(1, 20) : 0;
  const int lip_face = lip && pick(0, 1) ? pick(1, 8) : 0;
  const int lip_from = top - lip_face - pick(0, 10); // where the lip leaves the stem
  const int step_x = pick(front - lip + 1, rear - 1), step = pick(0, 2) ? pick(-8, 8) : 0;
  const int keys = pick(0, 3); // bit 0 front key, bit 1 rear key
  const int key_w = pick(1, 15), key_d = pick(1, 20), key_in = pick(0, 1) ? 0 : pick(1, 10);

  std::vector<std::pair<int, int>> p = {{0, slab}};
  if (front > 0)
    p.push_back({front, slab});
  if (lip > 0) {
    p.push_back({front, lip_from});
    if (lip_face > 0)
      p.push_back({front - lip, top - lip_face});
  }
  p.push_back({front - lip, top});
  if (step != 0) {
    p.push_back({step_x, top});
    p.push_back({step_x, top + step});
  }
  p.push_back({rear, top + step});
  p.push_back({rear, slab});
  if (rear < base)
    p.push_back({base, slab});
  if (keys & 2) {
    int x = base - key_in;
    if (key_in > 0)
      p.insert(p.end(), {{base, 0}, {x, 0}});
    p.insert(p.end(), {{x, -key_d}, {x - key_w, -key_d}, {x - key_w, 0}});
  } else {
    p.push_back({base, 0});
  }
  if (keys & 1) {
    int x = key_in + key_w;
    p.insert(p.end(), {{x, 0}, {x, -key_d}, {key_in, -key_d}});
    if (key_in > 0)
      p.insert(p.end(), {{key_in, 0}, {0, 0}});
  } else {
    p.push_back({0, 0});
  }
  Outline o;
  for (auto [x, y] : p)
    o.push_back({x / 20.0, y / 20.0});
  return o;
}

// Crown walls whose vertices line up with the cuts in every way the grid allows: every one
// divides, in both directions, into pieces of positive size that tile it.
TEST(BlkDv, CrownWallsAreDividedIntoPiecesThatTileThem) {
  std::mt19937 rng(62);
  int walls = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    const Outline o = random_crown_wall(rng);
    if (!is_simple_clockwise(o))
      continue;
    ++walls;
    const double area = shoelace_area(o);
    const auto [ox, oy] = outline_moments(o);
    for (int direction : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << "trial " << trial << " direction " << direction);
      Division d;
      d = divide(o, direction);
      EXPECT_NEAR(pieces_area(d), area, 1e-9 * area);
      auto [mx, my] = pieces_moments(d);
      EXPECT_NEAR(mx, ox, 1e-9 * std::abs(ox));
      EXPECT_NEAR(my, oy, 1e-9 * std::max(std::abs(oy), area)); // oy may be near 0
      for (const Piece& piece : d.pieces) {
        EXPECT_GT(piece.w, 0);
        EXPECT_GT(piece.h, 0);
      }
    }
  }
  EXPECT_GT(walls, 1800); // the ranges must not have folded most walls onto themselves
}

TEST(BlkDv, CounterClockwiseOutlinesCannotBeDivided) {
  const Outline ccw_rect(kRectangle.rbegin(), kRectangle.rend());
  const Outline ccw_l(kLShape.rbegin(), kLShape.rend());
  const Outline ccw_u(kUShape.rbegin(), kUShape.rend());
  // Its vertical side made the cap search take it, as a piece of negative width.
  const Outline ccw_triangle(kTriangleLeftPoint.rbegin(), kTriangleLeftPoint.rend());
  for (const Outline* o : {&ccw_rect, &ccw_l, &ccw_u, &ccw_triangle}) {
    for (int direction : {0, 1}) {
      auto stop = division_stop(*o, direction);
      SCOPED_TRACE(::testing::Message() << o->size() << " vertices, direction " << direction);
      expect_stop(stop, " ERROR:ブロック分割 ", "error");
    }
  }
}

// A saw-tooth top with 60 teeth gives two pieces per tooth.
TEST(BlkDv, The101stPieceStopsTheRun) {
  Outline saw = {{0, 0}, {0, 1}};
  for (int t = 1; t <= 60; ++t) {
    saw.push_back({t, 2});
    saw.push_back({t, 1});
  }
  saw.push_back({60, 0});
  // Every such stop says what to change.
  const std::string advice = std::string("\n") + eng::rel::block_division_count.because;
  auto stop = division_stop(saw, 0);
  expect_stop(stop, "分割数オーバー" + advice, "error blk_dv");
  // In the weight stage the stop names the block and the part it divides.
  {
    const eng::BlkDvSubject subject(
        "ブロックC（VNQBLK.CAL の 77 行目から）の残留水位 1.5 より下の部分");
    stop = division_stop(saw, 0);
  }
  expect_stop(stop,
              "分割数オーバー ブロックC（VNQBLK.CAL の 77 行目から）の残留水位 1.5 より下の部分" +
                  advice,
              "error blk_dv");

  // Fifty teeth stay within the limit: exactly 100 pieces.
  saw.resize(2 + 2 * 50);
  saw.push_back({50, 0});
  EXPECT_EQ(divide(saw, 0).pieces.size(), 100u);
}

// The count the check before a run takes: the same division, counted past the capacities, with
// nothing stopped. Each tooth is a triangle on a rectangle, with one line by the triangle and
// three round the rectangle: 2 pieces and 4 lines a tooth, by hand.
TEST(BlkDv, TheCountOfTheCheckIsTheDivisionsOwn) {
  const auto saw = [](int teeth) {
    Outline o = {{0, 0}, {0, 1}};
    for (int t = 1; t <= teeth; ++t) {
      o.push_back({t, 2});
      o.push_back({t, 1});
    }
    o.push_back({teeth, 0});
    return o;
  };
  const auto count = [](const Outline& o, int direction) {
    std::vector<double> x, y;
    for (auto [px, py] : o) {
      x.push_back(px);
      y.push_back(py);
    }
    return eng::blk_dv_count(x, y, static_cast<int>(x.size()), direction);
  };
  for (int teeth : {1, 50, 57}) {
    SCOPED_TRACE(teeth);
    std::optional<eng::BlkDvCount> c;
    c = count(saw(teeth), 0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pieces, 2 * teeth);
    EXPECT_EQ(c->lines, 4 * teeth);
    EXPECT_EQ(c->fits(), teeth <= 50);
  }
  const Division fifty = divide(saw(50), 0);
  EXPECT_EQ(fifty.pieces.size(), 100u);
  EXPECT_EQ(fifty.lines.size(), 200u);
  // Across, the teeth stand side by side in one strip's height: far fewer pieces.
  const std::optional<eng::BlkDvCount> across = count(saw(57), 1);
  ASSERT_TRUE(across);
  EXPECT_TRUE(across->fits());
  EXPECT_EQ(static_cast<std::size_t>(across->pieces), divide(saw(57), 1).pieces.size());
  // What the division stops on otherwise is the other checks' matter: no count, no stop. A sliver
  // narrower than a cut counts no piece, as the block of no area it is.
  std::optional<eng::BlkDvCount> ccw{eng::BlkDvCount{}};
  ccw = count(Outline{{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 0);
  EXPECT_FALSE(ccw);
  const std::optional<eng::BlkDvCount> sliver = count(Outline{{0, 0}, {0, 1}, {0.0000005, 0}}, 0);
  ASSERT_TRUE(sliver);
  EXPECT_EQ(sliver->pieces, 0);
}

TEST(BlkDv, PieceAndLineLimits) {
  EXPECT_FALSE(eng::check_dv_pieces(eng::kBlkDvMaxPieces));
  EXPECT_FALSE(eng::check_dv_lines(eng::kBlkDvMaxLines));

  expect_stop(eng::check_dv_pieces(eng::kBlkDvMaxPieces + 1),
              std::string("分割数オーバー\n") + eng::rel::block_division_count.because,
              "error blk_dv");
  expect_stop(eng::check_dv_lines(eng::kBlkDvMaxLines + 1),
              std::string("分割線数オーバー\n") + eng::rel::block_division_count.because,
              "error blk_dv");
}

// Three points within a micrometre of one vertical, as within one level, bound a sliver that no
// cut can reach: it gives no piece rather than a stop, as a block of no area (the check before a
// run stops on such a block, naming it).
TEST(BlkDv, AnOutlineNarrowerThanACutGivesNoPiece) {
  const Outline slivers[] = {{{0, 0}, {0, 1}, {0.0000005, 0}}, {{0, 0}, {0, 1}, {0.0000009, 0}}};
  for (const Outline& o : slivers)
    for (int direction : {0, 1})
      EXPECT_TRUE(divide(o, direction).pieces.empty()) << o[2].first << ", " << direction;
}

// An edge 0.1 micrometre off the vertical, as a file written by another program may hold it,
// divides as the vertical edge does: the same pieces, on either side of the block.
TEST(BlkDv, ANearlyVerticalEdgeDividesAsAVerticalOne) {
  const Outline vertical = {{0, 0}, {0, 2.5}, {4, 2.5}, {4, 0}};
  const Outline nearly[] = {{{0, 0}, {0, 2.5}, {4, 2.5}, {4.0000001, 0}},
                            {{0.0000001, 0}, {0, 2.5}, {4, 2.5}, {4, 0}},
                            {{0, 0}, {0, 2.5}, {4.0000001, 2.5}, {4, 0}}};
  for (int direction : {0, 1}) {
    const Division plain = divide(vertical, direction);
    for (const Outline& o : nearly) {
      SCOPED_TRACE(direction);
      const Division d = divide(o, direction);
      ASSERT_EQ(d.pieces.size(), plain.pieces.size());
      for (size_t i = 0; i < d.pieces.size(); ++i) {
        EXPECT_NEAR(d.pieces[i].cx, plain.pieces[i].cx, 1e-6);
        EXPECT_NEAR(d.pieces[i].cy, plain.pieces[i].cy, 1e-6);
        EXPECT_NEAR(d.pieces[i].w, plain.pieces[i].w, 1e-6);
        EXPECT_NEAR(d.pieces[i].h, plain.pieces[i].h, 1e-6);
      }
      EXPECT_NEAR(pieces_area(d), 10.0, 1e-6);
    }
  }
}

TEST(BlkDv, MoreVerticesThanTheWorkAreaHolds) {
  Outline many;
  for (int i = 0; i <= eng::kBlkDvMaxVertices; ++i)
    many.push_back({std::cos(-i * 0.03), std::sin(-i * 0.03)});
  auto stop = division_stop(many, 0);
  expect_stop(stop, "分割頂点数オーバー", "error blk_dv");
}

} // namespace
