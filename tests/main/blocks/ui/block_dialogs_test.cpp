// The polygon, rectangle / vertical and L-shaped block dialogs driven through their widgets:
// a block entered and stored, a refusal that keeps the dialog open, a cancel that leaves the
// project files as they were, and pictures of the dialogs for a person to look at.
#include "main/blocks/ui/block_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "main/project/project_defaults.h"
#include "main/project/save_project.h"
#include "platform/input_numbers.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

namespace fs = std::filesystem;

void Type(QLineEdit* box, const char* text) {
  qlv_test::TypeInto(box, text);
}

void Grab(QWidget& w, const std::string& name) {
  EXPECT_TRUE(qlv_test::GrabTo(w, QLV_TEST_OUTPUT, name));
}

std::string ReadAll(const fs::path& p) {
  return qlv_test::FileBytes(p);
}

// Unit weights 20 / 18 / 10 in the backfill rows 1..rows of the L-shaped block's table.
void CommitWeights(plat::GridCells& g, int rows) {
  for (int r = 1; r <= rows; ++r) {
    g.Commit(r, 3, "20");
    g.Commit(r, 4, "18");
    g.Commit(r, 5, "10");
  }
}

// The L-shaped block's dimensions typed on page 2 (a backfill 4 m thick), then the backfill
// table's page: its table.
plat::EditGrid* TypeLbkDimsToTheTable(qlv::FrmBlkLbk& d) {
  d.Cmd(1)->click();
  const char* dims[] = {"4", "5",   "10", "0.6", "1",   "0.5", "0.4",
                        "2", "0.3", "1",  "0.5", "0.2", "0"};
  for (int i = 0; i < qlv::kLb2Cnt; ++i)
    Type(d.Lb2(i), dims[i]);
  d.Cmd(1)->click();
  return d.Table();
}

struct BlockDialogsTest : ::testing::Test {
  void SetUp() override {
    qlv_test::qt_app();
    qlv::ResetProjectData(prj);
  }
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
};

TEST_F(BlockDialogsTest, PolygonTypedVertexRedrawsAndTheStoreCommitsTheCellInEdit) {
  qlv::FrmBlkNin d(prj, msg, {0, true, 0});
  d.show();
  plat::GridCells& g = d.Table()->Cells();
  const char* pts[][2] = {{"0", "1"}, {"1", "1"}, {"1", "0"}, {"0", "0"}};
  for (int r = 0; r < 4; ++r) {
    g.Commit(r + 1, 1, pts[r][0]);
    g.Commit(r + 1, 2, pts[r][1]);
  }
  EXPECT_EQ(d.Form().NinVtxBuf.size(), 4u);
  Grab(d, "polygon_dialog.png");
  d.Preset(1)->click(); // 鉄筋C
  EXPECT_EQ(d.Box(1)->text(), "24.000");
  d.Cmd(0)->click();
  ASSERT_TRUE(d.Stored());
  const qlv::BlkRec& b = prj.BlkDat[0];
  EXPECT_EQ(b.NinVtxCnt, 4);
  EXPECT_DOUBLE_EQ(b.NinVtxY[2], 0);
  EXPECT_EQ(b.NinPsf, 0);
  EXPECT_DOUBLE_EQ(b.NinGamma[1], 13.9);
  EXPECT_TRUE(msg.entries.empty()); // clockwise: no warning
}

// A polygon whose unit weights were never set (0.000) is refused; with a preset it is stored.
TEST_F(BlockDialogsTest, PolygonWithoutUnitWeightsRefused) {
  qlv::FrmBlkNin d(prj, msg, {0, true, 0});
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.activateWindow();
  const char* pts[][2] = {{"0", "1"}, {"1", "1"}, {"1", "0"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      qlv_test::TypeIntoCell(d.Table(), r + 1, c + 1, pts[r][c]);
  QTest::mouseClick(d.Cmd(0), Qt::LeftButton);
  EXPECT_FALSE(d.Stored());
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "単位体積重量入力に誤りがあります。\r\n飽和 = 0.000 : 0より大きい値を入力して下さい。");
  EXPECT_EQ(QApplication::focusWidget(), d.Box(1)) << "the 飽和 box to correct";
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
  d.Preset(2)->click(); // 土ブロック
  QTest::mouseClick(d.Cmd(0), Qt::LeftButton);
  ASSERT_TRUE(d.Stored());
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].NinGamma[0], 18);
}

// A table of two rows, as one left after deleting a row, or of three on one line, encloses no
// area: refused naming what to enter; a third vertex off the line is stored.
TEST_F(BlockDialogsTest, PolygonWithoutAnAreaRefused) {
  qlv::FrmBlkNin d(prj, msg, {0, true, 0});
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.activateWindow();
  d.Preset(1)->click(); // 鉄筋C
  const char* pts[][2] = {{"0", "1"}, {"1", "1"}, {"2", "1"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
      qlv_test::TypeIntoCell(d.Table(), r + 1, c + 1, pts[r][c]);
  const std::string refusal = "座標データに誤りがあります。\r\n頂点を3点以上、一直線上に並ばないよ"
                              "うに入力して下さい。";
  for (int rows : {2, 3}) {
    SCOPED_TRACE(rows);
    if (rows == 3)
      for (int c = 0; c < 2; ++c)
        qlv_test::TypeIntoCell(d.Table(), 3, c + 1, pts[2][c]);
    msg.entries.clear();
    QTest::mouseClick(d.Cmd(0), Qt::LeftButton);
    EXPECT_FALSE(d.Stored());
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, refusal);
    EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
  }
  qlv_test::TypeIntoCell(d.Table(), 3, 2, "0");
  msg.entries.clear();
  QTest::mouseClick(d.Cmd(0), Qt::LeftButton);
  ASSERT_TRUE(d.Stored());
  EXPECT_EQ(prj.BlkDat[0].NinVtxCnt, 3);
}

TEST_F(BlockDialogsTest, RectangleRefusalThenStore) {
  qlv::FrmBlkKuk d(prj, msg, {0, true, 1});
  d.show();
  Grab(d, "rectangle_dialog.png");
  d.Cmd(0)->click();
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "横断方向入力に誤りがあります。");
  Type(d.Ra(4), "3");
  Type(d.Ra(5), "4");
  Type(d.Ra(6), "2");
  Type(d.Ra(7), "1");
  EXPECT_EQ(d.Ra(7)->text(), "1.000");
  d.Cmd(0)->click();
  ASSERT_EQ(msg.entries.size(), 2u);
  EXPECT_EQ(msg.entries[1].text, "単位体積重量入力に誤りがあります。\r\n飽和 = 0.000 : "
                                 "0より大きい値を入力して下さい。"); // still 0.000
  d.Preset(0)->click();
  d.Cmd(0)->click();
  ASSERT_TRUE(d.Stored());
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].NinVtxX[12], 5);
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].NinVtxY[12], 5);
}

// The rectangle's unit weights and its lengths along the wall and per metre, typed as the user
// confirms: at 0 or below they are refused, a small length is stored.
TEST_F(BlockDialogsTest, RectangleLengthsOfZeroOrBelowRefused) {
  struct Case {
    const char* what;
    int box;
    const char* typed;
    const char* refusal; // nullptr: stored
  };
  const Case cases[] = {
      {"縦断方向 0", 8, "0", "縦断方向入力に誤りがあります。"},
      {"縦断方向 -2", 8, "-2", "縦断方向入力に誤りがあります。"},
      {"縦断方向 0.001", 8, "0.001", nullptr},
      {"m換算用延長 -15", 9, "-15", "m換算用延長入力に誤りがあります。"},
      {"m換算用延長 cleared", 9, "", "m換算用延長入力に誤りがあります。"},
      {"m換算用延長 0.5", 9, "0.5", nullptr},
      {"湿潤 0", 2, "0",
       "単位体積重量入力に誤りがあります。\r\n湿潤 = 0.000 : 0より大きい値を入力して下さい。"},
      {"水中 -13.9", 3, "-13.9",
       "単位体積重量入力に誤りがあります。\r\n水中 = -13.900 : 0より大きい値を入力して下さい。"},
      {"飽和 letters", 1, "x",
       "単位体積重量入力に誤りがあります。\r\n飽和 = 0.000 : 0より大きい値を入力して下さい。"},
      {"水中 25 above 飽和 24", 3, "25",
       "単位体積重量入力に誤りがあります。\r\n水中 = 25.000 が 飽和 = 24.000 以上です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    qlv::MessageRecorder m;
    m.answers = {qlv::MsgAnswer::Ok}; // "登録確認" of a length per metre of 1
    qlv::FrmBlkKuk d(prj, m, {0, true, 1});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    Type(d.Ra(4), "3");
    Type(d.Ra(5), "4");
    d.Preset(1)->click(); // 鉄筋C
    qlv_test::TypeOver(d.Ra(c.box), c.typed);
    QTest::mouseClick(d.Cmd(0), Qt::LeftButton);
    EXPECT_EQ(d.Stored(), c.refusal == nullptr);
    if (c.refusal) {
      ASSERT_EQ(m.entries.size(), 1u);
      EXPECT_EQ(m.entries[0].text, c.refusal);
      EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
      // A unit weight refused: the box it names holds the focus, its text selected.
      if (c.box <= 3) {
        EXPECT_EQ(QApplication::focusWidget(), d.Ra(c.box));
        EXPECT_TRUE(d.Ra(c.box)->hasSelectedText());
      }
      d.reject(); // closed as its exec closes it, the box left while the dialog is whole
    } else {
      const qlv::BlkRec& b = prj.BlkDat[0];
      EXPECT_DOUBLE_EQ(c.box == 8 ? b.NinWLen : b.NinMLen, std::stod(c.typed));
    }
  }
}

TEST_F(BlockDialogsTest, VerticalBlockStoredWithItsUnitWeights) {
  qlv::FrmBlkKuk d(prj, msg, {0, true, 5});
  d.show();
  const char* values[] = {"", "30", "1.2", "1", "1.5", "1", "0", "0.5", "0.7", "0", "0"};
  for (int i = 1; i < qlv::kRbBoxCnt; ++i)
    Type(d.Rb(i), values[i]);
  d.Class(1)->setCurrentIndex(1); // ＷNC: a block without a class is refused
  emit d.Class(1)->activated(1);
  Grab(d, "vertical_block_dialog.png");
  d.Cmd(0)->click();
  ASSERT_TRUE(d.Stored());
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].ShoGamma[0], 20);
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].ShoGamma[1], 11.92);
}

TEST_F(BlockDialogsTest, LShapedBlockEnteredOverItsPages) {
  qlv::FrmBlkLbk d(prj, msg, {0, true, 4});
  d.show();
  Grab(d, "lshaped_page1.png");
  d.Cmd(1)->click();
  const char* dims[] = {"4", "5",   "10", "0.6", "1",   "0.5", "0.4",
                        "2", "0.3", "1",  "0.5", "0.2", "0"};
  for (int i = 0; i < qlv::kLb2Cnt; ++i)
    Type(d.Lb2(i), dims[i]);
  Grab(d, "lshaped_page2.png");
  d.Cmd(1)->click();
  EXPECT_EQ(d.Thickness(1)->text(), "4.000"); // H - Tt
  plat::GridCells& g = d.Table()->Cells();
  g.Commit(1, 1, "裏込石");
  g.Commit(1, 2, "2.5");
  g.Commit(2, 1, "埋土");
  g.Commit(2, 2, "1.5");
  CommitWeights(g, 2);
  EXPECT_EQ(d.Thickness(5)->text(), "0.000");
  Grab(d, "lshaped_page3.png");
  d.Cmd(2)->click();
  ASSERT_TRUE(d.Stored()) << (msg.entries.empty() ? "" : msg.entries[0].text);
  EXPECT_EQ(prj.BlkDat[0].LbkLyrCnt, 2);
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].LbkButt[0], 4.75);
}

// The backfill table typed from the keyboard: each row typed with Tab ends in the class list,
// and Tab from there goes on in the next row's name, so every character and value is kept where
// it was typed and the block stores them.
TEST_F(BlockDialogsTest, LShapedBackfillTypedFromTheKeyboardKeepsEveryCharacter) {
  qlv::FrmBlkLbk d(prj, msg, {0, true, 4});
  ASSERT_TRUE(qlv_test::Activate(d));
  plat::EditGrid* g = TypeLbkDimsToTheTable(d);
  ASSERT_TRUE(g->isVisible());
  qlv_test::ClickCell(g, 1, 1);
  // Name, thickness, saturated, wet, submerged and the class: Tab past it, or the down arrow
  // for its first item.
  qlv_test::TypeKeys("FILLA\t1.5\t20\t18\t10\t\tFILLB\t2.5\t21\t19\t11\t\x1f\t"
                     "裏込石（割栗石・雑石・砕石）\n");
  const char* want[][7] = {{"1", "FILLA", "1.500", "20.000", "18.000", "10.000", ""},
                           {"2", "FILLB", "2.500", "21.000", "19.000", "11.000", "ＷRC"},
                           {"3", "裏込石（割栗石・", "", "", "", "", ""}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 7; ++c)
      EXPECT_EQ(g->CellText(r + 1, c), want[r][c]) << "row " << r + 1 << " column " << c;
  EXPECT_EQ(d.Thickness(3)->text(), "4.000"); // 1.5 + 2.5
  // The third row's name alone is no layer the block takes: clear it with Delete.
  qlv_test::ClickCell(g, 3, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  d.Cmd(2)->click();
  ASSERT_TRUE(d.Stored()) << (msg.entries.empty() ? "" : msg.entries[0].text);
  const qlv::BlkRec& b = prj.BlkDat[0];
  EXPECT_EQ(b.LbkLyrCnt, 2);
  EXPECT_EQ(b.LbkLyrName[1], "FILLB");
  EXPECT_DOUBLE_EQ(b.LbkLyrT[1], 2.5);
  EXPECT_DOUBLE_EQ(b.LbkLyrGammaSat[1], 21);
  EXPECT_DOUBLE_EQ(b.LbkLyrGammaSub[1], 11);
  EXPECT_EQ(b.LbkLyrPsf[0], 3);
  EXPECT_EQ(b.LbkLyrPsf[1], 0);
}

// A backfill layer whose submerged unit weight is not below its saturated or wet one is refused
// in the dialog, naming the layer and both values, with its 水中 cell current; typed sound, the
// block is stored.
TEST_F(BlockDialogsTest, LShapedBackfillWithSwappedUnitWeightsIsRefusedNamingTheLayer) {
  struct Case {
    const char* what;
    const char* sat;
    const char* wet;
    const char* sub;
    const char* refusal; // nullptr: stored
  };
  const Case cases[] = {
      {"飽和 12, 水中 22", "12", "18", "22",
       "裏込め土層データに誤りがあります。\r\n第1層 FILLA : 水中 = 22.000 が 飽和 = 12.000 "
       "以上です。"},
      {"湿潤 8, 水中 10", "20", "8", "10",
       "裏込め土層データに誤りがあります。\r\n第1層 FILLA : 水中 = 10.000 が 湿潤 = 8.000 "
       "以上です。"},
      {"sound", "20", "18", "10", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    qlv::MessageRecorder m;
    qlv::FrmBlkLbk d(prj, m, {0, true, 4});
    ASSERT_TRUE(qlv_test::Activate(d));
    plat::EditGrid* g = TypeLbkDimsToTheTable(d);
    ASSERT_TRUE(g->isVisible());
    qlv_test::ClickCell(g, 1, 1);
    qlv_test::TypeKeys(QString::fromUtf8("FILLA\t4\t") + c.sat + "\t" + c.wet + "\t" + c.sub +
                       "\n");
    d.Cmd(2)->click();
    EXPECT_EQ(d.Stored(), c.refusal == nullptr) << (m.entries.empty() ? "" : m.entries[0].text);
    if (!c.refusal)
      continue;
    ASSERT_EQ(m.entries.size(), 1u);
    EXPECT_EQ(m.entries[0].text, c.refusal);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), qlv::kLbkColSub);
    d.Cmd(3)->click();
  }
}

// Every grid column of the dialog that limits its bytes stops typing at the limit.
TEST_F(BlockDialogsTest, EveryLimitedGridColumnStopsTypingAtItsLimit) {
  qlv::FrmBlkLbk d(prj, msg, {0, true, 4});
  ASSERT_TRUE(qlv_test::Activate(d));
  const int typed = qlv_test::TypePastEveryByteLimit(d, [&](plat::EditGrid* g) {
    for (int k = 0; k < 2 && !g->isVisible(); ++k)
      d.Cmd(1)->click();
    ASSERT_TRUE(g->isVisible());
  });
  EXPECT_GE(typed, 1);
  d.Cmd(3)->click();
}

// Sections whose members would come out negative are refused as the user confirms; their sound
// neighbours are stored. Boxes: L H B Tz Tt Tf Lf|Lz Hf|Ha Sh La|Fa Ha|Fb Sa Bb.
TEST_F(BlockDialogsTest, LShapedSectionsThatCannotStandAreRefused) {
  struct Case {
    const char* what;
    int shape;
    const char* cf;
    const char* dims;  // the thirteen boxes, blank-separated
    const char* layer; // one backfill layer of this thickness, or none
    bool stored;
    const char* refusal = ""; // after "入力に誤りがあります。": the box and the rule
  };
  const Case cases[] = {
      {"H = Tt, Hf 1", 0, "1", "4 0.5 10 0.6 0.5 0.5 0.4 1 0 1 0.5 0 0", nullptr, false,
       "(H：全高)\r\nTt：底版厚＋Hf:扶壁背面高がH：全高を超えています。"},
      {"Hf above H - Tt", 0, "1", "4 5 10 0.6 0.5 0.5 0.4 6 0 1 0.5 0 0", "4.5", false,
       "(H：全高)\r\nTt：底版厚＋Hf:扶壁背面高がH：全高を超えています。"},
      {"Lf beyond L - Tz", 0, "1", "4 5 10 0.6 0.5 0.5 3.5 2 0 1 0.5 0 0", "4.5", false,
       "(L：全奥行)\r\nTz：前壁厚＋Lf:扶壁天端長がL：全奥行を超えています。"},
      {"haunch beyond L - Tz", 3, "1", "4 5 10 0.6 0.5 0.5 0.4 2 3.5 0 0 0 0", "4.5", false,
       "(L：全奥行)\r\nTz：前壁厚＋Sh：ﾊﾝﾁ幅がL：全奥行を超えています。"},
      {"haunches wider than B", 1, "2", "4 5 6 0.6 0.5 0.5 0.4 2 1.3 1 0.5 0 3", "4.5", false,
       "(B：全幅)\r\n扶壁数×（2×Sh：ﾊﾝﾁ幅＋Tf：扶壁厚）がB：全幅を超えています。"},
      {"inclined, heel cut past the slab", 2, "1", "4 5 10 0.6 0.5 0.5 0.4 1 0 0.5 5 0 0", nullptr,
       false,
       "(Fb：扶壁控除高さ)\r\nFb：扶壁控除高さが扶壁の高さ（前壁背面からTt：底版厚まで）を超えてい"
       "ます。"},
      {"inclined, Ha below the slab", 2, "1", "4 5 10 0.6 1 0.5 0.4 0.5 0 0 0 0 0", nullptr, false,
       "(Ha:前壁鉛直部高)\r\nHa:前壁鉛直部高がTt：底版厚より小さく、前壁の傾斜部が底版の中から始"
       "まります。"},
      // The inclined front of L 3.6, H 5, B 4, Tz 0.45, Tt 0.5, Tf 0.35, Lz 0.85, Ha 0.65,
      // Sh 0.2, Fa 0.55, Fb 0.7, each of the section's five conditions broken in turn; the
      // whole block is stored below. Ha 2.6 puts the back face at the slab 0.266 in front of the
      // foot; a slab of 4.7 lies over the haunch line's top at 4.387; Fa 2.4 leaves L - Fa = 1.2
      // in front of the back face at 1.284, and so does L 1.2 without a deduction.
      {"inclined, Ha above H", 2, "1", "3.6 5 4 0.45 0.5 0.35 0.85 5.2 0.2 0.55 0.7 0 0", nullptr,
       false, "(Ha:前壁鉛直部高)\r\nHa:前壁鉛直部高がH：全高以上で、前壁が傾斜しません。"},
      {"inclined, Ha 0.45 below Tt 0.5", 2, "1", "3.6 5 4 0.45 0.5 0.35 0.85 0.45 0.2 0.55 0.7 0 0",
       nullptr, false,
       "(Ha:前壁鉛直部高)\r\nHa:前壁鉛直部高がTt：底版厚より小さく、前壁の傾斜部が底版の中から始"
       "まります。"},
      {"inclined, back face in front of the foot", 2, "1",
       "3.6 5 4 0.45 0.5 0.35 0.85 2.6 0.2 0.55 0.7 0 0", nullptr, false,
       "(Lz:前壁水平距離)\r\nLz:前壁水平距離、Ha:前壁鉛直部高、Tz：前壁厚では、前壁の背面が底版の"
       "上面で前壁の前面より海側に出ます。"},
      {"inclined, haunch line in the slab", 2, "1",
       "3.6 5 4 0.45 4.7 0.35 0.85 4.7 0.2 0.55 0.7 0 0", nullptr, false,
       "(Sh：ﾊﾝﾁ幅)\r\nTz：前壁厚、Sh：ﾊﾝﾁ幅、Lz:前壁水平距離では、ハンチ線の上端が底版の上面より"
       "上にありません。"},
      {"inclined, heel deduction past the back face", 2, "1",
       "3.6 5 4 0.45 0.5 0.35 0.85 0.65 0.2 2.4 0.7 0 0", nullptr, false,
       "(Fa：扶壁控除長さ)\r\nLz:前壁水平距離、Tz：前壁厚、Sh：ﾊﾝﾁ幅では、扶壁天端での前壁背面がL："
       "全奥行－Fa：扶壁控除長さより陸側にあります。"},
      {"inclined, heel in front of the back face", 2, "1",
       "1.2 5 4 0.45 0.5 0.35 0.85 0.65 0.2 0 0.7 0 0", nullptr, false,
       "(L：全奥行)\r\nLz:前壁水平距離、Tz：前壁厚、Sh：ﾊﾝﾁ幅では、扶壁天端での前壁背面がL：全奥行"
       "－Fa：扶壁控除長さより陸側にあります。"},
      // 5 - 0.65 sin θ = 4.875 (sin θ = 0.85 / √19.645), less Tt.
      {"inclined, every condition held", 2, "1", "3.6 5 4 0.45 0.5 0.35 0.85 0.65 0.2 0.55 0.7 0 0",
       "4.375", true},
      // A horizontal footing's haunch runs over its length, and stands under the top with it.
      {"footing haunch Sa 0.6 on La 0.5", 0, "1", "4 5 10 0.6 0.5 0.5 0.4 1 0 0.5 0.5 0.6 0", "4.5",
       false, "(La：ﾌｰﾁﾝｸﾞ長)\r\nSa：ﾌｰﾁﾝｸﾞﾊﾝﾁがLa：ﾌｰﾁﾝｸﾞ長を超えています。"},
      {"footing Ha 4.6 and haunch Sa 0.5 under H 5", 0, "1",
       "4 5 10 0.6 0.5 0.5 0.4 1 0 1 4.6 0.5 0", "4.5", false,
       "(H：全高)\r\nHa：ﾌｰﾁﾝｸﾞ高＋Sa：ﾌｰﾁﾝｸﾞﾊﾝﾁがH：全高を超えています。"},
      {"slab haunch Sh 1.6 on Tt 0.5 under H 2", 0, "1", "4 2 10 0.6 0.5 0.5 0.4 1 1.6 1 0.5 0 0",
       "1.5", false, "(H：全高)\r\nTt：底版厚＋Sh：ﾊﾝﾁ幅がH：全高を超えています。"},
      {"footing haunch Sa 0.5 on La 0.5, Ha 4.5 under H 5", 0, "1",
       "4 5 10 0.6 0.5 0.5 0.4 1 0 0.5 4.5 0.5 0", "4.5", true},
      {"H = Tt with Hf 0", 0, "1", "4 0.5 10 0.6 0.5 0.5 0.4 0 0 1 0.5 0 0", nullptr, true},
      {"Lf = L - Tz, Hf = H - Tt", 0, "1", "4 5 10 0.6 0.5 0.5 3.4 4.5 0 1 0.5 0 0", "4.5", true},
      {"haunches filling B", 1, "2", "4 5 6 0.6 0.5 0.5 0.4 2 1.25 1 0.5 0 3", "4.5", true},
      // Two counterforts 0.5 thick with haunches of 0.3, Bb apart in B 10: their haunches fill
      // the gap at Bb 1.1, and the outer ones reach the block's sides at Bb 9.5.
      {"haunches filling the gap", 0, "2", "4 5 10 0.6 0.5 0.5 0.4 2 0.3 1 0.5 0 1.1", "4.5", true},
      {"haunches wider than the gap", 0, "2", "4 5 10 0.6 0.5 0.5 0.4 2 0.3 1 0.5 0 1.099", "4.5",
       false, "(Bb：扶壁間隔)\r\n2×Sh：ﾊﾝﾁ幅＋Tf：扶壁厚がBb：扶壁間隔を超えています。"},
      {"counterforts at the sides", 0, "2", "4 5 10 0.6 0.5 0.5 0.4 2 0.3 1 0.5 0 9.5", "4.5",
       true},
      {"counterforts past the sides", 0, "2", "4 5 10 0.6 0.5 0.5 0.4 2 0.3 1 0.5 0 9.502", "4.5",
       false, "(Bb：扶壁間隔)\r\nBb：扶壁間隔＋Tf：扶壁厚がB：全幅を超えています。"},
      // θ = atan 0.1: 5 − 0.6·sin θ = 4.940 less Tt 0.5.
      {"inclined, heel cut above the slab", 2, "1", "4 5 10 0.6 0.5 0.5 0.4 1 0 0.5 1 0 0", "4.44",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::MessageRecorder m;
    qlv::ResetProjectData(prj);
    qlv::FrmBlkLbk d(prj, m, {0, true, 4});
    d.show();
    d.Shape()->setCurrentIndex(c.shape);
    emit d.Shape()->activated(c.shape);
    Type(d.Lb1(3), c.cf);
    d.Cmd(1)->click();
    std::istringstream dims(c.dims);
    std::string v;
    int typed = 0;
    for (; typed < qlv::kLb2Cnt && dims >> v; ++typed)
      Type(d.Lb2(typed), v.c_str());
    ASSERT_EQ(typed, qlv::kLb2Cnt);
    d.Cmd(1)->click();
    if (c.layer) {
      d.Table()->Cells().Commit(1, 1, "裏込石");
      d.Table()->Cells().Commit(1, 2, c.layer);
      CommitWeights(d.Table()->Cells(), 1);
    }
    d.Cmd(2)->click();
    EXPECT_EQ(d.Stored(), c.stored) << (m.entries.empty() ? "" : m.entries[0].text);
    if (!c.stored) {
      ASSERT_EQ(m.entries.size(), 1u);
      EXPECT_EQ(m.entries[0].text, std::string("入力に誤りがあります。") + c.refusal);
      EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
    }
  }
}

// A backfill layer that weighs less than nothing is refused with the table's message, one whose
// submerged weight is not below its saturated one (0 against 10) naming both; a submerged 0 (also
// a text without a number) and a light one are stored. The cell is typed where the user clicks
// it.
TEST_F(BlockDialogsTest, LShapedBackfillLayersThatWeighLessThanNothingAreRefused) {
  struct Case {
    const char* what;
    int row, col; // 3 飽和, 4 湿潤, 5 水中
    const char* typed;
    const char* refusal; // nullptr: stored
  };
  const char* kTable = "裏込め土層データに誤りがあります。";
  const Case cases[] = {
      {"stone saturated -0.1", 1, 3, "-0.1", kTable},
      {"fill wet -18", 2, 4, "-18", kTable},
      {"stone saturated 0", 1, 3, "0",
       "裏込め土層データに誤りがあります。\r\n第1層 裏込石 : 水中 = 10.000 が 飽和 = 0.000 "
       "以上です。"},
      {"fill submerged letters", 2, 5, "x", nullptr},
      {"fill submerged 0.5", 2, 5, "0.5", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::ResetProjectData(prj);
    qlv::MessageRecorder m;
    qlv::FrmBlkLbk d(prj, m, {0, true, 4});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    d.Cmd(1)->click();
    const char* dims[] = {"4", "5",   "10", "0.6", "1",   "0.5", "0.4",
                          "2", "0.3", "1",  "0.5", "0.2", "0"};
    for (int i = 0; i < qlv::kLb2Cnt; ++i)
      Type(d.Lb2(i), dims[i]);
    d.Cmd(1)->click();
    plat::GridCells& g = d.Table()->Cells();
    g.Commit(1, 1, "裏込石");
    g.Commit(1, 2, "2.5");
    g.Commit(2, 1, "埋土");
    g.Commit(2, 2, "1.5");
    CommitWeights(g, 2);
    qlv_test::TypeIntoCell(d.Table(), c.row, c.col, c.typed);
    QTest::mouseClick(d.Cmd(2), Qt::LeftButton);
    EXPECT_EQ(d.Stored(), c.refusal == nullptr);
    if (!c.refusal) {
      const qlv::BlkRec& b = prj.BlkDat[0];
      const auto& stored = c.col == 3   ? b.LbkLyrGammaSat
                           : c.col == 4 ? b.LbkLyrGammaWet
                                        : b.LbkLyrGammaSub;
      EXPECT_DOUBLE_EQ(stored[c.row - 1], plat::leading_number(c.typed));
    } else {
      ASSERT_EQ(m.entries.size(), 1u);
      EXPECT_EQ(m.entries[0].text, c.refusal);
      EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
      d.reject();
    }
  }
}

// A click into the box, its text replaced by the keys, and Return.
void TypeAndReturn(QLineEdit* box, const char* text) {
  qlv_test::TypeOver(box, "");
  QApplication::processEvents(); // the box selects its text after the click
  qlv_test::TypeKeys(QString::fromUtf8(text) + "\n");
}

// Return in a box commits it and moves on as Tab does: the unit weights typed stay as typed, the
// weight class stays the one shown, and no preset button is pressed.
TEST_F(BlockDialogsTest, ReturnInTheWeightBoxesKeepsTheTypedWeightsAndTheClass) {
  {
    qlv::FrmBlkNin d(prj, msg, {0, true, 0});
    ASSERT_TRUE(qlv_test::Activate(d));
    const int cls = d.Class()->currentIndex();
    qlv_test::TypeOver(d.Box(1), "");
    QApplication::processEvents(); // the box selects its text after the click
    qlv_test::TypeKeys("25\t24\t15\n");
    EXPECT_EQ(d.Box(1)->text(), "25.000");
    EXPECT_EQ(d.Box(2)->text(), "24.000");
    EXPECT_EQ(d.Box(3)->text(), "15.000");
    EXPECT_EQ(d.Class()->currentIndex(), cls);
    EXPECT_EQ(QApplication::focusWidget(), d.Box(4));
    EXPECT_TRUE(d.isVisible());
    d.hide(); // as exec leaves it, before the box with the focus goes
  }
  {
    qlv::FrmBlkKuk d(prj, msg, {0, true, 1});
    ASSERT_TRUE(qlv_test::Activate(d));
    const int cls = d.Class(0)->currentIndex();
    qlv_test::TypeOver(d.Ra(1), "");
    QApplication::processEvents(); // the box selects its text after the click
    qlv_test::TypeKeys("23\t23\t13\t2.5\n");
    EXPECT_EQ(d.Ra(1)->text(), "23.000");
    EXPECT_EQ(d.Ra(2)->text(), "23.000");
    EXPECT_EQ(d.Ra(3)->text(), "13.000");
    EXPECT_EQ(d.Ra(4)->text(), "2.500");
    EXPECT_EQ(d.Class(0)->currentIndex(), cls);
    EXPECT_EQ(QApplication::focusWidget(), d.Ra(5));
    EXPECT_TRUE(d.isVisible());
    d.hide();
  }
}

// Return in a box of the L-shaped block dialog stays on the page being filled in.
TEST_F(BlockDialogsTest, ReturnInTheLShapedBlockDialogStaysOnItsPage) {
  qlv::FrmBlkLbk d(prj, msg, {0, true, 4});
  ASSERT_TRUE(qlv_test::Activate(d));
  TypeAndReturn(d.Lb1(1), "24.5");
  EXPECT_EQ(d.Form().fra_no, 0);
  EXPECT_EQ(d.Lb1(1)->text(), "24.500");
  EXPECT_EQ(QApplication::focusWidget(), d.Lb1(2));
  QTest::mouseClick(d.Cmd(1), Qt::LeftButton); // 次画面
  ASSERT_EQ(d.Form().fra_no, 1);
  for (int i = 0; i < 2; ++i) {
    TypeAndReturn(d.Lb2(i), i == 0 ? "3.65" : "0.45");
    EXPECT_EQ(d.Form().fra_no, 1) << "box " << i;
    EXPECT_TRUE(d.Lb2(i)->isVisible()) << "box " << i;
    EXPECT_EQ(QApplication::focusWidget(), d.Lb2(i + 1)) << "box " << i;
  }
  EXPECT_EQ(d.Lb2(0)->text(), "3.650");
  EXPECT_EQ(d.Lb2(1)->text(), "0.450");
  d.hide(); // as exec leaves it, before the box with the focus goes
}

TEST_F(BlockDialogsTest, CancelLeavesTheProjectFilesAsTheyWere) {
  const fs::path dir = fs::temp_directory_path() / ("block_dialogs_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  prj.BlkDat[0].Kind = qlv::kKindRect;
  prj.BlkDat[0].NinVtxX[0] = 3;
  prj.BlkDat[0].NinVtxY[0] = 4;
  prj.BlkDat[1].Kind = qlv::kKindPolygon;
  prj.BlkDat[1].NinVtxCnt = 1;
  prj.BlkDat[2].Kind = qlv::kKindLbk;
  prj.BlkCnt = 3;
  ASSERT_TRUE(qlv::SaveProjectFiles(prj, (dir / "before").string(), qlv::kSaveProject, msg));
  {
    qlv::FrmBlkKuk d(prj, msg, {0, false, 0});
    Type(d.Ra(4), "9");
    d.Cmd(1)->click();
  }
  {
    qlv::FrmBlkNin d(prj, msg, {1, false, 0});
    d.Table()->Cells().Commit(1, 1, "5");
    d.close();
  }
  {
    qlv::FrmBlkLbk d(prj, msg, {2, false, 0});
    Type(d.Lb1(0), "変更");
    d.Cmd(3)->click();
  }
  ASSERT_TRUE(qlv::SaveProjectFiles(prj, (dir / "after").string(), qlv::kSaveProject, msg));
  for (const char* ext : {".TJ2", ".TB2", ".TK2", ".TD2"})
    EXPECT_EQ(ReadAll(dir / (std::string("before") + ext)),
              ReadAll(dir / (std::string("after") + ext)))
        << ext;
  fs::remove_all(dir);
}

} // namespace
