/*
 * Checks how a soil profile typed as levels, N values and unit weights becomes a friction angle φ
 * per layer, their averages and a plot. A form is loaded from a record, its rows are typed, and
 * the calculation reads them into the form's work record and fills the result table. The plot is
 * drawn from that work record, not from the typed cells, so a calculation has to come first.
 * Closing the dialog hands the record back, or leaves the caller's untouched on cancel.
 */
#include "main/ground/fai_dialog.h"

#include <gtest/gtest.h>

#include "tests/main/project/project_files_fixture.h"

namespace {

using qlv::CanvasOp;
using qlv::FaiForm;
using qlv::FaiRec;

// The example profile: top 0.00; −2.00, N 10, γ 10; −5.00, N 20, γ 10, unit weight per layer.
FaiForm Example() {
  // Starts from an empty record and switches to a unit weight per layer. Row 1 is the ground
  // surface, which has a level but no layer above it, hence the dashes.
  FaiForm d;
  qlv::FaiFormLoad(d, FaiRec());
  qlv::FaiOption1Click(d, 1);
  d.DGrd_Fai.RowText(1, "0.00\t---\t---");
  d.DGrd_Fai.RowText(2, "-2.00\t10.0\t10.00");
  d.DGrd_Fai.RowText(3, "-5.00\t20.0\t10.00");
  return d;
}

// Reads a result column from row 1, below the headings. The surface row is included, so two layers
// need rows = 3.
std::vector<std::string> Column(const FaiForm& d, int col, int rows) {
  std::vector<std::string> v;
  for (int r = 1; r <= rows; ++r)
    v.push_back(d.FGrd_FaiC.Text(r, col));
  return v;
}

TEST(FaiDialog, ExampleProfileLayerByLayer) {
  auto prj = qlv_test::NewProject();
  qlv::MessageRecorder msg;
  FaiForm d = Example();
  ASSERT_TRUE(qlv::FaiCalculate(d, *prj, msg));
  // σv′ = 2 · 10 = 20, then 20 + 3 · 10 = 50.
  // φ1 = 25 + 3.2 √(100 · 10 / 90) = 25 + 3.2 · 3.3333 = 35.67 → 35.7;
  // φ2 = 25 + 3.2 √(100 · 20 / 120) = 25 + 3.2 · 4.0825 = 38.06 → 38.1.
  EXPECT_EQ(Column(d, 0, 3), (std::vector<std::string>{"---", "2.00", "3.00"}));
  EXPECT_EQ(Column(d, 1, 3), (std::vector<std::string>{"---", "20.00", "50.00"}));
  EXPECT_EQ(Column(d, 2, 3), (std::vector<std::string>{"---", "35.7", "38.1"}));
  EXPECT_EQ(d.Label2_0, "36.9"); // (35.7 + 38.1) / 2
  EXPECT_EQ(d.Label2_1, "15.0"); // (10 + 20) / 2
  EXPECT_EQ(d.work.GammaSw, 1);
  // The count includes the surface row: two layers give 3.
  EXPECT_EQ(d.work.RowCnt, 3);
  EXPECT_TRUE(msg.entries.empty());
  // The input table shows the profile as read, its top row without N and unit weight.
  EXPECT_EQ(d.DGrd_Fai.CellText(1, 1), "---");
  EXPECT_EQ(d.DGrd_Fai.CellText(3, 0), "-5.00");
}

TEST(FaiDialog, OneUnitWeightForAllLayersWhateverTheHiddenColumnHolds) {
  auto prj = qlv_test::NewProject();
  qlv::MessageRecorder msg;
  FaiForm d = Example();
  // Were this hidden 99 read, the first layer would give 2 · 99 = 198 instead of 40.
  d.DGrd_Fai.SetCellText(2, 2, "99");
  qlv::FaiOption1Click(d, 0);
  d.Text1 = "20";
  ASSERT_TRUE(qlv::FaiCalculate(d, *prj, msg));
  // 2 · 20 = 40, 40 + 3 · 20 = 100.
  EXPECT_EQ(Column(d, 1, 3), (std::vector<std::string>{"---", "40.00", "100.00"}));
  EXPECT_EQ(d.work.GammaSw, 0);
  EXPECT_EQ(d.Text1, "20.00");
}

// Switching the mode hides or shows the unit weight column without reloading the table, so a user
// can change over and back and keep what was typed.
TEST(FaiDialog, ModeOptionKeepsTheTypedRows) {
  FaiForm d = Example();
  qlv::FaiOption1Click(d, 0);
  EXPECT_FALSE(d.DGrd_Fai.ColVisible(2));
  EXPECT_EQ(d.DGrd_Fai.CellText(3, 1), "20.0");
  qlv::FaiOption1Click(d, 1);
  EXPECT_TRUE(d.DGrd_Fai.ColVisible(2));
  EXPECT_EQ(qlv::FaiLayoutOf(1).dialog_width, 11780);
  EXPECT_EQ(qlv::FaiLayoutOf(0).frame2_left, 5280);
}

TEST(FaiDialog, EmptyRowInsideTheTableIsSkipped) {
  auto prj = qlv_test::NewProject();
  qlv::MessageRecorder msg;
  FaiForm d = Example();
  // Blanks row 3 and moves its layer to row 4. The calculation closes the gap in the record and
  // writes the closed-up rows back to the input table, which is why row 4 must end up empty.
  d.DGrd_Fai.RowText(3, "\t\t");
  d.DGrd_Fai.RowText(4, "-5.00\t20.0\t10.00");
  ASSERT_TRUE(qlv::FaiCalculate(d, *prj, msg));
  EXPECT_EQ(d.work.RowCnt, 3);
  EXPECT_EQ(Column(d, 2, 3), (std::vector<std::string>{"---", "35.7", "38.1"}));
  EXPECT_EQ(d.DGrd_Fai.CellText(4, 0), ""); // not read twice at the next calculation
}

// Both cases make the root in φ = 25 + 3.2 √(100 N / (σv′ + 70)) impossible: N = −1 gives −100 /
// 120, and σv′ = −100 gives 2000 / −30. Layer 1 is still sound in both, so the test also shows
// that no partial result is kept.
TEST(FaiDialog, LayerWithoutAValueIsRefusedAndNothingComputed) {
  struct Case {
    const char* name;
    const char* row3;
    const char* text;
  };
  const Case cases[] = {
      {"negative N", "-5.00\t-1.0\t10.00",
       "3行目のN値または有効土被り圧が正しくないため、φを計算できません。"},
      // 20 + 3 · (−40) = −100: σv′ + 70 < 0.
      {"overburden at or below −70", "-5.00\t20.0\t-40.00",
       "3行目のN値または有効土被り圧が正しくないため、φを計算できません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto prj = qlv_test::NewProject();
    qlv::MessageRecorder msg;
    FaiForm d = Example();
    d.DGrd_Fai.RowText(3, c.row3);
    EXPECT_FALSE(qlv::FaiCalculate(d, *prj, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, c.text);
    EXPECT_EQ(msg.entries[0].caption, "内部摩擦角の設定");
    EXPECT_EQ(d.work.RowCnt, 0);
    EXPECT_EQ(d.Label2_0, "0.0");
  }
}

TEST(FaiDialog, NewSectionOpensEmpty) {
  FaiForm d;
  qlv::FaiFormLoad(d, qlv::FaiOfSection(qlv::JbRec()));
  EXPECT_EQ(d.Option1, (std::array<bool, 2>{true, false}));
  EXPECT_EQ(d.Text1, "10.00");
  EXPECT_EQ(d.Text2, "0.0");
  EXPECT_EQ(d.Label2_0, "0.0");
  EXPECT_EQ(d.Label2_1, "0.0");
  EXPECT_EQ(d.DGrd_Fai.DataRowCount(), 0);
  EXPECT_EQ(d.DGrd_Fai.CellText(0, 2), "単重");
  EXPECT_EQ(d.FGrd_FaiC.Text(0, 1), "有効土被り圧");
  EXPECT_EQ(d.FGrd_FaiC.Text(1, 2), "---");
}

TEST(FaiDialog, DamagedRecordTakenWithinItsRange) {
  // The row count is clamped to 0..50 before it can index the record's arrays: 99 becomes 50 and
  // −3 becomes 0.
  qlv::JbRec r;
  r.FaiCnt = 99;
  r.FaiGammaSw = 5;
  FaiRec f = qlv::FaiOfSection(r);
  EXPECT_EQ(f.RowCnt, 50);
  // A mode outside the two is kept: the dialog shows neither button, and the check before a run
  // names it.
  EXPECT_EQ(f.GammaSw, 5);
  qlv::FaiForm d;
  // One button is set beforehand, so the load has to clear it actively; a form left as it was
  // would fail.
  d.Option1 = {true, false};
  qlv::FaiFormLoad(d, f);
  EXPECT_EQ(d.Option1, (std::array<bool, 2>{false, false}));
  r.FaiCnt = -3;
  EXPECT_EQ(qlv::FaiOfSection(r).RowCnt, 0);
}

TEST(FaiDialog, EndAndCancel) {
  FaiRec buf;
  buf.RowCnt = 2;
  buf.Lev[1] = -2;
  // Two decimals on purpose: the dialog shows one, so 33.26 tells an untouched record from one
  // that went through the text box (33.3).
  buf.FaiAdopt = 33.26;
  {
    FaiForm d;
    qlv::FaiFormLoad(d, buf);
    d.DGrd_Fai.RowText(2, "-9\t5\t10");
    qlv::FaiText2Changed(d, "40");
    // The output starts as a copy of the record, so a cancel that wrote the typed level −9 or the
    // adopted 40 would show.
    FaiRec out = buf;
    qlv::FaiCommand2Click(d, 1, out);
    EXPECT_EQ(d.EndSw, 0);
    EXPECT_EQ(out.FaiAdopt, 33.26);
    EXPECT_EQ(out.Lev[1], -2);
  }
  {
    // "終  了" without a calculation: the record as opened, φ as Text2 shows it.
    FaiForm d;
    qlv::FaiFormLoad(d, buf);
    EXPECT_EQ(d.Text2, "33.3");
    d.DGrd_Fai.RowText(2, "-9\t5\t10"); // typed, never calculated
    // Starts blank, so the level and row count checked below can come only from the record the
    // form was opened with.
    FaiRec out;
    qlv::FaiCommand2Click(d, 0, out);
    EXPECT_EQ(d.EndSw, -1);
    EXPECT_EQ(out.FaiAdopt, 33.3);
    EXPECT_EQ(out.Lev[1], -2);
    EXPECT_EQ(out.RowCnt, 2);
  }
}

TEST(FaiDialog, PlotOfTheExample) {
  auto prj = qlv_test::NewProject();
  qlv::MessageRecorder msg;
  FaiForm d = Example();
  // The adopted φ is entered before the calculation, which must leave it alone: the magenta line
  // is expected at 37.0, not at the average 36.9.
  qlv::FaiText2Changed(d, "37.0");
  ASSERT_TRUE(qlv::FaiCalculate(d, *prj, msg));
  double x0, x1, y0, y1;
  ASSERT_TRUE(qlv::FaiPlotBounds(d.work, *prj, x0, x1, y0, y1));
  // φ 35.7 − 2.5 = 33.2 down to 30, 38.1 + 2.5 = 40.6 up to 45; levels −7.5 to −10, 2.5 to 5.
  EXPECT_EQ(x0, 30);
  EXPECT_EQ(x1, 45);
  EXPECT_EQ(y0, -10);
  EXPECT_EQ(y1, 5);

  qlv::RecordingCanvas c;
  qlv::DrawFaiPlot(c, d.work, *prj);
  std::vector<std::string> texts;
  for (const CanvasOp& op : c.Of(CanvasOp::Text))
    texts.push_back(op.text);
  // Level labels come first, from the top down, then the φ labels. The plot's edges are labelled
  // too, but grid lines are expected only inside them: levels 0 and −5, φ 35 and 40.
  EXPECT_EQ(texts, (std::vector<std::string>{"5 ", "0 ", "-5 ", "-10 ", "30", "35", "40", "45"}));
  std::vector<double> level_grid, fai_grid;
  std::vector<CanvasOp> black, magenta;
  for (const CanvasOp& op : c.Of(CanvasOp::Line)) {
    if (op.color == qlv::Rgb{220, 220, 220})
      level_grid.push_back(op.y1);
    else if (op.color == qlv::Rgb{191, 191, 191})
      fai_grid.push_back(op.x1);
    else if (op.color == qlv::Rgb{0, 0, 0})
      black.push_back(op);
    else if (op.color == qlv::Rgb{255, 0, 255})
      magenta.push_back(op);
  }
  EXPECT_EQ(level_grid, (std::vector<double>{0, -5}));
  EXPECT_EQ(fai_grid, (std::vector<double>{35, 40}));
  // Two layers give two points, each at its layer's lower level (−2 and −5), and one line joining
  // them. It starts at exactly 35.7, so the record holds φ rounded to one decimal, not 35.67.
  ASSERT_EQ(black.size(), 1u);
  EXPECT_EQ(black[0].x1, 35.7);
  EXPECT_EQ(black[0].y2, -5);
  const auto points = c.Of(CanvasOp::Point);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].y1, -2);
  ASSERT_EQ(magenta.size(), 1u);
  // The adopted φ is a vertical line over the full height of the plot, from 5 down to −10.
  EXPECT_EQ(magenta[0].x1, 37.0);
  EXPECT_EQ(magenta[0].y1, 5);
  EXPECT_EQ(magenta[0].y2, -10);
}

// A level of -1e17 once never ended the grid loop (y -= 5 left y unchanged): the grid and its
// labels every 5 are drawn only while they fit the plot; the profile and the adopted φ stay.
TEST(FaiDialog, PlotOfAnAbsurdLevelRangeIsBounded) {
  auto prj = qlv_test::NewProject();
  qlv::MessageRecorder msg;
  FaiForm d = Example();
  qlv::FaiText2Changed(d, "37.0");
  ASSERT_TRUE(qlv::FaiCalculate(d, *prj, msg));
  // Set after the calculation, so both angles stay valid and only the drawing meets the huge
  // level. Doubles near 1e17 lie 16 apart, so taking 5 away rounds back to the same number.
  d.work.Lev[d.work.RowCnt - 1] = -1e17;
  qlv::RecordingCanvas c;
  qlv::DrawFaiPlot(c, d.work, *prj);
  EXPECT_LT(c.ops.size(), 100u);
  EXPECT_EQ(c.Of(CanvasOp::Point).size(), 2u);
  int magenta = 0;
  for (const CanvasOp& op : c.Of(CanvasOp::Line))
    magenta += op.color == qlv::Rgb{255, 0, 255};
  EXPECT_EQ(magenta, 1);
}

TEST(FaiDialog, NoPlotForOneLayerOrOneAngle) {
  auto prj = qlv_test::NewProject();
  qlv::MessageRecorder msg;
  // The first row leaves one layer. The second adds a weightless layer: σv′ stays 20 + 3 · 0 = 20
  // and N is again 10, so both angles are 35.7 and the profile has no width. The calculation
  // succeeds either way; the canvas is only cleared.
  for (const char* row3 : {"\t\t", "-5.00\t10.0\t0"}) {
    SCOPED_TRACE(row3);
    FaiForm d = Example();
    d.DGrd_Fai.RowText(3, row3);
    ASSERT_TRUE(qlv::FaiCalculate(d, *prj, msg));
    qlv::RecordingCanvas c;
    qlv::DrawFaiPlot(c, d.work, *prj);
    ASSERT_EQ(c.ops.size(), 1u);
    EXPECT_EQ(c.ops[0].kind, CanvasOp::Clear);
  }
  // One layer still has its averages.
  FaiForm d = Example();
  d.DGrd_Fai.RowText(3, "\t\t");
  ASSERT_TRUE(qlv::FaiCalculate(d, *prj, msg));
  EXPECT_EQ(d.Label2_0, "35.7");
  EXPECT_EQ(d.Label2_1, "10.0");
}

} // namespace
