// The shared judgements of the relation table on small fixtures computed by hand: the area two
// block outlines share and the layers of a study point once the
// residual water level divides them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/load_cases.h"
#include "rules/relation_points.h"
#include "rules/relations/blocks.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/passive.h"
#include "rules/relations/points.h"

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

// The given tables the calculation reads: per computed case, intensities for every layer of a
// study point (the residual water level crossing a layer splits it), forces for every study
// point. Point a has action points 3, 0, -5 (two layers, three where the water crosses); point b
// one action point, no layer. Cases 0 (L.W.L. normal) and 4 (H.W.L. seismic) are computed, case
// 1 is not; the water stands at 1.0 in L.W.L., at 3.0 (the top action point) in H.W.L.
TEST(GivenCoverGaps, TheTablesOfTheComputedCasesAgainstWhatTheCalculationReads) {
  const double a[] = {3.0, 0.0, -5.0};
  const double b[] = {2.0};
  const std::vector<eng::ActionPointsView> points{{a, 3}, {b, 1}};
  int case_sw[16] = {};
  case_sw[0] = case_sw[4] = 1;
  const double rwl[4] = {1.0, 3.0, 0.0, 0.0};
  using Tables = std::vector<eng::GivenTableView>;
  auto tables = [](eng::GivenTableView t0, eng::GivenTableView t4) {
    Tables t(9);
    t[0] = t0;
    t[4] = t4;
    return t;
  };
  struct Gap {
    int c, k;
    bool no_row;
    int intervals, layers;
  };
  struct Case {
    const char* what;
    int input;
    Tables t;
    std::vector<Gap> gaps;
  } cases[] = {
      {"an interval per layer; b has none, case 1 no table", 1, tables({1, {3}}, {1, {2}}), {}},
      {"two intervals where the water makes three layers",
       1,
       tables({1, {2}}, {1, {2}}),
       {{0, 0, false, 2, 3}}},
      {"no table for a computed case", 1, tables({1, {3}}, {-1, {}}), {{4, 0, true, 0, 2}}},
      {"a table without rows", 1, tables({0, {}}, {1, {5}}), {{0, 0, true, 0, 3}}},
      {"forces: b needs its row, intervals are not read",
       2,
       tables({1, {0}}, {2, {0, 0}}),
       {{0, 1, true, 0, 0}}},
      {"forces: every point, in case order",
       2,
       tables({-1, {}}, {0, {}}),
       {{0, 0, true, 0, 3}, {0, 1, true, 0, 0}, {4, 0, true, 0, 2}, {4, 1, true, 0, 0}}},
      {"earth pressure computed", 0, tables({-1, {}}, {-1, {}}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<eng::GivenCoverGap> got =
        eng::given_cover_gaps(c.input, case_sw, rwl, c.t, points);
    ASSERT_EQ(got.size(), c.gaps.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].case_no, c.gaps[i].c);
      EXPECT_EQ(got[i].point, c.gaps[i].k);
      EXPECT_EQ(got[i].no_row, c.gaps[i].no_row);
      if (!c.gaps[i].no_row) {
        EXPECT_EQ(got[i].intervals, c.gaps[i].intervals);
        EXPECT_EQ(got[i].layers, c.gaps[i].layers);
      }
    }
  }
}

// The tide-level trial from L.W.L. -1 to H.W.L. 2 by 1 computes cases 0 and 1 at tides -1, 0, 1
// and 2, residual water levels 0, 0.67, 1.33 and 2 (a third of the way up, to 0.01): the first
// lies on point a's action point 0 (two layers), the others cross its first layer (three). Only
// case 4 is switched on, at its own water level 3.0 (two layers).
TEST(GivenCoverGaps, TheTrialReadsCases0And1AtEachStep) {
  const double a[] = {3.0, 0.0, -5.0};
  const double b[] = {2.0};
  const std::vector<eng::ActionPointsView> points{{a, 3}, {b, 1}};
  int case_sw[16] = {};
  case_sw[4] = 1;
  const double rwl[4] = {0.5, 3.0, 0.0, 0.0};
  const eng::TideTrialView trial{true, -1.0, 2.0, 1.0};
  using Tables = std::vector<eng::GivenTableView>;
  auto tables = [](eng::GivenTableView t0, eng::GivenTableView t1) {
    Tables t(9);
    t[0] = t0;
    t[1] = t1;
    t[4] = {2, {2, 0}};
    return t;
  };
  struct Gap {
    int c;
    bool no_row;
    int intervals, layers;
    double tide, rwl;
    int misfit;
  };
  struct Case {
    const char* what;
    int input;
    eng::TideTrialView trial;
    Tables t;
    std::vector<Gap> gaps; // all at point a, of the trial's 4 steps
  } cases[] = {
      {"three intervals in both", 1, trial, tables({1, {3}}, {1, {3}}), {}},
      {"two intervals in case 1: short from the second step",
       1,
       trial,
       tables({1, {3}}, {1, {2}}),
       {{1, false, 2, 3, 0.0, 0.67, 3}}},
      {"no table 0, b has no layer",
       1,
       trial,
       tables({-1, {}}, {1, {4}}),
       {{0, true, 0, 2, -1.0, 0.0, 4}}},
      {"forces: no table 0 for a, none read of case 1's intervals",
       2,
       trial,
       tables({-1, {}}, {2, {0, 0}}),
       {{0, true, 0, 2, -1.0, 0.0, 4}}},
      {"trial off", 1, {}, tables({-1, {}}, {-1, {}}), {}},
      {"a trial its pitch cannot make", 1, {true, -1.0, 2.0, 0.0}, tables({-1, {}}, {-1, {}}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<eng::GivenCoverGap> got =
        eng::given_cover_gaps(c.input, case_sw, rwl, c.t, points, c.trial);
    // Given forces read b's row too; it is missing wherever a's is.
    if (c.input == 2 && !got.empty()) {
      ASSERT_EQ(got.size(), 2u);
      EXPECT_EQ(got[1].point, 1);
      EXPECT_TRUE(got[1].no_row);
      got.pop_back();
    }
    ASSERT_EQ(got.size(), c.gaps.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].case_no, c.gaps[i].c);
      EXPECT_EQ(got[i].point, 0);
      EXPECT_EQ(got[i].no_row, c.gaps[i].no_row);
      EXPECT_EQ(got[i].intervals, c.gaps[i].intervals);
      EXPECT_EQ(got[i].layers, c.gaps[i].layers);
      EXPECT_TRUE(got[i].trial);
      EXPECT_DOUBLE_EQ(got[i].tide, c.gaps[i].tide);
      EXPECT_NEAR(got[i].rwl, c.gaps[i].rwl, 1e-9);
      EXPECT_EQ(got[i].steps, 4);
      EXPECT_EQ(got[i].misfit, c.gaps[i].misfit);
    }
  }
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
  EXPECT_TRUE(eng::action_point_not_below(-11.5, -11.5, 0.0001));
  EXPECT_FALSE(eng::action_point_not_below(-11.5002, -11.5, 0.0001));
  EXPECT_TRUE(eng::action_point_not_below(-11.501, -11.5, eng::coordinate_tolerance(0.001)));
  EXPECT_FALSE(eng::action_point_not_below(-11.5011, -11.5, eng::coordinate_tolerance(0.001)));
  EXPECT_TRUE(eng::study_point_not_below_base(-5.00009, -5.0));
  EXPECT_FALSE(eng::study_point_not_below_base(-5.00011, -5.0));
  EXPECT_TRUE(eng::study_point_not_below_base(0.0, -5.0));
  EXPECT_TRUE(eng::base_inclination_matches(0.5, 0.0));
  EXPECT_TRUE(eng::base_inclination_matches(-5.0, -5.0007));
  EXPECT_FALSE(eng::base_inclination_matches(0.51, 0.0));
  EXPECT_FALSE(eng::base_inclination_matches(-0.51, 0.0));
  EXPECT_TRUE(eng::friction_not_above_one(1.0));
  EXPECT_FALSE(eng::friction_not_above_one(1.01));
  EXPECT_TRUE(eng::gai_factor_left_out(0.0));
  EXPECT_TRUE(eng::gai_factor_left_out(0.00009));
  EXPECT_FALSE(eng::gai_factor_left_out(0.0001));
  EXPECT_TRUE(eng::design_rwl_below(-1.0, -1.05));
  EXPECT_TRUE(eng::design_rwl_below(-1.0, -1.00011));
  EXPECT_FALSE(eng::design_rwl_below(-1.0, -1.00009));
  EXPECT_FALSE(eng::design_rwl_below(1.0, 1.05));
}

// Where the weight places a block: the kinds it builds from a placement point and a height; none
// for a polygon or a rectangle, which it takes from their outlines.
TEST(PlacedBlockTop, ThePlacementsLevelPlusTheHeight) {
  namespace k = eng::blk_kind;
  for (int kind :
       {k::caisson, k::cellular, k::upright_absorbing, k::l_shaped, k::layered_absorbing}) {
    SCOPED_TRACE(kind);
    const std::optional<double> top = eng::placed_block_top(kind, -10.0, 5.0);
    ASSERT_TRUE(top);
    EXPECT_DOUBLE_EQ(*top, -5.0);
  }
  for (int kind : {k::polygon, k::rect, -1})
    EXPECT_FALSE(eng::placed_block_top(kind, -10.0, 5.0)) << kind;
}

// The bounds of the values no formula or material takes, each at its edge on both sides.
TEST(RelationJudgements, BoundsOfTheFormulasAndTheMaterials) {
  // 90 / 1.4 = 64.2857...
  EXPECT_TRUE(eng::sand_phi_has_factors(64.2857));
  EXPECT_FALSE(eng::sand_phi_has_factors(64.2858));
  EXPECT_TRUE(eng::phi_within(50.0001));
  EXPECT_FALSE(eng::phi_within(50.0002));
  EXPECT_TRUE(eng::unit_weight_within(30.0001, 30.0));
  EXPECT_FALSE(eng::unit_weight_within(30.0002, 30.0));
  EXPECT_TRUE(eng::passive_delta_within_phi(35.0, -35.0001));
  EXPECT_FALSE(eng::passive_delta_within_phi(35.0, 35.0002));
  // The run multiplies by the reduction from the box's last digit off 1.
  EXPECT_TRUE(eng::earth_pressure_reduced(1.0001));
  EXPECT_FALSE(eng::earth_pressure_reduced(1.00009));
  EXPECT_TRUE(eng::earth_pressure_reduced(0.9999));
  EXPECT_FALSE(eng::reduction_not_above_one(1.0001));
  EXPECT_TRUE(eng::reduction_not_above_one(1.00009));
  EXPECT_TRUE(eng::reduction_not_above_one(0.5));
  // γ' the conversion divides by: the engine's own threshold 0.0001.
  EXPECT_TRUE(eng::passive_sub_missing(0.0001));
  EXPECT_FALSE(eng::passive_sub_missing(0.00011));
  // A layer 0.0001 thick weighs; a wet weight weighs only where the block reads it.
  EXPECT_TRUE(eng::fill_layer_weightless(0.0001, 0.0, 0.0, 0.0, true));
  EXPECT_FALSE(eng::fill_layer_weightless(0.00009, 0.0, 0.0, 0.0, true));
  EXPECT_TRUE(eng::fill_layer_weightless(1.0, 0.0, 17.0, 0.0, false));
  EXPECT_FALSE(eng::fill_layer_weightless(1.0, 0.0, 17.0, 0.0, true));
  EXPECT_FALSE(eng::fill_layer_weightless(1.0, 0.0, 0.0, 9.0, false));
  // β above its method's strip value: 0.5 under the safety factors, 1.0 under the partial ones.
  EXPECT_FALSE(eng::beta_above_strip(0.50009, 0));
  EXPECT_TRUE(eng::beta_above_strip(0.50011, 0));
  EXPECT_FALSE(eng::beta_above_strip(1.00009, 1));
  EXPECT_TRUE(eng::beta_above_strip(1.00011, 1));
  EXPECT_TRUE(eng::beta_above_strip(1.0, 0));
  // W / (B·H·L): 7.12 x 22.6 over 2.5 x 2.0 x 0.8 = 40.228; 240 over 2.4 x 2.5 x 1.0 = 40.0.
  EXPECT_NEAR(*eng::weight_per_section(7.12 * 22.6, 2.5, 2.0, 0.8), 40.228, 1e-12);
  EXPECT_FALSE(eng::weight_per_section_sound(40.228));
  EXPECT_TRUE(eng::weight_per_section_sound(*eng::weight_per_section(240.0, 2.4, 2.5, 1.0)));
  EXPECT_TRUE(eng::weight_per_section_sound(40.0001));
  EXPECT_FALSE(eng::weight_per_section_sound(40.0002));
  EXPECT_FALSE(eng::weight_per_section(100.0, 2.5, 2.0, 0.0));
}

// The tides of the rows switched on and each step of the trial (L.W.L. 0 to H.W.L. 1.5 by 0.5),
// and how a fill from -6 up to -3 takes each: above its crown submerged, from its crown down to
// just above the plane split (converted with the switch 0), at the plane and below dry.
TEST(PassiveWedgeWater, TheTidesTheRunComputesAndHowTheFillTakesEach) {
  const double tide[3] = {0.0, 1.5, 0.9};
  int case_sw[eng::kCaseMax] = {};
  case_sw[3 * 2 + 1] = 1; // row 3's seismic case alone
  EXPECT_EQ(eng::passive_tides(tide, case_sw, 0, 0.5), (std::vector<double>{0.9}));
  EXPECT_TRUE(eng::passive_state_computed(true, case_sw, 0));
  EXPECT_FALSE(eng::passive_state_computed(false, case_sw, 0));
  EXPECT_TRUE(eng::passive_state_computed(false, case_sw, 1));
  EXPECT_EQ(eng::passive_tides(tide, case_sw, 1, 0.5),
            (std::vector<double>{0.9, 0.0, 0.5, 1.0, 1.5}));

  using W = eng::PassiveWater;
  const struct {
    double tide;
    int sub_sw;
    W water;
  } cases[] = {
      {-2.9999, 0, W::submerged}, {-3.0, 0, W::converted}, {-3.0, 1, W::submerged},
      {-5.9999, 0, W::converted}, {-6.0, 0, W::dry},       {-6.0, 1, W::dry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tide);
    EXPECT_EQ(eng::passive_water(c.tide, -6.0, -3.0, c.sub_sw), c.water);
  }
}

// A layered block (kind 8) takes the shape-table row it names where the table holds it, an
// upright one (kind 4) its own record whatever index it carries; any other kind neither.
TEST(AbsorbingSource, TheRowALayeredBlockNamesOnlyWhereTheTableHoldsIt) {
  struct Case {
    const char* name;
    int kind, index, rows, capacity;
    std::optional<eng::AbsorbingSource> expected; // own, shape_row
  };
  const Case cases[] = {
      {"layered, the second of three rows", 8, 1, 3, 20, eng::AbsorbingSource{false, 1}},
      {"layered, one past the rows in use", 8, 3, 3, 20, std::nullopt},
      {"layered without a row", 8, -1, 3, 20, std::nullopt},
      {"layered, an empty table", 8, 0, 0, 20, std::nullopt},
      {"layered, rows counted past the capacity", 8, 20, 21, 20, std::nullopt},
      {"layered, the last row of a full table", 8, 19, 20, 20, eng::AbsorbingSource{false, 19}},
      {"upright, its index left as read", 4, 7, 2, 20, eng::AbsorbingSource{true, 0}},
      {"polygon naming a row", 0, 1, 3, 20, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<eng::AbsorbingSource> a =
        eng::absorbing_source(c.kind, c.index, c.rows, c.capacity);
    ASSERT_EQ(a.has_value(), c.expected.has_value());
    const std::optional<int> row = eng::shape_row(c.kind, c.index, c.rows, c.capacity);
    EXPECT_EQ(row.has_value(), a && !a->own);
    if (!a)
      continue;
    EXPECT_EQ(a->own, c.expected->own);
    if (!a->own) {
      EXPECT_EQ(a->shape_row, c.expected->shape_row);
      EXPECT_EQ(row, c.expected->shape_row);
    }
  }
}

// A slot the point relates but left empty is on neither side of its plane.
TEST(PlaneBlocks, RelatedAndOtherBlocksInUseInSlotOrder) {
  // slots: polygon related, empty related, layered, caisson related, empty, cellular
  const eng::PlaneBlocks on = eng::plane_blocks({0, -1, 8, 2, -1, 3}, {1, 1, 0, 1, 0, 0});
  EXPECT_EQ(on.related, (std::vector<int>{0, 3}));
  EXPECT_EQ(on.others, (std::vector<int>{2, 5}));
}

// The base width from the related blocks' corners at a level: the span of the corners within
// 0.0001 of it, none below 0.0001 (a single corner, as an inclined base's toe, or none).
TEST(CornerBaseWidth, TheSpanOfTheCornersAtTheLevel) {
  const eng::BlockOutline a{-1, {0, 0, 4, 4}, {-5, -2.5, -2.5, -5}};
  const eng::BlockOutline b{-1, {0, 0, 3.2, 3.2}, {-2.5, 0, 0, -2.5}};
  const eng::BlockOutline falling{-1, {0, 0, 4, 4}, {-5, -2.5, -2.5, -5.35}};
  EXPECT_EQ(eng::corner_base_width({a}, -5.0), 4.0);
  EXPECT_EQ(eng::corner_base_width({a, b}, -2.5), 4.0);
  EXPECT_EQ(eng::corner_base_width({a}, -5.00009), 4.0);
  EXPECT_EQ(eng::corner_base_width({falling}, -5.0), std::nullopt);
  EXPECT_EQ(eng::corner_base_width({a}, -4.0), std::nullopt);
  EXPECT_EQ(eng::corner_base_width({}, -5.0), std::nullopt);
  // The last point always; every point under the road and river standard.
  EXPECT_TRUE(eng::base_width_required(1, 2, 3));
  EXPECT_FALSE(eng::base_width_required(2, 1, 3));
  EXPECT_TRUE(eng::base_width_required(3, 0, 3));
  // A typed width (6.0) is the last point's; the others keep their corners and take it where they
  // have none. Without one, the corners.
  EXPECT_EQ(eng::point_base_width(1, 6.0, 2, 3, 4.0), 6.0);
  EXPECT_EQ(eng::point_base_width(1, 6.0, 2, 3, std::nullopt), 6.0);
  EXPECT_EQ(eng::point_base_width(1, 6.0, 0, 3, 2.4), 2.4);
  EXPECT_EQ(eng::point_base_width(1, 6.0, 1, 3, std::nullopt), 6.0);
  EXPECT_EQ(eng::point_base_width(0, 6.0, 2, 3, 4.0), 4.0);
  EXPECT_EQ(eng::point_base_width(0, 6.0, 2, 3, std::nullopt), std::nullopt);
}

// The base width the calculation cannot do without: at the last counted point (a deleted row
// counts), at every point under the road and river standard, none where a width is typed, and
// none while a registered point lies below the last, which is then no base.
TEST(BaseWidthPoints, TheLastPointOrEveryOneWhileTheLastIsTheBase) {
  using V = std::vector<eng::PointView>;
  const V ordered{{0, -1.5, 1, 3}, {1, -3.2, 1, 3}, {2, -5.0, 1, 3}};
  const V deleted_last{{0, -1.5, 1, 3}, {1, -3.2, 1, 3}, {-1, -5.0, 1, 3}};
  const V deleted_below{{0, -1.5, 1, 3}, {-1, -7.0, 1, 3}, {2, -5.0, 1, 3}};
  const V b_below{{0, -1.5, 1, 3}, {1, -6.4, 1, 3}, {2, -5.0, 1, 3}};
  struct Case {
    const char* name;
    V points;
    int kijun, base_width_sw;
    std::vector<int> below, judged;
  };
  const Case cases[] = {
      {"the last of three", ordered, 1, 0, {}, {2}},
      {"every one under the road and river standard", ordered, 3, 0, {}, {0, 1, 2}},
      {"none with the width typed", ordered, 3, 1, {}, {}},
      {"a deleted last row is still the calculation's last", deleted_last, 1, 0, {}, {2}},
      {"a deleted row below the last is no stop", deleted_below, 1, 0, {}, {2}},
      {"none while b lies below the last", b_below, 3, 0, {1}, {}},
      {"none without a point", {}, 1, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::points_below_last(c.points), c.below);
    EXPECT_EQ(eng::base_width_points(c.kijun, c.base_width_sw, c.points), c.judged);
  }
  // A computed point without a related block in use is the related-blocks rule's, registered or
  // not; a flat base gives its width; an inclined one names its bottom edge from the toe (0, -5)
  // to the heel (4, -5.35).
  const BlockOutline flat{-1, {0, 0, 4, 4}, {-5, -2.5, -2.5, -5}};
  const BlockOutline falling{-1, {0, 0, 4, 4}, {-5, -2.5, -2.5, -5.35}};
  const eng::PointView c{2, -5.0, 1, 3}, deleted{-1, -5.0, 1, 3};
  EXPECT_FALSE(eng::base_width_miss({}, 0.0, c));
  EXPECT_FALSE(eng::base_width_miss({}, 0.0, deleted));
  EXPECT_FALSE(eng::base_width_miss({flat}, 0.0, c));
  EXPECT_FALSE(eng::base_width_miss({flat}, 0.0, deleted));
  const std::optional<eng::BaseWidthMiss> miss = eng::base_width_miss({falling}, 0.0, c);
  ASSERT_TRUE(miss && miss->edge);
  EXPECT_NEAR(miss->edge->x_end, 4.0, 1e-9);
  EXPECT_NEAR(miss->edge->y_end, -5.35, 1e-9);
}

// The points the calculation computes: the counted ones registered, and the last counted, its
// base, registered or not; a row deleted before it is not (the deleted point's stop names it).
TEST(ComputedPoints, TheRegisteredOnesAndTheLastCounted) {
  using V = std::vector<eng::PointView>;
  const struct {
    const char* name;
    V points;
    std::vector<int> computed;
  } cases[] = {
      {"three registered", {{0, 0, 1, 3}, {1, -2, 1, 3}, {2, -5, 1, 3}}, {0, 1, 2}},
      {"the last unregistered", {{0, 0, 1, 3}, {1, -2, 1, 3}, {-1, -5, 1, 3}}, {0, 1, 2}},
      {"the middle one unregistered", {{0, 0, 1, 3}, {-1, -2, 1, 3}, {2, -5, 1, 3}}, {0, 2}},
      {"a single unregistered", {{-1, -5, 1, 3}}, {0}},
      {"none counted", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::computed_points(c.points), c.computed);
    for (int k = 0; k < static_cast<int>(c.points.size()); ++k)
      EXPECT_EQ(eng::point_computed(k, static_cast<int>(c.points.size()),
                                    c.points[static_cast<size_t>(k)].no),
                std::count(c.computed.begin(), c.computed.end(), k) == 1)
          << k;
  }
  // Beyond the count nothing is computed, registered or not.
  EXPECT_FALSE(eng::point_computed(3, 3, 3));
  EXPECT_FALSE(eng::point_computed(-1, 3, 0));
}

// The backfill layers whose unit weights the earth pressures weigh: the single layer where it
// replaces the points' own, else the layers between each computed point's action points (four
// points give three layers, one point none; the last counted, unregistered, is computed).
TEST(BackfillLayers, TheSingleLayerOrEachComputedPointsLayers) {
  using L = std::vector<std::pair<int, int>>;
  const std::vector<eng::PointView> points{
      {0, -1.5, 1, 3}, {-1, -3.2, 1, 4}, {2, -4.1, 1, 1}, {3, -5.0, 1, 4}};
  const struct {
    int haimen_sw;
    std::vector<eng::PointView> points;
    L layers;
  } cases[] = {
      {1, points, {{-1, 0}}},
      {1, {}, {{-1, 0}}},
      {2, points, {{0, 0}, {0, 1}, {3, 0}, {3, 1}, {3, 2}}},
      {2, {{0, -1.5, 1, 3}, {-1, -5.0, 1, 3}}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {2, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.haimen_sw);
    L got;
    for (const eng::BackfillLayer& l : eng::backfill_layers(c.haimen_sw, c.points))
      got.emplace_back(l.point, l.layer);
    EXPECT_EQ(got, c.layers);
  }
}

// The unit weights each kind of block keeps, as the weight stage reads them: polygons and
// rectangles their wet, submerged and saturated weights; caissons and cellular blocks their
// concrete's and their chambers' fill, weighed wet above the water in a cellular block only; the
// L-shaped block its concrete's and its backfill, weighed wet; the layered block its own pair;
// the upright block none (derived from its weight and volume), nor an empty slot.
TEST(BlockWeights, EachKindKeepsTheWeightsTheWeightStageReads) {
  using eng::FillLayers;
  using eng::GammaArray;
  struct Case {
    int kind;
    GammaArray gamma;
    FillLayers fill;
    bool wet;
  };
  const Case cases[] = {
      {-1, GammaArray::none, FillLayers::none, false},
      {0, GammaArray::nin, FillLayers::none, false},
      {1, GammaArray::nin, FillLayers::none, false},
      {2, GammaArray::ksn, FillLayers::ksn, false},
      {3, GammaArray::ksn, FillLayers::ksn, true},
      {4, GammaArray::none, FillLayers::none, false},
      {5, GammaArray::lbk, FillLayers::lbk, true},
      {8, GammaArray::shb, FillLayers::none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const eng::BlockWeights w = eng::block_weights(c.kind);
    EXPECT_EQ(w.gamma, c.gamma);
    EXPECT_EQ(w.fill, c.fill);
    EXPECT_EQ(w.fill_wet, c.wet);
  }
}

// The fill pull-out stack: from the cell standing on the plane, each next one at the top of the
// last one's sea-side edge. A cell 8 m wide and 6 m high with a 1 m sea-side footing at (0, -10)
// carries the next at (1, -4); without the footing at (0, -4).
TEST(CellularStack, EachCellOnTheTopOfTheLastAtItsSeaSideEdge) {
  using eng::Footing;
  const eng::CellularPlace base = eng::cellular_place(0, -10, Footing::sea_horizontal, 1.0, 6.0);
  EXPECT_EQ(base.top_x, 1.0);
  EXPECT_EQ(base.top_y, -4.0);
  const eng::CellularPlace bare = eng::cellular_place(0, -10, Footing::none, 1.0, 6.0);
  EXPECT_EQ(bare.top_x, 0.0);
  EXPECT_EQ(bare.top_y, -4.0);
  const eng::CellularPlace mid{1, -4, 1, 0}, top{1, 0, 1, 3};
  const struct {
    const char* what;
    std::vector<eng::CellularPlace> cells;
    int base;
    std::vector<int> top_down, loose;
  } cases[] = {
      {"three cells listed top first", {top, mid, base}, 2, {0, 1, 2}, {}},
      {"one cell alone", {base}, 0, {0}, {}},
      {"no cell on the plane", {mid, top}, -1, {}, {}},
      {"the middle one 0.5 m landward", {base, {1.5, -4, 1.5, 0}, top}, 0, {0}, {1, 2}},
      {"the top one 0.00009 off its place", {base, mid, {1.00009, 0, 1, 3}}, 0, {2, 1, 0}, {}},
      {"the top one 0.00011 off", {base, mid, {1.00011, 0, 1, 3}}, 0, {1, 0}, {2}},
      {"a second cell on the plane takes no part", {base, {9, -10, 9, -4}, mid}, 1, {1}, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::CellularStack s = eng::cellular_stack(c.cells, -10.0);
    EXPECT_EQ(s.base, c.base);
    EXPECT_EQ(s.top_down, c.top_down);
    EXPECT_EQ(s.loose, c.loose);
  }
}

// Only the port standard's practical formula divides by the cohesion at the clay's top, rounded.
TEST(PortCohesion, AboveZeroUnderThePortStandardOnly) {
  EXPECT_TRUE(eng::port_cohesion_usable(1, 0.001));
  EXPECT_FALSE(eng::port_cohesion_usable(1, 0.0));
  EXPECT_FALSE(eng::port_cohesion_usable(1, -0.001));
  EXPECT_TRUE(eng::port_cohesion_usable(2, 0.0));
  EXPECT_TRUE(eng::port_cohesion_usable(3, 0.0));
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

// The inclined front's section on hand figures. The base block: H 5.0, Tt 0.6, Ha 1.5, Fb 0.8,
// L 4.2, Tz 0.45, Lz 0.7, Fa 0.9, Sh 0.25, so tan θ = 0.7 / 3.5 = 0.2, cos θ = 3.5 / √12.74,
// sin θ = 0.7 / √12.74. Closed forms: P11 at x = Tz / cos θ - Lz (Ha - Tt) / (H - Ha) = 0.278912,
// P4 at z = H - (Tz + Sh) sin θ = 4.862719, P14 at x = Lz + Tz cos θ - Sh tan θ sin θ =
// 1.131455, which L - Fa = 3.3 keeps in front of the heel deduction.
TEST(LbkInclinedSection, KeyPointsAreTheClosedForms) {
  const eng::LbkInclinedSection s =
      eng::lbk_inclined_section({5.0, 0.6, 1.5, 0.8, 4.2, 0.45, 0.7, 0.9, 0.25});
  const double hyp = std::sqrt(3.5 * 3.5 + 0.7 * 0.7), co = 3.5 / hyp, si = 0.7 / hyp;
  EXPECT_EQ(s.fault, eng::LbkInclinedFault::none);
  EXPECT_NEAR(s.tn, 0.2, 1e-12);
  EXPECT_NEAR(s.x11, 0.45 / co - 0.7 * 0.9 / 3.5, 1e-12);
  EXPECT_NEAR(s.z4, 5.0 - 0.7 * si, 1e-12);
  EXPECT_NEAR(s.x4, 0.7 + 0.7 * co, 1e-12);
  EXPECT_NEAR(s.x14, 0.7 + 0.45 * co - 0.25 * 0.2 * si, 1e-12);
  EXPECT_DOUBLE_EQ(s.fa, 0.9);
  EXPECT_DOUBLE_EQ(s.fb, 0.8);
  EXPECT_FALSE(eng::lbk_inclined_words(s));
}

// Each of the five conditions on both sides of its bound, one dimension of the base block moved
// close to where that condition turns (the other conditions hold there, but where said).
TEST(LbkInclinedSection, EachConditionOnBothSidesOfItsBound) {
  using F = eng::LbkInclinedFault;
  const eng::LbkInclinedDims base{5.0, 0.6, 1.5, 0.8, 4.2, 0.45, 0.7, 0.9, 0.25};
  // Steep enough for the haunch line to reach the slab: H 2.3, Tt 0.9, Ha 1.1, Lz 1.3, Tz 0.8:
  // sin θ = 1.3 / √3.13, so P4 meets the slab top at Sh = 1.4 / sin θ - 0.8 = 1.105275.
  const eng::LbkInclinedDims steep{2.3, 0.9, 1.1, 0.8, 4.2, 0.8, 1.3, 0.9, 1.1052};
  struct Case {
    const char* what;
    eng::LbkInclinedDims d;
    F fault;
    double value, bound; // what the fault compares
  };
  auto with = [](eng::LbkInclinedDims d, double eng::LbkInclinedDims::*m, double v) {
    d.*m = v;
    return d;
  };
  using D = eng::LbkInclinedDims;
  const Case cases[] = {
      // Ha at H: a right angle; 1 mm below it the face leans, and its back face then meets the
      // slab 2.76 km in front of the foot.
      {"Ha 5.001 above H 5.0", with(base, &D::ha, 5.001), F::no_lean, 5.001, 5.0},
      {"Ha 5.0 at H", with(base, &D::ha, 5.0), F::no_lean, 5.0, 5.0},
      {"Ha 4.999 below H", with(base, &D::ha, 4.999), F::back_face_seaward, -2764.29968, 0.0},
      {"no lean and Ha at H: a vertical front", with(with(base, &D::lz, 0.0), &D::ha, 5.0), F::none,
       0, 0},
      {"Ha 0.5998, 0.0002 below Tt 0.6", with(base, &D::ha, 0.5998), F::foot_below_slab, 0.5998,
       0.6},
      {"Ha 0.59995, within the tolerance of Tt", with(base, &D::ha, 0.59995), F::none, 0, 0},
      // P11 at Tz / cos θ - 0.18: in front of the foot below Tz = 0.18 cos θ = 0.176505.
      {"Tz 0.1764", with(base, &D::tz, 0.1764), F::back_face_seaward,
       0.1764 * 3.569314 / 3.5 - 0.18, 0.0},
      {"Tz 0.1766", with(base, &D::tz, 0.1766), F::none, 0, 0},
      {"Sh 1.1054 on the steep block", with(steep, &D::sh, 1.1054), F::haunch_in_slab, 0.899906,
       0.9},
      {"Sh 1.1052 on the steep block", steep, F::none, 0, 0},
      // L - Fa against P14 at 1.131455.
      {"Fa 3.0686: L - Fa 1.1314", with(base, &D::fa, 3.0686), F::back_face_behind, 1.131455,
       1.1314},
      {"Fa 3.0685: L - Fa 1.1315", with(base, &D::fa, 3.0685), F::none, 0, 0},
      {"the same Fa without Fb: no deduction, L 4.2", with(with(base, &D::fa, 3.0686), &D::fb, 0.0),
       F::none, 0, 0},
      {"L 1.1314 without a deduction", with(with(base, &D::fa, 0.0), &D::l, 1.1314),
       F::back_face_behind, 1.131455, 1.1314},
      {"L 1.1315 without a deduction", with(with(base, &D::fa, 0.0), &D::l, 1.1315), F::none, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::LbkInclinedSection s = eng::lbk_inclined_section(c.d);
    EXPECT_EQ(s.fault, c.fault);
    EXPECT_EQ(eng::lbk_inclined_words(s).has_value(), c.fault != F::none);
    if (c.fault != F::none) {
      EXPECT_NEAR(s.value, c.value, 1e-5);
      EXPECT_NEAR(s.bound, c.bound, 1e-12);
    }
  }
}

// Each fault names the boxes of the block dialog it comes from, and refuses at the one to mend:
// Ha for the lean and the foot, Lz for the back face at the slab, Sh for the haunch line, Fa for
// the deduction (L without one).
TEST(LbkInclinedSection, EachFaultNamesItsBoxes) {
  using F = eng::LbkInclinedFault;
  const struct {
    F fault;
    double fa;
    std::vector<const char*> boxes;
    int box;
  } cases[] = {
      {F::no_lean, 0, {"Ha:前壁鉛直部高", "H：全高"}, 7},
      {F::foot_below_slab, 0, {"Ha:前壁鉛直部高", "Tt：底版厚"}, 7},
      {F::back_face_seaward, 0, {"Lz:前壁水平距離", "Ha:前壁鉛直部高", "Tz：前壁厚"}, 6},
      {F::haunch_in_slab, 0, {"Tz：前壁厚", "Sh：ﾊﾝﾁ幅", "Lz:前壁水平距離"}, 8},
      {F::back_face_behind, 0.9, {"L：全奥行", "Fa：扶壁控除長さ", "Tz：前壁厚", "Sh：ﾊﾝﾁ幅"}, 9},
      {F::back_face_behind, 0.0, {"L：全奥行"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    eng::LbkInclinedSection s;
    s.fault = c.fault;
    s.fa = c.fa;
    const auto w = eng::lbk_inclined_words(s);
    ASSERT_TRUE(w);
    for (const char* b : c.boxes)
      EXPECT_NE(std::string(w->words).find(b), std::string::npos) << b << " in " << w->words;
    EXPECT_EQ(w->box, c.box);
  }
}

} // namespace
