// The study-point page's refreshes, navigation and write-back over the project, without a
// window.
#include <gtest/gtest.h>

#include "tests/main/section/editor_fixture.h"

namespace {

struct StudyPointPageTest : qlv_test::EditorFixture, testing::Test {
  StudyPointPageTest() : page(Context()) {}
  // Study point i at (x, y) in use.
  void AddPoint(double x, double y) {
    qlv::KntRec& k = prj->KntDat[prj->KntCnt];
    k.No = prj->KntCnt;
    k.X = x;
    k.Y = y;
    k.Mu = 0.6;
    ++prj->KntCnt;
  }
  void SetActionPointsY(int p, std::vector<double> ys) {
    qlv::KntRec& k = prj->KntDat[p];
    k.ApCnt = static_cast<int>(ys.size());
    for (size_t i = 0; i < ys.size(); ++i) {
      k.ApX[i] = 1;
      k.ApY[i] = ys[i];
      k.LyrPhi[i] = 30 + static_cast<double>(i); // layer i: φ 30 + i
    }
  }
  qlv::StudyPointPage page;
  qlv::KntForm& f = page.form;
};

TEST_F(StudyPointPageTest, NavigationWrapsAroundThePoints) {
  for (int i = 0; i < 3; ++i)
    AddPoint(i, -i);
  page.LoadKntPage();
  EXPECT_EQ(es.CurKnt, 0);
  page.NavigateKnt(0, -1); // "<" on 1 shows 3
  EXPECT_EQ(es.CurKnt, 2);
  EXPECT_EQ(f.lbl_KT1, "3");
  EXPECT_EQ(f.lbl_kno[0], "<3/3>");
  page.NavigateKnt(0, 1); // ">" on 3 shows 1
  EXPECT_EQ(es.CurKnt, 0);
  page.NavigateKnt(3, 1);
  EXPECT_EQ(f.lbl_kno[3], "<2/3>");
  EXPECT_EQ(es.CurKnt, 1);
}

TEST_F(StudyPointPageTest, ShownValuesAreStoredAsDisplayed) {
  AddPoint(1.23456, -2.0);
  prj->KntDat[0].Mu = 0.556;
  prj->KntAnkaSw[0] = 2;
  prj->AnkaOn = 1;
  prj->JknHikiOn = 1;
  page.LoadKntPage();
  EXPECT_EQ(f.txt_KT1[0], "1.235");
  EXPECT_DOUBLE_EQ(prj->KntDat[0].X, 1.235);
  EXPECT_EQ(f.cmb_KT1, "0.56");
  EXPECT_DOUBLE_EQ(prj->KntDat[0].Mu, 0.56);
  // A switch outside the pair shows neither button and stays for the check before a run to name.
  EXPECT_EQ(f.Opt_TblKnt, -1);
  EXPECT_EQ(prj->KntAnkaSw[0], 2);
  EXPECT_TRUE(f.Fra_TblKnt_enabled);
  EXPECT_FALSE(f.Chk_KT3_enabled); // liquefaction not considered
  EXPECT_EQ((std::array<bool, 4>{true, true, true, true}), f.tab_enabled);
  // A typed text is read by the leading-number rule; leaving rewrites it in the box's format.
  page.ChangeTxtKT1(1, "-3.5m");
  EXPECT_DOUBLE_EQ(prj->KntDat[0].Y, -3.5);
  page.LeaveBox(1, 1);
  EXPECT_EQ(f.txt_KT1[1], "-3.500");
}

TEST_F(StudyPointPageTest, WithoutAStudyPointTheSubPagesAreUnavailable) {
  es.opt_KT1 = 2;
  page.LoadKntPage();
  EXPECT_EQ(es.CurKnt, -1);
  EXPECT_EQ((std::array<bool, 4>{true, false, false, false}), f.tab_enabled);
  EXPECT_EQ(f.txt_KT1, (std::array<std::string, 3>{"0.000", "0.000", "0.000"}));
  EXPECT_EQ(f.cmb_KT1, "0.60");
  EXPECT_FALSE(f.lbl_kno0_visible);
  EXPECT_FALSE(f.opt_KT1_enabled);
  EXPECT_EQ(es.opt_KT1, -1);
  page.NavigateKnt(0, 1);
  EXPECT_EQ(es.CurKnt, -1);
  // Edits write nothing without a study point.
  page.ChangeTxtKT1(0, "5");
  EXPECT_EQ(prj->KntDat[0].X, qlv::kUnset);
}

TEST_F(StudyPointPageTest, ToeBoxes) {
  AddPoint(0, 0);
  prj->KntToe[0].X[0] = 4.5; // front toe: x alone set
  prj->KntToe[0].X[1] = 6;   // back toe set
  prj->KntToe[0].Y[1] = -1.25;
  es.CurKnt = 0;
  page.ShowKntSubPage(3);
  EXPECT_EQ(f.txt_KT4, (std::array<std::string, 4>{"", "", "6.000", "-1.250"}));
  EXPECT_EQ(prj->KntToe[0].X[0], qlv::kUnset);
  // An emptied box unsets the coordinate and leaving it keeps it so.
  page.ChangeTxtKT4(3, "");
  page.LeaveBox(4, 3);
  EXPECT_EQ(f.txt_KT4[3], "");
  EXPECT_EQ(prj->KntToe[0].Y[1], qlv::kUnset);
  page.ChangeTxtKT4(0, "2");
  page.LeaveBox(4, 0);
  EXPECT_EQ(f.txt_KT4[0], "2.000");
  page.DeleteToes();
  EXPECT_EQ(prj->KntToe[0].X[0], qlv::kUnset);
  EXPECT_EQ(prj->KntToe[0].X[1], qlv::kUnset);
}

TEST_F(StudyPointPageTest, LayersWithoutThicknessAreSkipped) {
  AddPoint(0, 5);
  SetActionPointsY(0, {5, 3, 3, 1});
  prj->HaimenSw = 2;
  page.LoadKntPage();
  page.ShowKntSubPage(2);
  EXPECT_EQ(f.lbl_KT3[1], "1");
  EXPECT_EQ(f.lbl_KT3[2], "5.000～ 3.000");
  EXPECT_FALSE(f.copy_enabled);
  page.NavigateLayer(1); // layer 2 (3 to 3) is passed over
  EXPECT_EQ(f.lbl_KT3[1], "3");
  EXPECT_EQ(f.lbl_KT3[2], "3.000～ 1.000");
  EXPECT_EQ(f.txt_KT3[0], "32.00");
  // "前コピー" on layer 3 takes layer 1, the first above with a thickness.
  page.CopyLayerAbove();
  EXPECT_EQ(f.txt_KT3[0], "30.000");
  EXPECT_DOUBLE_EQ(prj->KntDat[0].LyrPhi[2], 30);
  page.NavigateLayer(-1); // back over layer 2 to layer 1
  EXPECT_EQ(f.lbl_KT3[1], "1");
}

TEST_F(StudyPointPageTest, LayerSkipEndsWhenEveryLayerIsFlat) {
  AddPoint(0, 5);
  SetActionPointsY(0, {2, 2, 2});
  prj->HaimenSw = 2;
  page.LoadKntPage();
  page.ShowKntSubPage(2);
  EXPECT_EQ(f.lbl_KT3[1], "1");
  page.NavigateLayer(1);
  EXPECT_EQ(f.lbl_KT3[1], "2");
}

TEST_F(StudyPointPageTest, OneActionPointShowsTheUnsetNextPoint) {
  AddPoint(0, 5);
  SetActionPointsY(0, {4});
  prj->HaimenSw = 2;
  page.LoadKntPage();
  page.ShowKntSubPage(2);
  EXPECT_EQ(f.lbl_KT3[2], "4.000～ 9999.000");
}

TEST_F(StudyPointPageTest, SingleLayerValuesAndTheStoredModeAndBeta) {
  AddPoint(0, 5);
  page.LoadKntPage();
  page.ShowKntSubPage(2);
  EXPECT_EQ(f.txt_KT3[0], "40.00");
  EXPECT_EQ(f.txt_KT3[3], "20.000"); // γsat
  page.ChangeTxtKT3(4, "17.5");
  EXPECT_DOUBLE_EQ(prj->HaimenGamma[0][0], 17.5);
  page.ChangeTxtKT3(6, "12.5");
  EXPECT_DOUBLE_EQ(prj->HaimenBeta, 0); // β waits for the page to be left
  page.SetSoilLayerMode(1);
  page.StoreKntPage();
  EXPECT_DOUBLE_EQ(prj->HaimenBeta, 12.5);
  EXPECT_EQ(prj->HaimenSw, 2);
  page.SetSoilLayerMode(0);
  page.StoreKntPage();
  EXPECT_EQ(prj->HaimenSw, 1);
}

TEST_F(StudyPointPageTest, NudgeMovesTheTickedExistingPoints) {
  AddPoint(0, 5);
  AddPoint(0, 2);
  SetActionPointsY(0, {5, 3});
  SetActionPointsY(1, {2});
  f.Chk_Knt[0] = true;
  f.Chk_Knt[5] = true; // no such point
  page.NudgeActionPoints(0);
  page.NudgeActionPoints(2);
  EXPECT_DOUBLE_EQ(prj->KntDat[0].ApY[1], 3.1);
  EXPECT_DOUBLE_EQ(prj->KntDat[0].ApX[0], 1.1);
  EXPECT_DOUBLE_EQ(prj->KntDat[1].ApY[0], 2);
  EXPECT_EQ(prj->KntDat[5].ApCnt, 0);
}

} // namespace
