// The apparent seismic coefficient below the residual water level, by hand on the caisson sample's
// study point a: action points (12, 3), (12, -10.5), (12.2, -10.7), (13, -10.7), (13, -11.5), one
// soil of γ 18 wet, 10 submerged, 20 saturated, kh 0.25, γw 10.1, a surcharge of 10 at the wall.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "rules/apparent_kh.h"

namespace {

const double kX[] = {12.0, 12.0, 12.2, 13.0, 13.0};
const double kY[] = {3.0, -10.5, -10.7, -10.7, -11.5};
const double kPhi[] = {40.0, 40.0, 40.0, 40.0};
const std::array<double, 3> kGamma[] = {
    {18.0, 10.0, 20.0}, {18.0, 10.0, 20.0}, {18.0, 10.0, 20.0}, {18.0, 10.0, 20.0}};

eng::KhColumn Column(double rwl) {
  return eng::kh_column(kX, kY, 5, kPhi, kGamma, rwl, {});
}

eng::KhRule Rule(int method) {
  eng::KhRule r;
  r.method = method;
  r.kh = 0.25;
  r.kh_typed = 0.5;
  r.gamma_w = 10.1;
  r.kh_digits = 2;
  return r;
}

// The level 0.67 becomes an action point on the first layer, which keeps its soil: its part above
// weighs 2.33 x 18, the one below 11.17 x 10; the chambers' bottom (-10.7 twice) bounds no layer.
TEST(ApparentKh, TheColumnTakesTheWaterLevelAsAnActionPoint) {
  const eng::KhColumn c = Column(0.67);
  EXPECT_EQ(c.y, (std::vector<double>{3.0, 0.67, -10.5, -10.7, -10.7, -11.5}));
  EXPECT_EQ(c.source, (std::vector<int>{0, 0, 1, 2, 3}));
  EXPECT_EQ(c.overburden, (std::vector<double>{41.94, 111.7, 2.0, 0.0, 8.0}));
  EXPECT_EQ(c.psi, (std::vector<double>{0.0, 0.0, 45.0, 0.0, 0.0}));
}

// By the water over the level: at the haunch's top the overburden 41.94 + 111.7 = 153.64 and the
// water 10.1 x 11.17 = 112.817, k' = 0.25 x 276.457 / 163.64 = 0.422356; at its bottom 155.64 and
// 114.837, 0.25 x 280.477 / 165.64 = 0.423323. Above the water kh; the typed k' below it.
TEST(ApparentKh, ByTheWaterOverTheLevelAndTyped) {
  const eng::KhColumn c = Column(0.67);
  const eng::MergedTable m = eng::merged_table(c, 0.67, {});
  const auto ends = eng::apparent_kh_ends(c, m, m.cnt(), 0.67, 10.0, Rule(2));
  EXPECT_EQ(ends[0][0], 0.25);
  EXPECT_EQ(ends[0][1], 0.25);
  EXPECT_NEAR(ends[2][0], 0.422356, 1e-6);
  EXPECT_NEAR(ends[2][1], 0.423323, 1e-6);
  EXPECT_EQ(ends[3][0], 0.0); // a thin layer is not computed
  const auto typed = eng::apparent_kh_ends(c, m, m.cnt(), 0.67, 10.0, Rule(1));
  EXPECT_EQ(typed[0][1], 0.25);
  EXPECT_EQ(typed[2][0], 0.5);
  // Rounded to the design conditions' two decimals, θ = atan 0.42 = 22.78°.
  EXPECT_EQ(eng::seismic_angle(eng::rounded_kh(ends[2][0], 2, {}), {}), 22.78);
}

// By the merged layers at H.W.L. (2.0): one soil merges into 3 to 2 (all weights 1 x 18) and 2 to
// -11.5 (saturated 13.5 x 20 = 270, less 10: 135); the haunch's top lies in the second:
// k' = 0.25 x (2 (18 + 10) + 270) / (2 (18 + 10) + 135) = 0.25 x 326 / 191 = 0.42670, the same
// at both ends.
TEST(ApparentKh, ByTheMergedLayerHoldingTheLayerTop) {
  const eng::KhColumn c = Column(2.0);
  const eng::MergedTable m = eng::merged_table(c, 2.0, {});
  EXPECT_EQ(m.bottom, (std::vector<double>{2.0, -11.5}));
  EXPECT_EQ(m.sat, (std::vector<double>{18.0, 270.0}));
  EXPECT_EQ(m.sub10, (std::vector<double>{18.0, 135.0}));
  const auto ends = eng::apparent_kh_ends(c, m, m.cnt(), 2.0, 10.0, Rule(3));
  EXPECT_NEAR(ends[2][0], 0.42670, 5e-6);
  EXPECT_EQ(ends[2][1], ends[2][0]);
  // The strength continuous at the level: the part below it starts from kh.
  eng::KhRule cont = Rule(3);
  cont.rwl_cont = 1;
  const auto c_ends = eng::apparent_kh_ends(c, m, m.cnt(), 2.0, 10.0, cont);
  EXPECT_EQ(c_ends[1][0], 0.25);
  EXPECT_NE(c_ends[1][1], 0.25);
}

// The formulas' guards: no overburden and no surcharge, no divisor.
TEST(ApparentKh, WithNothingOverTheLevelKhItself) {
  EXPECT_EQ(eng::apparent_kh_by_water(0.2, 0.0, 0.00005, 30.0), 0.2);
  const double none[] = {0.0};
  EXPECT_EQ(eng::apparent_kh_by_merged(0.2, 0.0, none, none, 1, 0), 0.2);
  // The water standing above the ground adds nothing: the level of the ground counts.
  EXPECT_EQ(eng::water_over(10.0, 5.0, 3.0, 1.0), 20.0);
}

} // namespace
