// Ground-reaction figures: the pressure arrows, the fit-to-frame scale and size line, and the
// records that depend on the ground section's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/checks/jib_figure.h"
#include "platform/text_file.h"
#include "tests/engine/checks/checks_fixture.h"

namespace {

using eng::g;

std::vector<std::string> lines_of(const plat::LineWriter& w) {
  return plat::split_lines(w.bytes());
}

bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

class JibFigure : public qlv_test::ChecksTest {
protected:
  void SetUp() override {
    ChecksTest::SetUp();
    point(0, 0.0, -5.0);
    g.jib_cnt = 1;
    g.wall_top_lv = 3.0;
  }
  // A trapezoid 70 / 25 over B = b' = 10 without inclination.
  static eng::hanryoku_rec trapezoid() {
    eng::hanryoku_rec r{};
    r.v = 475.0;
    r.b = r.load_b = 10.0;
    r.p1 = 70.0;
    r.p2 = 25.0;
    r.x = 4.0;
    r.ecc = r.ecc_spread = 1.0;
    r.x_eff = 4.0;
    r.q_eff = 59.375;
    r.spread1 = r.spread2 = std::atan(1.0) * 4.0 / 6.0;
    return r;
  }
};

TEST_F(JibFigure, ArrowsInsideAPressureBlock) {
  struct Row {
    int width;
    std::vector<std::string> records;
  };
  // Pitch 100: 140 is below 1.5 pitches; 250 leaves 50, the first arrow at (50 + 100) / 2;
  // 300 leaves nothing, the first at one pitch. Bottoms fall from 500 to 400 across the block.
  const std::vector<Row> rows = {
      {140, {}},
      {250, {"Y 1075  300 1075  470   25   12 1", "Y 1175  300 1175  430   25   12 1"}},
      {300, {"Y 1100  300 1100  467   25   12 1", "Y 1200  300 1200  434   25   12 1"}},
  };
  for (const Row& r : rows) {
    plat::LineWriter w;
    const int rc = eng::draw_pressure_arrows(1000, 1000 + r.width, 300, 500, 400, 100, w);
    EXPECT_EQ(rc, r.records.empty() ? -1 : 0) << r.width;
    EXPECT_EQ(lines_of(w), r.records) << r.width;
  }
  // A block 25 deep or less gets plain lines.
  plat::LineWriter w;
  eng::draw_pressure_arrows(0, 300, 300, 325, 320, 100, w);
  EXPECT_EQ(lines_of(w),
            (std::vector<std::string>{"L  100  300  100  324 0 2", "L  200  300  200  322 0 2"}));
}

TEST_F(JibFigure, FigureNames) {
  EXPECT_EQ(eng::jib_figure_name(4, 2, 1), "JIB04C1.PZK");
  EXPECT_EQ(eng::jib_figure_name(0, 0, 0), "JIB00A0.PZK");
}

TEST_F(JibFigure, SpreadFigureOfTenByFiveMetres) {
  // Spread angle 0 through a 1 m layer (y0 -5, mound bottom -6) keeps the width 10; the
  // layer's scale p1 / 1 / 0.7 = 100 draws q1 100 one metre deep, down to -7. With the 3 m
  // wall stub the points span 10 m by 5 m: scale min(2500 / 10, 2500 / 5) = 250, height
  // trunc(5 x 250) = 1250, size line 1250 / 100 + 5 = 17.
  eng::hanryoku_rec r = trapezoid();
  r.spread1 = r.spread2 = 0.0;
  eng::jib_head_rec head{};
  head.ds1 = 1.0;
  eng::bunsan_rec lv0{}, lv1{};
  lv0.width = 10.0;
  lv0.q1l = 100.0;
  lv0.q2l = 50.0;
  lv0.y_top = -5.0;
  lv0.y_mb = -6.0;
  eng::JibFigWork wk{};
  const eng::JibFigInput in{0, &r, &head, nullptr, &lv0, &lv1};
  eng::calc_jib_fig_spread(wk, in);
  EXPECT_EQ(wk.pt_cnt, 14.0);
  EXPECT_DOUBLE_EQ(wk.scale, 250.0);

  plat::LineWriter w;
  eng::yugen_rec yu{};
  eng::draw_jib_figure(w, 0, 0, 0, r, head, yu, lv0, lv1);
  const auto l = lines_of(w);
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[0], "JIB00A0.PZK");
  EXPECT_EQ(l[1], "46 17");
  // Drawn with ox 600: toe X 600, heel 3100; the base -5 at Y = 1450 - trunc(2 x 250) = 950,
  // the stub top -2 at 1450 - 1250 = 200.
  EXPECT_EQ(l[2], "L 3100  950  600  950 0 2");
  EXPECT_EQ(l[3], "L  600  950  600  200 0 2");
  EXPECT_EQ(l[4], "L 3100  200 3100  950 0 2");
  EXPECT_EQ(l.back(), "$E");
  // The layer bottom -6 at Y 1200 gets its level tag 100 right of the heel.
  EXPECT_TRUE(has(l, "L 3200 1200 3500 1200 0 2"));
  EXPECT_TRUE(has(l, "-6.000 m"));
}

TEST_F(JibFigure, ZeroLayerThicknessDrawsWithTheScaleOfNoLayer) {
  // DS1 0 would make p1 / DS1 infinite; p1 / 2 / 0.7 draws p1 1.4 m deep instead.
  eng::hanryoku_rec r = trapezoid();
  eng::jib_head_rec head{};
  eng::bunsan_rec lv0{}, lv1{};
  lv0.width = 10.0;
  lv0.q1l = 100.0;
  lv0.y_top = lv0.y_mb = -5.0;
  eng::JibFigWork wk{};
  eng::calc_jib_fig_spread(wk, eng::JibFigInput{0, &r, &head, nullptr, &lv0, &lv1});
  EXPECT_NEAR(wk.pt_y[9], -5.0 - 1.4, 1e-12);
  for (int i = 0; i < static_cast<int>(wk.pt_cnt); ++i)
    EXPECT_TRUE(std::isfinite(wk.pt_y[i])) << i;
}

TEST_F(JibFigure, ShoulderFigureWritesTheExcavationRowOnlyWithAnExcavation) {
  eng::hanryoku_rec r = trapezoid();
  eng::jib_rec& js = g.jib_tbl[0];
  js.mound_l1 = js.mound_l2 = 2.0;
  js.mound_s1 = js.mound_s2 = 3.0;
  js.exc_tl1 = js.exc_tl2 = 4.0;
  js.exc_ts1 = js.exc_ts2 = 1.234;
  eng::bunsan_rec lv0{}, lv1{};
  lv0.width = 12.309;
  lv0.q1l = 60.0;
  lv0.q2l = 40.0;
  for (double ds2 : {0.0, 0.5}) {
    eng::jib_head_rec head{};
    head.judge = 3;
    head.ds1 = 2.0;
    head.ds2 = ds2;
    plat::LineWriter w;
    eng::yugen_rec yu{};
    eng::draw_jib_figure(w, 0, 0, 0, r, head, yu, lv0, lv1);
    const auto l = lines_of(w);
    EXPECT_EQ(has(l, "1.234m"), ds2 > 0.0) << ds2;
    // Level tags: base and mound bottom, plus the seabed when it differs from the bottom.
    EXPECT_TRUE(has(l, "-5.000 m"));
    EXPECT_TRUE(has(l, "-7.000 m"));
    EXPECT_EQ(has(l, "-6.500 m"), ds2 > 0.0) << ds2;
  }
}

TEST_F(JibFigure, FiniteFigurePullsItsPanelsApart) {
  eng::hanryoku_rec r = trapezoid();
  eng::jib_rec& js = g.jib_tbl[0];
  js.mound_l1 = js.mound_l2 = 2.0;
  js.mound_s1 = js.mound_s2 = 3.0;
  eng::yugen_rec yu{};
  yu.b1 = yu.b2 = 5.155;
  yu.q = 46.06;
  yu.p = 20.0;
  yu.l1_len = yu.l2_len = 8.5;
  yu.q_eq = 40.0;
  yu.w1 = yu.w2 = 6.0;
  eng::bunsan_rec lv0{}, lv1{};
  struct Row {
    double ds2;
    int d2, d3, extra;
  };
  for (const Row& row : {Row{0.0, 400, 900, 15}, Row{0.5, 550, 1000, 16}}) {
    eng::jib_head_rec head{};
    head.judge = 1;
    head.ds1 = 2.0;
    head.ds2 = row.ds2;
    eng::JibFigWork wk{};
    const eng::JibFigInput in{0, &r, &head, &yu, &lv0, &lv1};
    eng::calc_jib_fig_finite(wk, in);
    EXPECT_EQ(wk.pt_cnt, 58.0);
    // Unseparated drawn y of P14 (panel 2) and P20 (panel 3), then after drawing.
    const int h = static_cast<int>((wk.ymax - wk.ymin) * wk.scale);
    const auto y_of = [&](int i) {
      return static_cast<int>(h - (wk.pt_y[i] - wk.ymin) * wk.scale) + 200;
    };
    const int y14 = y_of(14), y20 = y_of(20), y0 = y_of(0);
    plat::LineWriter w;
    eng::draw_jib_fig_finite(w, wk, in);
    EXPECT_EQ(wk.py[14] - y14, row.d2) << row.ds2;
    EXPECT_EQ(wk.py[20] - y20, row.d3) << row.ds2;
    EXPECT_EQ(wk.py[0], y0) << row.ds2;

    plat::LineWriter fig;
    eng::draw_jib_figure(fig, 0, 0, 0, r, head, yu, lv0, lv1);
    EXPECT_EQ(lines_of(fig)[1], "46 " + std::to_string(h / 100 + row.extra)) << row.ds2;
  }
}

} // namespace
