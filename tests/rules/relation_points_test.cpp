// The ground sections the relations judge: the unit-weight pairs each ground type's bearing check
// weighs, and the clay's cohesion at its top as that check rounds it; the given tables and the
// design residual water level at every level the run computes.
#include "rules/relation_points.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/numtext.h"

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

// The tables of the given intensities against the layers of every residual water level the run
// computes them at. Point a has action points 3, 0, -5. The trial from L.W.L. -1 to H.W.L. 2 by 1
// computes cases 0 and 1 at residual water levels 0 (on the action point 0: two layers), 0.67,
// 1.33 and 2 (three layers); case 0 is also written, at 0.67.
TEST(GivenTablesAtEachLevel, MoreIntervalsThanLayersAndLevelsOffTheirLayers) {
  const double a[] = {3.0, 0.0, -5.0};
  const std::vector<eng::ActionPointsView> points{{a, 3}};
  int case_sw[16] = {};
  case_sw[0] = 1;
  double rwl[4] = {0.67, 0.0, 0.0, 0.0};
  const eng::TideTrialView trial{true, -1.0, 2.0, 1.0};
  // Three intervals at the levels of the layers under 0.67.
  const std::vector<std::array<double, 2>> at_067 = {{3.0, 0.67}, {0.67, 0.0}, {0.0, -5.0}};
  std::vector<eng::GivenTableView> tables(9);
  tables[0] = {1, {3}, {at_067}};

  // Extra intervals: the first step's two layers; the written case's three fit.
  std::vector<eng::GivenCoverGap> extra =
      eng::given_extra_intervals(1, case_sw, rwl, tables, points, trial);
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(extra[0].case_no, 0);
  EXPECT_EQ(extra[0].intervals, 3);
  EXPECT_EQ(extra[0].layers, 2);
  EXPECT_TRUE(extra[0].trial);
  EXPECT_DOUBLE_EQ(extra[0].tide, -1.0);
  EXPECT_DOUBLE_EQ(extra[0].rwl, 0.0);
  EXPECT_EQ(extra[0].steps, 4);
  EXPECT_EQ(extra[0].misfit, 1);
  // Without the trial, and with two intervals, none; forces read no intervals.
  EXPECT_TRUE(eng::given_extra_intervals(1, case_sw, rwl, tables, points).empty());
  EXPECT_TRUE(eng::given_extra_intervals(2, case_sw, rwl, tables, points, trial).empty());
  tables[0].intervals = {2};
  EXPECT_TRUE(eng::given_extra_intervals(1, case_sw, rwl, tables, points, trial).empty());
  tables[0].intervals = {3};

  // Levels: the written case fits; every step but 0.67's moves the first two layers' boundary.
  // The first step has only two layers: the third interval is judged at the others, and fits.
  struct Misfit {
    int interval;
    bool trial;
    double tide;
    int misfit;
  };
  auto expect = [&](const std::vector<Misfit>& want) {
    const std::vector<eng::GivenLevelMisfit> got =
        eng::given_level_misfits(1, case_sw, rwl, tables, points, trial);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].case_no, 0);
      EXPECT_EQ(got[i].interval, want[i].interval);
      EXPECT_EQ(got[i].trial, want[i].trial);
      if (want[i].trial) {
        EXPECT_DOUBLE_EQ(got[i].tide, want[i].tide);
        EXPECT_EQ(got[i].misfit, want[i].misfit);
      }
    }
  };
  expect({{0, true, -1.0, 3}, {1, true, -1.0, 3}});
  // Written at 1.0, the first two intervals miss in the case itself, which names them.
  rwl[0] = 1.0;
  expect({{0, false, 0.0, 0}, {1, false, 0.0, 0}});
}

// The lows found, one a line, as a failure names them.
std::string LowsText(const std::vector<eng::RwlDesignLow>& lows) {
  std::string s;
  for (const eng::RwlDesignLow& l : lows) {
    s += "row " + std::to_string(l.row) + " column " + std::to_string(l.column) + ": tide " +
         plat::shortest_double(l.tide) + ", R.W.L. " + plat::shortest_double(l.rwl) + " x " +
         plat::shortest_double(l.gamma) + " -> " + plat::fmt("%.3f", l.design);
    if (l.trial)
      s += ", trial " + std::to_string(l.misfit) + " of " + std::to_string(l.steps) + " steps";
    s += "\n";
  }
  return s;
}

// The design residual water level of each factor case of the computed cases against the
// characteristic one, by hand: L.W.L. -2.0 with its R.W.L. -1.0 (1.0 where said); one factor case
// given a factor, the others 1.0. Rule 0 R.W.L. x γ, 1 (γ − 1)·|R.W.L.| + R.W.L., 2
// (R.W.L. − tide)·γ + tide.
TEST(RwlDesignLows, TheFactorCasesWhoseDesignLevelFallsBelowTheCharacteristic) {
  struct Case {
    const char* what;
    std::vector<int> cases_on; // load cases 3 × row + state
    int method, rule;
    double rwl;
    int column;
    double gamma;
    std::optional<double> base;
    eng::TideTrialView trial;
    std::string lows;
  } cases[] = {
      {"R.W.L. x γ lowers",
       {0},
       1,
       0,
       -1.0,
       2,
       1.05,
       -10.0,
       {},
       "row 0 column 2: tide -2, R.W.L. -1 x 1.05 -> -1.050\n"},
      {"(γ − 1)·|R.W.L.| + R.W.L. lifts", {0}, 1, 1, -1.0, 2, 1.05, -10.0, {}, ""},
      {"(R.W.L. − tide)·γ + tide lifts", {0}, 1, 2, -1.0, 2, 1.05, -10.0, {}, ""},
      {"the safety-factor method takes no factor", {0}, 0, 0, -1.0, 2, 1.05, -10.0, {}, ""},
      {"a level at the wall base is not read", {0}, 1, 0, -1.0, 2, 1.05, -1.0, {}, ""},
      {"0.95 lowers a level above the datum, rule 0",
       {0},
       1,
       0,
       1.0,
       2,
       0.95,
       -10.0,
       {},
       "row 0 column 2: tide -2, R.W.L. 1 x 0.95 -> 0.950\n"},
      {"0.95 lowers a level above the datum, rule 1",
       {0},
       1,
       1,
       1.0,
       2,
       0.95,
       -10.0,
       {},
       "row 0 column 2: tide -2, R.W.L. 1 x 0.95 -> 0.950\n"},
      {"1.05 lifts a level above the datum", {0}, 1, 0, 1.0, 2, 1.05, -10.0, {}, ""},
      // The receding-wave state's columns 9 to 12 where that state is computed.
      {"receding wave, column 9",
       {2},
       1,
       0,
       -1.0,
       9,
       1.05,
       -10.0,
       {},
       "row 0 column 9: tide -2, R.W.L. -1 x 1.05 -> -1.050\n"},
      {"receding wave, column 12",
       {2},
       1,
       0,
       -1.0,
       12,
       1.05,
       -10.0,
       {},
       "row 0 column 12: tide -2, R.W.L. -1 x 1.05 -> -1.050\n"},
      {"column 12 of a state not computed", {0, 1}, 1, 0, -1.0, 12, 1.05, -10.0, {}, ""},
      {"seismic column 8 where only the receding wave is computed",
       {2},
       1,
       0,
       -1.0,
       8,
       1.05,
       -10.0,
       {},
       ""},
      // The trial from -4 by 3 to 2 (tide row 0 at -4, -1, 2): residual water levels -2.0, 0.0,
      // 2.0; it computes the normal and seismic columns 1 to 8 of row 0.
      {"trial, column 2",
       {0},
       1,
       0,
       -1.0,
       2,
       1.05,
       -10.0,
       {true, -4.0, 2.0, 3.0},
       "row 0 column 2: tide -2, R.W.L. -1 x 1.05 -> -1.050\n"
       "row 0 column 2: tide -4, R.W.L. -2 x 1.05 -> -2.100, trial 1 of 3 steps\n"},
      {"trial, column 8",
       {},
       1,
       0,
       -1.0,
       8,
       1.05,
       -10.0,
       {true, -4.0, 2.0, 3.0},
       "row 0 column 8: tide -4, R.W.L. -2 x 1.05 -> -2.100, trial 1 of 3 steps\n"},
      {"trial, receding-wave column 9", {}, 1, 0, -1.0, 9, 1.05, -10.0, {true, -4.0, 2.0, 3.0}, ""},
  };
  for (const Case& c : cases) {
    int case_sw[16] = {};
    for (int k : c.cases_on)
      case_sw[k] = 1;
    const double tide[3] = {-2.0, 1.0, 0.0};
    const double rwl[3] = {c.rwl, 1.0, 0.0};
    double gamma[13];
    for (double& f : gamma)
      f = 1.0;
    gamma[c.column] = c.gamma;
    eng::RwlDesignView v;
    v.psf_method = c.method;
    v.rule = c.rule;
    v.case_sw = case_sw;
    v.tide = tide;
    v.rwl = rwl;
    v.gamma[0] = v.gamma[1] = v.gamma[2] = gamma;
    v.base = c.base;
    v.trial = c.trial;
    EXPECT_EQ(LowsText(eng::rwl_design_lows(v)), c.lows) << c.what;
  }
}

} // namespace
