// The wave-condition page's table layout, load and store.
#include "main/conditions/wave_page.h"

#include <gtest/gtest.h>

#include "main/project/load_project.h"
#include "tests/main/project/project_folders.h"

namespace {

TEST(WavePage, NewProjectShowsZerosAndTheFirstChoices) {
  auto prj = qlv_test::NewProject();
  qlv::WaveForm f;
  qlv::LoadWavePage(f, *prj);
  const plat::GridCells& g = f.Dflg_Fnami;
  EXPECT_EQ(f.opt_gm10, 0);
  ASSERT_EQ(g.RowCount(), 4);
  ASSERT_EQ(g.ColCount(), 10);
  // Row 0 holds the headings, so the data rows run from 1 to 3. Columns 3, 8 and 9 hold choice
  // texts, which is why the number check skips them.
  for (int r = 1; r <= 3; ++r) {
    for (int c : {2, 4, 5, 6, 7})
      EXPECT_EQ(g.CellText(r, c), "0.000") << r << "," << c;
    EXPECT_EQ(g.CellText(r, 3), "Tより計算");
    EXPECT_EQ(g.CellText(r, 8), "考慮する");
    EXPECT_EQ(g.CellText(r, 9), "考慮する");
  }
  EXPECT_EQ(g.CellText(0, 2), "設計波高   HD(m)");
  EXPECT_EQ(g.CellText(0, 4), "  周期     Ｔ(s)");
  EXPECT_EQ(g.CellText(0, 5), "  波長     Ｌ(m)");
  EXPECT_EQ(g.CellText(0, 6), " A位置   標高(m)");
  EXPECT_EQ(g.CellText(0, 0), "");
  EXPECT_EQ(g.CellText(3, 0), ""); // the arbitrary tide without a name
  EXPECT_EQ(g.CellText(1, 0), "L.W.L.");
  EXPECT_EQ(g.ColWidth(3), 1100);
  EXPECT_EQ(g.ColWidth(1), 900);
}

TEST(WavePage, LockedCellsAndSwitchTexts) {
  auto prj = qlv_test::NewProject();
  prj->WaveFormula = 2;
  // Project arrays count from 0 and grid rows from 1: index 1 here is grid row 2 below.
  prj->WaveLenSw[1] = 1;
  prj->WaveT[1] = 8.5;
  qlv::WaveForm f;
  qlv::LoadWavePage(f, *prj);
  plat::GridCells& g = f.Dflg_Fnami;
  EXPECT_EQ(f.opt_gm10, -1); // a formula outside the two: no button on
  // "L直接入力": the period cell takes no edit; "Tより計算": the length cell.
  EXPECT_FALSE(g.CanEdit(2, 4));
  EXPECT_TRUE(g.CanEdit(2, 5));
  EXPECT_FALSE(g.CanEdit(1, 5));
  EXPECT_FALSE(g.Commit(2, 4, "3"));
  // Changed after the load, so the grid knows nothing of it; the 0 expected at the end has to come
  // from the text in row 2.
  prj->UpliftOff[1] = 1;
  g.SetCellText(3, 8, "x"); // a switch text naming neither choice keeps the switch
  g.SetCellText(2, 8, "考慮する");
  // The store takes the leading number and drops the unit: "-1.25m" becomes -1.25.
  g.SetCellText(1, 6, "-1.25m");
  qlv::StoreWavePage(f, *prj);
  // With no button on (-1) the store must leave the formula alone, or opening and closing the page
  // would lose the 2.
  EXPECT_EQ(prj->WaveFormula, 2);
  EXPECT_DOUBLE_EQ(prj->WaveT[1], 8.5);
  EXPECT_EQ(prj->WaveLenSw[1], 1);
  EXPECT_EQ(prj->UpliftOff[2], 0);
  EXPECT_EQ(prj->UpliftOff[1], 0);
  EXPECT_EQ(prj->UpliftOff[0], 0);
  EXPECT_DOUBLE_EQ(prj->WaveZa[0], -1.25);
}

TEST(WavePage, StoredValuesSurviveSavingAndLoading) {
  qlv_test::ProjectFolders folders;
  auto prj = folders.New();
  qlv::WaveForm f;
  qlv::LoadWavePage(f, *prj);
  f.opt_gm10 = 1;
  // The tabs split the text over columns 0 to 9 of row 2. It fills the period cell too, although
  // "L直接入力" locks that cell against edits, and the 7 is still stored.
  f.Dflg_Fnami.RowText(
      2, "H.W.L.\t0.000\t3.5\tL直接入力\t7\t60.25\t-10\t-12.5\t考慮しない\t考慮しない");
  qlv::StoreWavePage(f, *prj);
  folders.Save(*prj);
  // A fresh project, so the values checked below can only come from the saved file.
  auto back = folders.New();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*back, folders.File(".TJ2").string(), msg));
  EXPECT_EQ(back->WaveFormula, 1);
  EXPECT_DOUBLE_EQ(back->WaveHd[1], 3.5);
  EXPECT_EQ(back->WaveLenSw[1], 1);
  EXPECT_DOUBLE_EQ(back->WaveT[1], 7);
  EXPECT_DOUBLE_EQ(back->WaveL[1], 60.25);
  EXPECT_DOUBLE_EQ(back->WaveZa[1], -10);
  EXPECT_DOUBLE_EQ(back->WaveZb[1], -12.5);
  EXPECT_EQ(back->UpliftOff[1], 1);
  EXPECT_EQ(back->ZansuiOff[1], 1);
  EXPECT_EQ(back->ZansuiOff[0], 0);
}

} // namespace
