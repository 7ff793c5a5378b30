// The ground sections the relations judge: the unit-weight pairs each ground type's bearing check
// weighs, and the clay's cohesion at its top as that check rounds it.
#include "engine/core/relation_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::GroundView;
using eng::PointView;

// γa spreads the reaction through the mound for every type; γb on through the layer below it
// where there is one (sand alone weighs only γb' in its Nγ term); γc is the overburden of sand and
// of clay, which a forced overburden D3 replaces for clay alone (D3 taken submerged); SCP ground
// weighs its overburden with γa, and rock nothing but the mound. A pair of which the check reads
// one value is judged where the other is typed, and only there.
TEST(RelationPoints, TheUnitWeightPairsEachGroundTypeWeighsOrTypesBesideOneItReads) {
  const double typed[] = {18.0, 18.0, 18.0}, zero[] = {0.0, 0.0, 0.0};
  struct Case {
    const char* what;
    int kind;
    double d3;
    const double *air, *sub;
    bool a, b, c;
  } const cases[] = {
      {"no type", 0, 0.0, typed, typed, false, false, false},
      {"sand, γb typed beside the γb' its Nγ term reads", 1, 0.0, typed, typed, true, true, true},
      {"sand, γb left 0", 1, 0.0, zero, typed, true, false, true},
      {"sand over clay", 2, 0.0, zero, zero, true, true, true},
      {"sand over clay with D3 0.5", 2, 0.5, zero, zero, true, true, true},
      {"clay, γb left 0", 3, 0.0, zero, typed, true, false, true},
      {"clay, γb and γb' typed, neither read", 3, 0.0, typed, typed, true, false, true},
      {"clay with D3 0.5, γc typed beside γc'", 3, 0.5, typed, typed, true, false, true},
      {"clay with D3 0.5, γc left 0", 3, 0.5, zero, typed, true, false, false},
      {"clay with D3 0.0001, not taken", 3, 0.0001, zero, zero, true, false, true},
      {"sand over SCP", 4, 0.0, zero, zero, true, true, true},
      {"SCP", 5, 0.0, typed, typed, true, false, false},
      {"rock, γb 0", 6, 0.0, zero, zero, true, false, false},
      {"rock, γb typed", 6, 0.0, typed, typed, true, false, false},
      {"type 7", 7, 0.0, typed, typed, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::GroundGammasRead r = eng::ground_gammas_judged(c.kind, c.d3, c.air, c.sub);
    EXPECT_EQ(r.pair[0], c.a);
    EXPECT_EQ(r.pair[1], c.b);
    EXPECT_EQ(r.pair[2], c.c);
  }
}

// Sand over clay under a base at -6.0 (the last of two points), DS1 0.5 and DN1 1.5: the clay's
// top at -8.0, its cohesion 0 at -7.5 growing by 0.001 a metre, so 0.0005 at the top. SCP ground
// under the same base, DS1 0.5: the top of the clay between the piles at -6.5, its cohesion 0 at
// -6.25 growing by 0.002, again 0.0005. The bearing check rounds to 0.001 by the project's rule:
// rule A (half to even) gives 0, rule B (half up) 0.001; the unit switch turns the unit into
// 0.01, where it is 0. The port standard's formula divides by it.
TEST(RelationPoints, ThePortStandardJudgesTheClaysCohesionRoundedByTheProjectsRule) {
  const std::vector<PointView> points = {{1, 0.0, 0, 3}, {2, -6.0, 0, 3}};
  const GroundView sand_over_clay{
      2, {0.5, 0.0}, {1.5, 0.0}, {0.0, 0.001, -7.5}, {30.0, 3.0, -20.0}, 0.0};
  const GroundView scp{5, {0.5, 0.0}, {1.5, 0.0}, {40.0, 4.0, -30.0}, {0.0, 0.002, -6.25}, 0.0};
  struct Case {
    const char* what;
    GroundView section;
    int kijun, rule_sw, unit_sw;
    bool breach;
    double rounded;
  } const cases[] = {
      {"rule A", sand_over_clay, 1, 0, 0, true, 0.0},
      {"rule B", sand_over_clay, 1, 1, 0, false, 0.0},
      {"rule B to 0.01", sand_over_clay, 1, 1, 1, true, 0.0},
      {"fishing-port standard, rule A", sand_over_clay, 2, 0, 0, false, 0.0},
      {"SCP, rule A", scp, 1, 0, 0, true, 0.0},
      {"SCP, rule B", scp, 1, 1, 0, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<eng::ClayRead> clays = eng::clays_read({c.section}, points);
    ASSERT_EQ(clays.size(), 1u);
    EXPECT_DOUBLE_EQ(clays[0].c, 0.0005);
    const std::vector<eng::PortBreach> found =
        eng::port_cohesion_breaches(c.kijun, c.rule_sw, c.unit_sw, clays);
    ASSERT_EQ(found.size(), c.breach ? 1u : 0u);
    if (c.breach) {
      EXPECT_EQ(found[0].clay.scp, c.section.kind == 5);
      EXPECT_EQ(found[0].c_rounded, c.rounded);
    }
  }
  // A cohesion below 0 is the sign's; none without a counted study point.
  GroundView below = sand_over_clay;
  below.clay.level = -9.0;
  const std::vector<eng::ClayRead> clays = eng::clays_read({below}, points);
  EXPECT_EQ(eng::cohesion_sign_breaches(clays).size(), 1u);
  EXPECT_TRUE(eng::port_cohesion_breaches(1, 0, 0, clays).empty());
  EXPECT_TRUE(eng::clays_read({below}, {}).empty());
}

} // namespace
