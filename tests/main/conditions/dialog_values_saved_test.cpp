// What the three dialogs store survives saving the project and loading it into a fresh one.
#include <gtest/gtest.h>

#include "main/conditions/dap_dialog.h"
#include "main/conditions/pp_dialog.h"
#include "main/conditions/psf_dialog.h"
#include "main/project/load_project.h"
#include "tests/main/project/project_folders.h"

namespace {

// Takes one project through three dialogs, saves it, loads the files into a second project and
// compares the values there. Each form is filled from the project before a few cells are changed
// and stored, so the fields left alone go back with their own values. Storing must come before
// saving, since edits live in the grids and forms until then.
TEST(ConditionsDialogs, StoredValuesSurviveSavingAndLoading) {
  qlv_test::ProjectFolders folders;
  auto prj = folders.New();
  prj->DoatsuInput = 1; // the strength tables are written
  prj->CaseSw = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  // Lies between the levels 3 and -5, so opening gives two rows, matching the two typed below.
  prj->CaseRwl[0] = 0.5;
  prj->KntCnt = 1;
  prj->KntDat[0].No = 0;
  prj->KntDat[0].Y = -5;
  prj->KntDat[0].ApCnt = 2;
  prj->KntDat[0].ApX = {1, 1};
  prj->KntDat[0].ApY = {3, -5};

  qlv::MessageRecorder msg;
  qlv::DapGrids dap;
  qlv::OpenDapTables(*prj, msg, dap);
  dap[0].RowText(1, "a\t3\t0.5\t10\t15.5");
  dap[0].RowText(2, "a\t0.5\t-5\t15.5\t40");
  qlv::StoreDapTables(*prj, dap);

  qlv::PsfForm psf;
  qlv::ShowPsfValues(psf, *prj);
  psf.Txt_Psf[0] = "0.65";
  psf.Txt_PsfS[14] = "1.25";
  psf.Txt_PsfZ[5] = "0.70";
  qlv::StorePsfValues(psf, *prj);

  qlv::PpForm pp;
  qlv::ShowPpInput(pp, *prj);
  pp.DGridPpA[1].SetCellText(1, 3, "12.5");
  pp.DGridPpB.SetCellText(1, 1, "1");
  pp.DGridPpB.SetCellText(1, 9, "0.15");
  pp.Option3 = 2;
  qlv::StorePpInput(pp, *prj);
  folders.Save(*prj);

  auto back = folders.New();
  // The second project starts fresh, so typed values can reach it only through the files; a failed
  // load ends the test here.
  ASSERT_TRUE(qlv::LoadProjectFiles(*back, folders.File(".TJ2").string(), msg));
  const qlv::DapRec& d = back->DapDat[0];
  EXPECT_EQ(d.Case, 0);
  EXPECT_EQ(d.LevelCnt[0], 2);
  EXPECT_EQ(d.Lv[0][1][0], 0.5);
  EXPECT_EQ(d.Pa[0][0][1], 15.5);
  EXPECT_EQ(d.Pa[0][1][1], 40.0);
  // 0.65 has no exact binary form, so this exact comparison requires the loaded double to equal
  // the literal's.
  EXPECT_EQ(back->PsfMu[1], 0.65);
  EXPECT_EQ(back->PsfSlip[4][2], 1.25);
  EXPECT_EQ(back->PsfShallowClay[2], 0.70);
  EXPECT_EQ(back->PpVal[0][4], 12.5);
  EXPECT_EQ(back->PpDat[0].Sw, 2);
  EXPECT_EQ(back->PpDat[0].Kd, 0.15);
  EXPECT_EQ(back->PpMode, 2);
}

} // namespace
