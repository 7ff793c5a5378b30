// The judgements behind the rows on the wave in front of the wall, the toes of the negative uplift
// and the embankment's shape, and the base a study plane turns about, on small fixtures reasoned
// by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "rules/block_planes.h"
#include "rules/relations/blocks.h"
#include "rules/relations/ground.h"
#include "rules/relations/loads.h"
#include "rules/relations/points.h"
#include "rules/relations/waves.h"

namespace {

using eng::BlockOutline;

BlockOutline Box(double x0, double y0, double x1, double y1, int block = -1) {
  return {block, {x0, x0, x1, x1}, {y0, y1, y1, y0}};
}

// The formula the wave stage takes and the relation check judges, decided in one place: the
// standing wave only where the depth at B exceeds twice the wave height.
TEST(WaveFormulaChoice, StandingOnlyWhereTheDepthAtBExceedsTwiceTheHeight) {
  const struct {
    const char* what;
    int formula;
    double d;
    bool standing;
  } rows[] = {
      {"p' chosen, deep water", 0, 20.0, false},
      {"d between H and 2H: breaking", 1, 1.5, false},
      {"d = 2H", 1, 2.0, false},
      {"d 2H within the tolerance", 1, 2.00005, false},
      {"d just above 2H", 1, 2.001, true},
      {"d below H", 1, 0.5, false},
  };
  for (const auto& r : rows)
    EXPECT_EQ(eng::standing_wave_formula(r.formula, r.d, 1.0), r.standing) << r.what;
}

// A half-formula wave on a shallow berth with no period: the p' formula needs neither T nor L, so
// the relation check finds nothing to stop on.
TEST(WaveFormulaChoice, ABreakingWaveWithoutAPeriodIsSound) {
  eng::WaveRow w;
  w.tide = 0.0, w.hd = 1.2, w.t = 0.0, w.za = -3.0, w.zb = -2.0; // d = 2.0 < 2H = 2.4
  w.formula = 1;
  const eng::WaveValues s = eng::wave_values(w);
  EXPECT_FALSE(s.standing);
  EXPECT_TRUE(eng::wave_depth_sound(s));
  EXPECT_TRUE(eng::wave_trough_sound(w.hd, s));
}

// L0 = 9.8·10² / (2π) = 155.972; L solves L = L0·tanh(2πh / L): 92.320 at h = 10.
TEST(WaveValues, TheWaveLengthByNewtonOnTheDispersionRelation) {
  const double l = eng::dispersion_wave_length(10.0, 10.0).value();
  EXPECT_NEAR(l, 92.320, 0.0005);
  const double l0 = 9.8 * 100.0 / (2.0 * std::numbers::pi);
  EXPECT_NEAR(l, l0 * std::tanh(2.0 * std::numbers::pi * 10.0 / l), 1e-3);
  EXPECT_EQ(eng::dispersion_wave_length(0.00005, 10.0), 0.0);
  EXPECT_EQ(eng::dispersion_wave_length(10.0, 0.00005), 0.0);
}

// One row as the wave stage and both checks take it: tide 0, A at -10, B at -8, H 2.0, T 10.
// h 10, d 8 > 2H: standing; L 92.320 (above); δ0 = π·2² / 92.32 · coth(2π·10 / 92.32) = 0.2300.
// A given L of 50 gives δ0 = π·4 / 50 · coth(2π·10 / 50) = 0.2956; the p' formula no δ0.
TEST(WaveValues, DepthsLengthAndDelta0OfARowByHand) {
  eng::WaveRow w;
  w.tide = 0.0, w.hd = 2.0, w.t = 10.0, w.l = 50.0, w.za = -10.0, w.zb = -8.0;
  w.formula = 1, w.rule_sw = 1;
  const struct {
    const char* what;
    int len_sw, formula;
    bool standing;
    double l, delta0;
  } rows[] = {
      {"L from T", 0, 1, true, 92.320, 0.230},
      {"L given", 1, 1, true, 50.0, 0.296},
      {"the p' formula: L, no δ0", 0, 0, false, 92.320, 0.0},
  };
  for (const auto& r : rows) {
    w.len_sw = r.len_sw, w.formula = r.formula;
    const eng::WaveValues v = eng::wave_values(w);
    EXPECT_EQ(v.hd, 2.0) << r.what;
    EXPECT_EQ(v.h, 10.0) << r.what;
    EXPECT_EQ(v.d, 8.0) << r.what;
    EXPECT_EQ(v.standing, r.standing) << r.what;
    EXPECT_EQ(v.l_given, r.len_sw == 1) << r.what;
    EXPECT_TRUE(v.l_settled) << r.what;
    EXPECT_NEAR(v.l, r.l, 1e-12) << r.what;
    EXPECT_NEAR(v.delta0, r.delta0, 1e-12) << r.what;
  }
  // Under the unit switch L and δ0 round to 0.01: 92.32 and 0.23.
  w.len_sw = 0, w.formula = 1, w.unit_sw = 1;
  EXPECT_NEAR(eng::wave_values(w).l, 92.32, 1e-12);
  EXPECT_NEAR(eng::wave_values(w).delta0, 0.23, 1e-12);
}

TEST(WaveDryFront, TheSeaBedAtBAgainstTheTide) {
  eng::WaveRow w;
  w.tide = 0.0, w.hd = 1.2, w.t = 5.0, w.za = -3.0, w.formula = 1;
  const struct {
    double zb;
    int formula;
    bool wet;
  } rows[] = {
      {0.5, 1, false},   // 0.5 m over the tide: the front is dry
      {0.0, 1, false},   // at the tide: no water at B
      {-0.001, 1, true}, // 1 mm of water
      {0.5, 0, true},    // the p' formula takes no depth at B
  };
  for (const auto& r : rows) {
    w.zb = r.zb, w.formula = r.formula;
    EXPECT_EQ(eng::wave_front_in_water(w), r.wet) << r.zb << " " << r.formula;
  }
}

TEST(UpliftToes, UsedWhereAWaveCaseComputesTheUplift) {
  int case_sw[9] = {1, 1, 0, 1, 1, 0, 0, 0, 0};
  int uplift_off[4] = {0, 0, 0, 0};
  EXPECT_FALSE(eng::uplift_computed(case_sw, uplift_off)) << "no receding-wave case";
  case_sw[5] = 1; // H.W.L. receding wave
  EXPECT_TRUE(eng::uplift_computed(case_sw, uplift_off));
  uplift_off[1] = 1;
  EXPECT_FALSE(eng::uplift_computed(case_sw, uplift_off)) << "its uplift switched off";
  uplift_off[0] = 1;
  uplift_off[1] = 0;
  EXPECT_TRUE(eng::uplift_computed(case_sw, uplift_off));

  EXPECT_FALSE(eng::toe_point_set(9999, 9999));
  EXPECT_TRUE(eng::toe_point_set(9999, 0));
  EXPECT_TRUE(eng::uplift_toes_ordered(0.0, 4.1));
  EXPECT_TRUE(eng::uplift_toes_ordered(4.1, 4.1));
  EXPECT_FALSE(eng::uplift_toes_ordered(4.1, 0.0));
  // Within the coordinate unit, 0.001 m or 0.01 m (a unit of 0: 0.0001).
  EXPECT_TRUE(eng::back_toe_on_base(4.1, 4.1, 0.0));
  EXPECT_TRUE(eng::back_toe_on_base(4.10005, 4.1, 0.0));
  EXPECT_FALSE(eng::back_toe_on_base(4.1002, 4.1, 0.0));
  EXPECT_TRUE(eng::back_toe_on_base(4.101, 4.1, 0.001));
  EXPECT_FALSE(eng::back_toe_on_base(4.1011, 4.1, 0.001));
  EXPECT_TRUE(eng::back_toe_on_base(4.11, 4.1, 0.01));
  EXPECT_FALSE(eng::back_toe_on_base(4.111, 4.1, 0.01));
  EXPECT_FALSE(eng::back_toe_on_base(4.2, 4.1, 0.01));
}

TEST(EmbankmentShape, OrderAndLevelOfThePoints) {
  EXPECT_TRUE(eng::embankment_points_ordered(10.0, 16.0));
  EXPECT_TRUE(eng::embankment_points_ordered(10.0, 10.0)) << "a vertical step";
  EXPECT_FALSE(eng::embankment_points_ordered(10.0, 8.0));
  EXPECT_TRUE(eng::embankment_point_not_below(2.0, 2.0));
  EXPECT_FALSE(eng::embankment_point_not_below(1.0, 2.0));
  const double x[] = {0.0, 6.0, 10.0, 16.0}, y[] = {2.0, 2.0, 2.0, 4.0};
  EXPECT_EQ(eng::embankment_start(x, y, 4, 6.0, 2.0), 1);
  EXPECT_EQ(eng::embankment_start(x, y, 4, 6.0, 1.0), -1);
}

// The base a study plane turns about: where the blocks above the plane bear on what lies below
// it, on the mound where nothing does.
TEST(TurningBase, FrontAndBackEndOfTheBearing) {
  const struct {
    const char* what;
    std::vector<BlockOutline> related, others;
    eng::StudyPlane plane;
    double toe, heel;
  } rows[] = {
      // Block wall, upper block 0.3 m seaward of the middle one (0 to 3.2): it bears from 0 to
      // 2.1, its underside from -0.3 to 0 lies over the water.
      {"overhanging upper block",
       {Box(-0.3, 0, 2.1, 2.5)},
       {Box(0, -2.5, 3.2, 0)},
       {0, 0, 0},
       0.0,
       2.1},
      {"upper block set back on the middle one",
       {Box(0.5, 0, 2.9, 2.5)},
       {Box(0, -2.5, 3.2, 0)},
       {0.5, 0, 0},
       0.5,
       2.9},
      // A coping 1 m wider than the block under it on each side, the lowest block wholly below.
      {"coping over the block below",
       {Box(-1, 0, 5, 1)},
       {Box(0, -3, 4, 0), Box(0, -6, 4, -3)},
       {0, 0, 0},
       0.0,
       4.0},
      // The base on the mound: the whole underside, footing included.
      {"caisson with a footing on the mound",
       {Box(-1, -11.5, 13, 1), Box(0, 1, 12, 3)},
       {},
       {-1, -11.5, 0},
       -1.0,
       13.0},
      // A plane through a block: the span it cuts.
      {"plane cutting a block", {Box(0, -5, 6, 2)}, {}, {0, 0, 0}, 0.0, 6.0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const eng::PlaneFindings f = eng::judge_plane(r.related, r.others, r.plane);
    ASSERT_TRUE(f.toe_x && f.heel_x);
    EXPECT_NEAR(*f.toe_x, r.toe, 1e-9);
    EXPECT_NEAR(*f.heel_x, r.heel, 1e-9);
  }
}

} // namespace
