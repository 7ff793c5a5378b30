// The straight-line slip calculation against a rigid wedge with Coulomb friction worked by hand.
#include "main/slip/slip_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/main/slip/slip_fixture.h"

namespace {

using qlv_test::WorkedData;

constexpr int kRuleB = 1; // halves up
constexpr double kPi = 3.14159265358979;

// Normal row (case 0) and seismic row (case 1) of the worked geometry.
//   h2 = -4 - (-5) = 1, h = -5 - (-8) = 3, L1 = 1*2 + 3 = 5, L2 = 5 + 10 + 2.5 = 17.5,
//   L3 = 3*2 + 17.5 = 23.5, A = (3 + 5)*1/2 + 17.5*3/2 = 4 + 26.25 = 30.25,
//   W mound = 30.25*10 = 302.5, W block = 2.5*1.5*12.5 = 46.875, SumW = 500 + 349.375 = 849.375,
//   alpha = atan(3/23.5) = 7.275005 deg -> 7.275.
TEST(CalcStraightSlip, WorkedNormalAndSeismicRows) {
  auto d = WorkedData({{0, 0}, {1, 0}});
  EXPECT_TRUE(qlv::CalcStraightSlip(*d, kRuleB, 0).empty());
  for (int i = 0; i < 2; ++i) {
    const qlv::SblResRec& r = d->SblRes[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(r.StepSw, 1);
    EXPECT_DOUBLE_EQ(r.L1, 5);
    EXPECT_DOUBLE_EQ(r.L2, 17.5);
    EXPECT_DOUBLE_EQ(r.L3, 23.5);
    EXPECT_DOUBLE_EQ(r.Area, 30.25);
    EXPECT_DOUBLE_EQ(r.SumW, 849.375);
    EXPECT_DOUBLE_EQ(r.AlphaDeg, 7.275);
    EXPECT_DOUBLE_EQ(r.AlphaRad, 7.275 * kPi / 180);
  }
  const double a = 7.275 * kPi / 180, t = std::tan(40 * kPi / 180);
  // Normal: SumH = 100; F = (849.375 cos a - 100 sin a) tan 40 / (849.375 sin a + 100 cos a)
  //   = 696.3471 / 206.7529 = 3.368017 -> 3.368 (down); R 696.347, S = 206.7529*1.2 = 248.103,
  //   R/S = 2.80668 -> 2.806.
  const qlv::SblResRec& n = d->SblRes[0];
  EXPECT_DOUBLE_EQ(n.SumH, 100);
  EXPECT_DOUBLE_EQ(n.HMound, 0);
  EXPECT_NEAR((849.375 * std::cos(a) - 100 * std::sin(a)) * t, 696.3471, 1e-4);
  EXPECT_DOUBLE_EQ(n.F, 3.368);
  EXPECT_DOUBLE_EQ(n.Fa, 1.2);
  EXPECT_DOUBLE_EQ(n.R, 696.347);
  EXPECT_DOUBLE_EQ(n.S, 248.103);
  EXPECT_DOUBLE_EQ(n.RS, 2.806);
  // Seismic: H mound = 30.25*20*0.1 = 60.5, H block = 2.5*1.5*22.6*0.1 = 8.475,
  //   SumH = 168.975; F = 689.0181 / 275.1726 = 2.503949 -> 2.503 (down, not 2.504);
  //   R 689.018, S 275.173 (Fa 1.0), R/S = 2.503945 -> 2.503.
  const qlv::SblResRec& s = d->SblRes[1];
  EXPECT_DOUBLE_EQ(s.HMound, 60.5);
  EXPECT_DOUBLE_EQ(s.HBlock, 8.475);
  EXPECT_DOUBLE_EQ(s.SumH, 168.975);
  EXPECT_DOUBLE_EQ(s.F, 2.503);
  EXPECT_DOUBLE_EQ(s.Fa, 1.0);
  EXPECT_DOUBLE_EQ(s.R, 689.018);
  EXPECT_DOUBLE_EQ(s.S, 275.173);
  EXPECT_DOUBLE_EQ(s.RS, 2.503);
}

// Variations of the worked geometry, each changing one thing.
TEST(CalcStraightSlip, GeometryCases) {
  struct Case {
    const char* name;
    void (*change)(qlv::SblInpRec&);
    int step;
    double area, wblock, alpha;
  };
  const Case cases[] = {
      // zt = z0: L1 = b1 = 3, L2 = 3 + 10 + 2.5 = 15.5, L3 = 6 + 15.5 = 21.5,
      // A = 15.5*3/2 = 23.25, alpha = atan(3/21.5) = 7.943471 -> 7.943.
      {"mound top at the wall base", [](qlv::SblInpRec& in) { in.TopLvOut = -5; }, 0, 23.25, 46.875,
       7.943},
      // zt = -5.5: h2 = -0.5, L1 = -1 + 3 = 2, L2 = 14.5, L3 = 20.5,
      // A = (3 + 2)(-0.5)/2 + 14.5*3/2 = -1.25 + 21.75 = 20.5, alpha = atan(3/20.5) = 8.325650.
      {"mound top below the wall base", [](qlv::SblInpRec& in) { in.TopLvOut = -5.5; }, 1, 20.5,
       46.875, 8.326},
      // No block: L2 = 5 + 10 = 15, L3 = 21, A = 4 + 22.5 = 26.5, alpha = atan(3/21) = 8.130102.
      {"no block", [](qlv::SblInpRec& in) { in.BlkBOut = 0; }, 1, 26.5, 0, 8.130},
      // h = 3, L3 = 7: b1 0, no step, no block, b2 1, slope 2: L2 = 0 + 1 = 1, L3 = 6 + 1 = 7,
      // alpha = atan(3/7) = 23.198591 -> 23.199.
      {"angle rounded before use",
       [](qlv::SblInpRec& in) {
         in.TopLvOut = -5, in.ShoulderOut = 0, in.BlkBOut = 0, in.WidthSw = 1;
       },
       0, 1.5, 0, 23.199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = WorkedData({{0, 0, 500, 100, 10, 1}});
    c.change(d->SblInp);
    ASSERT_TRUE(qlv::CalcStraightSlip(*d, kRuleB, 0).empty());
    const qlv::SblResRec& r = d->SblRes[0];
    EXPECT_EQ(r.StepSw, c.step);
    EXPECT_DOUBLE_EQ(r.Area, c.area);
    EXPECT_DOUBLE_EQ(r.WBlock, c.wblock);
    EXPECT_DOUBLE_EQ(r.AlphaDeg, c.alpha);
    EXPECT_DOUBLE_EQ(r.AlphaRad, c.alpha * kPi / 180);
  }
}

// A receding-wave row takes no seismic force and the normal factor.
TEST(CalcStraightSlip, RecedingWaveRowIsNotSeismic) {
  auto d = WorkedData({{2, 0}});
  qlv::CalcStraightSlip(*d, kRuleB, 0);
  EXPECT_DOUBLE_EQ(d->SblRes[0].SumH, 100);
  EXPECT_DOUBLE_EQ(d->SblRes[0].Fa, 1.2);
  EXPECT_DOUBLE_EQ(d->SblRes[0].F, 3.368);
}

// S below 0.0005 rounds to 0 and R/S is 0: gamma_R 1e-6 gives S = 206.7529e-6 = 0.000207.
TEST(CalcStraightSlip, VanishingActionGivesNoRatio) {
  auto d = WorkedData({{0, 0}});
  d->SblInp.SfNormal = 1e-6;
  qlv::CalcStraightSlip(*d, kRuleB, 0);
  EXPECT_EQ(d->SblRes[0].S, 0);
  EXPECT_EQ(d->SblRes[0].RS, 0);
  EXPECT_DOUBLE_EQ(d->SblRes[0].F, 3.368);
  d->SblPsfSw = 1;
  EXPECT_FALSE(qlv::SlipRowOk(*d, 0));
}

// Rows whose angle or factor cannot be formed get no result; the others are computed.
TEST(CalcStraightSlip, RowsWithoutResult) {
  struct Case {
    const char* name;
    void (*change)(qlv::SblData&);
  };
  const Case cases[] = {
      // b1 0, slope 0, no block, B 0: L3 = 0.
      {"slip length 0",
       [](qlv::SblData& d) {
         d.SblInp.ShoulderOut = d.SblInp.SlopeOut = d.SblInp.BlkBOut = 0;
         d.SblRows[1].B = 0;
       }},
      // V and H 0 and no mound weight: the denominator is 0.
      {"no load at all",
       [](qlv::SblData& d) {
         d.SblInp.GammaSub = d.SblInp.BlkGammaSub = 0;
         d.SblRows[1].V = d.SblRows[1].H = 0;
       }},
      {"load not a number", [](qlv::SblData& d) { d.SblRows[1].V = std::nan(""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = WorkedData({{0, 0}, {0, 1}});
    c.change(*d);
    d->SblRes[1].F = 9; // stale result of an earlier calculation
    d->SblResOn[1] = 1;
    EXPECT_EQ(qlv::CalcStraightSlip(*d, kRuleB, 0), std::vector<int>{1});
    EXPECT_EQ(d->SblResOn[0], 1);
    EXPECT_EQ(d->SblResOn[1], 0);
    EXPECT_EQ(d->SblRes[1].F, 0);
    EXPECT_EQ(d->SblRes[1].Fa, 0);
    EXPECT_FALSE(qlv::SlipRowOk(*d, 1));
  }
}

} // namespace
