// Blocks against their study planes on small fixtures reasoned by hand: which related blocks lie
// below the plane, stand on a block the point leaves out, or neither stand on the plane nor reach
// it through shared edges; gaps wider than a joint between blocks standing on it; where the
// plane's base under the wall begins; outlines that cross themselves; points on or in an outline.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <vector>

#include "rules/block_planes.h"

namespace {

using eng::BlockOutline;

// Clockwise from the lower left.
BlockOutline Box(double x0, double y0, double x1, double y1) {
  return {-1, {x0, x0, x1, x1}, {y0, y1, y1, y0}};
}

// The three tiers of the block wall sample: A 4 x 2.5 on the base at -5, B 3.2 wide on A, C 2.4
// wide on B; all flush at x 0.
const BlockOutline kA = Box(0, -5, 4, -2.5), kB = Box(0, -2.5, 3.2, 0), kC = Box(0, 0, 2.4, 2.5);

struct Pair {
  int upper, lower;
  bool operator==(const Pair&) const = default;
};

TEST(JudgePlane, FindsWhatEachRelatedBlockLacks) {
  const eng::StudyPlane top{0, 0}, base{0, -5}, heel{4, -5};
  struct Case {
    const char* what;
    eng::StudyPlane plane;
    std::vector<BlockOutline> related, others;
    std::vector<int> below;
    std::vector<Pair> left_out;
    std::vector<std::vector<int>> unjoined;
    std::optional<double> toe;
  } cases[] = {
      {"a: C on the plane, B below it and left out", top, {kC}, {kA, kB}, {}, {}, {}, 0.0},
      {"a relating B, whose top is the plane", top, {kC, kB}, {kA}, {1}, {}, {}, 0.0},
      {"c: three tiers", base, {kA, kB, kC}, {}, {}, {}, {}, 0.0},
      {"c leaving out B, on which C stands", base, {kA, kC}, {kB}, {}, {{1, 0}}, {}, 0.0},
      {"c at the heel", heel, {kA, kB, kC}, {}, {}, {}, {}, 0.0},
      // A block standing on the plane is joined to it, whatever joint lies between it and the
      // point; the wall still turns about the run that holds the point.
      {"a 1 x 2 fixture 1 m in front, on the base",
       base,
       {kA, Box(-2, -5, -1, -3)},
       {},
       {},
       {},
       {},
       0.0},
      {"a: the top tier split by a 5 cm joint, the point at the seaward block",
       top,
       {Box(0, 0, 1.2, 2.5), Box(1.25, 0, 2.4, 2.5)},
       {kA, kB},
       {},
       {},
       {},
       0.0},
      {"the same with the landward block 0.0002 over the plane",
       top,
       {Box(0, 0, 1.2, 2.5), Box(1.25, 0.0002, 2.4, 2.5)},
       {kA, kB},
       {},
       {},
       {{1}},
       0.0},
      {"the same fixture 0.5 m up", base, {kA, Box(-2, -4.5, -1, -2.5)}, {}, {}, {}, {{1}}, 0.0},
      {"the fixture against the front face", base, {kA, Box(-1, -5, 0, -3)}, {}, {}, {}, {}, -1.0},
      {"B lifted by 1 m and C on it",
       base,
       {kA, Box(0, -1.5, 3.2, 1), Box(0, 1, 2.4, 3.5)},
       {},
       {},
       {},
       {{1, 2}},
       0.0},
      {"C 30 m away", base, {kA, kB, Box(30, 0, 32.4, 2.5)}, {}, {}, {}, {{2}}, 0.0},
      {"B meeting A's corner only", base, {kA, Box(4, -2.5, 5, 0)}, {}, {}, {}, {{1}}, 0.0},
      {"B 0.00005 over A: within the tolerance",
       base,
       {kA, Box(0, -2.49995, 3.2, 0)},
       {},
       {},
       {},
       {},
       0.0},
      {"B 0.0002 over A: beyond it", base, {kA, Box(0, -2.4998, 3.2, 0)}, {}, {}, {}, {{1}}, 0.0},
      // The plane at -3 runs through A from x 0 to 4.
      {"a plane cutting through A", {0, -3}, {kA}, {}, {}, {}, {}, 0.0},
      {"no block meets the plane", {0, -10}, {Box(0, -5, 1, -4)}, {}, {}, {}, {{0}}, std::nullopt},
      // Two groups apart: C alone 30 m away, and D on E 20 m away.
      {"two groups standing free",
       base,
       {kA, Box(30, 0, 32.4, 2.5), Box(20, 1, 21, 2), Box(20, 0, 21, 1)},
       {},
       {},
       {},
       {{1}, {2, 3}},
       0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::PlaneFindings f = eng::judge_plane(c.related, c.others, c.plane);
    EXPECT_EQ(f.below, c.below);
    std::vector<Pair> left_out;
    for (const auto& l : f.left_out)
      left_out.push_back({l.upper, l.lower});
    EXPECT_EQ(left_out, c.left_out);
    EXPECT_EQ(f.unjoined, c.unjoined);
    ASSERT_EQ(f.toe_x.has_value(), c.toe.has_value());
    if (c.toe) {
      EXPECT_NEAR(*f.toe_x, *c.toe, 1e-12);
    }
  }
}

// Gaps along the plane between where related blocks stand on it: wider than 0.1 m and bridged by
// no group of blocks joined by shared edges, the blocks at its two ends, its ends and its width
// along the plane.
TEST(JudgePlane, FindsGapsNoJoinedGroupBridges) {
  const eng::StudyPlane top{0, 0}, base{0, -5}, slope{0, 0, 45};
  struct Gap {
    std::vector<int> seaward, landward;
    double from, to, width;
  };
  struct Case {
    const char* what;
    eng::StudyPlane plane;
    std::vector<BlockOutline> related;
    std::vector<Gap> gaps;
  } cases[] = {
      {"a 2 x 1 block 1 m in front of A",
       base,
       {kA, kB, kC, Box(-3, -5, -1, -4)},
       {{{3}, {0}, -1, 0, 1}}},
      {"0.09 m in front: a joint", base, {kA, kB, kC, Box(-2.09, -5, -0.09, -4)}, {}},
      {"0.1 m in front: a joint at its figure", base, {kA, Box(-2.1, -5, -0.1, -4)}, {}},
      {"0.11 m in front", base, {kA, Box(-2.11, -5, -0.11, -4)}, {{{1}, {0}, -0.11, 0, 0.11}}},
      {"the top tier split by a 5 cm joint",
       top,
       {Box(0, 0, 1.2, 2.5), Box(1.25, 0, 2.4, 2.5)},
       {}},
      // Two feet 0.5 m apart under a cap that shares an edge with each.
      {"two feet joined by a cap above the plane",
       base,
       {Box(0, -5, 1, -3), Box(1.5, -5, 2.5, -3), Box(0, -3, 2.5, -2)},
       {}},
      {"the same feet without the cap",
       base,
       {Box(0, -5, 1, -3), Box(1.5, -5, 2.5, -3)},
       {{{0}, {1}, 1, 1.5, 0.5}}},
      // A short block free in the joint's gap: the void beside it lies under the cap's group.
      {"a free block under the cap, 5 cm from a foot",
       base,
       {Box(0, -5, 1, -3), Box(1.05, -5, 2, -4), Box(3, -5, 4, -3), Box(0, -3, 4, -2)},
       {}},
      {"two blocks each side of a free one",
       base,
       {Box(0, -5, 1, -3), Box(2, -5, 3, -3), Box(4, -5, 5, -3)},
       {{{0}, {1}, 1, 2, 1}, {{1}, {2}, 3, 4, 1}}},
      // A block the plane cuts stands on it over the span it cuts.
      {"a plane cutting two blocks 0.5 m apart",
       {0, -4},
       {Box(0, -5, 1, -3), Box(1.5, -5, 2.5, -3)},
       {{{0}, {1}, 1, 1.5, 0.5}}},
      // 0.1 m across, 0.1414 along the plane at 45°.
      {"a joint 0.1 across on a 45° plane",
       slope,
       {BlockOutline{-1, {0, 0, 1, 1}, {0, 1, 2, 1}},
        BlockOutline{-1, {1.1, 1.1, 2, 2}, {1.1, 2.1, 3, 2}}},
       {{{0}, {1}, 1, 1.1, 0.1 * std::numbers::sqrt2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::PlaneFindings f = eng::judge_plane(c.related, {}, c.plane);
    ASSERT_EQ(f.gaps.size(), c.gaps.size());
    for (std::size_t i = 0; i < c.gaps.size(); ++i) {
      EXPECT_EQ(f.gaps[i].seaward, c.gaps[i].seaward);
      EXPECT_EQ(f.gaps[i].landward, c.gaps[i].landward);
      EXPECT_NEAR(f.gaps[i].from, c.gaps[i].from, 1e-9);
      EXPECT_NEAR(f.gaps[i].to, c.gaps[i].to, 1e-9);
      EXPECT_NEAR(f.gaps[i].width, c.gaps[i].width, 1e-9);
    }
  }
}

// A block the point leaves out that lies wholly at or above its plane and rests on one of its
// related blocks (not below the plane): the reverse of left_out, found where no related block
// stands on the block left out (left_out names that one).
TEST(JudgePlane, FindsBlocksLeftOutThatRestOnRelatedOnes) {
  const eng::StudyPlane a{0, 0}, b{0, -2.5}, c{0, -5}, through_a{0, -4};
  // Hooked over A's front top corner, down to `low` in front of it.
  auto hook = [](double low) {
    return BlockOutline{-1, {-1, -1, 1, 1, 0, 0}, {low, -2, -2, -2.5, -2.5, low}};
  };
  struct Case {
    const char* what;
    eng::StudyPlane plane;
    std::vector<BlockOutline> related, others;
    std::vector<Pair> resting; // {others, related}
  } cases[] = {
      {"c leaving out C, which rests on B", c, {kA, kB}, {kC}, {{0, 1}}},
      {"b leaving out C, with A below its plane left out too", b, {kB}, {kA, kC}, {{1, 0}}},
      {"c leaving out B, on which C stands: left_out's", c, {kA, kC}, {kB}, {}},
      {"a relating only B, below its plane: related_block_below's", a, {kB}, {kA, kC}, {}},
      {"a block on the mound in front of A", c, {kA, kB, kC}, {Box(-2, -5, -1, -3)}, {}},
      {"a block against A's front face", c, {kA, kB, kC}, {Box(-1, -5, 0, -3)}, {}},
      {"a block beside C on B's top", b, {kB, kC}, {Box(2.4, 0, 3.2, 1)}, {{0, 0}}},
      // The plane at -4 cuts through A; a block on A hooked down in front of it.
      {"hooked 0.00005 below a plane through A: within the tolerance",
       through_a,
       {kA},
       {hook(-4.00005)},
       {{0, 0}}},
      {"hooked 0.0002 below it: reaching below the plane", through_a, {kA}, {hook(-4.0002)}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const eng::PlaneFindings f = eng::judge_plane(k.related, k.others, k.plane);
    std::vector<Pair> resting;
    for (const auto& r : f.resting)
      resting.push_back({r.upper, r.lower});
    EXPECT_EQ(resting, k.resting);
  }
}

// A plane inclined 45 degrees through (0, 0): level x at x. A block whose lower edge runs along
// it from (0, 0) to (2, 2) rests on it; one standing clear of it does not.
TEST(JudgePlane, InclinedPlaneFollowsItsSlope) {
  const eng::StudyPlane plane{0, 0, 45};
  EXPECT_NEAR(plane.level_at(2), 2, 1e-12);
  const BlockOutline on{-1, {0, 0, 2, 2}, {0, 1, 3, 2}};
  const BlockOutline clear{-1, {0, 0, 2, 2}, {1, 2, 4, 3}};
  EXPECT_TRUE(eng::judge_plane({on}, {}, plane).unjoined.empty());
  EXPECT_EQ(eng::judge_plane({clear}, {}, plane).unjoined, std::vector<std::vector<int>>{{0}});
}

// The block wall's A with its heel typed to the centimetre under an angle typed to the degree:
// the typed plane misses the heel by 0.2 to 0.4 mm, within the 0.5° by which the base's angle is
// taken for the base. A stands on the plane its bottom edge gives, B and C on A; the flat A is
// taken for a plane 0.5° off it and not for one 0.5001° off.
TEST(JudgePlane, AnInclinedBaseTypedToTheCentimetreStandsOnItsPlane) {
  struct Case {
    double incl, heel; // the typed angle and the heel's rise over 4 m
    bool joined;
  } cases[] = {{1, 0.07, true},   {2, 0.14, true},   {3, 0.21, true}, {-1, -0.07, true},
               {-2, -0.14, true}, {-3, -0.21, true}, {-0.5, 0, true}, {-0.5001, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.incl << "° over a heel at " << c.heel);
    const BlockOutline a{-1, {0, 0, 4, 4}, {-5, -2.5, -2.5, -5 + c.heel}};
    const eng::StudyPlane typed{0, -5, c.incl};
    const eng::StudyPlane judged = eng::judged_plane({a, kB, kC}, typed);
    const double edge = std::atan2(c.heel, 4.0) * 180 / std::numbers::pi;
    EXPECT_NEAR(judged.incl, c.joined ? edge : c.incl, 1e-12);
    const eng::PlaneFindings f = eng::judge_plane({a, kB, kC}, {}, typed);
    EXPECT_TRUE(f.below.empty());
    if (c.joined) {
      EXPECT_TRUE(f.unjoined.empty());
      EXPECT_NEAR(f.heel_x.value_or(0), 4.0, 1e-12);
    } else {
      const std::vector<std::vector<int>> one_group{{0, 1, 2}};
      EXPECT_EQ(f.unjoined, one_group);
    }
  }
}

// The base a study point starts: the lowest edge leaving the point landward with its block above
// it, in degrees counter-clockwise from the horizontal.
// A block below its plane by its outline, or where the weight places it (placed_top) while the
// file's outline still stands on the plane; the levels named are the block's top and the plane's
// level there (the lowest over the outline's x range for a placed top).
TEST(BlockBelowPlane, ByTheOutlineOrWhereTheWeightPlacesTheBlock) {
  const double slope = std::tan(5.0 * std::numbers::pi / 180.0); // 0.0875 over 1 m
  struct Case {
    const char* what;
    BlockOutline o;
    std::optional<double> placed_top;
    double incl;
    std::optional<eng::BlockBelow> below;
  } const cases[] = {
      {"outline below the plane", Box(0, -5, 1, -3.5), std::nullopt, 0.0, {{-3.5, -3.0}}},
      {"outline with its top at the plane", Box(0, -5, 1, -3), std::nullopt, 0.0, {{-3.0, -3.0}}},
      {"outline 0.0002 above the plane", Box(0, -5, 1, -2.9998), std::nullopt, 0.0, std::nullopt},
      {"outline on the plane, placed 7 m lower", Box(0, -3, 1, 2), -5.0, 0.0, {{-5.0, -3.0}}},
      {"placed with its top at the plane", Box(0, -3, 1, 2), -3.0, 0.0, {{-3.0, -3.0}}},
      {"placed 0.0002 above the plane", Box(0, -3, 1, 2), -2.9998, 0.0, std::nullopt},
      {"placed where the outline stands", Box(0, -3, 1, 2), 2.0, 0.0, std::nullopt},
      // The plane rises landward: its lowest level over x 0 to 1 is -3 at the point.
      {"placed under a plane rising by 5 degrees", Box(0, -3, 1, 2), -3.0, 5.0, {{-3.0, -3.0}}},
      {"placed between the plane's ends", Box(0, -3, 1, 2), -3.0 + slope / 2, 5.0, std::nullopt},
      // Falling landward: lowest at x 1, -3 - 0.0875.
      {"placed under a plane falling by 5 degrees",
       Box(0, -3, 1, 2),
       -3.1,
       -5.0,
       {{-3.1, -3.0 - slope}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<eng::BlockBelow> got =
        eng::block_below_plane(c.o, c.placed_top, {0.0, -3.0, c.incl});
    ASSERT_EQ(got.has_value(), c.below.has_value());
    if (got) {
      EXPECT_NEAR(got->top, c.below->top, 1e-9);
      EXPECT_NEAR(got->plane, c.below->plane, 1e-9);
    }
  }
}

TEST(BaseEdgeAngle, TheBottomEdgeLeavingThePointLandward) {
  const BlockOutline falling{-1, {0, 0, 4, 4}, {-5, -2.5, -2.5, -5.35}};
  const BlockOutline battered{-1, {0, 1, 4, 4}, {0, 5, 5, 0}};
  const BlockOutline keyed{
      -1, {0, 0, 4, 4, 3.5, 3.5, 3, 3}, {-5, -2.5, -2.5, -5, -5, -5.5, -5.5, -5}};
  struct Case {
    const char* what;
    std::vector<BlockOutline> related;
    double x, y;
    std::optional<double> deg;
  } cases[] = {
      {"the lower tier at its toe", {kA, kB, kC}, 0, -5, 0.0},
      {"counter-clockwise", {{-1, {0, 4, 4, 0}, {-5, -5, -2.5, -2.5}}}, 0, -5, 0.0},
      {"a base falling 0.35 over 4 m",
       {falling},
       0,
       -5,
       -std::atan(0.35 / 4) * 180 / std::numbers::pi},
      {"a battered front leaning landward over its base", {battered}, 0, 0, 0.0},
      {"a shear key beyond the first edge", {keyed}, 0, -5, 0.0},
      // A wedge 1 m high at the heel under a block whose bottom runs along the wedge's top.
      {"the lower of two blocks from the toe",
       {{-1, {0, 0, 4, 4}, {-5, -2, -2, -4}}, {-1, {0, 4, 4}, {-5, -4, -5}}},
       0,
       -5,
       0.0},
      {"B's bottom on A's top corner", {kA, kB}, 0, -2.5, 0.0},
      {"A's top corner alone: its edge has the block below", {kA}, 0, -2.5, std::nullopt},
      {"the heel: no edge runs landward", {kA}, 4, -5, std::nullopt},
      {"off every vertex", {kA}, 1, -5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> got = eng::base_edge_angle(c.related, c.x, c.y, 0.0);
    ASSERT_EQ(got.has_value(), c.deg.has_value());
    if (got) {
      EXPECT_NEAR(*got, *c.deg, 1e-9);
    }
  }
}

// The program keeps coordinates to a unit (0.001 m, 0.01 m under MARUME.DAT), each half a unit off
// where it stands: on a plane through a point so kept, a vertex lies on it within a unit in each
// coordinate, a unit in height where the plane is level and more where a slope turns the unit in
// x into height; on one turned onto a base through its far end, the more beyond the two points.
TEST(StudyPlane, ToleranceAtTheCoordinateUnit) {
  const double noise = 2 * eng::kSumNoise;
  eng::StudyPlane level{0, -5, 0, 0.001};
  EXPECT_NEAR(level.tolerance_at(-3.0), 0.001, noise);
  EXPECT_NEAR(level.tolerance_at(40.0), 0.001, noise);
  level.unit = 0.01;
  EXPECT_NEAR(level.tolerance_at(2.0), 0.01, noise);
  level.unit = 0.0;
  EXPECT_NEAR(level.tolerance_at(2.0), eng::kRelationTol, noise);
  const eng::StudyPlane slope{0, 0, 45, 0.001};
  EXPECT_NEAR(slope.tolerance_at(1.0), 0.002, 1e-9);
  // Turned through (4, y): within the unit between the two, twice it 4 m beyond either.
  eng::StudyPlane turned{0, -5, 0, 0.001};
  turned.through_x = 4.0;
  EXPECT_NEAR(turned.tolerance_at(2.0), 0.001, noise);
  EXPECT_NEAR(turned.tolerance_at(4.0), 0.001, noise);
  EXPECT_NEAR(turned.tolerance_at(8.0), 0.002, 1e-9);
  EXPECT_NEAR(turned.tolerance_at(-4.0), 0.002, 1e-9);
}

// Blocks meeting, standing on the plane and resting on each other within the unit: B over A and
// the landward block of a split tier over its plane by 0.9 of a unit meet them, by 1.1 units
// they do not; C 0.9 units over B, which the point leaves out, stands on it.
TEST(JudgePlane, BlocksMeetWithinTheCoordinateUnit) {
  for (const double unit : {0.001, 0.01}) {
    SCOPED_TRACE(unit);
    const eng::StudyPlane base{0, -5, 0, unit}, top{0, 0, 0, unit}, b{0, -2.5, 0, unit};
    const std::vector<std::vector<int>> none, second{{1}};
    for (const double off : {0.9, 1.1}) {
      const double up = off * unit;
      const std::vector<std::vector<int>>& unjoined = off < 1 ? none : second;
      EXPECT_EQ(eng::judge_plane({kA, Box(0, -2.5 + up, 3.2, 0)}, {}, base).unjoined, unjoined);
      const eng::PlaneFindings split =
          eng::judge_plane({Box(0, 0, 1.2, 2.5), Box(1.25, up, 2.4, 2.5)}, {kA, kB}, top);
      EXPECT_EQ(split.unjoined, unjoined);
      EXPECT_TRUE(split.gaps.empty());
      EXPECT_EQ(eng::judge_plane({Box(0, up, 2.4, 2.5)}, {kB}, b).left_out.size(),
                off < 1 ? 1u : 0u);
    }
  }
}

// A base typed to the millimetre on a slope of 1:12 from (0, -5) to the heel (4.5, -4.625), in
// two blocks with a 5 cm joint at 2.2: the first block's edge ends at (2.2, -4.817), 0.17 mm off
// the slope, which over the base would miss the heel by 0.4 mm. The base runs to the heel
// across the joint; a block beyond a 0.5 m gap in line with it joins the base; one 0.5 m higher,
// or 2 mm off the line, does not.
TEST(BaseLine, TheBottomEdgesInLineAcrossAJoint) {
  const BlockOutline first{-1, {0, 0, 2.2, 2.2}, {-5, -2, -2, -4.817}};
  const BlockOutline second{-1, {2.25, 2.25, 4.5, 4.5}, {-4.812, -2, -2, -4.625}};
  const double heel = std::atan2(0.375, 4.5) * 180 / std::numbers::pi;
  struct Case {
    const char* what;
    std::vector<BlockOutline> related;
    double x_end, y_end;
  } cases[] = {
      {"the first block alone", {first}, 2.2, -4.817},
      {"across the joint", {first, second}, 4.5, -4.625},
      {"the blocks listed the other way round", {second, first}, 4.5, -4.625},
      {"beyond a 0.5 m gap",
       {first, {-1, {2.7, 2.7, 4.5, 4.5}, {-4.775, -2, -2, -4.625}}},
       4.5,
       -4.625},
      {"a block 0.5 m higher",
       {first, {-1, {2.25, 2.25, 4.5, 4.5}, {-4.312, -2, -2, -4.125}}},
       2.2,
       -4.817},
      {"a block 2 mm off the line",
       {first, {-1, {2.25, 2.25, 4.5, 4.5}, {-4.81, -2, -2, -4.623}}},
       2.2,
       -4.817},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<eng::BaseEdge> e = eng::base_line(c.related, 0, -5, 0.001);
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->x_end, c.x_end);
    EXPECT_DOUBLE_EQ(e->y_end, c.y_end);
    EXPECT_NEAR(e->angle, std::atan2(c.y_end + 5, c.x_end) * 180 / std::numbers::pi, 1e-12);
  }
  // Typed at the slope's angle to the thousandth of a degree, the plane holds the base within
  // the unit and stays; typed 0.3° off (within the 0.5° of base_inclination) it turns onto the
  // base through the heel. Either way the blocks stand on it without a gap, the heel at 4.5.
  for (const double incl : {4.764, 4.464}) {
    SCOPED_TRACE(incl);
    const eng::StudyPlane typed{0, -5, incl, 0.001};
    const eng::StudyPlane judged = eng::judged_plane({first, second}, typed);
    if (incl == 4.764) {
      EXPECT_EQ(judged.incl, incl);
      EXPECT_FALSE(judged.through_x);
    } else {
      EXPECT_NEAR(judged.incl, heel, 1e-12);
      EXPECT_EQ(judged.through_x, 4.5);
      EXPECT_NEAR(judged.level_at(4.5), -4.625, 1e-12);
    }
    const eng::PlaneFindings f = eng::judge_plane({first, second}, {}, typed);
    EXPECT_TRUE(f.unjoined.empty());
    EXPECT_TRUE(f.gaps.empty());
    EXPECT_EQ(f.heel_x, 4.5);
  }
}

// Two outlines overlap by more than the sliver their vertices kept to the unit leave along a
// common boundary: B's far corner 1 mm into A (a tier turned and rounded) or B sunk 1 mm along
// its 3.2 m are slivers; B sunk 3 mm, or a block 0.1 m into another, overlap. At a unit of 0 the
// 0.001 m² alone counts.
TEST(BlocksOverlap, BeyondTheSliverOfTheCoordinateUnit) {
  struct Case {
    const char* what;
    BlockOutline b;
    double unit;
    bool overlap;
  } cases[] = {
      {"B's far corner 1 mm into A", {-1, {0, 0, 3.2, 3.2}, {-2.5, 0, 0, -2.501}}, 0.001, false},
      {"B's far corner 5 mm into A", {-1, {0, 0, 3.2, 3.2}, {-2.5, 0, 0, -2.505}}, 0.001, true},
      {"B sunk 1 mm", Box(0, -2.501, 3.2, 0), 0.001, false},
      {"B sunk 3 mm", Box(0, -2.503, 3.2, 0), 0.001, true},
      {"B sunk 3 mm under the unit 0.01", Box(0, -2.503, 3.2, 0), 0.01, false},
      {"B sunk 1 mm at a unit of 0", Box(0, -2.501, 3.2, 0), 0.0, true},
      {"a block 0.1 m into A's corner", Box(3.9, -2.6, 5, 0), 0.01, true},
      {"B on A", kB, 0.001, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(eng::blocks_overlap(kA, c.b, c.unit), c.overlap);
    EXPECT_EQ(eng::blocks_overlap(c.b, kA, c.unit), c.overlap);
  }
}

// The edge's far end gives the span a typed base width would cover.
TEST(BaseEdge, EndsWhereTheBottomEdgeLeavingThePointEnds) {
  const std::optional<eng::BaseEdge> e =
      eng::base_edge({BlockOutline{-1, {0, 0, 4, 4}, {-5, -2.5, -2.5, -5.35}}}, 0, -5, 0.0);
  ASSERT_TRUE(e);
  EXPECT_DOUBLE_EQ(e->x_end, 4.0);
  EXPECT_DOUBLE_EQ(e->y_end, -5.35);
  EXPECT_FALSE(eng::base_edge({kA}, 4, -5, 0.0));
}

// The division of the weight takes an outline clockwise (y up); a block dialog turns one typed the
// other way round.
TEST(OutlineCounterClockwise, BySignedAreaWhateverTheStartingVertex) {
  struct Case {
    const char* what;
    BlockOutline o;
    bool counter;
  } cases[] = {
      {"rectangle, clockwise", Box(0, 0, 2.4, 2.5), false},
      {"rectangle, counter-clockwise", {-1, {0, 2.4, 2.4, 0}, {0, 0, 2.5, 2.5}}, true},
      {"clockwise from the top right", {-1, {2.4, 2.4, 0, 0}, {2.5, 0, 0, 2.5}}, false},
      {"an L, clockwise", {-1, {0, 0, 1, 1, 3, 3}, {0, 3, 3, 1, 1, 0}}, false},
      {"the L the other way round", {-1, {3, 3, 1, 1, 0, 0}, {0, 1, 1, 3, 3, 0}}, true},
      {"a vertex typed twice, counter-clockwise", {-1, {0, 2, 2, 2, 0}, {0, 0, 2, 2, 2}}, true},
      {"no area", {-1, {0, 1, 2}, {0, 0, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(eng::outline_counter_clockwise(c.o), c.counter);
  }
}

TEST(OutlineCrossesItself, BowTiesAndFoldsButNotOrderOrRepeats) {
  struct Case {
    const char* what;
    BlockOutline o;
    bool crosses;
  } cases[] = {
      {"rectangle, clockwise", Box(0, 0, 2.4, 2.5), false},
      {"rectangle, counter-clockwise", {-1, {0, 2.4, 2.4, 0}, {0, 0, 2.5, 2.5}}, false},
      {"two corners swapped", {-1, {0, 2.4, 0, 2.4}, {0, 0, 2.5, 2.5}}, true},
      {"an L, not convex", {-1, {0, 0, 1, 1, 3, 3}, {0, 3, 3, 1, 1, 0}}, false},
      {"a vertex typed twice", {-1, {0, 0, 0, 2, 2}, {0, 2, 2, 2, 0}}, false},
      {"an edge turning back on itself", {-1, {0, 0, 0, 2}, {0, 2, 1, 0}}, true},
      {"touching itself at a vertex", {-1, {0, 0, 1, 2, 2, 1}, {0, 2, 1, 2, 0, 1}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(eng::outline_crosses_itself(c.o), c.crosses);
  }
}

TEST(InsideOrOn, TheBlockAndItsEdgeWithinTheTolerance) {
  // Within the coordinate unit of an edge, the more where the edge slants: a point half a unit
  // off in each coordinate from a face leaning 0.3 per metre.
  EXPECT_TRUE(eng::inside_or_on(Box(0, 0, 2, 2.5), 2.001, 1, 0.001));
  EXPECT_FALSE(eng::inside_or_on(Box(0, 0, 2, 2.5), 2.0011, 1, 0.001));
  EXPECT_TRUE(eng::inside_or_on(Box(0, 0, 2, 2.5), 2.01, 1, 0.01));
  const BlockOutline leaning{-1, {0, 0.75, 2.75, 2}, {0, 2.5, 2.5, 0}};
  EXPECT_TRUE(eng::inside_or_on(leaning, 0.3745, 1.2505, 0.001));
  EXPECT_FALSE(eng::inside_or_on(leaning, 0.372, 1.253, 0.001));
  const BlockOutline box = Box(0, 0, 2, 2.5);
  EXPECT_TRUE(eng::inside_or_on(box, 1, 1, 0.0));
  EXPECT_TRUE(eng::inside_or_on(box, 2, 1, 0.0));
  EXPECT_TRUE(eng::inside_or_on(box, 2.00005, 1, 0.0));
  EXPECT_FALSE(eng::inside_or_on(box, 2.001, 1, 0.0));
  EXPECT_FALSE(eng::inside_or_on(box, 5, 1.25, 0.0));
  // A vertical wave-absorbing block leaning 0.1 per metre: its top edge from 0.15 to 1.35.
  const BlockOutline lean{-1, {0, 0.15, 1.35, 1.2}, {0, 1.5, 1.5, 0}};
  EXPECT_TRUE(eng::inside_or_on(lean, 0.6, 0.7, 0.0));
  EXPECT_FALSE(eng::inside_or_on(lean, 0.05, 1.0, 0.0)); // left of the face at x 0.1
}

} // namespace

namespace {

// The negative uplift's heel on a plane where an upper L-shaped block (no footing, 0.6 to 4.6 on
// the plane at -2.0) stands on a lower one: on the lower block's concrete the base ends where
// its counterfort's top does (1.7); on the fill it holds it reaches the upper block's own heel.
TEST(UpliftHeel, TheUpperBlockRestsOnTheFillOfTheBlockBelow) {
  const BlockOutline lower{-1, {0, 0, 0.6, 0.6, 1.7, 4.6, 4.6}, {-6, -5.5, -5.5, -2, -2, -4.5, -6}};
  const BlockOutline lower_filled{-1, {0, 0, 0.6, 0.6, 4.6, 4.6}, {-6, -5.5, -5.5, -2, -2, -6}};
  const BlockOutline upper{-1, {0.6, 0.6, 1.7, 4.6, 4.6}, {-2, 2, 2, -1.5, -2}};
  const eng::StudyPlane a{0.6, -2.0}, base{0, -6.0};
  struct Case {
    const char* what;
    std::vector<BlockOutline> related, carriers;
    eng::StudyPlane plane;
    std::optional<double> heel;
  } cases[] = {
      {"on the concrete alone", {upper}, {lower}, a, 1.7},
      {"on the concrete and the fill", {upper}, {lower_filled}, a, 4.6},
      {"an upper block shorter than the fill", {Box(0.6, -2, 3.0, 0)}, {lower_filled}, a, 3.0},
      // The neighbours: a single block on the mound, and nothing under the plane's blocks.
      {"the lower block alone on the mound", {lower}, {}, base, 4.6},
      {"a block in the air", {upper}, {}, a, 4.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(eng::uplift_heel_x(c.related, c.carriers, c.plane), c.heel);
  }
  // judge_plane's heel stays where the concrete carries.
  EXPECT_EQ(eng::judge_plane({upper}, {lower}, a).heel_x, 1.7);
}

// The top of the blocks under a point: the highest outline crossed, none beside every block.
TEST(TopOfBlocks, TheHighestOutlineOverThePoint) {
  const std::vector<BlockOutline> wall = {Box(0, -6, 4, -2), Box(1, -2, 4, 2)};
  EXPECT_EQ(eng::top_of_blocks(wall, 0.5), -2.0);
  EXPECT_EQ(eng::top_of_blocks(wall, 2.0), 2.0);
  EXPECT_EQ(eng::top_of_blocks(wall, 1.0), 2.0); // the vertical face: its upper end
  EXPECT_EQ(eng::top_of_blocks(wall, -0.5), std::nullopt);
}

} // namespace
