// L-shaped block shape figures and dimension drawings: point lists, extents and sheet layout.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/quantities/ksn_views.h"
#include "engine/quantities/lbk_outline.h"
#include "engine/quantities/lbk_shape.h"
#include "engine/quantities/lbk_views.h"
#include "engine/quantities/write_sunpozu_dxf.h"
#include "tests/engine/weight/lbk_fixture.h"

namespace {

using eng::g;
using Pt = std::pair<double, double>;

void expect_points(const std::vector<double>& xs, const std::vector<double>& ys,
                   const std::vector<Pt>& want, const char* view) {
  ASSERT_EQ(xs.size(), want.size()) << view;
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(xs[k], want[k].first, 1e-9) << view << " point " << k;
    EXPECT_NEAR(ys[k], want[k].second, 1e-9) << view << " point " << k;
  }
}

// Collects the outline segments per view.
struct Segments : eng::OutlineSink {
  struct Seg {
    double x1, y1, x2, y2;
  };
  std::array<std::vector<Seg>, 3> by_view;
  void group(std::string_view) override { ADD_FAILURE() << "L-block outlines have no groups"; }
  void line(eng::BlkView v, double x1, double y1, double x2, double y2, int kind) override {
    EXPECT_EQ(kind, 0);
    by_view[static_cast<int>(v)].push_back({x1, y1, x2, y2});
  }
  std::size_t count(eng::BlkView v) const { return by_view[static_cast<int>(v)].size(); }
};

std::string first_line_with(const std::string& bytes, const std::string& prefix) {
  const std::size_t at = bytes.find(prefix);
  return at == std::string::npos ? std::string() : bytes.substr(at, bytes.find("\r\n", at) - at);
}

class LbkDrawingTest : public qlv_test::LbkTest {
protected:
  // The L-block sample: shape 1, two counterforts, H 5.0, Tt 0.5, Hf 1.0, Ha 0.4, L 3.6, Tz 0.4,
  // Lf 0.5, La 0.5, B 4.0, Tf 0.35, Sh 0.2, Sa 0.1, gaps 0.825 and 1.650.
  eng::blk_rec& sample(int shape = 1, int counterforts = 2) {
    const double dim[4][4] = {{5.0, 0.5, 1.0, 0.4}, {3.6, 0.4, 0.5, 0.5}, {4.0, 0.35}, {0.2, 0.1}};
    eng::blk_rec& r = lbk_block(shape, "L1", 0.0, 0.0, counterforts, dim, {});
    r.lbk_dim8[1][0] = 0.825;
    r.lbk_dim8[1][1] = 1.650;
    return r;
  }
  eng::blk_draw_state s_;
};

// Every point of the sample worked out by hand: counterfort runs 0.825 - 0.2 = 0.625 and
// 1.650 - 0.2 - 0.2 = 1.25, so the side view's groups stand at 0.625..1.375 and 2.625..3.375,
// symmetric in the 4.0 m block.
TEST_F(LbkDrawingTest, SamplePointsByHand) {
  sample();
  eng::calc_lbk_any_shape(0, s_);
  expect_points(s_.d_x, s_.d_y,
                {{0, 0},
                 {0, 0.4},
                 {0.4, 0.4},
                 {0.5, 0.5},
                 {0.5, 5},
                 {0.9, 5},
                 {1.4, 5},
                 {4.1, 1.5},
                 {4.1, 0.5},
                 {4.1, 0},
                 {0.9, 0.7},
                 {1.1, 0.5},
                 {1.1, 5},
                 {4.1, 0.7}},
                "section");
  expect_points(s_.s_x, s_.s_y,
                {{0, 0},       {0, 5},     {4, 5},     {4, 0},       {0, 0.5},     {0.625, 0.5},
                 {0.825, 0.7}, {0.825, 5}, {1.175, 5}, {1.175, 0.7}, {1.375, 0.5}, {2.625, 0.5},
                 {2.825, 0.7}, {2.825, 5}, {3.175, 5}, {3.175, 0.7}, {3.375, 0.5}, {4, 0.5},
                 {0.625, 5},   {1.375, 5}, {2.625, 5}, {3.375, 5},   {0, 0.7},     {4, 0.7}},
                "side");
  expect_points(s_.h_x, s_.h_y,
                {{0, 0},       {0, 4},       {4.1, 4},     {4.1, 0},     {0.5, 4},     {0.5, 0},
                 {0.9, 4},     {0.9, 3.375}, {1.1, 3.175}, {4.1, 3.175}, {4.1, 2.825}, {1.1, 2.825},
                 {0.9, 2.625}, {0.9, 1.375}, {1.1, 1.175}, {4.1, 1.175}, {4.1, 0.825}, {1.1, 0.825},
                 {0.9, 0.625}, {0.9, 0},     {4.1, 3.375}, {4.1, 2.625}, {4.1, 1.375}, {4.1, 0.625},
                 {1.1, 4},     {1.1, 0},     {0.4, 4},     {0.4, 0}},
                "plan");
}

// Views 4.1 x 5.0, 4.0 x 5.0 and 4.1 x 4.0 m: across (3600 - 900) / 8.1 = 333.33 beats down
// (5100 - 900) / 9.0 = 466.67; section base 1666 + 300 + 600, side view at 400 + 1366 + 500,
// plan base 2566 + 300 + 1333 + 300.
TEST_F(LbkDrawingTest, SampleExtentsAndLayout) {
  sample();
  eng::calc_lbk_any_shape(0, s_);
  eng::calc_lbk_extent(s_);
  EXPECT_NEAR(s_.danmen_w, 4.1, 1e-12);
  EXPECT_NEAR(s_.danmen_h, 5.0, 1e-12);
  EXPECT_NEAR(s_.sokumen_w, 4.0, 1e-12);
  EXPECT_NEAR(s_.sokumen_h, 5.0, 1e-12);
  EXPECT_NEAR(s_.heimen_w, 4.1, 1e-12);
  EXPECT_NEAR(s_.heimen_h, 4.0, 1e-12);
  EXPECT_EQ(s_.heimen_xmin, 0.0);
  EXPECT_EQ(s_.heimen_ymin, 0.0);
  ASSERT_TRUE(eng::layout_lbk_sheet(s_));
  EXPECT_NEAR(s_.fig_scale, 2700.0 / 8.1, 1e-9);
  EXPECT_EQ(s_.danmen_x0, 400);
  EXPECT_EQ(s_.danmen_y0, 2566);
  EXPECT_EQ(s_.sokumen_x0, 2266);
  EXPECT_EQ(s_.sokumen_y0, 2566);
  EXPECT_EQ(s_.heimen_x0, 400);
  EXPECT_EQ(s_.heimen_y0, 4499);
}

// The shapes without a footing haunch: shape 2 runs the footing top straight from (0, Ha), shape 4
// (no footing) puts points 0 to 3 at the origin and the plan's 4, 5 on its left edge; neither has
// the plan's haunch pair.
TEST_F(LbkDrawingTest, ShapesWithoutFootingHaunch) {
  eng::blk_rec& r = sample(2, 1);
  r.lbk_dim8[1][0] = (4.0 - 0.35) / 2;
  eng::calc_lbk_any_shape(0, s_);
  EXPECT_EQ(s_.d_x[2], 0.0);
  EXPECT_EQ(s_.d_y[2], 0.4);
  EXPECT_EQ(s_.s_cnt(), 16);
  EXPECT_EQ(s_.h_cnt(), 18);
  // One counterfort centred: (4.0 - 0.35) / 2 - 0.2 = 1.625 from each end of the side view.
  EXPECT_NEAR(s_.s_x[5], 1.625, 1e-12);
  EXPECT_NEAR(4.0 - s_.s_x[10], 1.625, 1e-12);

  r.lbk_shape = 4;
  r.lbk_dim[0][3] = r.lbk_dim[1][3] = r.lbk_dim[3][1] = 0.0; // Ha, La, Sa
  eng::calc_lbk_any_shape(0, s_);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s_.d_x[k], 0.0) << k;
    EXPECT_EQ(s_.d_y[k], 0.0) << k;
  }
  EXPECT_EQ(s_.d_y[4], 5.0);
  EXPECT_EQ(s_.h_x[4], 0.0);
  EXPECT_EQ(s_.h_x[5], 0.0);
}

// The inclined front wall: the section is the stored outline relative to the placement point,
// one centred counterfort whatever the stored count and gap (the table keeps them), the side
// view's counterfort rising to the heights of section points 3 and 4.
TEST_F(LbkDrawingTest, InclinedFrontWall) {
  eng::blk_rec& r = sample(3, 2);
  r.lbk_dim[1][0] = 4.0; // L
  r.lbk_dim[2][1] = 0.4; // Tf
  r.lbk_x = 10.0;
  r.lbk_y = -5.0;
  const double pts[17][2] = {{0, 0},   {0, 1},   {0.8, 5}, {1.3, 4.9}, {1.5, 4.7}, {4, 4.7},
                             {4, 0.7}, {4, 0.5}, {4, 0},   {1.1, 0.7}, {1.2, 0.5}, {9, 9},
                             {9, 9},   {9, 9},   {9, 9},   {4, 4.7},   {4, 4.7}};
  for (int k = 0; k < 17; ++k) {
    r.lbk_vtx_x[k] = pts[k][0] + 10.0;
    r.lbk_vtx_y[k] = pts[k][1] - 5.0;
  }
  eng::calc_lbk_any_shape(0, s_);
  ASSERT_EQ(s_.d_cnt(), 17);
  EXPECT_NEAR(s_.d_x[2], 0.8, 1e-12);
  EXPECT_NEAR(s_.d_y[16], 4.7, 1e-12);
  // Gap (4.0 - 0.4) / 2 = 1.8, run 1.6; counterfort 1.8..2.2 between haunches to 1.6 and 2.4.
  expect_points(s_.s_x, s_.s_y,
                {{0, 0},
                 {0, 5},
                 {4, 5},
                 {4, 0},
                 {0, 0.5},
                 {1.6, 0.5},
                 {1.8, 0.7},
                 {1.8, 4.7},
                 {1.6, 4.9},
                 {2.4, 4.9},
                 {2.2, 4.7},
                 {2.2, 0.7},
                 {2.4, 0.5},
                 {4, 0.5},
                 {0, 4.9},
                 {4, 4.9},
                 {0, 0.7},
                 {4, 0.7}},
                "side");
  expect_points(s_.h_x, s_.h_y,
                {{0, 0},
                 {0, 4},
                 {4, 4},
                 {4, 0},
                 {0.8, 0},
                 {0.8, 4},
                 {1.3, 0},
                 {1.3, 1.6},
                 {1.5, 1.8},
                 {4, 1.8},
                 {4, 2.2},
                 {1.5, 2.2},
                 {1.3, 2.4},
                 {1.3, 4},
                 {4, 1.6},
                 {4, 2.4}},
                "plan");
  EXPECT_EQ(r.lbk_dim8[1][0], 0.825);
  EXPECT_EQ(r.lbk_i1, 2);

  // Without deduction the zero-length 15 -> 16 stays in the outline: 10 outer, 5 inner lines;
  // the side view 4 + 8 + 2 + 2 + 2, the plan 4 + 1 + 7 + 2.
  Segments seg;
  eng::walk_lbk3_outline(0, s_, seg);
  ASSERT_EQ(seg.count(eng::BlkView::section), 15u);
  EXPECT_EQ(seg.count(eng::BlkView::side), 18u);
  EXPECT_EQ(seg.count(eng::BlkView::plan), 14u);
  const auto& z = seg.by_view[0][5];
  EXPECT_EQ(z.x1, z.x2);
  EXPECT_EQ(z.y1, z.y2);

  // Marks normal to the face from the middle of points 1 and 2, (0.4, 3.0), at the angle of the
  // inclined part: atan2(Lz 0.5, H - Hv = 5.0 - 1.0); the upper row Lz, 1.3 - 0.8, 1.5 - 1.3 and,
  // without deduction, 4.0 - 1.5 in one.
  eng::calc_lbk_extent(s_);
  ASSERT_TRUE(eng::layout_lbk_sheet(s_));
  plat::LineWriter fig;
  eng::draw_lbk3_dims_pzk(0, s_, fig);
  const std::string b = fig.bytes();
  const double phi = std::atan2(0.5, 5.0 - 1.0), sc = s_.fig_scale;
  auto fx = [&](double x) { return s_.danmen_x0 + static_cast<int>(x * sc); };
  auto fy = [&](double y) { return s_.danmen_y0 - static_cast<int>(y * sc); };
  char arrow[64];
  std::snprintf(arrow, sizeof arrow, "Y %4d %4d %4d %4d 35 20 2", fx(0.4), fy(3.0),
                fx(0.4 + 0.4 * std::cos(phi)), fy(3.0 - 0.4 * std::sin(phi)));
  EXPECT_NE(b.find(arrow), std::string::npos) << arrow;
  EXPECT_NE(b.find("   0 2\r\n0.500\r\n"), std::string::npos);
  const std::string angle = std::to_string(360 - static_cast<int>(phi * 180 / M_PI));
  EXPECT_NE(b.find(" " + angle + " 2\r\n0.40\r\n"), std::string::npos) << angle;
  std::size_t at = 0;
  for (const char* t : {"0.500", "0.500", "0.200", "2.500", "0.500", "0.200", "4.000"}) {
    at = b.find(std::string("\r\n") + t + "\r\n", at);
    ASSERT_NE(at, std::string::npos) << t;
    ++at;
  }
}

// Segment counts per view: section 14-point outline plus haunch lines; the side view's slab-top
// chain has 6n + 1 steps and its haunch line n + 1 pieces; the plan adds its front face and, for
// shape 1, the footing-haunch edge.
TEST_F(LbkDrawingTest, OutlineSegmentsPerShape) {
  struct Case {
    int shape, n;
    std::size_t section, side, plan;
  } cases[] = {{1, 2, 15, 4 + 13 + 4 + 3, 4 + 1 + 13 + 4 + 3 + 1},
               {1, 1, 15, 15, 17},
               {2, 1, 15, 15, 16},
               {4, 1, 15, 15, 16}};
  for (const Case& c : cases) {
    sample(c.shape, c.n);
    eng::calc_lbk_any_shape(0, s_);
    Segments seg;
    eng::walk_lbk_outline(0, s_, seg);
    EXPECT_EQ(seg.count(eng::BlkView::section), c.section) << c.shape << "/" << c.n;
    EXPECT_EQ(seg.count(eng::BlkView::side), c.side) << c.shape << "/" << c.n;
    EXPECT_EQ(seg.count(eng::BlkView::plan), c.plan) << c.shape << "/" << c.n;
  }
  // Shape 4 keeps its three zero-length section segments at the origin.
  eng::blk_rec& r = sample(4, 1);
  r.lbk_dim[0][3] = r.lbk_dim[1][3] = r.lbk_dim[3][1] = 0.0;
  eng::calc_lbk_any_shape(0, s_);
  Segments seg;
  eng::walk_lbk_outline(0, s_, seg);
  for (int k = 0; k < 3; ++k) {
    const auto& l = seg.by_view[0][k];
    EXPECT_EQ(std::abs(l.x1) + std::abs(l.y1) + std::abs(l.x2) + std::abs(l.y2), 0.0) << k;
  }
}

// The sample's first records: section point 0 at (400, 2566) and point 1 0.4 m up, trunc(0.4 x
// 333.33) = 133 units; on the 1:100 sheet the section stands at x 10 above the plan's 4.0 m + 30.
TEST_F(LbkDrawingTest, SampleFirstRecords) {
  sample();
  eng::calc_lbk_any_shape(0, s_);
  eng::calc_lbk_extent(s_);
  ASSERT_TRUE(eng::layout_lbk_sheet(s_));
  plat::LineWriter fig;
  eng::draw_lbk_outline_pzk(0, s_, fig);
  EXPECT_EQ(first_line_with(fig.bytes(), "L "), "L  400 2566  400 2433 0 2");

  eng::layout_plt_sheet(s_);
  plat::LineWriter plt;
  eng::draw_lbk_outline_plt(0, s_, plt);
  EXPECT_EQ(first_line_with(plt.bytes(), "DL"),
            "DL0,1,-1,-1,-1,10.000000,70.000000,10.000000,74.000000");
  EXPECT_EQ(plt.bytes().find('#'), std::string::npos);
}

// The section's lower chain of the sample (0.4, 0.1, 0.4, 0.2, 3.0 from x 400 on y 2566 + 100):
// ticks from 2566 + trunc(1.7 x 50) to 2566 + trunc(2.3 x 50) = 2680, end at 400 + trunc(4.1 x
// 333.33) = 1766. The first span, 133 units, has its arrowheads and "0.400" (tw 125) centred at
// (400 + 533) / 2 - 62 = 404, 20 above the line; "0.100" (33 units) runs on from 533 below the
// line (2666 + 70); "3.000" spans 400 + trunc(1.1 x 333.33) = 766 to 1766.
TEST_F(LbkDrawingTest, SampleSectionLowerChain) {
  sample();
  eng::calc_lbk_any_shape(0, s_);
  eng::calc_lbk_extent(s_);
  ASSERT_TRUE(eng::layout_lbk_sheet(s_));
  plat::LineWriter fig;
  eng::draw_lbk_dims_pzk(0, s_, fig);
  const std::string b = fig.bytes();
  const std::vector<std::string> in_order = {"L  400 2651  400 2680 0 2",
                                             "L 1766 2651 1766 2680 0 2",
                                             "L  400 2666 1766 2666 0 2",
                                             "Y  400 2666  435 2656 35 20 2",
                                             "Y  400 2666  435 2676 35 20 2",
                                             "Y  533 2666  498 2656 35 20 2",
                                             "Y  533 2666  498 2676 35 20 2",
                                             "K  404 2646   50   50    0 2\r\n0.400",
                                             "K  533 2736   50   50    0 2\r\n0.100",
                                             "Y  766 2666  801 2656 35 20 2",
                                             "Y 1766 2666 1731 2676 35 20 2"};
  std::size_t at = 0;
  for (const std::string& line : in_order) {
    const std::size_t found = b.find(line, at);
    ASSERT_NE(found, std::string::npos) << line;
    at = found;
  }
}

// The horizontal chain rules at scale 100, pitch 50 (every text 5 characters, tw 125).
TEST(LbkChainTest, SkippedSpansAndRoomBehindTheSecond) {
  eng::blk_draw_state s;
  s.fig_scale = 100.0;
  struct Case {
    std::vector<double> kan;
    std::string want;
  } cases[] = {
      // A span of 0 writes nothing; the next starts from the chain start.
      {{0.0, 0.6}, "K  100  480   50   50    0 2\r\n0.600\r\n"},
      // Span 0.5 (50) ends its text at 150; the second (60) has no room ahead (60 + 30) but
      // w + 200 behind, not 60 + 50, so it ends at 210: 85.
      {{0.5, 0.6, 0.3}, "K   25  480"},
      {{0.5, 0.6, 0.3}, "K   85  480"},
      // Wide enough: arrowheads and the text centred, (100 + 300) / 2 - 62.
      {{2.0}, "Y  100  500  135  490 35 20 2"},
      {{2.0}, "K  138  480"},
  };
  for (const Case& c : cases) {
    plat::LineWriter w;
    eng::draw_lbk_dim_h_pzk(s, 100, 500, c.kan, 1, w);
    if (c.kan[0] == 0.0)
      EXPECT_EQ(w.bytes(), c.want);
    else
      EXPECT_NE(w.bytes().find(c.want), std::string::npos) << c.want;
  }
}

// Views that sum to nothing across or down leave the sheet without a scale.
TEST_F(LbkDrawingTest, EmptyViewsHaveNoLayout) {
  eng::blk_draw_state s;
  EXPECT_FALSE(eng::layout_lbk_sheet(s));
  s.danmen_w = s.sokumen_w = 1.0;
  EXPECT_FALSE(eng::layout_lbk_sheet(s));
}

} // namespace
