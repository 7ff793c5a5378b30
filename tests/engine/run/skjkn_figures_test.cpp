// Condition figures of the input-conditions report, read back from "01SKJKN.PZA".
//
// The fixture's section maps at scale 150 (1800 / 12 m of height beats 1500 / 5 m of width), with
// xmin 0 and ymin -10: X(x) = 1000 + 150 x, Y(y) = 2600 - 150 (y + 10). Nothing reaches beyond
// the wall, so the drawing ends 900 units right of the wall's back face: XR = X(5) + 900 = 2650.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/figure_primitives.h"
#include "engine/core/tables.h"
#include "engine/run/write_skjkn_pza.h"
#include "tests/engine/run/skjkn_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;
using qlv_test::Figure;
using qlv_test::PzkRecord;

constexpr int kXR = 2650;

int Y(double y) {
  return 2600 - static_cast<int>(150 * (y + 10));
}

void expect_consistent(const qlv_test::PzaFile& pza);

class SkjknFigures : public qlv_test::SkjknTest {
protected:
  qlv_test::PzaFile written(const char* name = "01SKJKN.PZA") {
    EXPECT_EQ(exit_code_of([] { eng::write_skjkn_pza(); }), -1) << only_message();
    auto f = qlv_test::read_pza(dir.path() / name);
    EXPECT_TRUE(f.has_value()) << name;
    if (!f)
      return {};
    EXPECT_TRUE(f->problems.empty()) << f->problems.front();
    return *f;
  }

  // Writes the set with case c alone; its one figure, checked for consistent records unless the
  // test draws off the sheet on purpose.
  Figure figure_of_case(int c, bool on_sheet = true) {
    set_cases({c});
    auto pza = written();
    EXPECT_EQ(pza.figures.size(), 1u);
    if (pza.figures.empty())
      return {};
    if (on_sheet)
      expect_consistent(pza);
    return pza.figures[0];
  }

  static std::vector<const PzkRecord*> lines_at_y(const Figure& f, long y, long type) {
    std::vector<const PzkRecord*> out;
    for (const PzkRecord* r : f.of_code('L'))
      if (r->values[1] == y && r->values[3] == y && r->values[4] == type)
        out.push_back(r);
    return out;
  }

  static const PzkRecord* text(const Figure& f, const std::string& utf8) {
    for (const PzkRecord* r : f.of_code('K'))
      if (r->text == utf8)
        return r;
    return nullptr;
  }
};

// Every coordinate of every record lies on the sheet that the size line announces (100 units per
// report line down, the frame's 4100 across), every text record has its text, and every figure is
// closed.
void expect_consistent(const qlv_test::PzaFile& pza) {
  for (const Figure& f : pza.figures) {
    EXPECT_TRUE(f.closed) << f.name;
    EXPECT_EQ(f.kind, 46) << f.name;
    const long height = 100L * f.lines;
    for (const PzkRecord& r : f.records) {
      size_t coords = 0;
      switch (r.code) {
      case 'L':
      case 'Y':
        coords = 4;
        break;
      case 'P':
        coords = 6;
        break;
      case 'K':
      case 'A':
        coords = 2;
        break;
      default:
        break;
      }
      ASSERT_GE(r.values.size(), coords) << r.raw;
      for (size_t i = 0; i < coords; i += 2) {
        EXPECT_TRUE(r.values[i] >= 0 && r.values[i] <= 4100) << f.name << ": " << r.raw;
        EXPECT_TRUE(r.values[i + 1] >= 0 && r.values[i + 1] <= height) << f.name << ": " << r.raw;
      }
      if (r.code == 'K') {
        EXPECT_FALSE(r.text.empty()) << r.raw;
      }
    }
  }
}

TEST_F(SkjknFigures, OneFigurePerActiveCaseAndAClosingEnd) {
  struct Row {
    const char* what;
    std::vector<int> cases;
    std::vector<std::string> names;
  };
  const Row rows[] = {
      {"only case 4", {4}, {"KENTO04.PZK"}},
      {"three cases in case order", {8, 0, 3}, {"KENTO00.PZK", "KENTO03.PZK", "KENTO08.PZK"}},
      {"no case", {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    set_cases(row.cases);
    auto pza = written();
    std::vector<std::string> names;
    for (const auto& f : pza.figures) {
      names.push_back(f.name);
      EXPECT_EQ(f.size_line, "46  30");
    }
    EXPECT_EQ(names, row.names);
    EXPECT_EQ(pza.end_lines, static_cast<int>(row.names.size()) + 1);
  }
}

TEST_F(SkjknFigures, FileNumberFromTheReportTable) {
  g.pdt_no[1] = 7;
  set_cases({0});
  EXPECT_EQ(written("07SKJKN.PZA").figures.size(), 1u);
}

TEST_F(SkjknFigures, FrameAndTitleOfTheCase) {
  struct Row {
    int psf_method;
    int case_no;
    std::string title;
  };
  const Row rows[] = {
      {0, 4, "《 検 討 条 件 図 》  H.W.L.  +1.500m  地震時"},
      {1, 8, "《 検 討 条 件 図 》  任意潮位  +0.800m  波浪に関する変動状態(引波時)"},
      {1, 0, "《 検 討 条 件 図 》  L.W.L.  +0.000m  永続状態"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    g.psf_method = row.psf_method;
    const auto rec = figure_of_case(row.case_no).records;
    ASSERT_GE(rec.size(), 6u);
    EXPECT_EQ(rec[0].raw, "L  100  100 4100  100 0 3");
    EXPECT_EQ(rec[4].raw, "L  100  300 4100  300 0 3");
    EXPECT_EQ(rec[5].raw, "K  200  250  100  100    0 2");
    EXPECT_EQ(rec[5].text, row.title);
  }
}

TEST_F(SkjknFigures, StudyPointTableOfFifteenPointsEndsAt1260) {
  set_points(15);
  const Figure f = figure_of_case(4);
  auto has_line = [&](std::vector<long> v) {
    for (const PzkRecord* r : f.of_code('L'))
      if (r->values == v)
        return true;
    return false;
  };
  EXPECT_TRUE(has_line({3525, 300, 3525, 1260, 0, 2}));  // left border
  EXPECT_TRUE(has_line({4100, 1260, 3525, 1260, 0, 2})); // bottom border, before the last row
  const PzkRecord* last = text(f, " o点(  0.000,-10.000)");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->raw, "K 3550 1255   50   50   0  2");
  EXPECT_EQ(f.of_code('A').size(), 15u);
}

TEST_F(SkjknFigures, StudyPointsNamedByPrefix) {
  g.knt_name_sw = 1;
  const Figure f = figure_of_case(0);
  EXPECT_NE(text(f, "Sec.2(  0.000,  0.400)"), nullptr);
  const PzkRecord* label = text(f, "Sec.2");
  ASSERT_NE(label, nullptr);
  // The mark of point 2 lies at (X(0), Y(y)); its label 140 units left and 12 below.
  EXPECT_EQ(label->values[0], 1000 - 140);
  EXPECT_EQ(label->values[1], Y(g.knt_tbl[1].y) + 12);
}

TEST_F(SkjknFigures, GroundLineAndWaterLevelReachTheRightEnd) {
  g.case_rwl[0] = 0.5;
  const Figure f = figure_of_case(1);
  // Ground from the top action point (5, 2) level to XR; R.W.L. from the wall back (the section's
  // left edge where no related block meets it) to XR, labelled 400 left of XR.
  EXPECT_EQ(lines_at_y(f, Y(2.0), 0).size() >= 1, true);
  bool ground = false;
  for (const PzkRecord* r : lines_at_y(f, Y(2.0), 0))
    ground = ground || (r->values[0] == 1750 && r->values[2] == kXR);
  EXPECT_TRUE(ground);
  const PzkRecord* rwl = text(f, "R.W.L   +0.500");
  ASSERT_NE(rwl, nullptr);
  EXPECT_EQ(rwl->values[0], kXR - 400);
  EXPECT_EQ(rwl->values[1], Y(0.5) - 10);
  EXPECT_NEAR(eng::fig_end_x, 11.0, 1e-9);
  EXPECT_NEAR(eng::fig_end_y, 2.0, 1e-9);
}

TEST_F(SkjknFigures, BackfillLabelsKeepOutOfTheWaterLevelBand) {
  // The last point's backfill runs from +2 to -10 with a boundary at -4.
  struct Row {
    const char* what;
    int haimen_sw;
    double rwl;
    std::vector<std::string> texts; // layer labels, top down
    std::vector<int> ys;
  };
  const char* one = "     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ";
  const char* upper = "     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ";
  const char* lower = "     γ= 20.00,γ'= 11.00,φ= 35.00ﾟ";
  const Row rows[] = {
      // one layer: middle -4 lies far from the R.W.L. at +1: label at Y(-4)
      {"one layer outside the band", 1, 1.0, {one}, {Y(-4.0)}},
      // R.W.L. at -4.3: Y(-4) is 45 units above the line; the label moves to the middle of the
      // larger part, above the water, (2 + -4.3) / 2, and 25 down
      {"one layer inside the band", 1, -4.3, {one}, {Y(-1.15) + 25}},
      // two groups: middles -1 and -7, each 25 down
      {"two groups outside the band", 0, 1.0, {upper, lower}, {Y(-1.0) + 25, Y(-7.0) + 25}},
      // R.W.L. at -1.3: the upper group's label falls into the band and moves to the middle of
      // the larger part, (2 + -1.3) / 2, the lower one stays
      {"two groups, the upper inside the band",
       0,
       -1.3,
       {upper, lower},
       {Y(0.35) + 25, Y(-7.0) + 25}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g.haimen_sw = row.haimen_sw;
    g.haimen_dat.phi[0] = 30.0;
    g.haimen_dat.gamma[0][0] = 18.0;
    g.haimen_dat.gamma[0][1] = 10.0;
    auto& lay = g.knt_tbl[g.knt_cnt - 1].lay;
    lay.phi[0] = 30.0, lay.gamma[0][0] = 18.0, lay.gamma[0][1] = 10.0;
    lay.phi[1] = 35.0, lay.gamma[1][0] = 20.0, lay.gamma[1][1] = 11.0;
    g.case_rwl[0] = row.rwl;
    const Figure f = figure_of_case(0);
    std::vector<std::string> texts;
    std::vector<int> ys;
    for (const PzkRecord* r : f.of_code('K'))
      if (r->text.rfind("     γ=", 0) == 0) {
        texts.push_back(r->text);
        ys.push_back(static_cast<int>(r->values[1]));
        EXPECT_EQ(r->values[0], kXR - 900);
      }
    EXPECT_EQ(texts, row.texts);
    EXPECT_EQ(ys, row.ys);
    // Boundary lines of the other line type: the bottom (and the inner boundary) to XR.
    EXPECT_EQ(lines_at_y(f, Y(-10.0), 1).size(), 1u);
    EXPECT_EQ(lines_at_y(f, Y(-4.0), 1).size(), row.haimen_sw == 1 ? 0u : 1u);
  }
}

TEST_F(SkjknFigures, LayersOfEqualValuesFormOneGroup) {
  g.haimen_sw = 0; // the study point's own layers (a new project has the single backfill)
  auto& k = g.knt_tbl[g.knt_cnt - 1];
  k.dap_n = 5;
  const double ay[] = {2.0, 0.0, 0.0, -4.0, -10.0}; // the second layer has no thickness
  for (int j = 0; j < 5; ++j) {
    k.dap_x[j] = 5.0;
    k.dap_y[j] = ay[j];
  }
  for (int j : {0, 2}) // equal values above and below the empty layer
    k.lay.phi[j] = 30.0, k.lay.gamma[j][0] = 18.0, k.lay.gamma[j][1] = 10.0;
  k.lay.phi[1] = 99.0;
  k.lay.phi[3] = 35.0, k.lay.gamma[3][0] = 20.0, k.lay.gamma[3][1] = 11.0;
  g.case_rwl[0] = 1.9; // far above the labels
  const Figure f = figure_of_case(0);
  EXPECT_TRUE(lines_at_y(f, Y(0.0), 1).empty());
  EXPECT_EQ(lines_at_y(f, Y(-4.0), 1).size(), 1u);
  EXPECT_EQ(lines_at_y(f, Y(-10.0), 1).size(), 1u);
  const PzkRecord* upper = text(f, "     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ");
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(upper->values[1], Y(-1.0) + 25);
}

// The embankment points widen the extent to x 10 and level +4: the height of 14 m decides the
// scale, 1800 / 14, and the drawing runs to XR = 1000 + 2350.
TEST_F(SkjknFigures, EmbankmentLayerTopsStartWhereTheShapeMeetsThem) {
  g.moritsuchi_sw = 1;
  g.moritsuchi_cnt = 3;
  const double mx[] = {5.0, 8.0, 10.0}, my[] = {2.0, 4.0, 4.0};
  for (int i = 0; i < 3; ++i)
    g.moritsuchi_x[i] = mx[i], g.moritsuchi_y[i] = my[i];
  g.moritsuchi_lay_cnt = 3;
  const double top[] = {4.0, 3.0, 1.0};
  for (int l = 0; l < 3; ++l)
    g.moritsuchi_lay[l] = {top[l], 18.0 + l, 10.0 + l};
  const double s = 1800.0 / 14.0;
  auto X = [&](double x) { return 1000 + static_cast<int>(s * x); };
  auto Ye = [&](double y) { return 2600 - static_cast<int>(s * (y + 10)); };
  const int xr = 1000 + 2350;
  const Figure f = figure_of_case(0);
  struct Row {
    const char* what;
    double top;
    long left;
  };
  const Row rows[] = {
      {"a top on shape points: the last of them, x = 10", 4.0, X(10.0)},
      {"a top crossing the first edge at x = 6.5", 3.0, X(6.5)},
      {"a top crossing nothing: 300 left of the right end", 1.0, xr - 300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto at = lines_at_y(f, Ye(row.top), 1);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0]->values[0], row.left);
    EXPECT_EQ(at[0]->values[2], xr);
  }
  // Layer labels halfway to the next top (the last one: to the ground at +2), 25 up.
  const PzkRecord* last = text(f, "γ=20.00,γ'=12.00");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->values[0], xr - 450);
  EXPECT_EQ(last->values[1], (Ye(1.0) + Ye(2.0)) / 2 - 25);
  EXPECT_NE(text(f, "  +3.000"), nullptr);
}

TEST_F(SkjknFigures, AnchorLineLabelsAndDataBox) {
  eng::ankar_on = 1;
  eng::ankar_sel = 1;
  g.tibulank.resize(2);
  std::strcpy(g.tibulank[1].name, "TA-2");
  g.ankar_x = 5.0;
  g.ankar_y = 0.0;
  g.ankar_alpha = 30.0;
  g.ankar_pitch = 2.5;
  set_cases({0, 4});
  auto pza = written();
  ASSERT_EQ(pza.figures.size(), 2u);
  for (const Figure& f : pza.figures) {
    SCOPED_TRACE(f.name);
    std::vector<const PzkRecord*> anchor;
    for (const PzkRecord* r : f.of_code('L'))
      if (r->values[5] == 4)
        anchor.push_back(r);
    ASSERT_EQ(anchor.size(), 1u);
    // The line runs down landward from its head at (5, 0).
    EXPECT_GT(anchor[0]->values[2], anchor[0]->values[0]);
    EXPECT_GT(anchor[0]->values[3], anchor[0]->values[1]);
    const PzkRecord* label = text(f, "グラウンドアンカー");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->values[4], 330); // 360 - 30
    EXPECT_NE(text(f, "[TA-2]"), nullptr);
    // The data box below the table of two points (ye = 480).
    const PzkRecord* pos = text(f, "位置(  5.000,  0.000)");
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->values[1], 480 + 175);
    EXPECT_NE(text(f, "傾角   30.000(度)"), nullptr);
    EXPECT_NE(text(f, "間隔    2.500(m)"), nullptr);
  }
  expect_consistent(pza);
}

TEST_F(SkjknFigures, AnchorChoiceOutsideTheCatalogueNamesNothing) {
  eng::ankar_on = 1;
  eng::ankar_sel = 3;  // the catalogue is empty
  g.ankar_alpha = 0.0; // a level anchor never reaches the lowest level: its line stays a point
  g.ankar_x = 5.0;
  const Figure f = figure_of_case(0);
  EXPECT_NE(text(f, "[]"), nullptr);
  for (const PzkRecord* r : f.of_code('L'))
    if (r->values[5] == 4) {
      EXPECT_TRUE(r->values[0] == r->values[2] && r->values[1] == r->values[3]) << r->raw;
    }
}

TEST_F(SkjknFigures, WithoutStudyPointsNoBackfill) {
  g.knt_cnt = 0;
  // Without blocks the section has no extent; the wall levels fall off the sheet.
  EXPECT_EQ(text(figure_of_case(0, false), "R.W.L   +0.500"), nullptr);
}

TEST_F(SkjknFigures, UnwritableFileEndsTheRun) {
  set_cases({0});
  std::filesystem::create_directory(dir.path() / "01SKJKN.PZA");
  EXPECT_EQ(exit_code_of([] { eng::write_skjkn_pza(); }), 1);
  EXPECT_EQ(only_message(),
            "error|帳票-検討条件図  01SKJKN.PZA OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(mode_flg(), "-1\r\n");
}

} // namespace
