// Figures of the self-weight and buoyancy reports: which figures a set holds, the frame and
// scale, the member numbers and design water line, and the chain dimensions with their labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/weight/calc_furyoku.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/jijyu_tables.h"
#include "engine/weight/write_jijyu_pdt.h"
#include "engine/weight/write_jijyu_pza.h"
#include "tests/engine/weight/weight_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;
using Lines = std::vector<std::string>;

class JijyuPza : public qlv_test::WeightTest {
protected:
  void SetUp() override {
    WeightTest::SetUp();
    g.pdt_no[8] = 8;
    g.pdt_no[9] = 9;
  }

  void run_stages() {
    for (int t = 0; t < eng::kTideMax; ++t)
      g.case_sw[12 + t] = g.case_sw[3 * t] | g.case_sw[3 * t + 1] | g.case_sw[3 * t + 2];
    eng::calc_jijyu();
    eng::calc_furyoku();
  }

  qlv_test::PzaFile figures(const char* name) {
    auto set = qlv_test::read_pza(folder() / name);
    EXPECT_TRUE(set.has_value()) << name;
    if (!set)
      return {};
    EXPECT_TRUE(set->problems.empty()) << name;
    return *set;
  }

  static std::vector<std::string> names(const qlv_test::PzaFile& set) {
    std::vector<std::string> out;
    for (const auto& f : set.figures)
      out.push_back(f.name);
    return out;
  }

  static bool has(const qlv_test::Figure& f, const std::string& raw, const std::string& text) {
    for (const auto& r : f.records)
      if (r.raw == raw && r.text == text)
        return true;
    return false;
  }
};

// Extent x 0 to 4, y -5.0 to +2.5: scale min(1800 / 4, 1800 / 7.5) = 240, y0 = 7.5 x 240 + 450
// = 2250, size (2250 + 500) / 100 = 27. Weights are tide-free (wet = saturated), so one figure
// whatever rows are on. Member 1 of the block at (2.0, -1.25): X = 1000 + 480 - 10 = 1470,
// Y = 2250 - 900 + 20 = 1370.
TEST_F(JijyuPza, TideFreeWeightsOneFigureWithScaleAndNumbers) {
  rectangle(0, 0.0, -5.0, 4.0, 7.5, 24.0, 24.0);
  point(0, 0.0, 2.5, {0});
  g.case_sw[3] = 1;
  run_stages();
  ASSERT_EQ(eng::jijyu_tide_free, 1);
  eng::write_jijyu_pza();
  auto set = figures("08JIJYU.PZA");
  ASSERT_EQ(names(set), (std::vector<std::string>{"BDV00.PZK"}));
  const auto& f = set.figures[0];
  EXPECT_EQ(f.size_line, "46  27");
  EXPECT_TRUE(f.closed);
  EXPECT_TRUE(has(f, "K 1470 1370   40   40    0 2", "1"));
}

// Buoyancy of R.W.L. +1.000 by rule 0: receding-wave overturning by 1.5 cuts at +1.500, a
// figure "FDVA010.PZK" with the water line at Y = 2250 - 240 x 6.5 = 690 from 950 to
// 1000 + 960 + 50; the bearing case 4 gets its figure too; a row without buoyancy none.
TEST_F(JijyuPza, BuoyancyFiguresPerRowAndCase) {
  rectangle(0, 0.0, -5.0, 4.0, 7.5, 24.0, 24.0);
  point(0, 0.0, -5.0, {0});
  g.wall_base_lv = -5.0;
  g.zansui_rwl_method = 0;
  g.case_sw[2] = 1;
  g.case_sw[4] = 1;
  g.case_rwl[0] = 1.0;
  g.case_rwl[1] = -5.0; // at the base: no buoyancy
  g.psf_tbl[3][4] = 1.2;
  g.psf_tbl[3][10] = 1.5;
  run_stages();
  eng::write_furyoku_pza();
  auto set = figures("09FURYOKUA.PZA");
  ASSERT_EQ(names(set), (std::vector<std::string>{"FDVA00.PZK", "FDVA04.PZK", "FDVA010.PZK"}));
  const auto& f = set.figures[2];
  EXPECT_TRUE(has(f, "L  950  690 2010  690 3 2", ""));
  bool label = false;
  for (const auto* k : f.of_code('K'))
    label = label || k->text.find("転倒(引波)用") != std::string::npos;
  EXPECT_TRUE(label);
}

TEST_F(JijyuPza, SectionWithoutSpan) {
  // No related block: name, size line and "$E" only.
  g.case_sw[0] = 1;
  run_stages();
  eng::write_jijyu_pza();
  auto none = figures("08JIJYU.PZA");
  ASSERT_EQ(none.figures.size(), 1u);
  EXPECT_TRUE(none.figures[0].records.empty());
  EXPECT_TRUE(none.figures[0].closed);

  // A block 0.05 mm high on the water line (a block of no height weighs nothing and stops the
  // run): the scale comes from its width, 1800 / 4 = 450, y0 = 450 and the outline lies on it.
  rectangle(0, 0.0, 0.0, 4.0, 0.00005, 24.0, 24.0);
  point(0, 0.0, 0.0, {0});
  run_stages();
  eng::write_jijyu_pza();
  auto flat = figures("08JIJYU.PZA");
  ASSERT_EQ(flat.figures.size(), 1u);
  EXPECT_EQ(flat.figures[0].size_line, "46  9");
  EXPECT_TRUE(has(flat.figures[0], "L 1000  450 1000  450 0 3", ""));
  EXPECT_TRUE(has(flat.figures[0], "L 1000  450 2800  450 0 3", ""));
}

TEST_F(JijyuPza, UnwritableFigureSetEndsTheRunNamingIt) {
  rectangle(0, 0.0, -5.0, 4.0, 7.5, 24.0, 24.0);
  point(0, 0.0, 2.5, {0});
  std::filesystem::create_directory(folder() / "08JIJYU.PZA");
  run_stages();
  const auto stop = stop_of(eng::write_jijyu_pdt);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text, "帳票-自重算定  08JIJYU.PZA OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
}

// Chain dimensions at x0 1000, y0 1000, scale 100 from the model origin.
class SunpoChain : public qlv_test::WeightTest {
protected:
  static void points(int list, std::vector<double> xs, std::vector<double> ys) {
    g.sunpo_cnt[list] = static_cast<int>(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
      g.sunpo_x[i][list] = xs[i];
      g.sunpo_y[i][list] = ys[i];
    }
  }
  static Lines lines(const plat::LineWriter& w) { return qlv_test::utf8_lines(w.bytes()); }
};

// One segment: ticks, arrowed line and label, no overall dimension; the list is left sorted.
TEST_F(SunpoChain, HorizontalSingleSegmentSortsTheList) {
  points(0, {3.0, 0.0}, {7.0, 8.0});
  plat::LineWriter w;
  EXPECT_EQ(eng::draw_sunpo_horizontal(w, 0, 1000, 1000, 100.0, 0.0, 0.0, 0.0), 0);
  // Yd = 1000 - 150; "3.000": J = 5 x 50 / 4 = 62, xl = (1000 + 1300) / 2 - 62 = 1088
  EXPECT_EQ(lines(w),
            (Lines{"L 1000  840 1000  860 0 2", "L 1300  840 1300  860 0 2",
                   "Y 1000  850 1300  850   40   20 2", "K 1088  835   50   50    0 2", "3.000"}));
  EXPECT_EQ(g.sunpo_x[0][0], 0.0);
  EXPECT_EQ(g.sunpo_y[0][0], 8.0); // both coordinates moved together
  EXPECT_EQ(g.sunpo_x[1][0], 3.0);

  g.sunpo_cnt[1] = 1;
  plat::LineWriter none;
  EXPECT_EQ(eng::draw_sunpo_horizontal(none, 1, 1000, 1000, 100.0, 0.0, 0.0, 0.0), -1);
  EXPECT_TRUE(none.bytes().empty());
}

// Below the section (Yd = 1150): X 1000, 1100, 1150, 1190 and a coincident point passed over.
// "1.000" at 988 in row 1 (its end 1112); "0.500" at 1063 would touch it, so row 2; "0.400" at
// 1108 fits neither row and is pushed to 1112 + 25 in row 1. The overall 1.900 at Yt = 1275.
TEST_F(SunpoChain, HorizontalLabelsChangeRowOrArePushed) {
  points(1, {1.5, 0.0, 1.9, 1.0, 1.00005}, {0, 0, 0, 0, 0});
  plat::LineWriter w;
  EXPECT_EQ(eng::draw_sunpo_horizontal(w, 1, 1000, 1000, 100.0, 0.0, 0.0, 0.0), 0);
  Lines l = lines(w);
  EXPECT_EQ(std::count(l.begin(), l.end(), "L 1100 1140 1100 1160 0 2"), 1);
  Lines labels;
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i].rfind("K ", 0) == 0)
      labels.push_back(l[i] + " " + l[i + 1]);
  EXPECT_EQ(labels,
            (Lines{"K  988 1135   50   50    0 2 1.000", "K 1063 1215   50   50    0 2 0.500",
                   "K 1137 1135   50   50    0 2 0.400", "K 1033 1255   50   50    0 2 1.900"}));
  EXPECT_NE(std::find(l.begin(), l.end(), "Y 1000 1275 1190 1275   40   20 2"), l.end());
}

// Right of the section (Xd = 1250 for list 2): Y 1300, 1100, 1050 from the lowest point up.
// "2.000" ends at 1262 in the left column (its top 1138); "0.500" at 1137 moves to the right
// column; no overall dimension.
TEST_F(SunpoChain, VerticalLabelsAndNoOverallDimension) {
  points(2, {0, 0, 0}, {-0.5, -3.0, -1.0});
  plat::LineWriter w;
  EXPECT_EQ(eng::draw_sunpo_vertical(w, 2, 1000, 1000, 100.0, 0.0, 0.0, 0.0), 0);
  EXPECT_EQ(lines(w), (Lines{"L 1240 1300 1260 1300 0 2", "L 1240 1100 1260 1100 0 2",
                             "Y 1250 1300 1250 1100   40   20 2", "K 1230 1262   50   50   90 2",
                             "2.000", "L 1240 1050 1260 1050 0 2", "L 1250 1100 1250 1050 0 2",
                             "K 1320 1137   50   50   90 2", "0.500"}));
  EXPECT_EQ(g.sunpo_y[0][2], -3.0);
}

} // namespace
