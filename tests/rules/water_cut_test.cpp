// The water cuts of a block outline: the parts on either side of a level, the levels a run cuts
// at, and the words that name a part, on small outlines reasoned by hand.
#include "rules/water_cut.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/numtext.h"

namespace {

std::string Points(const eng::Outline& o) {
  std::string s;
  for (int i = 0; i < o.size(); ++i)
    s += plat::fmt("%s(%g,%g)", i ? " " : "", o.x[static_cast<size_t>(i)],
                   o.y[static_cast<size_t>(i)]);
  return s;
}

std::string Cuts(const std::vector<eng::WaterCut>& cuts) {
  std::string s;
  for (const eng::WaterCut& c : cuts)
    s += plat::fmt("%s%.3f %s row %d tide %g%s", s.empty() ? "" : ", ", c.level,
                   c.buoyancy ? "buoyancy" : "self weight", c.row, c.tide, c.trial ? " trial" : "");
  return s;
}

// The 4 × 4 square from (0, -2), clockwise, cut at 0 and at a vertex; a triangle whose apex lies
// on the level belongs to both sides by that vertex.
TEST(WaterCut, ThePartsOnEitherSideOfALevel) {
  const eng::Outline square{{0, 0, 4, 4}, {-2, 2, 2, -2}};
  const eng::Outline triangle{{0, 2, 4}, {-2, 0, -2}};
  struct Case {
    const char* what;
    const eng::Outline& o;
    double level;
    int side;
    std::string part;
  } cases[] = {
      {"square below 0", square, 0.0, 0, "(0,-2) (0,0) (4,0) (4,-2)"},
      {"square above 0", square, 0.0, 1, "(0,0) (0,2) (4,2) (4,0)"},
      {"square below its top", square, 2.0, 0, "(0,-2) (0,2) (4,2) (4,-2)"},
      {"square above its top: the top edge", square, 2.0, 1, "(0,2) (4,2)"},
      {"square above a level over it", square, 3.0, 1, ""},
      {"triangle below its apex", triangle, 0.0, 0, "(0,-2) (2,0) (4,-2)"},
      {"triangle above its apex: the apex", triangle, 0.0, 1, "(2,0)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Points(eng::clip_outline(c.o, -eng::kWaterCutHalfWidth, c.level,
                                       eng::kWaterCutHalfWidth, c.level, c.side)),
              c.part)
        << c.what;
}

TEST(WaterCut, TheSelfWeightCutsWhereTheWetAndSaturatedWeightsDiffer) {
  EXPECT_FALSE(eng::self_weight_cut(18.0, 18.0));
  EXPECT_FALSE(eng::self_weight_cut(18.0, 18.00009));
  EXPECT_TRUE(eng::self_weight_cut(18.0, 18.0002));
  EXPECT_TRUE(eng::self_weight_cut(20.0, 18.0));
}

// Tide row 0 (L.W.L. -1.0, R.W.L. 0.5) computed; factor case 2 moves the residual water level by
// 1.05 (R.W.L. × γ: 0.525), the others by 1.0 (0.5, where the self weight cuts already).
TEST(WaterCut, TheLevelsARunCutsAt) {
  int case_sw[16] = {};
  case_sw[0] = 1;
  eng::WaterLevelsView v;
  v.case_sw = case_sw;
  v.tide = {-1.0, 1.0, 0.0};
  v.rwl = {0.5, 1.5, 0.0};
  for (auto& row : v.rwl_factor)
    row.fill(1.0);
  v.rwl_factor[0][2] = 1.05;
  v.rwl_method = 0;
  v.rule_sw = 1;
  v.wall_base = -5.0;
  struct Case {
    const char* what;
    bool self_weight;
    std::optional<double> base;
    eng::TideTrialView trial;
    std::string cuts;
  } cases[] = {
      {"self weight and buoyancy",
       true,
       -5.0,
       {},
       "0.500 self weight row 0 tide -1, 0.525 buoyancy row 0 tide -1"},
      {"buoyancy alone",
       false,
       -5.0,
       {},
       "0.500 buoyancy row 0 tide -1, 0.525 buoyancy row 0 tide -1"},
      {"no buoyancy where the level lies at the wall base",
       true,
       0.5,
       {},
       "0.500 self weight row 0 tide -1"},
      // The trial from -1 by 1 to 1: tides -1, 0, 1 with R.W.L. -1 + 2/3 → -0.33, 1/3 → 0.33
      // and 1; above the base 0 the last two buoy at 0.33 × 1.05 → 0.347 and 1.05 (at × 1.0 the
      // self weight's level again).
      {"the trial's steps",
       true,
       0.0,
       {true, -1.0, 1.0, 1.0, 1},
       "0.500 self weight row 0 tide -1, 0.525 buoyancy row 0 tide -1, -0.330 self weight row 0 "
       "tide -1 trial, 0.330 self weight row 0 tide 0 trial, 0.347 buoyancy row 0 tide 0 trial, "
       "1.000 self weight row 0 tide 1 trial, 1.050 buoyancy row 0 tide 1 trial"},
  };
  for (const Case& c : cases) {
    v.wall_base = c.base;
    v.trial = c.trial;
    EXPECT_EQ(Cuts(eng::water_cuts(v, c.self_weight)), c.cuts) << c.what;
  }
}

TEST(WaterCut, APartIsNamedByItsLevelAndSide) {
  eng::DivisionMisfit m;
  EXPECT_EQ(eng::division_part_text(m), "");
  m.cut = eng::WaterCut{1.5, false, 0, -1.0, false};
  m.above = true;
  EXPECT_EQ(eng::division_part_text(m), "（残留水位 1.5 で切った上の部分）");
  m.cut->buoyancy = true;
  m.above = false;
  EXPECT_EQ(eng::division_part_text(m), "（浮力の水位 1.5 で切った下の部分）");
  m.cut->buoyancy = false;
  m.both = true;
  EXPECT_EQ(eng::division_part_text(m), "（残留水位 1.5 で切った上と下の部分の合計）");
  m.cut->trial = true;
  m.cut->tide = 0.5;
  EXPECT_EQ(eng::division_part_text(m),
            "（L.W.L.からH.W.L.までの検討の潮位 0.5 の残留水位 1.5 で切った上と下の部分の合計）");
}

// A rectangle divides into one piece, cut anywhere.
TEST(WaterCut, ARectangleFitsTheDivisionOnEitherSideOfEveryCut) {
  const eng::Outline square{{0, 0, 4, 4}, {-2, 2, 2, -2}};
  const std::vector<eng::WaterCut> cuts = {{0.0, false, 0, -1.0, false},
                                           {1.0, true, 0, -1.0, false}};
  for (int direction : {0, 1})
    EXPECT_FALSE(eng::division_misfit(square, direction, true, cuts)) << direction;
}

} // namespace
