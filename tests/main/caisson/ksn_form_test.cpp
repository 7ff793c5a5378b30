// The caisson and cellular block dialog without a window: chamber distribution and sums, the
// checks of "終了" with their messages, the store, the fill-layer table and the slit boxes.
#include <gtest/gtest.h>

#include "main/project/project_defaults.h"
#include "tests/main/caisson/ksn_fixture.h"

namespace {

using qlv::KsnForm;

struct KsnFormTest : ::testing::Test {
  void SetUp() override { qlv::ResetProjectData(prj); }
  void Register(int type = 2) { qlv::LoadKsnForm(f, prj, {0, true, type}); }
  std::unique_ptr<qlv::Project> owner = qlv_test::NewKsnProject();
  qlv::Project& prj = *owner;
  KsnForm f;
  qlv::MessageRecorder msg;
};

std::array<std::string, 3> Cells(const KsnForm& f) {
  return {f.txt_KS2[12], f.txt_KS2[13], f.txt_KS2[14]};
}

TEST_F(KsnFormTest, ChamberWidthsDistributeThemselvesBySideWalls) {
  Register();
  qlv::SetCboKs1(f, 1, 2); // three chambers
  qlv_test::TypeKs2(f, 0, "10");
  qlv_test::TypeKs2(f, 1, "0.5");
  qlv_test::TypeKs2(f, 2, "0.4");
  // 10 - 2 * 0.5 - 2 * 0.4 = 8.2; 8.2 / 3 = 2.7333 -> 2.733, the last 8.2 - 2 * 2.733 = 2.734.
  EXPECT_EQ(f.net[0], "8.200");
  EXPECT_EQ(Cells(f), (std::array<std::string, 3>{"2.733", "2.733", "2.734"}));
  EXPECT_EQ(f.sum[0].text, "8.200");
  EXPECT_EQ(f.sum[0].color, qlv::kSumBlue);

  qlv::ClickOption2(f, 1); // one side wall: 10 - 0.5 - 0.8 = 8.7
  EXPECT_EQ(f.net[0], "8.700");
  EXPECT_EQ(Cells(f), (std::array<std::string, 3>{"2.900", "2.900", "2.900"}));
  qlv::SetKs2Text(f, 12, "3.000"); // by hand: 3 + 2.9 + 2.9 = 8.8, off by 0.1
  EXPECT_EQ(f.sum[0].color, qlv::kSumRed);
  qlv::ClickOption2(f, 2); // the same net width: nothing redistributed
  EXPECT_EQ(f.txt_KS2[12], "3.000");
  qlv::ClickOption2(f, 0);
  EXPECT_EQ(Cells(f), (std::array<std::string, 3>{"2.733", "2.733", "2.734"}));

  qlv::SetKs2Text(f, 12, "3.000");
  qlv_test::TypeKs2(f, 0, "10"); // the same value again keeps hand-typed chambers
  EXPECT_EQ(f.txt_KS2[0], "10.000");
  EXPECT_EQ(f.txt_KS2[12], "3.000");

  qlv_test::TypeKs2(f, 1, "5"); // 10 - 10 - 0.8 < 0
  EXPECT_EQ(f.net[0], "");
  EXPECT_EQ(Cells(f), (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(f.sum[0].text, "0.000");
  EXPECT_EQ(f.sum[0].color, qlv::kSumBlue);
}

TEST_F(KsnFormTest, ConfirmRefusesWithTheMessageOfTheFirstFailedCheck) {
  struct Case {
    const char* name;
    std::function<void(KsnForm&)> edit;
    int zr_on;
    int type;
    const char* message; // nullptr: stored
  };
  const Case cases[] = {
      {"valid caisson", [](KsnForm&) {}, 0, 2, nullptr},
      {"no unit weight", [](KsnForm& f) { f.txt_KS1[2] = "0"; }, 0, 2,
       "入力に誤りがあります。(単位体積重量)"},
      {"no bottom slab", [](KsnForm& f) { qlv::SetKs2Text(f, 7, "0"); }, 0, 2,
       "入力に誤りがあります。(形状寸法)"},
      // Side walls 0.4, partitions 0.3: 10 - 0.8 - 0.6 = 8.6 against 2.9 + 2.8 + 2.8 = 8.5.
      {"chamber sum off",
       [](KsnForm& f) {
         qlv_test::TypeKs2(f, 1, "0.4");
         qlv_test::TypeKs2(f, 2, "0.3");
         qlv::SetKs2Text(f, 12, "2.9");
         qlv::SetKs2Text(f, 13, "2.8");
         qlv::SetKs2Text(f, 14, "2.8");
       },
       0, 2, "横断室寸法に誤りがあります。\r\n\r\n幅－側壁/隔壁厚=8.6  入力値合計=8.5"},
      // 2.867 + 2.867 + 2.866 = 8.6 within rounding noise.
      {"chamber sum within tolerance",
       [](KsnForm& f) {
         qlv_test::TypeKs2(f, 1, "0.4");
         qlv_test::TypeKs2(f, 2, "0.3");
         qlv::SetKs2Text(f, 12, "2.867");
         qlv::SetKs2Text(f, 13, "2.867");
         qlv::SetKs2Text(f, 14, "2.866");
       },
       0, 2, nullptr},
      {"a chamber length of 0", [](KsnForm& f) { qlv::SetKs2Text(f, 21, "0"); }, 0, 2,
       "入力値に誤りがあります。(縦断室寸法)"},
      // Three chambers of 2.733 across: the fill between two vertical haunches of 1.37 would be
      // 2.733 - 2.74 long; of 1.36, 0.013.
      {"chambers narrower than two haunches", [](KsnForm& f) { qlv::SetKs2Text(f, 8, "1.37"); }, 0,
       2, "入力に誤りがあります。(形状寸法)\r\n横断室1 − 2 × ﾊﾝﾁ 幅 = -0.007 が 0 未満です"},
      // A cellular block's fill deducts the same corner wedges; its fill is 11 high (no slab).
      {"cellular chambers narrower than two haunches",
       [](KsnForm& f) {
         qlv::SetKs2Text(f, 8, "1.37");
         f.Dflg_Ks.Commit(1, 2, "10.5");
       },
       0, 3, "入力に誤りがあります。(形状寸法)\r\n横断室1 − 2 × ﾊﾝﾁ 幅 = -0.007 が 0 未満です"},
      {"cellular chambers wider than two haunches",
       [](KsnForm& f) {
         qlv::SetKs2Text(f, 8, "1.36");
         f.Dflg_Ks.Commit(1, 2, "10.5");
       },
       0, 3, nullptr},
      {"chambers wider than two haunches", [](KsnForm& f) { qlv::SetKs2Text(f, 8, "1.36"); }, 0, 2,
       nullptr},
      // Height 11, slab 0.8: the layers 9.7 and 0.5 fill 10.2; the lid typed 0.4 or 0.6.
      {"fill layers short of the height", [](KsnForm& f) { f.Dflg_Ks.Commit(2, 2, "0.4"); }, 0, 2,
       "層厚指定に誤りがあります。\r\n\r\n層厚  設定層厚－合計=10.1  有効層厚=10.2"},
      {"fill layers above the chamber", [](KsnForm& f) { f.Dflg_Ks.Commit(2, 2, "0.6"); }, 0, 2,
       "層厚指定に誤りがあります。\r\n\r\n層厚  設定層厚－合計=10.3  有効層厚=10.2"},
      // Footing haunch 0.3 on a caisson 11 high: a footing 10.7 high reaches its top.
      {"footing up to the top", [](KsnForm& f) { qlv::SetKs2Text(f, 9, "10.7"); }, 0, 2,
       "入力に誤りがあります。(フーチング 高さ)\r\n\r\nフーチングの高さとハンチの合計がブロックの"
       "高さ以上です。"},
      {"footing just below the top", [](KsnForm& f) { qlv::SetKs2Text(f, 9, "10.6"); }, 0, 2,
       nullptr},
      {"cellular footing above the top", [](KsnForm& f) { qlv::SetKs2Text(f, 9, "13"); }, 0, 3,
       "入力に誤りがあります。(フーチング 高さ)\r\n\r\nフーチングの高さとハンチの合計がブロックの"
       "高さ以上です。"},
      // With the marker file a caisson of height 0 (and no slab, no fill) passes the shape check;
      // a footing beside no body is refused as the footing up to the top is.
      {"caisson of height 0 with the marker",
       [](KsnForm& f) {
         qlv::SetCboKs1(f, 0, 4); // 5.なし
         qlv::SetKs2Text(f, 6, "0");
         qlv::SetKs2Text(f, 7, "0");
         f.Dflg_Ks.ClearAll();
         qlv::BuildLayerGrid(f);
       },
       1, 2, nullptr},
      {"caisson of height 0 with a footing",
       [](KsnForm& f) {
         qlv::SetKs2Text(f, 6, "0");
         qlv::SetKs2Text(f, 7, "0");
         f.Dflg_Ks.ClearAll();
         qlv::BuildLayerGrid(f);
       },
       1, 2,
       "入力に誤りがあります。(フーチング 高さ)\r\n\r\nフーチングの高さとハンチの合計がブロックの"
       "高さ以上です。"},
      // The marker admits zero sizes; a negative slab would silently vanish from the weights.
      {"negative slab with the marker", [](KsnForm& f) { qlv::SetKs2Text(f, 7, "-0.5"); }, 1, 2,
       "入力に誤りがあります。(底版厚さ)"},
      {"cellular block of height 0 with the marker", [](KsnForm& f) { qlv::SetKs2Text(f, 6, "0"); },
       1, 3, "入力に誤りがあります。(形状寸法)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv::ResetProjectData(prj);
    prj.KsnZrOn = c.zr_on;
    f = KsnForm{};
    msg.entries.clear();
    Register(c.type);
    qlv_test::EnterExampleCaisson(f);
    c.edit(f);
    const bool stored = qlv::ConfirmKsnForm(f, prj, msg);
    EXPECT_EQ(stored, c.message == nullptr);
    EXPECT_EQ(prj.BlkCnt, stored ? 1 : 0);
    if (c.message) {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text, c.message);
      EXPECT_EQ(msg.entries[0].caption, qlv::kAppTitle);
      EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
      EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
    }
  }
}

// A cellular block's openings (the slit work area) and a caisson's top band are judged against
// the walls and the chambers they lie in as the block is stored, naming the member. The example
// has chambers of 2.733, 2.733 and 2.734 across and of 5.45 along, 11 high; a cellular block's
// fill there is 11 high.
TEST_F(KsnFormTest, OpeningsAndTheTopBandWithinTheirWallsAndChambers) {
  struct Case {
    const char* what;
    int type;
    double dist, height, width; // the sea-side wall's openings, first chamber along
    std::array<const char*, 5> band; // 高さ, ハンチ高さ, 側壁部厚さ, 隔壁部厚さ, 天端から
    const char* message;             // nullptr: stored
    const char* haunch = "0";
  };
  constexpr std::array<const char*, 5> kNoBand = {"0", "0", "0", "0", "0"};
  const Case cases[] = {
      // clang-format off
      {"opening 5.5 wide in a chamber of 5.45", 3, 1, 2, 5.5, kNoBand,
       "入力に誤りがあります。(スリット形状)\r\n縦断室1 − 2 × ﾊﾝﾁ 幅 − スリット 側壁港外側 開口部の幅1 = "
       "-0.05 が 0 未満です"},
      {"opening 5.45 wide", 3, 1, 2, 5.45, kNoBand, nullptr},
      // Haunches of 0.2 in the chamber's corners leave 5.05 of its wall.
      {"opening 5.45 wide beside haunches of 0.2", 3, 1, 2, 5.45, kNoBand,
       "入力に誤りがあります。(スリット形状)\r\n縦断室1 − 2 × ﾊﾝﾁ 幅 − スリット 側壁港外側 開口部"
       "の幅1 = -0.4 が 0 未満です", "0.2"},
      {"opening 5.05 wide beside haunches of 0.2", 3, 1, 2, 5.05, kNoBand, nullptr, "0.2"},
      {"opening 2 high 10 below the top of 11", 3, 10, 2, 1, kNoBand,
       "入力に誤りがあります。(スリット形状)\r\n高さ − スリット 側壁港外側（天端からの距離 ＋ 開口"
       "部の高さ） = -1 が 0 未満です"},
      {"opening 2 high 9 below the top", 3, 9, 2, 1, kNoBand, nullptr},
      // Widenings 2.0 and 1.2 in the first chamber across, 2.733 wide.
      {"band widening 2.0 and 1.2", 2, 0, 0, 0, {"1", "0.3", "2.0", "1.2", "0.5"},
       "入力に誤りがあります。(鉢巻き部)\r\n横断室1 − 2 × ﾊﾝﾁ 幅 − 鉢巻き部の拡幅（側壁部・隔壁部） "
       "= -0.467 が 0 未満です"},
      {"band widening 1.5 and 1.2", 2, 0, 0, 0, {"1", "0.3", "1.5", "1.2", "0.5"}, nullptr},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    f = KsnForm{};
    msg.entries.clear();
    Register(c.type);
    qlv_test::EnterExampleCaisson(f);
    qlv_test::TypeKs2(f, 8, c.haunch);
    if (c.type == 3)
      f.Dflg_Ks.Commit(1, 2, "10.5");
    qlv::KsnSlitRec& slit = prj.KsnSlitBuf[0];
    slit = qlv::KsnSlitRec{};
    slit.Sw = c.width > 0 ? -1 : 0;
    slit.Dist = c.dist, slit.Height = c.height, slit.Width[0] = c.width;
    for (int i = 0; i < 5; ++i)
      f.txt_KSH[i] = c.band[i];
    EXPECT_EQ(qlv::ConfirmKsnForm(f, prj, msg), c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text, c.message);
    }
  }
}

TEST_F(KsnFormTest, EmptyFillTableFailsWhileTheChambersHaveHeight) {
  Register();
  qlv_test::EnterExampleCaisson(f);
  f.Dflg_Ks.ClearAll();
  qlv::BuildLayerGrid(f);
  EXPECT_FALSE(qlv::ConfirmKsnForm(f, prj, msg));
  // A slab as high as the caisson: the weight would form walls of its height and no slab.
  msg.entries.clear();
  qlv::SetKs2Text(f, 7, "11");
  EXPECT_FALSE(qlv::ConfirmKsnForm(f, prj, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "入力に誤りがあります。(形状寸法)\r\n高さ − 底版厚さ − ﾊﾝﾁ 幅 = 0 が 0.0001 未満です");
  qlv::SetKs2Text(f, 7, "10.9999"); // walls 0.0001 above it, within the fill's tolerance
  EXPECT_TRUE(qlv::ConfirmKsnForm(f, prj, msg));
}

TEST_F(KsnFormTest, StoreWritesTheCaissonWithOutlineAndLetter) {
  prj.KsnHachiOn = -1;
  Register();
  qlv_test::EnterExampleCaisson(f);
  qlv::SetKsRotText(f, 2, "3");
  qlv::SetKsRotText(f, 4, "5");
  f.txt_KSH[1] = "0.5"; // a band haunch without a band height: no band
  ASSERT_TRUE(qlv::ConfirmKsnForm(f, prj, msg));
  const qlv::BlkRec& b = prj.BlkDat[0];
  EXPECT_EQ(b.Kind, qlv::kKindCaisson);
  EXPECT_EQ(prj.BlkCnt, 1);
  EXPECT_EQ(b.KsnFooting, qlv::Footing::sea_horizontal);
  EXPECT_EQ(b.KsnCellCntX, 3);
  EXPECT_EQ(b.KsnCellCntY, 2);
  EXPECT_DOUBLE_EQ(b.KsnCellX[0], 2.733);
  EXPECT_DOUBLE_EQ(b.KsnCellX[2], 2.734);
  EXPECT_DOUBLE_EQ(b.KsnCellY[0], 5.45); // 12 - 2 * 0.4 - 0.3 = 10.9, halved
  EXPECT_DOUBLE_EQ(b.KsnCellY[1], 5.45);
  EXPECT_NEAR(b.KsnInnerH, 10.2, 1e-12); // 11 - 0.8
  EXPECT_DOUBLE_EQ(b.KsnHaunchB, b.KsnHaunch);
  EXPECT_EQ(b.KsnLyrCnt, 2);
  EXPECT_EQ(b.KsnLyrName[1], "蓋コン");
  // One thickness for all chambers: chamber A's for each of the three.
  EXPECT_DOUBLE_EQ(b.KsnLyrT[0][2], 9.7);
  EXPECT_DOUBLE_EQ(b.KsnLyrT[0][3], 0);
  EXPECT_EQ(b.KsnLyrPsf[0], 3); // class cell left empty
  EXPECT_EQ(b.KsnPitchCnt, 2);
  EXPECT_DOUBLE_EQ(b.KsnPitch[0], 3);
  EXPECT_DOUBLE_EQ(b.KsnPitch[1], 5);
  EXPECT_EQ(b.KsnHachiOn, 0);
  EXPECT_DOUBLE_EQ(b.KsnHachi[2], 0);
  // Letter: x 1 + footing 1.5 + 10 / 2, y -12 + 11 / 2.
  EXPECT_DOUBLE_EQ(b.KsnLabelX, 7.5);
  EXPECT_DOUBLE_EQ(b.KsnLabelY, -6.5);
  // The outline agrees with the schematic: the sea-side footing only, body faces 2.5 and 12.5.
  const std::vector<std::pair<double, double>> outer = {{1, -12},     {1, -11.4}, {2.2, -11.4},
                                                        {2.5, -11.1}, {2.5, -1},  {12.5, -1},
                                                        {12.5, -12},  {2.5, -12}};
  ASSERT_EQ(b.KsnVtxCnt, 8);
  for (size_t k = 0; k < outer.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(b.KsnVtxX[k], outer[k].first, 1e-9);
    EXPECT_NEAR(b.KsnVtxY[k], outer[k].second, 1e-9);
  }
  // Three floored chambers of 14 points each after the outline: 8 + 3 * 14.
  EXPECT_EQ(b.KsnDrawCnt, 50);
  EXPECT_NEAR(b.KsnVtxY[8 + 6], -12 + 0.8, 1e-9); // chamber 1's floor on the bottom slab
}

TEST_F(KsnFormTest, CellularChamberLinesReachTheBlockBottom) {
  Register(3);
  qlv_test::EnterExampleCaisson(f);
  f.Dflg_Ks.Commit(1, 2, "10.5"); // no bottom slab: the fill is the full height 11
  ASSERT_TRUE(qlv::ConfirmKsnForm(f, prj, msg));
  const qlv::BlkRec& b = prj.BlkDat[0];
  EXPECT_EQ(b.Kind, qlv::kKindCellular);
  EXPECT_DOUBLE_EQ(b.KsnBottom, 0);
  EXPECT_DOUBLE_EQ(b.KsnHaunchB, 0);
  // Faces of chamber 1: x 2.5 + 0.5 and 3 + 2.733, from the top (-1) to the bottom (-12).
  EXPECT_EQ(b.KsnDrawCnt, 8 + 8 * 3);
  EXPECT_DOUBLE_EQ(b.KsnVtxX[8], 3);
  EXPECT_DOUBLE_EQ(b.KsnVtxY[8], -1);
  EXPECT_DOUBLE_EQ(b.KsnVtxY[9], -12);
}

TEST_F(KsnFormTest, EditKeepsAMovedLetterAndStoresEveryLayerOfTheFile) {
  qlv::BlkRec& b = prj.BlkDat[3];
  b.Kind = qlv::kKindCellular;
  b.KsnFooting = qlv::Footing::none;
  b.KsnCellCntX = b.KsnCellCntY = 1;
  b.KsnB = b.KsnL = 6;
  b.KsnSideX = b.KsnSideY = 0.5;
  b.KsnCellX[0] = b.KsnCellY[0] = 5;
  b.KsnH = 7;
  b.KsnLyrCnt = 7; // more layers than the table's five rows
  for (int j = 0; j < 7; ++j) {
    b.KsnLyrName[j] = "層" + std::to_string(j + 1);
    b.KsnLyrT[j][0] = 1;
    b.KsnLyrGammaSat[j] = 20, b.KsnLyrGammaWet[j] = 18, b.KsnLyrGammaSub[j] = 10;
  }
  b.KsnLabelX = 9; // moved by the user: the default is (3, 3.5)
  b.KsnLabelY = 9;
  prj.BlkNo[3] = 4;
  prj.BlkCnt = 4;
  qlv::LoadKsnForm(f, prj, {3, false, 0});
  EXPECT_EQ(f.blk_no, 1);
  EXPECT_EQ(f.lbl_auto, 0);
  EXPECT_EQ(f.Dflg_Ks.CellText(7, 1), "層7");
  EXPECT_FALSE(f.txt_KS2_visible[7]); // no bottom slab
  EXPECT_FALSE(f.txt_KS2_visible[9]); // no footing
  qlv::MoveKsnPage(f, 1);
  EXPECT_EQ(f.MSFlexGrid1.Text(1, 2), "0.000"); // 7 x 1 against the height 7
  ASSERT_TRUE(qlv::ConfirmKsnForm(f, prj, msg));
  EXPECT_EQ(b.KsnLyrCnt, 7);
  EXPECT_EQ(b.KsnLyrName[6], "層7");
  EXPECT_EQ(prj.BlkCnt, 4);
  EXPECT_EQ(prj.BlkNo[3], 4);
  EXPECT_DOUBLE_EQ(b.KsnLabelX, 9);
}

TEST_F(KsnFormTest, RegisterStartsWithoutLayersOrSlitsOfAnEarlierBlock) {
  prj.BlkCnt = 2;
  prj.KsnSlitBuf[1].Sw = -1;
  prj.KsnSlitBuf[1].Height = 0.5;
  f.LyrBuf.rows.resize(3);
  Register(3);
  EXPECT_TRUE(f.LyrBuf.rows.empty());
  EXPECT_EQ(f.Dflg_Ks.DataRowCount(), 0);
  EXPECT_EQ(prj.KsnSlitBuf[1].Sw, 0);
  EXPECT_EQ(f.cbo_KS1[3], 2); // letter "C"
  EXPECT_EQ(f.txt_KS1[1], "24.000");
  EXPECT_EQ(f.txt_KS2[27], "0.000");
}

TEST_F(KsnFormTest, LayerSumsAndReadBack) {
  Register(3);
  f.Dflg_Ks.Commit(1, 2, "3");
  f.Dflg_Ks.Commit(2, 2, "2");
  // Typed, the column shows integers; a text read back may still hold halves.
  f.Dflg_Ks.SetCellText(1, 14, "2.5");
  f.Dflg_Ks.SetCellText(2, 14, "3.5");
  struct Case {
    const char* height;
    const char* diff;
    plat::Rgb color;
  };
  for (const Case& c : {Case{"5", "0.000", qlv::kSumBlue}, Case{"5.5", "-0.500", qlv::kSumRed}}) {
    SCOPED_TRACE(c.height);
    qlv::SetKs2Text(f, 6, c.height);
    qlv::UpdateFillHeight(f);
    EXPECT_EQ(f.MSFlexGrid1.Text(0, 2), "5.000");
    EXPECT_EQ(f.MSFlexGrid1.Text(1, 2), c.diff);
    EXPECT_EQ(*f.MSFlexGrid1.ForeColor(1, 2), c.color);
  }
  qlv::ReadLayerGrid(f);
  ASSERT_EQ(f.LyrBuf.rows.size(), 2u);
  EXPECT_EQ(f.LyrBuf.rows[0].Psf, 3);
  EXPECT_EQ(f.LyrBuf.rows[0].Out, 2); // halves to the even integer
  EXPECT_EQ(f.LyrBuf.rows[1].Out, 4);
  EXPECT_FALSE(f.Dflg_Ks.Commit(1, 1, "12345678901234567")); // 17 bytes
  EXPECT_TRUE(f.Dflg_Ks.Commit(1, 1, "中詰砂中詰砂中詰"));   // 16 bytes
}

TEST_F(KsnFormTest, ThicknessColumnsFollowTheModeAndTheChamberCount) {
  Register();
  qlv::SetCboKs1(f, 1, 3);
  EXPECT_TRUE(f.Dflg_Ks.ColVisible(2));
  EXPECT_FALSE(f.Dflg_Ks.ColVisible(3));
  EXPECT_EQ(f.Dflg_Ks.CellText(0, 2), "層厚");
  EXPECT_FALSE(f.Dflg_Ks.ColVisible(14)); // a caisson has no pull-out switch
  qlv::ClickOption1(f, 1);
  EXPECT_TRUE(f.Dflg_Ks.ColVisible(5));
  EXPECT_FALSE(f.Dflg_Ks.ColVisible(6));
  EXPECT_EQ(f.MSFlexGrid1.ColWidth(6), 0);
  EXPECT_EQ(f.Dflg_Ks.CellText(0, 2), "  層厚   A室");
}

TEST_F(KsnFormTest, PitchSumColours) {
  Register();
  qlv::SetKs2Text(f, 6, "6");
  EXPECT_EQ(f.lbl_KSRotA.color, qlv::kSumBlack);
  qlv::SetKsRotText(f, 0, "3");
  EXPECT_EQ(f.lbl_KSRotA.color, qlv::kSumRed);
  qlv::SetKsRotText(f, 1, "3");
  EXPECT_EQ(f.lbl_KSRotA.text, "6.000");
  EXPECT_EQ(f.lbl_KSRotA.color, qlv::kSumBlue);
}

TEST(KsnSlitForm, ColumnsIntoTheirGroups) {
  qlv::Arr<qlv::KsnSlitRec, 5> buf{};
  buf[2].Height = 7; // group 2 has no column
  buf[2].Sw = -1;
  qlv::KsnSlitForm f;
  qlv::LoadKsnSlitForm(f, buf);
  EXPECT_EQ(f.Text1[0], "0.000");
  f.Text1[2] = "0.5";  // column 0 (group 1): a width, no height
  f.Text1[10] = "1.2"; // column 1 (group 3): only a distance from the top
  f.Text1[21] = "abc"; // column 2 (group 0): no number
  qlv::LeaveSlitBox(f, 2);
  qlv::LeaveSlitBox(f, 21);
  EXPECT_EQ(f.Text1[2], "0.500");
  EXPECT_EQ(f.Text1[21], "abc");
  f.Text1[31] = "1.5m"; // column 3 (group 4)
  qlv::StoreKsnSlitForm(f, buf);
  EXPECT_EQ(buf[1].Sw, -1);
  EXPECT_DOUBLE_EQ(buf[1].Width[0], 0.5);
  EXPECT_EQ(buf[3].Sw, 0);
  EXPECT_DOUBLE_EQ(buf[3].Dist, 1.2);
  EXPECT_EQ(buf[0].Sw, 0);
  EXPECT_DOUBLE_EQ(buf[0].Height, 0);
  EXPECT_EQ(buf[4].Sw, -1);
  EXPECT_DOUBLE_EQ(buf[4].Height, 1.5);
  EXPECT_DOUBLE_EQ(buf[2].Height, 7);
  EXPECT_EQ(buf[2].Sw, -1);
  EXPECT_EQ(f.EndSw, -1);
}

} // namespace
