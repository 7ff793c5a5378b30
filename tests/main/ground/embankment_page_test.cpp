// The embankment grids: layout, load, store, and the live update of the points.
#include "main/ground/embankment_page.h"

#include <gtest/gtest.h>

#include "main/project/load_project.h"
#include "tests/main/project/project_folders.h"

namespace {

// Stands in for the section view: the count shows whether the live update asked for a refit and
// repaint, and how often.
struct RefreshRecorder : qlv::SectionRefresh {
  void FitAndRepaint() override { ++calls; }
  int calls = 0;
};

TEST(EmbankmentPage, NewProjectStoresNothing) {
  auto prj = qlv_test::NewProject();
  prj->MoritsuchiCnt = 5; // whatever was held, the empty grids store 0
  qlv::EmbankmentForm f;
  // The form is filled from a second fresh project, so it does not see the 5 above; the 0 checked
  // below has to come from its own empty rows.
  qlv::LoadEmbankmentPage(f, *qlv_test::NewProject());
  EXPECT_EQ(f.Dflg_mkj.RowCount(), 17);
  EXPECT_EQ(f.Dflg_mrd.RowCount(), 4);
  EXPECT_EQ(f.Dflg_mrd.CellText(0, 2), "γ");
  EXPECT_EQ(f.Dflg_mrd.CellText(0, 3), "γ'");
  qlv::StoreEmbankmentPage(f, *prj);
  EXPECT_EQ(prj->MoritsuchiCnt, 0);
  EXPECT_EQ(prj->MoritsuchiLayCnt, 0);
}

TEST(EmbankmentPage, PointsAreNumberedAndShownWithThreeDecimals) {
  auto prj = qlv_test::NewProject();
  qlv::EmbankmentForm f;
  qlv::LoadEmbankmentPage(f, *prj);
  // A row is set as tab-separated cells: number, x, y. The 7 typed as the number is not kept; the
  // reload numbers the row 1 by its position.
  f.Dflg_mkj.RowText(1, "7\t5\t2");
  // An x alone makes a point: the empty y is stored as 0 and comes back as 0.000.
  f.Dflg_mkj.RowText(2, "\t12.5\t");
  qlv::StoreEmbankmentPage(f, *prj);
  qlv::LoadEmbankmentPage(f, *prj);
  // A row still to be filled shows its number too.
  const char* want[3][3] = {{"1", "5.000", "2.000"}, {"2", "12.500", "0.000"}, {"3", "", ""}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(f.Dflg_mkj.CellText(r + 1, c), want[r][c]) << r << "," << c;
}

// Blank rows close up: with row 2 blank, the point typed in row 3 lands at index 1, so x1 is 3. In
// the second case row 2 holds a y of 5, so it stays a point and its empty x gives x1 = 0.
TEST(EmbankmentPage, WhollyEmptyRowsAreSkipped) {
  const struct {
    const char* name;
    const char* rows[3];
    int count;
    double x1; // x of the second point stored
  } cases[] = {
      {"rows 1 and 3", {"\t1\t2", "", "\t3\t4"}, 2, 3},
      {"a single empty cell reads 0", {"\t1\t2", "\t\t5", "\t3\t4"}, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto prj = qlv_test::NewProject();
    qlv::EmbankmentForm f;
    qlv::LoadEmbankmentPage(f, *prj);
    for (int r = 0; r < 3; ++r)
      f.Dflg_mkj.RowText(r + 1, c.rows[r]);
    // The layers leave row 2 blank so that this gap has to close too: top 2 is expected at index
    // 1.
    f.Dflg_mrd.RowText(1, "\t9\t18\t10");
    f.Dflg_mrd.RowText(3, "\t2\t19\t11");
    RefreshRecorder view;
    qlv::EmbankmentPointsChanged(f, *prj, view);
    EXPECT_EQ(prj->MoritsuchiCnt, c.count);
    EXPECT_DOUBLE_EQ(prj->MoritsuchiX[1], c.x1);
    EXPECT_EQ(view.calls, 1);
    EXPECT_EQ(prj->MoritsuchiLayCnt, 0); // layers wait for the store
    qlv::StoreEmbankmentPage(f, *prj);
    EXPECT_EQ(prj->MoritsuchiLayCnt, 2);
    EXPECT_DOUBLE_EQ(prj->MoritsuchiLayTop[1], 2);
  }
}

TEST(EmbankmentPage, StoredValuesSurviveSavingAndLoading) {
  qlv_test::ProjectFolders folders;
  auto prj = folders.New();
  qlv::EmbankmentForm f;
  qlv::LoadEmbankmentPage(f, *prj);
  f.Dflg_mkj.RowText(1, "\t0.5\t3.25");
  f.Dflg_mkj.RowText(2, "\t20\t-1");
  f.Dflg_mrd.RowText(1, "\t3.25\t18\t10.5");
  qlv::StoreEmbankmentPage(f, *prj);
  folders.Save(*prj);
  // A separate project reads the files, so the values cannot be left over from the one that was
  // saved.
  auto back = folders.New();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*back, folders.File(".TJ2").string(), msg));
  EXPECT_EQ(back->MoritsuchiCnt, 2);
  EXPECT_EQ(back->MoritsuchiX[0], 0.5);
  EXPECT_EQ(back->MoritsuchiY[0], 3.25);
  EXPECT_EQ(back->MoritsuchiX[1], 20);
  EXPECT_EQ(back->MoritsuchiY[1], -1);
  EXPECT_EQ(back->MoritsuchiLayCnt, 1);
  EXPECT_EQ(back->MoritsuchiLayTop[0], 3.25);
  EXPECT_EQ(back->MoritsuchiLayGamma[0], 18);
  EXPECT_EQ(back->MoritsuchiLayGammaW[0], 10.5);
}

} // namespace
