// Tabs "設計 - 2" to "設計 - 5" of page 0: what a load shows and what a store makes of it.
#include <gtest/gtest.h>

#include <string>

#include "main/conditions/jkn_page.h"
#include "main/project/load_project.h"
#include "tests/main/project/project_folders.h"

namespace {

using qlv::JknForm;
using qlv_test::NewProject;

// The load turns numbers into text with the decimals of their box, from none for txt_c0 to four
// for Txt_a. The store reads that text, so digits that were not shown are lost.
TEST(JknPageTabs, NumbersShowWithTheirRowsDecimalsAndComeBackRounded) {
  auto prj = NewProject();
  prj->SfToeQa[0] = 400;
  // Shown as 1.235 and read back as 1.235, so the fourth decimal is gone after one load and store.
  prj->SfSlide[1] = 1.2345;
  prj->DoatsuRed = 0.85;
  prj->SnakaK = 0.6;
  // The third value is set apart from the first on purpose: after the store it must be 2.5,
  // neither 9.9 nor the unrounded 2.54.
  prj->AnkaFs = {2.54, 2.0, 9.9};
  prj->AnkaTasFs[0] = 3.8;
  prj->HikiRwlDigits = 2;
  JknForm f;
  qlv::LoadJknPage(f, *prj);
  EXPECT_EQ(f.txt_gm2[5], "400.000");
  EXPECT_EQ(f.txt_gm2[7], "1.235"); // box 7s + 0: sliding, seismic
  EXPECT_EQ(f.Txt_a, "0.8500");
  EXPECT_EQ(f.Txt_seru[0], "0.60");
  EXPECT_EQ(f.Txt_Anka[6], "2.5");
  EXPECT_EQ(f.Txt_Anka[13], "3.8");
  EXPECT_EQ(f.txt_c0, "2");
  qlv::StoreJknPage(f, *prj);
  EXPECT_EQ(prj->SfSlide[1], 1.235);
  // Fs 2.54 shows 2.5 and is stored so; the receding-wave Fs follows the normal one.
  EXPECT_EQ(prj->AnkaFs[0], 2.5);
  EXPECT_EQ(prj->AnkaFs[1], 2.0);
  EXPECT_EQ(prj->AnkaFs[2], 2.5);
  EXPECT_EQ(prj->HikiRwlDigits, 2);

  // An empty box is read as 0; the earlier 0.85 is not kept.
  f.Txt_a = "";
  qlv::StoreJknPage(f, *prj);
  EXPECT_EQ(prj->DoatsuRed, 0.0);
}

// Shows what a store writes when a group has no button on. These groups do not keep the project's
// value: they fall to their last choice.
TEST(JknPageTabs, GroupsWithoutAButtonAndHiddenValuesStore) {
  auto prj = NewProject();
  prj->HikiRwlRule = 3;
  prj->HikiRwlDigits = 2;
  prj->DosuiRwlSw = 1;
  prj->DosuiRwlGamma = 20;
  JknForm f;
  qlv::LoadJknPage(f, *prj);
  // With none of these three buttons on, SurWRule is stored as 2, the index of the last one within
  // the group. The other values come back as they were loaded.
  f.opt_a[6] = f.opt_a[7] = f.opt_a[8] = false;
  qlv::StoreJknPage(f, *prj);
  EXPECT_EQ(prj->SurWRule, 2);
  EXPECT_EQ(prj->HikiRwlRule, 3);
  EXPECT_EQ(prj->HikiRwlDigits, 2);
  EXPECT_EQ(prj->DosuiRwlSw, 1);
  EXPECT_EQ(prj->DosuiRwlGamma, 20.0);
  // The project holds 3 here. With all five buttons off the store writes 4, the index of the last
  // button, and not the former 3.
  f.opt_c.fill(false);
  f.txt_c0 = "2.5"; // half to even
  qlv::StoreJknPage(f, *prj);
  EXPECT_EQ(prj->HikiRwlRule, 4);
  EXPECT_EQ(prj->HikiRwlDigits, 2);
}

TEST(JknPageTabs, PullOutRowsArePackedAndEmptyOnesDropped) {
  // The texts of one row as typed: upper level, lower level and the two unit weights.
  struct Row {
    const char *top, *bot, *g, *gw;
  };
  // A row is kept if its upper level lies above the lower one and at least one unit weight is
  // there. The row from 0 to -4 with weights 0 and 9 therefore stays, while 2 to 2 has no height
  // and goes. In the second case the weights 0.0001 and 0 are still enough.
  struct {
    const char* name;
    Row rows[3];
    int count;
    double tops[3], gws[3];
  } cases[] = {
      {"a row without height is dropped, the next moves up",
       {{"5", "2", "18", "10"}, {"2", "2", "18", "10"}, {"0", "-4", "0", "9"}},
       2,
       {5, 0, 0},
       {10, 9, 0}},
      {"no unit weight, or upper below lower, is dropped",
       {{"1", "-3", "0", "0"}, {"-1", "3", "18", "10"}, {"4", "1", "0.0001", "0"}},
       1,
       {4, 0, 0},
       {0, 0, 0}},
  };
  for (const auto& c : cases) {
    auto prj = NewProject();
    JknForm f;
    qlv::LoadJknPage(f, *prj);
    for (int r = 0; r < 3; ++r) {
      // Boxes 0 and 1 hold other values, so row r starts at box 4r + 2: row 2 uses boxes 10 to 13.
      f.Txt_seru[4 * r + 2] = c.rows[r].top;
      f.Txt_seru[4 * r + 3] = c.rows[r].bot;
      f.Txt_seru[4 * r + 4] = c.rows[r].g;
      f.Txt_seru[4 * r + 5] = c.rows[r].gw;
    }
    qlv::StoreJknPage(f, *prj);
    EXPECT_EQ(prj->SnakaLayCnt, c.count) << c.name;
    // All three places are compared, also those past the count, because the store must leave zeros
    // there. A kept row may have an upper level of 0 as well, so the second weight tells it from
    // an empty place: 9 against 0.
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(prj->SnakaTop[r], c.tops[r]) << c.name << r;
      EXPECT_EQ(prj->SnakaGammaW[r], c.gws[r]) << c.name << r;
    }
  }
  // The first case in full: rows 0 and 1 as typed, index 2 zero.
  auto prj = NewProject();
  JknForm f;
  qlv::LoadJknPage(f, *prj);
  const char* boxes[] = {"5", "2", "18", "10", "2", "2", "18", "10", "0", "-4", "0", "9"};
  for (int i = 0; i < 12; ++i)
    f.Txt_seru[2 + i] = boxes[i];
  qlv::StoreJknPage(f, *prj);
  // Index 1 now holds what was typed in the third row: lower level -4 and first unit weight 0.
  EXPECT_EQ(prj->SnakaBot[1], -4.0);
  EXPECT_EQ(prj->SnakaGamma[0], 18.0);
  EXPECT_EQ(prj->SnakaGamma[1], 0.0);
  EXPECT_EQ(prj->SnakaBot[2], 0.0);
}

TEST(JknPageTabs, AVanishingAnchorInclinationIsStoredAsOneDegree) {
  // The limit applies to the size without the sign: 0.00005 lies below 0.0001 and becomes 1, while
  // -0.0001 is just large enough and stays negative. The text "x" has no number, reads as 0 and so
  // becomes 1 too.
  struct {
    const char* typed;
    double stored;
  } cases[] = {{"0", 1.0}, {"0.00005", 1.0}, {"-0.0001", -0.0001}, {"45", 45.0}, {"x", 1.0}};
  for (const auto& c : cases) {
    auto prj = NewProject();
    JknForm f;
    qlv::LoadJknPage(f, *prj);
    f.Txt_Anka[0] = c.typed;
    qlv::StoreJknPage(f, *prj);
    EXPECT_EQ(prj->AnkaAlpha, c.stored) << c.typed;
  }
}

TEST(JknPageTabs, AnchorBoxesAreStoredWithTheMethodOff) {
  auto prj = NewProject();
  JknForm f;
  qlv::LoadJknPage(f, *prj);
  // The new project loads with the "off" button on, so the boxes filled below belong to a method
  // that is not in use. The store must write them all the same.
  EXPECT_TRUE(f.Opt_Anka[1]);
  f.Txt_Anka[1] = "3.25";
  f.Txt_Anka[12] = "150";
  qlv::StoreJknPage(f, *prj);
  EXPECT_EQ(prj->AnkaOn, 0);
  EXPECT_EQ(prj->AnkaX, 3.25);
  EXPECT_EQ(prj->AnkaT[2], 150.0);
}

TEST(JknPageTabs, StoredValuesSurviveSavingAndLoading) {
  qlv_test::ProjectFolders folders;
  auto prj = folders.New();
  JknForm f;
  qlv::LoadJknPage(f, *prj);
  // Every box gets a different number, so two boxes swapped on the way would show. The texts have
  // three decimals already, because the comparison at the end is between texts.
  for (int i = 0; i < qlv::kTxtGm2Cnt; ++i)
    f.txt_gm2[i] = std::to_string(i + 1) + ".125";
  for (int i : {1, 3, 5, 7})
    qlv::SetOptGm2(f, *prj, i);
  f.opt_a = {false, true, false, true, false, true, false, true, false};
  f.opt_e = {false, true};
  f.Txt_a = "0.8500";
  f.opt_b = {false, true, true, false, false, true, true, false};
  f.opt_Fuyo = {false, false, true};
  f.opt_c = {false, true, false, false, false};
  f.txt_c0 = "2";
  f.Opt_BlkDv = {false, true};
  f.Opt_Anka = {true, false};
  // Boxes 6, 7 and those from 13 on show one decimal, the others three. Box 6 gets "6.5" and box 5
  // gets "7.250", so the rounding of the store changes nothing.
  for (int i = 0; i < qlv::kTxtAnkaCnt; ++i)
    f.Txt_Anka[i] =
        i == 6 || i == 7 || i >= 13 ? std::to_string(i) + ".5" : std::to_string(i + 2) + ".250";
  f.Opt_Seru = {true, false};
  f.Txt_seru[0] = "0.55";
  f.Txt_seru[1] = "0.65";
  // Two used rows followed by an empty one, with no gap, so the packing of the store leaves them
  // where they are. The second has no first unit weight and is kept for its 9.
  const char* rows[] = {"5.000", "2.000", "18.000", "10.000", "0.000", "-4.000",
                        "0.000", "9.000", "0.000",  "0.000",  "0.000", "0.000"};
  for (int i = 0; i < 12; ++i)
    f.Txt_seru[2 + i] = rows[i];
  f.Txt_seru[14] = "12.000";
  qlv::SetOptGm1(f, 30);
  f.txt_gm1[20] = "19.500";
  qlv::StoreJknPage(f, *prj);
  folders.Save(*prj);

  auto back = folders.New();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*back, folders.File(".TJ2").string(), msg));
  // A second form is filled from the loaded file, and form is compared with form. This covers the
  // store, the file and the load in one pass.
  JknForm shown;
  qlv::LoadJknPage(shown, *back);
  EXPECT_EQ(shown.txt_gm2, f.txt_gm2);
  EXPECT_EQ(shown.opt_gm2, f.opt_gm2);
  EXPECT_EQ(shown.opt_a, f.opt_a);
  EXPECT_EQ(shown.opt_e, f.opt_e);
  EXPECT_EQ(shown.Txt_a, f.Txt_a);
  EXPECT_EQ(shown.opt_b, f.opt_b);
  EXPECT_EQ(shown.opt_Fuyo, f.opt_Fuyo);
  EXPECT_EQ(shown.opt_c, f.opt_c);
  EXPECT_EQ(shown.txt_c0, f.txt_c0);
  EXPECT_EQ(shown.Opt_BlkDv, f.Opt_BlkDv);
  EXPECT_EQ(shown.Opt_Anka, f.Opt_Anka);
  EXPECT_EQ(shown.Txt_Anka, f.Txt_Anka);
  EXPECT_EQ(shown.Opt_Seru, f.Opt_Seru);
  EXPECT_EQ(shown.Txt_seru, f.Txt_seru);
  EXPECT_TRUE(shown.opt_gm1[30]);
  EXPECT_EQ(shown.txt_gm1[20], "19.500");
}

} // namespace
