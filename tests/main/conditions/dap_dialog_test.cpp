// The earth-pressure strength tables: change-point initialisation, grids and store.
#include "main/conditions/dap_dialog.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/main/project/project_folders.h"

namespace {

// Checks how strength tables are built from a project's action levels and water level, shown in
// grids and stored back. Most tests switch on load cases and give study points their levels, then
// initialise or open the tables and read the records or cells. A study point's index is its slot
// in the records and fixes its letter, 0 being a. The helper here only raises KntCnt, so setting
// point 0 again later does not drop the points after it.
void ActionLevels(qlv::Project& prj, int k, std::initializer_list<double> levels) {
  prj.KntCnt = std::max(prj.KntCnt, k + 1);
  prj.KntDat[k].ApCnt = static_cast<int>(levels.size());
  int m = 0;
  for (double y : levels)
    prj.KntDat[k].ApY[m++] = y;
}

// Four levels 3, 1, -2, -5 give three intervals between neighbours. A water level of 0.5 lies
// inside 1 to -2, which becomes 1 to 0.5 and 0.5 to -2, so four remain. A level equal to an end
// must not split, or an interval of zero height would appear.
TEST(DapTables, IntervalsAreSplitAtTheWaterLevelOnlyStrictlyInside) {
  struct {
    double rwl;
    std::vector<std::array<double, 2>> intervals;
  } cases[] = {
      {0.5, {{3, 1}, {1, 0.5}, {0.5, -2}, {-2, -5}}},
      {1.0, {{3, 1}, {1, -2}, {-2, -5}}},  // at an action level
      {4.0, {{3, 1}, {1, -2}, {-2, -5}}},  // above the highest
      {-6.0, {{3, 1}, {1, -2}, {-2, -5}}}, // below the lowest
  };
  for (const auto& c : cases) {
    auto prj = qlv_test::NewProject();
    prj->CaseSw = {0, 0, 0, 1, 0, 0, 0, 0, 0}; // H.W.L. normal: the H.W.L. row's R.W.L.
    // The neighbouring entries hold 9, above every action level, so reading the wrong one would
    // split nothing and the 0.5 case would fail.
    prj->CaseRwl = {9, c.rwl, 9};
    ActionLevels(*prj, 0, {3, 1, -2, -5});
    qlv::MessageRecorder msg;
    qlv::InitDapStrengthTables(*prj, msg);
    const qlv::DapRec& d = prj->DapDat[3];
    EXPECT_EQ(d.Case, 3);
    EXPECT_EQ(d.PointCnt, 1);
    // Asserted rather than expected, because the loop below is only meaningful when the counts
    // agree.
    ASSERT_EQ(d.LevelCnt[0], static_cast<int>(c.intervals.size())) << c.rwl;
    for (size_t j = 0; j < c.intervals.size(); ++j) {
      EXPECT_EQ(d.Lv[0][j][0], c.intervals[j][0]) << c.rwl << " " << j;
      EXPECT_EQ(d.Lv[0][j][1], c.intervals[j][1]) << c.rwl << " " << j;
    }
    // A case that is switched off is marked with -1 in its record.
    EXPECT_EQ(prj->DapDat[0].Case, -1);
    EXPECT_TRUE(msg.entries.empty());
  }
}

TEST(DapTables, AStudyPointWithoutIntervalsGetsNoRowAndTheNextKeepsItsLetter) {
  auto prj = qlv_test::NewProject();
  prj->CaseSw = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  prj->CaseRwl[0] = 10; // no split
  ActionLevels(*prj, 0, {3, 1, -2, -5});
  // One level makes no pair, so point b has no interval and the grid goes from a straight to c.
  ActionLevels(*prj, 1, {2});
  ActionLevels(*prj, 2, {4, 0});
  ActionLevels(*prj, 3, {4, 1});
  qlv::MessageRecorder msg;
  qlv::DapGrids grids;
  auto tabs = qlv::OpenDapTables(*prj, msg, grids);
  EXPECT_EQ(tabs.current, 0);
  const plat::GridCells& g = grids[0];
  const char* labels[] = {"a", "a", "a", "c", "d"};
  // Shading follows the letter and not the order of the groups shown: a and c are both shaded
  // although they are adjacent here, and d is plain.
  const long colours[] = {0xD0FFFF, 0xD0FFFF, 0xD0FFFF, 0xD0FFFF, 0};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(g.CellText(r, 0), labels[r - 1]) << r;
    EXPECT_EQ(g.RowBackColor(r), colours[r - 1]) << r;
  }
  EXPECT_EQ(g.CellText(4, 1), "4.000");
  EXPECT_EQ(g.CellText(6, 0), "");
  // One header row plus 199 data rows, kept even though only five rows are filled.
  EXPECT_EQ(g.RowCount(), 200);
  EXPECT_EQ(g.CellText(0, 1), "  土圧作用         レベル    上限");
  EXPECT_EQ(qlv::DapGridWidth(g, true), 900 + 4 * 1200 + 380);
}

// Opening twice with changed switches and levels in between separates the two paths: a plain
// reopening shows the existing records, while InitDapTables rebuilds them from the project.
TEST(DapTables, OpeningInitialisesOnlyWhenNoTableIsActive) {
  auto prj = qlv_test::NewProject();
  prj->CaseSw = {0, 1, 0, 0, 1, 0, 0, 0, 1};
  ActionLevels(*prj, 0, {3, -5});
  qlv::MessageRecorder msg;
  qlv::DapGrids grids;
  auto tabs = qlv::OpenDapTables(*prj, msg, grids);
  EXPECT_EQ(tabs.enabled,
            (std::array<bool, 9>{false, true, false, false, true, false, false, false, true}));
  // The current table is the first enabled one, here 1 out of 1, 4 and 8.
  EXPECT_EQ(tabs.current, 1);

  // Strengths typed, then the action points move: reopening shows the old table, the
  // initialisation rebuilds the levels and keeps the strengths in their slots.
  prj->DapDat[1].Pa[0][0] = {12.5, 20};
  ActionLevels(*prj, 0, {2, -4});
  prj->CaseSw[4] = 0;
  tabs = qlv::OpenDapTables(*prj, msg, grids);
  EXPECT_EQ(grids[1].CellText(1, 1), "3.000");
  // Case 4 was switched off above, yet its table stays enabled until the initialisation runs.
  EXPECT_TRUE(tabs.enabled[4]);
  tabs = qlv::InitDapTables(*prj, msg, grids);
  EXPECT_FALSE(tabs.enabled[4]);
  EXPECT_EQ(grids[1].CellText(1, 1), "2.000");
  EXPECT_EQ(grids[1].CellText(1, 3), "12.500");
  EXPECT_EQ(grids[4].CellText(1, 1), "3.000"); // an inactive table's grid keeps what it showed
}

// Covers the limit of 16 intervals per study point, which both the record and the warning must
// respect when two cases overflow alike.
TEST(DapTables, MoreThanSixteenIntervalsKeepSixteenAndAreTold) {
  auto prj = qlv_test::NewProject();
  prj->CaseSw = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  prj->CaseRwl[0] = 0;
  // Action points not listed top down: 8 of the 15 pairs straddle the water level and are
  // split, 8 x 2 + 7 = 23 intervals.
  for (int k = 0; k < qlv::kKntMax; ++k)
    ActionLevels(*prj, k, {1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1});
  qlv::MessageRecorder msg;
  qlv::InitDapStrengthTables(*prj, msg);
  EXPECT_EQ(prj->DapDat[0].LevelCnt[0], 16);
  // Without a split this point would have just 15 intervals, so a count of 16 shows that case 1
  // was split and cut off too.
  EXPECT_EQ(prj->DapDat[1].LevelCnt[14], 16);
  ASSERT_EQ(msg.entries.size(), 15u); // once per study point, not per case
  EXPECT_EQ(msg.entries[0].text,
            "検討点aの土圧作用区間が16を超えるため、17番目以降は設定しません。");
  EXPECT_EQ(msg.entries[14].text,
            "検討点oの土圧作用区間が16を超えるため、17番目以降は設定しません。");
  EXPECT_EQ(msg.entries[0].caption, "土圧強度設定");
  // 15 x 16 rows do not fit 199: the grid grows.
  plat::GridCells g;
  qlv::LoadDapStrengthGrid(g, prj->DapDat[0]);
  // 15 points with 16 rows each make 240, and the header brings it to 241; the last row therefore
  // belongs to o.
  EXPECT_EQ(g.RowCount(), 241);
  EXPECT_EQ(g.CellText(240, 0), "o");
}

// No action levels are set, so the counts come from the typed rows alone. Consecutive rows with
// the same letter fill that point's slots in order, and the letter, not the row number, picks the
// point: row 4 lands in slot 2.
TEST(DapTables, StoreTakesRunsOfLabelsAndSkipsForeignLabels) {
  auto prj = qlv_test::NewProject();
  prj->CaseSw[0] = 1;
  prj->KntCnt = 3;
  qlv::MessageRecorder msg;
  qlv::DapGrids grids;
  qlv::OpenDapTables(*prj, msg, grids);
  plat::GridCells& g = grids[0];
  g.RowText(1, "a\t5\t2\t10\t20");
  // A cell without a leading number stores 0, while a number followed by a unit keeps its number,
  // so 30kN becomes 30.
  g.RowText(2, "a\t2\tx\t20\t30kN");
  g.RowText(3, "Z\t9\t9\t9\t9");
  g.RowText(4, "c\t1\t0\t1\t2");
  qlv::StoreDapTables(*prj, grids);
  const qlv::DapRec& d = prj->DapDat[0];
  EXPECT_EQ(d.LevelCnt[0], 2);
  EXPECT_EQ(d.LevelCnt[2], 1);
  EXPECT_EQ(d.Lv[0][1][1], 0.0); // text stores 0
  EXPECT_EQ(d.Pa[0][1][1], 30.0);
  EXPECT_EQ(d.Lv[2][0][0], 1.0);
  EXPECT_EQ(d.Case, 0);
}

// In this form each study point has one fixed row, index plus one, with H, V, MH and MV from left
// to right. Showing and storing must agree on that order, or the forces would swap on each pass.
TEST(DapTables, TheForceFormShowsAndStoresTheHorizontalForceFirst) {
  auto prj = qlv_test::NewProject();
  prj->DapForm = 1;
  prj->CaseSw = {0, 0, 1, 0, 0, 0, 0, 0, 0};
  prj->KntCnt = 2;
  // Set before the first opening, so the check on row 2 also shows that opening leaves existing
  // forces alone.
  prj->DapDat[2].H[1] = 30;
  prj->DapDat[2].V[1] = 5;
  qlv::MessageRecorder msg;
  qlv::DapGrids grids;
  auto tabs = qlv::OpenDapTables(*prj, msg, grids);
  EXPECT_EQ(tabs.current, 2);
  plat::GridCells& g = grids[2];
  EXPECT_EQ(g.RowCount(), 16);
  EXPECT_EQ(g.CellText(0, 1), "土圧水平力");
  EXPECT_EQ(g.CellText(2, 0), "b");
  EXPECT_EQ(g.CellText(2, 1), "30.000");
  EXPECT_EQ(g.CellText(2, 2), "5.000");
  g.RowText(1, "a\t1\t2\t3\t4");
  qlv::StoreDapTables(*prj, grids);
  const qlv::DapRec& d = prj->DapDat[2];
  const std::array<double, 4> stored = {d.H[0], d.V[0], d.MH[0], d.MV[0]};
  EXPECT_EQ(stored, (std::array<double, 4>{1, 2, 3, 4}));
  EXPECT_EQ(qlv::DapGridWidth(g, false), 900 + 4 * 1200 + 350);
}

// The blank row 4 puts d on row 5. Colouring by row parity would shade it like rows 1 and 3,
// whereas its letter calls for plain.
TEST(DapTables, RowColoursFollowTheLettersAfterAnEdit) {
  plat::GridCells g;
  g.SetRowCount(6);
  g.SetColCount(5);
  g.SetHeaderRows(1);
  for (const auto& [r, label] :
       std::vector<std::pair<int, const char*>>{{1, "a"}, {2, "b"}, {3, "c"}, {4, ""}, {5, "d"}})
    g.RowText(r, std::string(label) + "\t1\t1\t1\t1");
  // Differs from both colours that the recolouring assigns, so any write to this row would show.
  g.SetRowBackColor(4, 0x123456);
  qlv::RecolourDapRows(g);
  EXPECT_EQ(g.RowBackColor(1), 0xD0FFFF);
  EXPECT_EQ(g.RowBackColor(2), 0);
  EXPECT_EQ(g.RowBackColor(3), 0xD0FFFF);
  EXPECT_EQ(g.RowBackColor(4), 0x123456); // an empty label keeps its colour
  EXPECT_EQ(g.RowBackColor(5), 0);
}

} // namespace
