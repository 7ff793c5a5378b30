/*
 * Checks the table of five load rows, which has two layouts: 0 groups the loads into three state
 * columns, and 1 has a column for each of the nine cases. A load lays out the grid and fills it
 * from the project. A store reads the texts, drops rows without a range, moves the others up and,
 * in the grouped layout, spreads the three states over the nine cases. The layout passed to a
 * store has to be the one the grid was loaded with, as the same column means something else in the
 * other. A switch carries typed values across without touching the project.
 */
#include "main/conditions/jskajyu_grid.h"

#include <gtest/gtest.h>

#include "main/project/project_defaults.h"
#include "tests/main/project/project_files_fixture.h"

namespace {

using qlv_test::NewProject;

TEST(JskajyuGrid, LayoutsHeadingsWidthsAndHints) {
  auto prj = NewProject();
  plat::GridCells g;
  qlv::LoadJskajyuGrid(g, *prj, 1);
  EXPECT_EQ(g.RowCount(), 6);
  // The label, the two ends of the range and nine cases make 12 columns; the grouped layout has 1
  // + 2 + 3 = 6.
  EXPECT_EQ(g.ColCount(), 12);
  // A label column of 500 twips and 11 columns of 900.
  EXPECT_EQ(g.ColWidth(0), 500);
  for (int c = 1; c < 12; ++c)
    EXPECT_EQ(g.ColWidth(c), 900) << c;
  EXPECT_EQ(g.CellText(0, 0), "No.");
  EXPECT_EQ(g.CellText(0, 1), " 作用幅      Xmin   (m)");
  EXPECT_EQ(g.CellText(0, 2), " 作用幅      Xmax   (m)");
  EXPECT_EQ(g.CellText(0, 3), "L.W.L.時\n常  時 (kN/m2)");
  EXPECT_EQ(g.CellText(0, 7), "H.W.L.時\n地震時 (kN/m2)");
  EXPECT_EQ(g.CellText(0, 11), "任意潮位\n引波時 (kN/m2)");
  EXPECT_EQ(g.RowHeight(0), 720);
  EXPECT_EQ(g.RowHeight(5), 250);
  EXPECT_EQ(g.ColHint(2), "荷重が無限に作用する場合，Xmaxに999を入力して下さい。");

  // The same grid is loaded again, so the wider layout must leave no columns behind.
  qlv::LoadJskajyuGrid(g, *prj, 0);
  EXPECT_EQ(g.ColCount(), 6);
  EXPECT_EQ(g.ColWidth(0), 500);
  for (int c = 1; c < 6; ++c)
    EXPECT_EQ(g.ColWidth(c), 900) << c;
  EXPECT_EQ(g.CellText(0, 3), "常  時 (kN/m2)");
  EXPECT_EQ(g.CellText(0, 5), "引波時 (kN/m2)");
  // An empty table: labels 1 to 5, every number 0.000.
  EXPECT_EQ(g.CellText(5, 0), "5");
  EXPECT_EQ(g.CellText(5, 4), "0.000");
}

TEST(JskajyuGrid, StoreDropsEmptyRangesAndPacksRows) {
  auto prj = NewProject();
  plat::GridCells g;
  qlv::LoadJskajyuGrid(g, *prj, 1);
  // The loads are read by their leading number: "12.5kN" gives 12.5 and "abc" gives 0.
  g.RowText(1, "1\t-2.5\t999\t12.5kN\tabc");
  g.RowText(2, "2\t5\t5.00005\t7");         // dropped: range below 0.0001
  g.RowText(3, "3\t0\t0.0001\t1\t2\t3\t4"); // kept: range exactly 0.0001
  g.RowText(4, "4\t8\t3");                  // reversed: stored as entered
  qlv::StoreJskajyuGrid(g, *prj, 1);
  EXPECT_EQ(prj->JskajyuX1[0], -2.5);
  EXPECT_EQ(prj->JskajyuX2[0], 999.0);
  EXPECT_EQ(prj->JskajyuQ[0][0], 12.5);
  EXPECT_EQ(prj->JskajyuQ[0][1], 0.0);
  EXPECT_EQ(prj->JskajyuX2[1], 0.0001);
  EXPECT_EQ(prj->JskajyuQ[1][3], 4.0);
  // Row 4 is at index 2, because row 2 was dropped and the rows after it moved up by one.
  EXPECT_EQ(prj->JskajyuX1[2], 8.0);
  EXPECT_EQ(prj->JskajyuX2[2], 3.0);
  // Three rows were kept, so the two places behind them must hold zeros.
  for (int r = 3; r < 5; ++r)
    EXPECT_EQ(prj->JskajyuX1[r] + prj->JskajyuX2[r] + prj->JskajyuQ[r][0], 0.0) << r;
  qlv::LoadJskajyuGrid(g, *prj, 1);
  EXPECT_EQ(g.CellText(1, 2), "999.000");
  EXPECT_EQ(g.CellText(2, 2), "0.000"); // 0.0001 shown with three decimals
  EXPECT_EQ(g.CellText(3, 1), "8.000");
}

TEST(JskajyuGrid, GroupedStoreFillsAllNineCases) {
  auto prj = NewProject();
  plat::GridCells g;
  qlv::LoadJskajyuGrid(g, *prj, 0);
  g.RowText(1, "1\t0\t10\t10\t5\t0");
  qlv::StoreJskajyuGrid(g, *prj, 0);
  // The state of case c is c % 3: case 7 gives 1, the seismic state, and so the load 5.
  const double by_state[] = {10, 5, 0};
  for (int c = 0; c < qlv::kCaseCnt; ++c)
    EXPECT_EQ(prj->JskajyuQ[0][c], by_state[c % 3]) << c;
  qlv::LoadJskajyuGrid(g, *prj, 1);
  // Column 9 is case 6, as the loads start in column 3, and 6 % 3 = 0 is the normal state with 10.
  EXPECT_EQ(g.CellText(1, 9), "10.000"); // arbitrary tide, normal state
}

TEST(JskajyuGrid, TypedValuesSurviveALayoutSwitchBothWays) {
  auto prj = NewProject();
  plat::GridCells g;
  qlv::LoadJskajyuGrid(g, *prj, 0);
  // The cells are filled as single edits, and no store follows, so the values exist in the grid
  // alone when the layout is switched.
  ASSERT_TRUE(g.Commit(1, 2, "20"));
  ASSERT_TRUE(g.Commit(1, 4, "5"));
  qlv::SwitchJskajyuLayout(g, *prj, 0, 1);
  ASSERT_EQ(g.ColCount(), 12);
  EXPECT_EQ(g.CellText(1, 2), "20.000");
  // The one grouped value 5 has to appear in columns 4, 7 and 10.
  for (int tide = 0; tide < 3; ++tide)
    EXPECT_EQ(g.CellText(1, 4 + 3 * tide), "5.000") << tide; // the seismic state of each tide
  // Back to grouped: the L.W.L. columns, as the grouped load shows them.
  ASSERT_TRUE(g.Commit(1, 7, "9")); // H.W.L. seismic
  ASSERT_TRUE(g.Commit(1, 4, "6")); // L.W.L. seismic
  qlv::SwitchJskajyuLayout(g, *prj, 1, 0);
  EXPECT_EQ(g.ColCount(), 6);
  // The grouped layout has one seismic column, and it takes the 6 of the L.W.L.; the 9 entered for
  // the H.W.L. is not carried over.
  EXPECT_EQ(g.CellText(1, 4), "6.000");
  EXPECT_EQ(prj->JskajyuX2[0], 0.0); // the project changes only on store
}

} // namespace
