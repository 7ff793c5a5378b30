#include "wedge_calc/calc_wedge_doatsu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/wedge_calc/wedge_fixture.h"
#include "wedge_calc/wedge_geometry.h"

namespace {

using wedge::WedgeRun;
using wedge_test::make_run;
using wedge_test::Problem;

constexpr double kR = 3.141592653589793 / 180;

WedgeRun searched(const Problem& p) {
  WedgeRun r = make_run(p);
  EXPECT_EQ(wedge::search_wedge(r), "");
  return r;
}

double pa_at(const WedgeRun& r, int omega) {
  return r.pa_by_omega.at(static_cast<size_t>(omega));
}

// Vertical back, level ground at the wall top, no water, no earthquake: Coulomb's wedge.
TEST(WedgeSearch, CoulombWedgeOfUniformBackfill) {
  Problem p;
  p.delta = 15;
  WedgeRun r = searched(p);
  // Closed form with phi 30, delta 15: sin45 sin30 / cos15 = 0.366025, sqrt 0.605000,
  // ka = cos^2 30 / (cos15 (1.605)^2) = 0.75 / (0.965926 * 2.576025) = 0.301417, and
  // Pa = 0.5 * 20 * 5^2 * ka = 75.354 at the failure angle 56.860 degrees.
  double ka =
      std::pow(std::cos(30 * kR), 2) /
      (std::cos(15 * kR) *
       std::pow(1 + std::sqrt(std::sin(45 * kR) * std::sin(30 * kR) / std::cos(15 * kR)), 2));
  EXPECT_NEAR(0.5 * 20 * 25 * ka, 75.354, 0.0005);
  // By whole degrees 57 is nearest. Its slip top x = 5 / tan57 = 3.247038 (vertex 3.247), area
  // 3.247 * 5 / 2 = 8.1175 -> 8.118 (the even neighbour), W = 162.36,
  // Pa = 162.36 sin27 / cos12 = 162.36 * 0.453990 / 0.978148 = 75.357.
  EXPECT_EQ(r.omega_max, 57);
  EXPECT_DOUBLE_EQ(r.pa_max, 75.357);
  EXPECT_NEAR(r.pa_max, 0.5 * 20 * 25 * ka, 0.01);
  EXPECT_NEAR(2 * r.pa_max / (20 * 25), 0.3014, 0.00005);
  EXPECT_DOUBLE_EQ(r.w_max, 162.36);
  EXPECT_NEAR(r.top_x_max, 3.247038, 5e-7);
  EXPECT_DOUBLE_EQ(r.w1_max, 8.118);
}

// The worked example: delta 0 gives Rankine's wedge at 60 degrees.
TEST(WedgeSearch, RankineWedgeAndItsNeighbours) {
  WedgeRun r = searched(Problem{});
  // x = 5 / tan60 = 2.886751 (vertex 2.887), area 7.2175 -> 7.218, W = 144.36,
  // Pa = 144.36 tan30 = 83.346.
  EXPECT_EQ(r.omega_max, 60);
  EXPECT_DOUBLE_EQ(r.pa_max, 83.346);
  EXPECT_DOUBLE_EQ(r.w_max, 144.36);
  EXPECT_NEAR(r.top_x_max, 2.886751, 5e-7);
  EXPECT_NEAR(r.top_y_max, 0, 1e-12);
  // 59: x = 3.004 (5/tan59 = 3.004297), W = 20 * 7.51 = 150.2, Pa = 150.2 tan29 = 83.257.
  EXPECT_DOUBLE_EQ(pa_at(r, 59), 83.257);
  // 61: x = 2.772 (2.771558), W = 20 * 6.93 = 138.6, Pa = 138.6 tan31 = 83.279.
  EXPECT_DOUBLE_EQ(pa_at(r, 61), 83.279);
}

TEST(WedgeSearch, RangeOfTrialAnglesFollowsTheWallInclination) {
  struct Case {
    const char* name;
    double alpha;
    int rows, first, last;
  } cases[] = {
      {"leaning back", 11.31, 65, 25, 89},
      {"vertical", 0, 65, 25, 89},
      {"overhang -10.7 ends before 80", -10.7, 55, 25, 79},
      {"overhang -64.5 tries 25 only", -64.5, 1, 25, 25},
      {"overhang -65 tries nothing", -65, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Problem p;
    p.alpha = c.alpha;
    WedgeRun r = searched(p);
    ASSERT_EQ(r.row_cnt, c.rows);
    if (c.rows == 0) {
      EXPECT_EQ(r.omega_max, 0);
      EXPECT_EQ(r.pa_max, 0);
      EXPECT_EQ(r.w_max, 0);
      continue;
    }
    EXPECT_EQ(r.row_omega[0], c.first);
    EXPECT_EQ(r.row_omega.at(static_cast<size_t>(c.rows - 1)), c.last);
  }
}

TEST(WedgeSearch, SeismicAngleStartsAboveKhOf00001) {
  struct Case {
    double kh, theta;
  } cases[] = {{0.0001, 0}, {0.0002, 0.011}, {0.2, 11.31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kh);
    Problem p;
    p.kh = c.kh;
    WedgeRun r = searched(p);
    // atan 0.0002 = 0.011459 degrees; atan 0.2 = 11.309932.
    EXPECT_DOUBLE_EQ(r.wedge_theta, c.theta);
    // At 60 degrees W = 144.36: Pa = W sin(30 + theta) / (cos theta cos30).
    double expect =
        144.36 * std::sin((30 + c.theta) * kR) / (std::cos(c.theta * kR) * std::cos(30 * kR));
    EXPECT_NEAR(pa_at(r, 60), expect, 0.0005);
  }
}

TEST(WedgeSearch, WaterLineSplitsTheWedge) {
  struct Case {
    double hw;
    int dn_n;
  } cases[] = {{0.001, 0}, {0.002, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hw);
    Problem p;
    p.hw = c.hw;
    WedgeRun r = searched(p);
    EXPECT_EQ(r.dn_n_max, c.dn_n);
  }
  // Water 2.5 m above the heel: at 60 degrees the slip line (0,-5)-(2.887,0) crosses y = -2.5 at
  // x = 1.4435 -> 1.444 (even). Above: (0,0) (2.887,0) (1.444,-2.5) (0,-2.5), area
  // (2.887 + 1.444) / 2 * 2.5 = 5.41375 -> 5.414; below: (1.444,-2.5) (0,-5) (0,-2.5), area
  // 1.444 * 2.5 / 2 = 1.805. W = 5.414 * 20 + 1.805 * 10 = 126.33, Pa = 126.33 tan30 = 72.937.
  Problem p;
  p.hw = 2.5;
  WedgeRun r = searched(p);
  size_t row = 60 - 25;
  EXPECT_DOUBLE_EQ(r.row_w1[row], 5.414);
  EXPECT_DOUBLE_EQ(r.row_w2[row], 1.805);
  EXPECT_NEAR(r.row_w[row], 126.33, 1e-9);
  EXPECT_DOUBLE_EQ(pa_at(r, 60), 72.937);
}

// A water level above the ground surface, which the form asks about: LOMVEX asks nothing and
// computes as the answer Yes would, the whole wedge under water. At 60 degrees W = 7.218 * 10 =
// 72.18 with nothing above the water, Pa = 72.18 tan30 = 41.673, half the dry wedge's 83.346.
TEST(WedgeSearch, WaterAboveTheSurfaceWeighsTheWholeWedgeSubmerged) {
  for (const double hw : {5.5, 30.0, 100.0}) {
    SCOPED_TRACE(hw);
    Problem p;
    p.hw = hw;
    WedgeRun r = searched(p);
    EXPECT_EQ(r.omega_max, 60);
    EXPECT_DOUBLE_EQ(r.w1_max, 0);
    EXPECT_DOUBLE_EQ(r.w2_max, 7.218);
    EXPECT_NEAR(r.w_max, 72.18, 1e-9);
    EXPECT_DOUBLE_EQ(r.pa_max, 41.673);
  }
}

TEST(WedgeSearch, SurchargeOnTheCutSurface) {
  // q 10 on the level ground: at 60 degrees the cut ground is 2.887 m long, Q = 28.87,
  // W = 144.36 + 28.87 = 173.23, Pa = 173.23 tan30 = 100.014.
  Problem p;
  p.rows = {{20, 0, 10}};
  WedgeRun r = searched(p);
  EXPECT_DOUBLE_EQ(r.row_q[60 - 25], 28.87);
  EXPECT_DOUBLE_EQ(pa_at(r, 60), 100.014);
  // A step 1 m down at x = 1, given q 10 by hand (the front end gives a step none). At 60
  // degrees the plane passes the step and meets the lower level at x = 4 / tan60 = 2.309:
  // Q = 10 * 1 + 0 (a step inside the wedge carries nothing) + 10 * 1.309 = 23.09. At 77 degrees
  // it cuts the step at y = -5 + tan77 = -0.6685 -> -0.669: Q = 10 * 1 + 10 * 0.669 = 16.69.
  p.rows = {{1, 0, 10}, {0, -1, 0}, {20, 0, 10}};
  r = make_run(p);
  r.tk_q[3] = 10;
  ASSERT_EQ(wedge::search_wedge(r), "");
  EXPECT_DOUBLE_EQ(r.row_q[60 - 25], 23.09);
  EXPECT_DOUBLE_EQ(r.row_q[77 - 25], 16.69);
}

TEST(WedgeSearch, EqualPaKeepsTheSmallerAngle) {
  // H 3, phi 22, delta 1. 55: x = 3 / tan55 = 2.101, area 3.1515 -> 3.152, W = 63.04,
  // Pa = 63.04 sin33 / cos32 = 63.04 * 0.544639 / 0.848048 = 40.4859 -> 40.486.
  // 56: x = 2.024, area 3.036, W = 60.72, Pa = 60.72 * 0.559193 / 0.838671 = 40.4856 -> 40.486.
  Problem p;
  p.h = 3;
  p.phi = 22;
  p.delta = 1;
  WedgeRun r = searched(p);
  EXPECT_DOUBLE_EQ(pa_at(r, 55), 40.486);
  EXPECT_DOUBLE_EQ(pa_at(r, 56), 40.486);
  EXPECT_EQ(r.omega_max, 55);
}

TEST(WedgeSearch, AllPaNotPositiveLeavesZeros) {
  Problem p;
  p.phi = 89.5; // sin(omega - phi) < 0 for every angle tried
  WedgeRun r = searched(p);
  EXPECT_EQ(r.row_cnt, 65);
  EXPECT_EQ(r.omega_max, 0);
  EXPECT_EQ(r.pa_max, 0);
  EXPECT_EQ(r.top_x_max, 0);
  EXPECT_EQ(r.nvert_max, 0);
}

TEST(WedgeSearch, DeltaModeOneTakesTheConvertedSurfaceInclination) {
  // The ground rises 1 m over the first 3 m, then runs level. On the level part the slip top is
  // x = 6 / tan(omega) and beta' = atan(1 / ((x + 3) / 2)).
  Problem p;
  p.mode = 1;
  p.alpha = 11.31; // replaced by 0
  p.delta = 20;    // replaced by beta'
  p.rows = {{3, 1, 0}, {20, 0, 0}};
  WedgeRun r = searched(p);
  EXPECT_EQ(r.omega_max, 54);
  double x54 = 6 / std::tan(54 * kR);                                    // 4.359255
  EXPECT_NEAR(r.delta_max, std::atan(1 / ((x54 + 3) / 2)) / kR, 0.0005); // 15.204
  EXPECT_DOUBLE_EQ(r.delta_max, 15.204);
  // The last trial (89) meets the first segment y = x/3: x = 5 / (tan89 - 1/3) = 0.087786,
  // vertex 0.088, beta' = atan(0.029262 / ((0.087786 + 0.088) / 2)) = atan(0.33293) = 18.414.
  EXPECT_DOUBLE_EQ(r.wedge_delta, 18.414);
  EXPECT_EQ(r.wedge_alpha, 0);
}

TEST(WedgeSearch, SoundFormsOfProfileAndFormula) {
  // Ground to x = 3 with the far point gone and a stale point behind it: the surface ends at the
  // first (0, 0) point after the wall top, so planes flatter than 60 degrees (top beyond x = 3)
  // find nothing and the stale point, with its huge surcharge, never makes a wedge. The largest
  // Pa then lies beside those planes: the search says that it cannot tell the critical one.
  Problem p;
  p.rows = {{3, 0, 0}};
  WedgeRun r = make_run(p);
  r.tk_x[3] = 0;
  r.tk_y[3] = 0;
  r.tk_x[4] = 5;
  r.tk_y[4] = -1;
  r.tk_q[4] = 1000;
  EXPECT_NE(wedge::search_wedge(r).find("ω = 25°～59° のすべり面"), std::string::npos);
  EXPECT_EQ(r.row_omega[0], 60);
  EXPECT_EQ(r.omega_max, 60);
  EXPECT_DOUBLE_EQ(r.pa_max, 83.346);

  // phi 30, delta 65, alpha 25: cos(omega - 120) vanishes at 30 degrees; that trial is left
  // out instead of giving an infinite Pa.
  Problem q;
  q.phi = 30;
  q.delta = 65;
  q.alpha = 25;
  r = searched(q);
  EXPECT_FALSE(r.omega_tried[30]);
  EXPECT_TRUE(r.omega_tried[31]);
  EXPECT_TRUE(std::isfinite(r.pa_max));
}

// The slip plane runs 100 m from the heel: it reaches level ground at the wall top, H above the
// heel, only where 100 sin ω >= H. H 49: angles 25 to 29 fall short (100 sin 29° = 48.48), and
// the critical 60 degrees lies clear of them: Rankine's Pa = W tan 30°, W = 20 x 49 x (49 /
// tan 60°) / 2 = 13863.2 -> 8003.9. H 90: only 65 (100 sin 65° = 90.63) and above reach, and
// the largest Pa stands at 65 beside the short ones. H 100: none reaches.
TEST(WedgeSearch, SlipPlanesThatFallShortOfTheSurface) {
  struct Case {
    double h;
    const char* stop; // "" the search stands
  } cases[] = {
      {49, ""},
      {90, "ω = 25°～64° のすべり面（かかとから 100 m）が地表面に届かないため、主働土圧の最大が"
           "求められません。\n土圧作用高 H と地表面形状を確認してください。"},
      {100, "すべり面（かかとから 100 m）がどの試行角でも地表面に届きません。\n"
            "土圧作用高 H と地表面形状を確認してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    Problem p;
    p.h = c.h;
    WedgeRun r = make_run(p);
    EXPECT_EQ(wedge::search_wedge(r), c.stop);
    if (*c.stop == 0) {
      EXPECT_FALSE(r.omega_tried[29]);
      EXPECT_TRUE(r.omega_tried[30]);
      EXPECT_EQ(r.omega_max, 60);
      EXPECT_NEAR(r.pa_max, 20 * 49 * (49 / std::tan(60 * kR)) / 2 * std::tan(30 * kR), 0.5);
    }
  }
}

TEST(WedgeGeometry, SegmentCrossingAndArea) {
  struct Case {
    const char* name;
    double x3, y3, x4, y4;
    int result;
    double x, y;
  } cases[] = {
      {"inside both", 1, -1, 1, 1, 0, 1, 0},      {"end point counts as on", 2, -1, 2, 1, 0, 2, 0},
      {"beyond the first", 3, -1, 3, 1, 1, 3, 0}, {"beyond the second", 1, 1, 1, 2, 2, 1, 0},
      {"beyond both", 3, 1, 3, 2, 3, 3, 0},       {"parallel", 0, 1, 2, 1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double x = 9, y = 9;
    EXPECT_EQ(wedge::cross_segment_w(0, 0, 2, 0, c.x3, c.y3, c.x4, c.y4, x, y), c.result);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
  // Terms (x[i-1] - x[i+1]) y[i] of (0,0) (3,0) (0,-5): 0, 0, (3 - 0)(-5) = -15; area 7.5.
  double xs[] = {0, 3, 0}, ys[] = {0, 0, -5};
  EXPECT_DOUBLE_EQ(wedge::polygon_term_w(xs, ys, 3, 2), -15);
  EXPECT_DOUBLE_EQ(wedge::polygon_area_w(xs, ys, 3), 7.5);
  EXPECT_EQ(wedge::polygon_area_w(xs, ys, 2), 0);
  // A term is rounded to 6 decimals: (0.1234567 - 0) * 1 -> 0.123457.
  double xr[] = {0, 0, 0.1234567}, yr[] = {1, 1, 0};
  EXPECT_DOUBLE_EQ(wedge::polygon_term_w(xr, yr, 3, 1), -0.123457);
}

} // namespace
