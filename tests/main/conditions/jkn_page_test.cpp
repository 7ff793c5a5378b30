/*
 * Checks how page 0 moves between the project and its form. A load writes numbers as text with
 * fixed decimals and turns on the button that stands for a stored switch; a store parses the text
 * and derives further values from the ticks and the tide boxes. Because the store reads what is
 * shown, a load followed by a store can round the project. Groups with no button on leave the
 * stored switch alone, so a value without a button survives. Tests that change a few boxes load
 * first, since a store writes the whole form. The last test takes the same path through a saved
 * file.
 */
#include "main/conditions/jkn_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "main/project/load_project.h"
#include "platform/cp932.h"
#include "tests/main/project/project_folders.h"

namespace {

using qlv::JknForm;
using qlv_test::NewProject;

TEST(JknPage, LoadThenStoreRoundsToTheShownDecimalsAndTrimsTheJobName) {
  auto prj = NewProject();
  prj->JknKh[0] = 0.1234;
  // The two names are treated differently. The job name loses the half-width blanks at its ends,
  // while the tide name below is stored exactly as it stands.
  prj->GyomuNm = "  岸壁　設計　 ";
  prj->CaseTideNm[2] = " 任意 ";
  JknForm f;
  qlv::LoadJknPage(f, *prj);
  EXPECT_EQ(f.txt_gm1[4], "0.123");
  qlv::StoreJknPage(f, *prj);
  EXPECT_EQ(prj->JknKh[0], 0.123);
  EXPECT_EQ(prj->GyomuNm, "岸壁　設計　"); // full-width blanks kept
  EXPECT_EQ(prj->CaseTideNm[2], " 任意 ");
}

// A number at the start of the text counts and what follows it is ignored, so "1.5m" gives 1.5.
// Exponents are read, so "2E-1" gives 0.2. Text without a leading number, or no text, gives 0 and
// raises no error.
TEST(JknPage, TextsReadByTheLeadingNumberRule) {
  auto prj = NewProject();
  JknForm f;
  qlv::LoadJknPage(f, *prj);
  f.txt_gm1[6] = "";
  f.txt_gm1[8] = "abc";
  f.txt_gm1[9] = "1.5m";
  f.txt_gm1[10] = "2E-1";
  qlv::StoreJknPage(f, *prj);
  EXPECT_EQ(prj->GammaW, 0.0);
  EXPECT_EQ(prj->DosuiGroundLv, 0.0);
  EXPECT_EQ(prj->JknTopLv, 1.5);
  EXPECT_EQ(prj->TideTrialPitch, 0.2);
}

// A group can be without a button in two ways, and both must keep the project's switch: the form
// was never loaded, or the loaded value has no button of its own.
TEST(JknPage, GroupsWithNoButtonOnKeepTheStoredValue) {
  auto prj = NewProject();
  prj->Kijun = 2;
  prj->MikakeKhSw = 2;
  prj->DosuiSw = 1;
  prj->DoatsuInput = 1;
  prj->JknKhDigits = 2;
  JknForm f;
  qlv::StoreJknPage(f, *prj); // nothing set on the form
  EXPECT_EQ(prj->Kijun, 2);
  EXPECT_EQ(prj->MikakeKhSw, 2);
  EXPECT_EQ(prj->DosuiSw, 1);
  EXPECT_EQ(prj->DoatsuInput, 1);
  EXPECT_EQ(prj->JknKhDigits, 2);

  // A stored value outside the buttons loads as no button and stores back as it was.
  prj->Kijun = 7;
  // 7 matches none of the three buttons of the design standard, so the load leaves them all off.
  qlv::LoadJknPage(f, *prj);
  EXPECT_FALSE(f.opt_gm1[0] || f.opt_gm1[1] || f.opt_gm1[2]);
  qlv::StoreJknPage(f, *prj);
  EXPECT_EQ(prj->Kijun, 7);
}

TEST(JknPage, SwitchValuesLoadTheirButtons) {
  struct {
    const char* name;
    int digits, tento;
    // Button 25 stands for two digits and 26 for three; 27 stands for 0 and 28 for 1. The values 5
    // and 2 in the last case have no button.
    int digit_button, tento_button; // -1: none of the pair
  } cases[] = {
      {"two digits", 2, 0, 25, 27},
      {"three digits", 3, 1, 26, 28},
      {"other values load as no button and store back unchanged", 5, 2, -1, -1},
  };
  for (const auto& c : cases) {
    auto prj = NewProject();
    prj->JknKhDigits = c.digits;
    prj->TentoDSw = c.tento;
    JknForm f;
    qlv::LoadJknPage(f, *prj);
    // Gives the number of the button that is on, or -1 if neither is, so one comparison covers the
    // pair.
    EXPECT_EQ(f.opt_gm1[25] ? 25 : f.opt_gm1[26] ? 26 : -1, c.digit_button) << c.name;
    EXPECT_EQ(f.opt_gm1[27] ? 27 : f.opt_gm1[28] ? 28 : -1, c.tento_button) << c.name;
    qlv::StoreJknPage(f, *prj);
    EXPECT_EQ(prj->JknKhDigits, c.digits) << c.name;
    EXPECT_EQ(prj->TentoDSw, c.tento) << c.name;
  }
}

// The ticks are numbered 3 x tide + state, with the states normal, seismic and receding wave. Tick
// 8 = 3 x 2 + 2 is the receding wave of the arbitrary tide, and tick 4 = 3 x 1 + 1 is the seismic
// case of the H.W.L.
TEST(JknPage, CaseColumnsAndLegacyTidesAreDerived) {
  struct {
    const char* name;
    std::vector<int> ticked;
    // The result is 1 if a case of that state is ticked and 2 if none is; 0 is not used for "off".
    int hiki, seismic;
  } cases[] = {
      {"all cleared", {}, 2, 2},
      {"only the arbitrary tide's receding wave", {8}, 1, 2},
      {"H.W.L. seismic", {4}, 2, 1},
  };
  for (const auto& c : cases) {
    auto prj = NewProject();
    JknForm f;
    qlv::LoadJknPage(f, *prj);
    // The load leaves the ticks of the new project on the form. They are cleared so that the
    // listed ones alone decide the result.
    for (int i = 0; i < qlv::kCaseCnt; ++i)
      qlv::SetChkKntPtn(f, i, 0);
    for (int i : c.ticked)
      qlv::SetChkKntPtn(f, i, 1);
    qlv::StoreJknPage(f, *prj);
    EXPECT_EQ(prj->JknHikiOn, c.hiki) << c.name;
    EXPECT_EQ(prj->JknSeismicOn, c.seismic) << c.name;
  }
  auto prj = NewProject();
  JknForm f;
  qlv::LoadJknPage(f, *prj);
  f.txt_gm1[11] = "1.5"; // L.W.L.
  f.txt_gm1[12] = "2.1"; // H.W.L.
  f.txt_gm1[14] = "1.7"; // R.W.L. of the L.W.L. row
  qlv::StoreJknPage(f, *prj);
  // The older tide values have their own order: the H.W.L. comes first, although its box 12 stands
  // after box 11 of the L.W.L.
  EXPECT_EQ(prj->JknTideOld[0], 2.1);
  EXPECT_EQ(prj->JknTideOld[1], 1.5);
  EXPECT_EQ(prj->JknTideOld[2], 1.7);
}

TEST(JknPage, LoadRunsTheClickRuleOfEveryChangedOption) {
  auto prj = NewProject();
  prj->Kijun = 2;
  JknForm f;
  std::vector<std::string> clicks;
  // The recorder has to be in place before the load, because the load itself raises the clicks.
  // Each entry is the group name with the index attached, such as "opt_gm11" for button 1.
  f.Click = [&](std::string_view name, int i) {
    clicks.push_back(std::string(name) + std::to_string(i));
  };
  qlv::LoadJknPage(f, *prj);
  ASSERT_FALSE(clicks.empty());
  EXPECT_EQ(clicks[0], "opt_gm1" + std::to_string(1)); // the design standard comes first
  clicks.clear();
  // The same project into the same form: the buttons already stand as they should, so no click
  // rule may run again.
  qlv::LoadJknPage(f, *prj);
  EXPECT_TRUE(clicks.empty()); // nothing changed state
}

TEST(JknPage, TypingLimitsInCp932Bytes) {
  EXPECT_EQ(qlv::JknTextLimit(0), 58);
  EXPECT_EQ(qlv::JknTextLimit(17), 12);
  EXPECT_EQ(qlv::JknTextLimit(4), 7);
  // Six characters at two bytes are 12, which just fills the limit of box 17.
  EXPECT_EQ(plat::byte_len_cp932("任意潮位ＡＢ"), 12); // double-byte characters count two
}

TEST(JknPage, StoredValuesSurviveSavingAndLoading) {
  qlv_test::ProjectFolders folders;
  auto prj = folders.New();
  JknForm f;
  qlv::LoadJknPage(f, *prj);
  f.txt_gm1[0] = "岸壁 A";
  qlv::SetOptGm1(f, 1);
  qlv::SetOptGm1(f, 12);
  qlv::SetOptGm1(f, 7);
  qlv::SetOptGm1(f, 4);
  qlv::SetOptGm1(f, 18);
  qlv::SetOptGm1(f, 16);
  qlv::SetOptGm1(f, 20);
  qlv::SetOptGm1(f, 22);
  qlv::SetOptGm1(f, 24);
  qlv::SetOptGm1(f, 26);
  qlv::SetOptGm1(f, 28);
  f.Opt_KntSw = {false, true};
  f.Opt_AGm = {false, true};
  f.Chk_AGm = 1;
  f.Opt_Marume = {true, false};
  // Box 17 is left out because it holds a name, and box 0 was filled above. The numbers differ
  // from box to box, so a mix-up would show.
  for (int i : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19})
    f.txt_gm1[i] = std::to_string(i) + ".250"; // as a load shows them
  f.txt_gm1[17] = "任意";
  // Ticks the odd cases 1, 3, 5 and 7, so neighbouring cases differ.
  for (int i = 0; i < qlv::kCaseCnt; ++i)
    qlv::SetChkKntPtn(f, i, i % 2);
  // Chosen before the row is written, because the row fills twelve columns: a label, the two ends
  // of the range and nine loads.
  qlv::SetOptGm2(f, *prj, 9);
  // The range from 1 to 4 is not empty, so the store keeps the row. The bare integers come back
  // with three decimals, which is why the texts expected below differ from those typed here.
  f.Dflg_gm2.RowText(1, "1\t1\t4\t1\t2\t3\t4\t5\t6\t7\t8\t9");
  qlv::StoreJknPage(f, *prj);
  folders.Save(*prj);

  auto back = folders.New();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*back, folders.File(".TJ2").string(), msg));
  JknForm shown;
  qlv::LoadJknPage(shown, *back);
  EXPECT_EQ(shown.txt_gm1, f.txt_gm1);
  EXPECT_EQ(shown.opt_gm1, f.opt_gm1);
  EXPECT_EQ(shown.Opt_KntSw, f.Opt_KntSw);
  EXPECT_EQ(shown.Opt_AGm, f.Opt_AGm);
  EXPECT_EQ(shown.Chk_AGm, 1);
  EXPECT_EQ(shown.Opt_Marume, f.Opt_Marume);
  EXPECT_EQ(shown.Chk_KntPtn, f.Chk_KntPtn);
  EXPECT_TRUE(shown.opt_gm2[9]);
  const char* row[] = {"1",     "1.000", "4.000", "1.000", "2.000", "3.000",
                       "4.000", "5.000", "6.000", "7.000", "8.000", "9.000"};
  for (int c = 0; c < 12; ++c)
    EXPECT_EQ(shown.Dflg_gm2.CellText(1, c), row[c]) << c;
  // The ninth load is in the last column, 11, and has index 8 in the project.
  EXPECT_EQ(back->JskajyuQ[0][8], 9.0);
  EXPECT_EQ(back->JknTideOld[0], prj->JknTideOld[0]);
  EXPECT_EQ(back->JknHikiOn, prj->JknHikiOn);
}

} // namespace
