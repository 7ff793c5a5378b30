#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/figure_primitives.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "platform/cp932.h"
#include "tests/engine/support/new_project.h"
#include "tests/support/report_reader.h"

namespace {

using qlv_test::PzkRecord;

class FigurePrimitives : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::load_new_project();
    qlv_test::switch_off_load_cases(); // each test switches on the tides it draws
  }
  void TearDown() override { eng::reset_engine_data(); }

  // The records written so far, read back as one standalone figure.
  std::vector<PzkRecord> records() const {
    auto f = qlv_test::parse_pzk("F.PZK\r\n46  20\r\n" + w.bytes());
    EXPECT_TRUE(f.problems.empty());
    return f.figures.empty() ? std::vector<PzkRecord>{} : f.figures[0].records;
  }
  static std::vector<long> v(std::initializer_list<long> l) { return l; }

  // One study point in use to which block b is related.
  void relate(int b) {
    eng::g.knt_cnt = 1;
    eng::g.knt_tbl[0].blk_sw[b] = 1;
  }

  plat::LineWriter w;
};

TEST_F(FigurePrimitives, ExtentWithoutDrawnBlockStaysAtItsStart) {
  eng::g.blk_tbl[0].kind = 1; // a rectangle related only to a point beyond the count
  eng::g.knt_tbl[1].blk_sw[0] = 1;
  eng::g.knt_cnt = 1;
  eng::calc_fig_extent(1);
  EXPECT_EQ(eng::fig_xmin, 9999.9);
  EXPECT_EQ(eng::fig_ymin, 9999.9);
  EXPECT_EQ(eng::fig_xmax, -9999.9);
  EXPECT_EQ(eng::fig_ymax, -9999.9);
}

TEST_F(FigurePrimitives, ExtentTakesOutlinesAndWaterLevels) {
  auto& b = eng::g.blk_tbl[0];
  b.kind = 2;
  b.ksn_vtx_cnt = 3;
  float xs[] = {1.1f, 4.0f, 2.0f}, ys[] = {-3.0f, 5.0f, 0.5f};
  for (int k = 0; k < 3; ++k) {
    b.ksn_vtx_x[k] = xs[k];
    b.ksn_vtx_y[k] = ys[k];
  }
  eng::g.blk_tbl[1].kind = -1; // an empty slot, even if flagged, is not drawn
  relate(0);
  eng::g.knt_tbl[0].blk_sw[1] = 1;
  eng::g.case_hwl = 6.0;
  eng::g.case_lwl = -4.0;
  eng::g.case_sw[3 * 2] = 1; // row 2 on
  eng::g.case_rwl[2] = 7.5;
  eng::g.case_rwl[1] = 100.0; // row 1 is off
  eng::calc_fig_extent(1);
  EXPECT_EQ(eng::fig_xmin, static_cast<double>(1.1f)); // single precision, not rounded
  EXPECT_EQ(eng::fig_ymax, 5.0);
  eng::calc_fig_extent(0);
  EXPECT_EQ(eng::fig_ymin, -4.0);
  EXPECT_EQ(eng::fig_ymax, 7.5);
  EXPECT_EQ(eng::fig_xmax, 4.0);
}

TEST_F(FigurePrimitives, MirroredLayeredBlock) {
  auto& b = eng::g.blk_tbl[0];
  b.kind = 8;
  b.shb_idx = 0;
  b.shb_x = 10.0;
  b.shb_y = 1.0;
  b.shb_label_x = 11.0;
  b.shb_label_y = 2.0;
  eng::g.blk_no[0] = 27; // letter "B"
  auto& sh = eng::g.shb_tbl[0];
  sh.sh_b = 3.0;
  sh.sh_ol_cnt = 3;
  sh.sh_ol_x[1] = 0.0, sh.sh_ol_y[1] = 0.0;
  sh.sh_ol_x[2] = 1.0, sh.sh_ol_y[2] = 2.0;
  sh.sh_ol_x[3] = 3.0, sh.sh_ol_y[3] = 0.0;
  sh.sh_seg_cnt = 2;
  sh.sh_seg_a[1] = 1, sh.sh_seg_b[1] = 2, sh.sh_seg_c[1] = 1;
  sh.sh_seg_a[2] = 2, sh.sh_seg_b[2] = 3, sh.sh_seg_c[2] = 0;
  relate(0);

  b.shb_mirror = 1;
  eng::draw_wall_section(w, 100, 1000, 100.0, 0.0, 0.0, 0);
  auto r = records();
  ASSERT_EQ(r.size(), 3u);
  // The shape point at x = 0 lies at the placement x plus the shape width.
  EXPECT_EQ(r[0].values, v({1400, 900, 1300, 700, 1, 3}));
  EXPECT_EQ(r[1].values, v({1300, 700, 1100, 900, 0, 3}));
  EXPECT_EQ(r[2].code, 'K');
  EXPECT_EQ(r[2].values, v({1190, 820, 40, 40, 0, 2}));
  EXPECT_EQ(r[2].text, "B");

  w = plat::LineWriter{};
  b.shb_mirror = 0;
  eng::draw_wall_section(w, 100, 1000, 100.0, 0.0, 0.0, 0);
  EXPECT_EQ(records()[0].values, v({1100, 900, 1200, 700, 1, 3}));
}

TEST_F(FigurePrimitives, PolygonRectangleAndEmbankment) {
  auto& p = eng::g.blk_tbl[0];
  p.kind = 0;
  p.nin_x = 1.0, p.nin_y = 2.0;
  p.nin_vtx_cnt = 3;
  double xs[] = {0.0, 2.0004, 0.0}, ys[] = {0.0, 0.0, 1.0};
  for (int k = 0; k < 3; ++k)
    p.nin_vtx_x[k] = xs[k], p.nin_vtx_y[k] = ys[k];
  auto& r = eng::g.blk_tbl[2];
  r.kind = 1;
  double rx[] = {5, 6, 6, 5}, ry[] = {0, 0, 1, 1};
  for (int k = 0; k < 4; ++k)
    r.nin_vtx_x[10 + k] = rx[k], r.nin_vtx_y[10 + k] = ry[k];
  eng::g.blk_no[2] = 2;
  relate(0);
  eng::g.knt_tbl[0].blk_sw[2] = 1;
  eng::g.moritsuchi_sw = 1;
  eng::g.moritsuchi_cnt = 2;
  eng::g.moritsuchi_x[0] = 0, eng::g.moritsuchi_y[0] = 3;
  eng::g.moritsuchi_x[1] = 9, eng::g.moritsuchi_y[1] = 3;

  eng::draw_wall_section(w, 0, 1000, 1000.0, 0.0, 0.0, 1);
  auto rec = records();
  ASSERT_EQ(rec.size(), 3u + 1 + 4 + 1 + 1);
  // Offsets rounded to 0.001 before mapping: 2.0004 draws at 3.000.
  EXPECT_EQ(rec[0].values, v({1000, -1000, 3000, -1000, 0, 3}));
  EXPECT_EQ(rec[2].values, v({1000, -2000, 1000, -1000, 0, 3}));
  EXPECT_EQ(rec[3].text, "A");
  EXPECT_EQ(rec[4].values, v({5000, 1000, 6000, 1000, 0, 3})); // vertices 10..13 as stored
  EXPECT_EQ(rec[8].text, "C");
  EXPECT_EQ(rec[9].values, v({0, -2000, 9000, -2000, 0, 3}));

  w = plat::LineWriter{};
  eng::draw_wall_section(w, 0, 1000, 1000.0, 0.0, 0.0, 0); // embankment switch off
  EXPECT_EQ(records().size(), 9u);
}

// A caisson of two chambers 2 m wide whose inner outlines run down the left wall (points 0 to
// 6), across the floor and up the right wall (points 7 to 13).
void make_caisson(eng::blk_rec& b) {
  b.kind = 2;
  b.ksn_x = 0.0, b.ksn_y = 0.0;
  b.ksn_h[0] = 10.0;
  b.ksn_b[0] = 7.0;
  b.ksn_vtx_cnt = 4;
  float ox[] = {0, 7, 7, 0}, oy[] = {0, 0, 10, 10};
  for (int k = 0; k < 4; ++k)
    b.ksn_vtx_x[k] = ox[k], b.ksn_vtx_y[k] = oy[k];
  b.ksn_cell_cnt_x = 2;
  for (int c = 0; c < 2; ++c) {
    float xl = 1.0f + 3 * c, xr = xl + 2;
    float px[] = {xl, xl, xl, xl, xl, xl, xl + 0.5f, xr - 0.5f, xr, xr, xr, xr, xr, xr};
    float py[] = {9, 8, 7, 6, 4, 2, 1, 1, 2, 4, 6, 7, 8, 9};
    for (int k = 0; k < 14; ++k) {
      b.ksn_vtx_x[4 + 14 * c + k] = px[k];
      b.ksn_vtx_y[4 + 14 * c + k] = py[k];
    }
  }
  b.ksn_lyr_cnt = 2;
  b.ksn_lyr_t[0][0] = 5.0; // boundary at 5 in chamber 0
  b.ksn_lyr_t[0][1] = 9.5; // at 0.5 in chamber 1: below its side walls, no boundary
}

TEST_F(FigurePrimitives, CaissonChambersAndFillBoundaries) {
  make_caisson(eng::g.blk_tbl[0]);
  relate(0);
  eng::draw_wall_section(w, 0, 1000, 100.0, 0.0, 0.0, 0);
  auto r = records();
  // outline 4, two chambers of 13 lines, one boundary, the letter
  ASSERT_EQ(r.size(), 4u + 26 + 1 + 1);
  EXPECT_EQ(r[4].values, v({100, 100, 100, 200, 0, 3}));
  EXPECT_EQ(r[30].values, v({100, 500, 300, 500, 0, 3}));
}

TEST_F(FigurePrimitives, CaissonWithDroppedTopBandJoinsItsChambers) {
  auto& b = eng::g.blk_tbl[0];
  make_caisson(b);
  b.ksn_hachi_on = 1;
  b.ksn_hachi_drop = 1;
  b.ksn_lyr_cnt = 1; // no boundary
  relate(0);
  eng::draw_wall_section(w, 0, 1000, 100.0, 0.0, 0.0, 0);
  auto r = records();
  ASSERT_EQ(r.size(), 4u + 12 + 1 + 12 + 1);
  EXPECT_EQ(r[15].values, v({300, 300, 300, 200, 0, 3})); // chamber 0 ends at point 12
  EXPECT_EQ(r[16].values, v({300, 200, 400, 200, 0, 3})); // point 12 to point 1 of the next
  EXPECT_EQ(r[17].values, v({400, 200, 400, 300, 0, 3})); // chamber 1 starts at point 1
}

// A cellular block 6 m wide and 10 m high with one cell between walls at x = 1 and 5; the
// project data mark a present slit with -1, older data with 1: both draw it.
TEST_F(FigurePrimitives, CellularSlitsForAnyNonZeroFlag) {
  auto& b = eng::g.blk_tbl[0];
  b.kind = 3;
  b.ksn_footing = eng::Footing::none; // no footing: the walls start at the block's x
  b.ksn_h[0] = 10.0;
  b.ksn_b[0] = 6.0, b.ksn_b[2] = 1.0;
  b.ksn_vtx_cnt = 4;
  float px[] = {0, 6, 6, 0, 1, 1, 5, 5}, py[] = {0, 0, 10, 10, 9, 1, 1, 9};
  for (int k = 0; k < 8; ++k)
    b.ksn_vtx_x[k] = px[k], b.ksn_vtx_y[k] = py[k];
  b.ksn_cell_cnt_x = 1;
  b.ksn_cell_x[0] = 4.0;
  b.ksn_slit[3].val[0] = 2.0, b.ksn_slit[3].val[1] = 3.0, b.ksn_slit[3].val[2] = 1.0;
  b.ksn_slit[0].val[0] = 1.0, b.ksn_slit[0].val[1] = 2.0;
  b.ksn_slit[1].val[0] = 1.0, b.ksn_slit[1].val[1] = 2.0;
  relate(0);
  auto has = [](const std::vector<PzkRecord>& r, std::vector<long> xy) {
    for (const PzkRecord& rec : r)
      if (rec.code == 'L' && std::equal(xy.begin(), xy.end(), rec.values.begin()))
        return true;
    return false;
  };
  for (int flag : {0, 1, -1}) {
    SCOPED_TRACE(flag);
    for (int s : {0, 1, 3})
      b.ksn_slit[s].sw = flag;
    w = plat::LineWriter{};
    eng::draw_wall_section(w, 0, 1000, 100.0, 0.0, 0.0, 0);
    auto r = records();
    // outline 4, cell walls 2, the letter; with slits a hole of 4 lines and 2 lines a wall
    EXPECT_EQ(r.size(), 7u + (flag != 0 ? 8u : 0u));
    // hole: x = 1 + (4 - 1) / 2 = 2.5 to 3.5, y = 9 - 2 = 7 down to 7 - 3 = 4
    EXPECT_EQ(has(r, {250, 300, 350, 300}), flag != 0);
    EXPECT_EQ(has(r, {350, 600, 250, 600}), flag != 0);
    // front wall x 0..1 and rear wall x 5..6, at y = 10 - 1 = 9 and 9 - 2 = 7
    EXPECT_EQ(has(r, {0, 100, 100, 100}), flag != 0);
    EXPECT_EQ(has(r, {500, 300, 600, 300}), flag != 0);
  }
}

TEST_F(FigurePrimitives, CombSortGaps) {
  struct Case {
    int n;
    std::vector<int> gaps_start;
  };
  const Case cases[] = {
      {12, {11, 8, 6, 4, 3, 2, 1}},
      {13, {11, 8, 6, 4, 3, 2, 1}},
      {2, {1}},
  };
  for (const auto& c : cases) {
    std::vector<eng::LevelEntry> e;
    for (int i = 0; i < c.n; ++i)
      e.push_back({static_cast<double>((i * 7) % c.n), "", 3});
    auto gaps = eng::sort_levels(e);
    ASSERT_GE(gaps.size(), c.gaps_start.size()) << c.n;
    EXPECT_EQ(std::vector<int>(gaps.begin(), gaps.begin() + c.gaps_start.size()), c.gaps_start)
        << c.n;
    EXPECT_EQ(gaps.back(), 1);
    for (size_t i = 1; i < e.size(); ++i)
      EXPECT_GE(e[i - 1].level, e[i].level) << c.n;
  }
  std::vector<eng::LevelEntry> none;
  EXPECT_EQ(eng::sort_levels(none), std::vector<int>{1});
}

TEST_F(FigurePrimitives, RightColumnKinksALabelThatComesTooClose) {
  eng::g.case_sw[0] = 1; // rows 0 and 1 on
  eng::g.case_sw[3] = 1;
  eng::g.case_tide[0] = 0.9;
  eng::g.case_tide[1] = 1.0;
  std::strcpy(eng::g.case_tide_nm[0], "L.W.L.");
  std::strcpy(eng::g.case_tide_nm[1], "H.W.L.");
  eng::g.wall_top_lv = 1.00005; // lies at H.W.L.: no unlabelled entry of its own
  eng::g.wall_base_lv = 0.9;
  eng::draw_levels_right(w, 1000, 1000, 100.0, 0.0, -1, 0, 0, 0.0);
  auto r = records();
  // each entry: leader, text, six lines of the water mark
  ASSERT_EQ(r.size(), (1u + 1 + 6) + (3u + 1 + 6));
  int end_x = 1000 + 20 * (6 + 12) + 120;
  EXPECT_EQ(r[0].values, v({1000, 900, end_x, 900, 0, 2}));
  EXPECT_EQ(r[1].values, v({1180, 892, 40, 40, 0, 2}));
  EXPECT_EQ(r[1].text, "H.W.L.  +1.000");
  EXPECT_EQ(r[2].values, v({1100, 900, 1080, 860, 0, 2})); // water mark apex at (x0 + 100, R)
  // Y = 910 lies 10 below the row before: the label row goes 64 below it, the leader kinks.
  EXPECT_EQ(r[8].values, v({1000, 910, 1020, 910, 0, 2}));
  EXPECT_EQ(r[9].values, v({1020, 910, 1040, 964, 0, 2}));
  EXPECT_EQ(r[10].values, v({1040, 964, end_x, 964, 0, 2}));
  EXPECT_EQ(r[11].values, v({1180, 956, 40, 40, 0, 2}));
  EXPECT_EQ(r[11].text, "L.W.L.  +0.900");
}

TEST_F(FigurePrimitives, RightColumnAlignsLabelsAndNamesStudyPoints) {
  eng::g.knt_cnt = 2;
  eng::g.knt_tbl[0].y = 3.0, eng::g.knt_tbl[0].y_in = 3.5;
  eng::g.knt_tbl[1].y = 1.0, eng::g.knt_tbl[1].y_in = 1.5;
  eng::g.wall_top_lv = 3.5;
  eng::g.wall_base_lv = -2.0;
  eng::draw_levels_right(w, 0, 1000, 100.0, -2.0, 1, 1, 1, 2.0);
  std::vector<std::string> texts;
  for (auto& r : records())
    if (r.code == 'K')
      texts.push_back(r.text);
  // R.W.L. (6 bytes) sets the width; point b at its input level; wall top and base unlabelled.
  std::vector<std::string> want = {"        +3.500", "R.W.L.  +2.000", "  b点   +1.500",
                                   "        -2.000"};
  EXPECT_EQ(texts, want);

  w = plat::LineWriter{};
  eng::g.knt_name_sw = 1;
  std::strcpy(eng::g.sec_prefix, "No.");
  eng::draw_levels_right(w, 0, 1000, 100.0, -2.0, -5, 0, 0, 0.0);
  texts.clear();
  for (auto& r : records())
    if (r.code == 'K')
      texts.push_back(r.text);
  want = {"        +3.500", " No.1   +3.000", " No.2   +1.000", "        -2.000"};
  EXPECT_EQ(texts, want);
}

TEST_F(FigurePrimitives, LeftColumnMirrorsWithWaterMarksBeyondTheText) {
  eng::g.case_hwl = 2.0;
  eng::g.case_lwl = 0.0;
  eng::g.case_tide[2] = 2.0005; // within 0.001 of H.W.L.: not listed
  eng::g.case_rwl[2] = 1.0;
  eng::g.wall_top_lv = 2.0;
  eng::g.wall_base_lv = -10.0;
  eng::draw_levels_left(w, 1000, 2000, 100.0, -10.0, -2, 1, -5.0, 0, 2);
  std::vector<const PzkRecord*> texts;
  auto r = records();
  for (auto& x : r)
    if (x.code == 'K')
      texts.push_back(&x);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0]->text, " H.W.L.  +2.000");
  EXPECT_EQ(texts[1]->text, " R.W.L.  +1.000");
  EXPECT_EQ(texts[2]->text, " L.W.L.  +0.000");
  EXPECT_EQ(texts[3]->text, " 波圧作用高  -5.000");
  EXPECT_EQ(texts[4]->text, "  -10.000"); // no alignment in the left column
  // " H.W.L.  +2.000" is 15 bytes: text at x0 - 50 - 25 * 15, leader 120 further left.
  EXPECT_EQ(texts[0]->values, v({1000 - 50 - 375, 790, 50, 50, 0, 2}));
  EXPECT_EQ(r[0].values, v({1000, 800, 1000 - 50 - 375 - 120, 800, 0, 2}));
  EXPECT_EQ(r[2].values, v({1000 - 545 + 85, 800, 1000 - 545 + 85 - 20, 760, 0, 2}));
  // The wave height is no water level: no mark, no extra 120.
  int n = static_cast<int>(plat::sj(" 波圧作用高  -5.000").size());
  EXPECT_EQ(texts[3]->values[0], 1000 - 50 - 25 * n);

  w = plat::LineWriter{};
  eng::g.case_tide[2] = 0.5;
  std::strcpy(eng::g.case_tide_nm[2], plat::sj("任意").c_str());
  eng::draw_levels_left(w, 1000, 2000, 100.0, -10.0, -2, 0, 0.0, 0, -3); // row 2 for L.W.L.
  std::vector<std::string> t;
  for (auto& x : records())
    if (x.code == 'K')
      t.push_back(x.text);
  std::vector<std::string> want = {" H.W.L.  +2.000", " 任意  +0.500", "  -10.000"};
  EXPECT_EQ(t, want);
}

TEST_F(FigurePrimitives, WaterMarkAndTransform) {
  eng::draw_water_mark(w, 100, 200, 0.0);
  auto r = records();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0].values, v({100, 200, 80, 160, 0, 2}));
  EXPECT_EQ(r[1].values, v({80, 160, 120, 160, 0, 2}));
  EXPECT_EQ(r[2].values, v({120, 160, 100, 200, 0, 2}));
  EXPECT_EQ(r[3].values, v({40, 210, 160, 210, 0, 2}));
  EXPECT_EQ(r[5].values, v({80, 230, 120, 230, 0, 2}));

  double x = 0, y = 0;
  eng::fig_transform(3.0, 1.0, 1.0, 1.0, 0.0, 1.0, 2.0, 10.0, 20.0, x, y); // a quarter turn
  EXPECT_DOUBLE_EQ(x, 10.0);
  EXPECT_DOUBLE_EQ(y, 16.0);
}

} // namespace
