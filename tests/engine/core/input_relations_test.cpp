// The shared judgements of the relation table on small fixtures computed by hand: the area two
// block outlines share and the layers of a study point once the
// residual water level divides them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/input_relations.h"

namespace {

using eng::BlockOutline;

BlockOutline Box(double x0, double y0, double x1, double y1, int block = -1) {
  return {block, {x0, x0, x1, x1}, {y0, y1, y1, y0}};
}

TEST(OverlapArea, EqualsTheHandComputedCommonArea) {
  // An L of a 3 x 1 foot and a 1 x 3 stem (clockwise from the lower left), not convex.
  const BlockOutline l_shape{-1, {0, 0, 1, 1, 3, 3}, {0, 3, 3, 1, 1, 0}};
  const BlockOutline triangle{-1, {0, 0, 2}, {0, 2, 0}};
  struct Case {
    const char* what;
    BlockOutline a, b;
    double area;
  } cases[] = {
      {"unit squares half over each other", Box(0, 0, 1, 1), Box(0.5, 0, 1.5, 1), 0.5},
      {"the same square twice", Box(0, 0, 2, 2), Box(0, 0, 2, 2), 4.0},
      {"a square inside another", Box(0, 0, 4, 4), Box(1, 1, 2, 3), 2.0},
      {"squares sharing an edge", Box(0, 0, 1, 1), Box(1, 0, 2, 1), 0.0},
      {"superstructure 0.5 into a caisson", Box(-1, -11.5, 12, 1), Box(0, 0.5, 12, 2.5), 6.0},
      // The box 0.5..2.5 x 0.5..2.5 covers 0.5 x 2 of the stem (x 0..1) and 1.5 x 0.5 of the
      // foot (x 1..3, y 0..1): 1 + 0.75.
      {"a box over the inner corner of an L", l_shape, Box(0.5, 0.5, 2.5, 2.5), 1.75},
      // Wholly below the hypotenuse x + y = 2.
      {"a unit square under a triangle", triangle, Box(0, 0, 1, 1), 1.0},
      // The square 0.5..1.5 loses the corner above x + y = 2: 1 - 1/2 = 0.5.
      {"a square across a hypotenuse", triangle, Box(0.5, 0.5, 1.5, 1.5), 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(eng::overlap_area(c.a, c.b), c.area, 1e-9);
    EXPECT_NEAR(eng::overlap_area(c.b, c.a), c.area, 1e-9);
  }
}

// The intervals of the earth-pressure strength dialog: levels 3.0, 1.0, -2.0, -5.0 with the water
// at 0.5 give four; at 1.0 (an action level) or 4.0 (above them all) three.
TEST(LayersWithRwl, SplitTheLayerTheWaterLevelCrosses) {
  const double y[] = {3.0, 1.0, -2.0, -5.0};
  EXPECT_EQ(eng::layers_with_rwl(y, 4, 0.5), 4);
  EXPECT_EQ(eng::layers_with_rwl(y, 4, 1.0), 3);
  EXPECT_EQ(eng::layers_with_rwl(y, 4, 4.0), 3);
  EXPECT_EQ(eng::layers_with_rwl(y, 1, 0.5), 0);
}

// The edges the rows name: a fill layer of sea water or void is sound, equal weights are not.
TEST(RelationJudgements, EdgesOfTheRows) {
  EXPECT_TRUE(eng::fill_gamma_sound(10.1, 0.0));
  EXPECT_TRUE(eng::fill_gamma_sound(0.0, 0.0));
  EXPECT_FALSE(eng::fill_gamma_sound(20.0, 20.0));
  EXPECT_FALSE(eng::block_gamma_sound(0.0, 0.0));
  EXPECT_TRUE(eng::block_gamma_sound(24.0, 13.9));
  EXPECT_TRUE(eng::tide_trial_ordered(1.0, 1.0));
  EXPECT_FALSE(eng::tide_trial_ordered(1.0, 0.9998));
  EXPECT_TRUE(eng::load_row_has_height(2.0, 1.9998));
  EXPECT_FALSE(eng::load_row_has_height(2.0, 2.0));
  EXPECT_TRUE(eng::crown_not_below(-11.5, -11.5));
  EXPECT_TRUE(eng::action_point_not_below(-11.5, -11.5));
  EXPECT_FALSE(eng::action_point_not_below(-11.5002, -11.5));
  EXPECT_TRUE(eng::study_point_not_below_base(-5.00009, -5.0));
  EXPECT_FALSE(eng::study_point_not_below_base(-5.00011, -5.0));
  EXPECT_TRUE(eng::study_point_not_below_base(0.0, -5.0));
  EXPECT_TRUE(eng::base_inclination_matches(0.5, 0.0));
  EXPECT_TRUE(eng::base_inclination_matches(-5.0, -5.0007));
  EXPECT_FALSE(eng::base_inclination_matches(0.51, 0.0));
  EXPECT_FALSE(eng::base_inclination_matches(-0.51, 0.0));
  EXPECT_TRUE(eng::friction_not_above_one(1.0));
  EXPECT_FALSE(eng::friction_not_above_one(1.01));
}

// other forces: a force the page keeps, and one placed at a point whose moments are given as 0.
// The tolerance is 0.0001, strictly exceeded.
TEST(OtherForces, ValuesAndLostMomentsAsThePageKeepsThem) {
  const struct {
    const char* what;
    double v, h, x, y;
    int msw;
    double mv, mh;
    bool values, lost;
  } cases[] = {
      {"bollard pull at a point, switch cell empty", 0, 35, 10.5, 3, 1, 0, 0, true, true},
      {"the same with computed moments", 0, 35, 10.5, 3, 0, 0, 0, true, false},
      {"the same with its moment given", 0, 35, 10.5, 3, 1, 0, 367.5, true, false},
      {"at the origin, moments given as 0", 5, 0, 0, 0, 1, 0, 0, true, false},
      {"y of 0.0001 only", 5, 0, 0, 0.0001, 1, 0, 0, true, false},
      {"y of 0.00011", 5, 0, 0, 0.00011, 1, 0, 0, true, true},
      {"a given moment alone", 0, 0, 1, 1, 1, 5, 0, true, false},
      {"a moment typed under computed moments", 0, 0, 1, 1, 0, 5, 0, false, false},
      {"V of 0.0001", 0.0001, 0, 0, 0, 0, 0, 0, false, false},
      {"V of 0.00011", 0.00011, 0, 0, 0, 0, 0, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(eng::gai_has_values(c.v, c.h, c.msw, c.mv, c.mh), c.values);
    EXPECT_EQ(eng::gai_moment_lost(c.x, c.y, c.msw, c.mv, c.mh), c.lost);
  }
}

} // namespace
