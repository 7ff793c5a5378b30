// The other-external-force tables: layout by the study points, the used-row rule of the store,
// the consider flags and the message about study points without a column.
#include "main/conditions/ext_force_page.h"

#include <gtest/gtest.h>

#include "main/project/load_project.h"
#include "tests/main/project/project_folders.h"

namespace {

using qlv::ExtForceForm;

// A row of table i: texts of columns 1..12 (the label stays as the load left it).
void Row(ExtForceForm& f, int i, int r, const std::string& cols_1_to_12) {
  // The row number goes in as column 0, so the first field of the text lands in column 1. Tests
  // with study points append more fields, and these land in the consider columns from 13 on.
  f.Dflg_gm9[i].RowText(r, std::to_string(r) + "\t" + cols_1_to_12);
}

// One row is written to table 4 of a fresh project and stored. V has to exceed 0.0001 to count, so
// 0.0001 itself is dropped and 0.00011 is kept. A moment of 5 with no force counts if the switch
// says it was entered and is dropped if it says it is computed.
TEST(ExtForcePage, UsedRowRule) {
  const struct {
    const char* name;
    const char* row; // columns 1..12
    int stored;      // forces stored
    // 0 for the computed moment, 1 for the entered one. An empty cell also gives 1, as the last
    // case shows.
    int MSw;
  } cases[] = {
      {"V 0.0001 is no force", "a\t0.0001\t0\t0\t0\t計算値\t0\t0\t1\t1\t1\t1", 0, 0},
      {"V 0.00011 is", "a\t0.00011\t0\t0\t0\t計算値\t0\t0\t1\t1\t1\t1", 1, 0},
      {"given moment alone", "b\t0\t0\t0\t0\t入力値\t5\t0\t1\t1\t1\t1", 1, 1},
      {"computed moment alone is dropped", "b\t0\t0\t0\t0\t計算値\t5\t0\t1\t1\t1\t1", 0, 0},
      {"empty switch counts as given", "c\t3\t0\t0\t0\t\t\t\t1\t1\t1\t1", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto prj = qlv_test::NewProject();
    ExtForceForm f;
    qlv::LoadExtForcePage(f, *prj, 0);
    Row(f, 4, 1, c.row);
    qlv::MessageRecorder msg;
    qlv::StoreExtForcePage(f, *prj, 0, msg);
    EXPECT_EQ(prj->GaiCnt[4], c.stored);
    // A dropped row leaves no stored record to look at, so the switch is compared only where a
    // force was counted.
    if (c.stored) {
      EXPECT_EQ(prj->GaiDat[0][4].MSw, c.MSw);
    }
    EXPECT_TRUE(msg.entries.empty());
  }
}

// Rows 2 and 5 are filled and the rows between stay blank. The store packs them into records 0 and
// 1, and the next load shows them in rows 1 and 2. The first index of GaiDat is the force and the
// second is the table.
TEST(ExtForcePage, UsedRowsCloseUpAndRoundThroughThePage) {
  auto prj = qlv_test::NewProject();
  ExtForceForm f;
  qlv::LoadExtForcePage(f, *prj, 0);
  Row(f, 0, 2, "  船舶牽引力 \t1.23456\t0\t0\t0\t計算値\t0\t0\t1.1\t0.9\t1\t1.05");
  Row(f, 0, 5, "x\t0\t-2\t0\t0\t計算値\t0\t0\t1\t1\t1\t1");
  qlv::MessageRecorder msg;
  qlv::StoreExtForcePage(f, *prj, 0, msg);
  ASSERT_EQ(prj->GaiCnt[0], 2);
  // The blanks around the typed name are gone.
  EXPECT_EQ(prj->GaiDat[0][0].Name, "船舶牽引力");
  EXPECT_DOUBLE_EQ(prj->GaiDat[1][0].H, -2);
  // The first factor typed is 1.1, yet Psf[0] is 1.0: the four factor columns do not start at
  // Psf[0]. The last of them, column 12, is Psf[4] with 1.05.
  EXPECT_EQ(prj->GaiDat[0][0].Psf[0], 1.0);
  EXPECT_DOUBLE_EQ(prj->GaiDat[0][0].Psf[4], 1.05);
  qlv::LoadExtForcePage(f, *prj, 0);
  const plat::GridCells& g = f.Dflg_gm9[0];
  EXPECT_EQ(g.CellText(1, 0), "1");
  EXPECT_EQ(g.CellText(2, 0), "2");
  EXPECT_EQ(g.CellText(1, 2), "1.235");
  EXPECT_EQ(g.CellText(2, 3), "-2.000");
  EXPECT_EQ(g.CellText(1, 12), "1.05");
  // Labels are given to used rows, so row 3 has none after two forces were loaded.
  EXPECT_EQ(g.CellText(3, 0), "");
  qlv::StoreExtForcePage(f, *prj, 0, msg);
  // The second store reads the shown text, not the earlier value, so 1.23456 has become 1.235. A
  // load followed by a store therefore rounds the project.
  EXPECT_DOUBLE_EQ(prj->GaiDat[0][0].V, 1.235);
}

// There are 13 fixed columns, the label included, and one more for each study point. A load lays
// the tables out anew, so a change of KntCnt or KntNameSw shows after the next load.
TEST(ExtForcePage, ColumnsFollowTheStudyPoints) {
  auto prj = qlv_test::NewProject();
  ExtForceForm f;
  qlv::LoadExtForcePage(f, *prj, 0);
  EXPECT_EQ(f.Dflg_gm9[0].ColCount(), 13);
  // 13 fixed columns + 15 study points = 28 columns.
  prj->KntCnt = 15;
  qlv::LoadExtForcePage(f, *prj, 0);
  EXPECT_EQ(f.Dflg_gm9[8].ColCount(), 28);
  prj->KntCnt = 3;
  const struct {
    int sw;
    const char* headings[3];
  } names[] = {{0, {"a", "b", "c"}}, {1, {"1", "2", "3"}}};
  for (const auto& n : names) {
    prj->KntNameSw = n.sw;
    qlv::LoadExtForcePage(f, *prj, 0);
    // Study point k has its heading in column 13 + k, so the three points use columns 13 to 15.
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(f.Dflg_gm9[0].CellText(0, 13 + k), n.headings[k]);
  }
  EXPECT_EQ(f.Dflg_gm9[0].CellText(0, 4), " Ｘ座標    (m)");
  EXPECT_EQ(f.Dflg_gm9[0].CellText(0, 7), "MV\r\n(kN・m/m)");
}

TEST(ExtForcePage, ConsiderCellsRoundHalvesToEven) {
  auto prj = qlv_test::NewProject();
  // The count has to be set before the load, because the load creates columns 13 to 16, which the
  // four flags below go into.
  prj->KntCnt = 4;
  ExtForceForm f;
  qlv::LoadExtForcePage(f, *prj, 0);
  Row(f, 0, 1, "a\t1\t0\t0\t0\t計算値\t0\t0\t1\t1\t1\t1\t2\t0.5\t1.5\t1E9");
  qlv::MessageRecorder msg;
  qlv::StoreExtForcePage(f, *prj, 0, msg);
  const auto& use = prj->GaiDat[0][0].Use;
  // The flag is stored as a number and not cut down to 0 or 1: 2 stays 2. Halves go to the even
  // neighbour, so 0.5 gives 0 and 1.5 gives 2, and 1E9 is held at 32767, the largest signed 16-bit
  // value.
  EXPECT_EQ(use[0], 2);
  EXPECT_EQ(use[1], 0);
  EXPECT_EQ(use[2], 2);
  EXPECT_EQ(use[3], 32767);
}

TEST(ExtForcePage, SwitchedOffCaseKeepsItsForcesAndTakesNoInput) {
  auto prj = qlv_test::NewProject();
  // Set before the load, which takes the enabled state of the table from the case switch.
  prj->CaseSw[5] = 0;
  prj->GaiCnt[5] = 1;
  prj->GaiDat[0][5].V = 7;
  ExtForceForm f;
  qlv::LoadExtForcePage(f, *prj, 0);
  EXPECT_FALSE(f.enabled[5]);
  EXPECT_TRUE(f.enabled[0]);
  EXPECT_FALSE(f.Dflg_gm9[5].CanEdit(1, 2));
  qlv::MessageRecorder msg;
  qlv::StoreExtForcePage(f, *prj, 0, msg);
  // A store with the case off must neither clear nor drop the force that was already in the
  // project.
  EXPECT_EQ(prj->GaiCnt[5], 1);
  EXPECT_DOUBLE_EQ(prj->GaiDat[0][5].V, 7);
}

TEST(ExtForcePage, StudyPointsWithoutAColumnAreToldOnce) {
  auto prj = qlv_test::NewProject();
  prj->KntCnt = 1;
  ExtForceForm f;
  qlv::LoadExtForcePage(f, *prj, 0);
  // With one study point at the load the row has a single flag field, in column 13.
  Row(f, 0, 1, "a\t1\t0\t0\t0\t計算値\t0\t0\t1\t1\t1\t1\t1");
  Row(f, 3, 1, "b\t1\t0\t0\t0\t計算値\t0\t0\t1\t1\t1\t1\t1");
  prj->KntCnt = 2; // registered at the end: the numbering of the others stays
  qlv::MessageRecorder msg;
  qlv::StoreExtForcePage(f, *prj, 0, msg);
  // Tables 0 and 3 both hold a force without a flag for the new point, yet there is one entry: the
  // message belongs to the store, not to a table.
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "検討点追加後、その他外力の設定が行われていません。\r\n"
                                 "その他外力の検討点考慮SWを確認して下さい。\r\n"
                                 "現時点では｢考慮しない｣となります。");
  EXPECT_EQ(msg.entries[0].caption, "確認");
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::None);
  EXPECT_EQ(prj->GaiDat[0][0].Use[0], 1);
  // The point without a column is stored as 0, which is the "not considered" that the message
  // announces.
  EXPECT_EQ(prj->GaiDat[0][0].Use[1], 0);
}

// A study point inserted before a (as the study-point page does: flags shifted, revision raised)
// after the layout: the store lays the tables out again, so each flag stays with its point.
TEST(ExtForcePage, InsertedStudyPointKeepsTheFlagsWithTheirPoints) {
  auto prj = qlv_test::NewProject();
  prj->KntCnt = 2;
  prj->GaiCnt[0] = 1;
  prj->GaiDat[0][0].V = 10;
  prj->GaiDat[0][0].Use[0] = 1; // a
  prj->GaiDat[0][0].Use[1] = 0; // b
  ExtForceForm f;
  qlv::LoadExtForcePage(f, *prj, 0);
  // The insert: the flags move one point on, the new point a gets 0.
  prj->GaiDat[0][0].Use[2] = prj->GaiDat[0][0].Use[1];
  // The flags are moved from the end forwards. Copying Use[0] to Use[1] first would overwrite the
  // flag of b before it had reached Use[2].
  prj->GaiDat[0][0].Use[1] = prj->GaiDat[0][0].Use[0];
  prj->GaiDat[0][0].Use[0] = 0;
  prj->KntCnt = 3;
  qlv::MessageRecorder msg;
  // The load was given 0 and the store is given 1. That difference tells the store that its
  // columns belong to an earlier numbering.
  qlv::StoreExtForcePage(f, *prj, 1, msg);
  const auto& use = prj->GaiDat[0][0].Use;
  // Read by the old column positions, the 1 of the former a would have come back into Use[0], on
  // the new point.
  EXPECT_EQ(use[0], 0);
  EXPECT_EQ(use[1], 1); // the former a, now b
  EXPECT_EQ(use[2], 0);
  // 13 + 3 = 16: the store has replaced the form's own two-point layout.
  EXPECT_EQ(f.Dflg_gm9[0].ColCount(), 16);
  ASSERT_EQ(msg.entries.size(), 1u); // a point was added since the earlier layout
  EXPECT_EQ(msg.entries[0].caption, "確認");
}

TEST(ExtForcePage, StoredValuesSurviveSavingAndLoading) {
  qlv_test::ProjectFolders folders;
  auto prj = folders.New();
  prj->KntCnt = 2;
  ExtForceForm f;
  qlv::LoadExtForcePage(f, *prj, 0);
  Row(f, 7, 1, "荷重\t12.5\t-3\t4.25\t-1.5\t入力値\t6\t-7\t1.2\t0.8\t1.025\t1.1\t1\t0");
  qlv::MessageRecorder msg;
  qlv::StoreExtForcePage(f, *prj, 0, msg);
  folders.Save(*prj);
  // A second project is filled from the file, so nothing can be carried over from the one that was
  // saved.
  auto back = folders.New();
  ASSERT_TRUE(qlv::LoadProjectFiles(*back, folders.File(".TJ2").string(), msg));
  ASSERT_EQ(back->GaiCnt[7], 1);
  const qlv::GaiRec& a = back->GaiDat[0][7];
  const qlv::GaiRec& b = prj->GaiDat[0][7];
  EXPECT_EQ(a.Name, "荷重");
  EXPECT_EQ(a.V, b.V);
  EXPECT_EQ(a.H, -3);
  EXPECT_EQ(a.X, 4.25);
  EXPECT_EQ(a.Y, -1.5);
  EXPECT_EQ(a.MSw, 1);
  EXPECT_EQ(a.MV, 6);
  EXPECT_EQ(a.MH, -7);
  // The whole factor array is compared, which includes Psf[0], a value that has no column in the
  // table.
  EXPECT_EQ(a.Psf, b.Psf);
  EXPECT_EQ(a.Use[0], 1);
  EXPECT_EQ(a.Use[1], 0);
}

} // namespace
