// The passive-resistance dialog's grids and store.
#include "main/conditions/pp_dialog.h"

#include <gtest/gtest.h>

#include "tests/main/project/project_folders.h"

namespace {

TEST(PpDialog, RowLabelsFollowTheNamingAndTheRegistration) {
  auto prj = qlv_test::NewProject();
  prj->KntDat[0].No = 0;
  prj->KntDat[0].Y = -3.5;
  struct {
    int naming, point;
    const char* label;
  } cases[] = {
      {0, 0, "a点 ( -3.500m)"},
      {0, 1, "b"}, // not registered: no level
      {1, 0, "Sec.1 ( -3.500m)"},
      {1, 2, "Sec.3"},
  };
  for (const auto& c : cases) {
    prj->KntNameSw = c.naming;
    EXPECT_EQ(qlv::PpRowLabel(*prj, c.point), c.label);
  }
}

TEST(PpDialog, GridsShowAndStoreTheProject) {
  auto prj = qlv_test::NewProject();
  qlv::PpForm f;
  qlv::ShowPpInput(f, *prj);
  const plat::GridCells& soil = f.DGridPpB;
  EXPECT_EQ(soil.CellText(1, 1), "0"); // Sw 1 shows 0
  EXPECT_EQ(soil.CellText(0, 9), "k'");
  EXPECT_EQ(f.DGridPpA[1].CellText(0, 3), "HWL時\r\n地震時\r\nR");
  EXPECT_EQ(f.DGridPpA[0].RowBackColor(1), 0xD0FFFF);
  EXPECT_EQ(f.DGridPpA[0].RowBackColor(2), 0);
  EXPECT_EQ(soil.RowBackColor(3), 0xFFFFD0);
  EXPECT_EQ(f.Option3, 0);

  f.DGridPpB.SetCellText(1, 1, "1");
  f.DGridPpB.SetCellText(2, 1, "");
  f.DGridPpB.SetCellText(3, 1, "1.5"); // plus one, half to even
  f.DGridPpB.SetCellText(1, 3, "2.5"); // crest width before base width
  f.DGridPpB.SetCellText(1, 4, "4");
  f.DGridPpA[1].SetCellText(3, 3, "12.5"); // H.W.L. tab, column 3, study point c
  f.DGridPpA[2].SetCellText(1, 6, "7");    // arbitrary tide, receding wave, MR
  f.Option3 = 2;
  f.Option1 = 1;
  f.Option2 = 1;
  qlv::StorePpInput(f, *prj);
  EXPECT_EQ(prj->PpDat[0].Sw, 2);
  EXPECT_EQ(prj->PpDat[1].Sw, 1);
  EXPECT_EQ(prj->PpDat[2].Sw, 2);
  EXPECT_EQ(prj->PpDat[0].TopW, 2.5);
  EXPECT_EQ(prj->PpDat[0].BaseW, 4.0);
  EXPECT_EQ(prj->PpVal[2][4], 12.5); // k = 3 x 1 + 1
  EXPECT_EQ(prj->PpValMr[0][8], 7.0);
  EXPECT_EQ(prj->PpMode, 2);
  EXPECT_EQ(prj->PpShijiSw, 1);
  EXPECT_EQ(prj->PpFpConv, 1);
}

} // namespace
