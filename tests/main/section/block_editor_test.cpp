// The wall page's click state machine, the new-block command and the mode options, on a window
// double and dialog stand-ins.
#include <gtest/gtest.h>

#include "main/section/section_texts.h"
#include "tests/main/section/editor_fixture.h"

namespace {

using qlv::kLeftButton;
using qlv::kMiddleButton;
using qlv::kRightButton;

struct BlockEditorTest : qlv_test::EditorFixture, testing::Test {
  BlockEditorTest() : editors(Context()) { es.ed_mode = 0; }
  void Click(double X, double Y, int button = kLeftButton) {
    editors.EditBlkByMouse(button, Tx(X), Ty(Y));
    SetView(); // an edit refits the view; the next click is in the test's view again
  }
  void Mode(int m) {
    es.opt_mgm12 = m;
    editors.OptMgm12Click(m);
  }
  qlv::SectionEditors editors;
};

TEST_F(BlockEditorTest, EditOpensTheDialogOfTheChosenBlocksKind) {
  const struct {
    int kind;
    const char* dialog;
  } cases[] = {{0, "Nin slot 3 edit kind 0"}, {1, "Kuk slot 3 edit kind 1"},
               {4, "Kuk slot 3 edit kind 4"}, {2, "Ksn slot 3 edit kind 2"},
               {3, "Ksn slot 3 edit kind 3"}, {5, "Lbk slot 3 edit kind 5"},
               {8, "Sho slot 3 edit kind 8"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    dialogs_opened.clear();
    prj->BlkDat[3].Kind = c.kind;
    Mode(qlv::kBlkEdit);
    Click(1, 1);
    EXPECT_EQ(es.ed_mode, 1);
    EXPECT_EQ(es.CurBlk, 3);
    EXPECT_EQ(host.panel1, qlv::kBlkEditRun);
    Click(50, 50); // the second click acts on the block chosen, wherever it lands
    EXPECT_EQ(es.ed_mode, 0);
    EXPECT_EQ(dialogs_opened, std::vector<std::string>{c.dialog});
  }
}

TEST_F(BlockEditorTest, MoveSnapsTheBasePointOntoAVertexOfAnyBlock) {
  AddRect(0, 0, 0, 0, 10, 5); // A
  AddRect(1, 1, 20, 0, 4, 2); // B, label (22, 1)
  Mode(qlv::kBlkMove);
  Click(21.5, 1.2); // nearest label: B
  EXPECT_EQ(es.CurBlk, 1);
  EXPECT_EQ(host.panel1, qlv::kBlkMoveBase);
  Click(20.3, 0.4); // base: B's own corner (20, 0)
  EXPECT_EQ(es.ed_mode, 3);
  EXPECT_DOUBLE_EQ(es.SnapX, 20);
  EXPECT_DOUBLE_EQ(es.SnapY, 0);
  EXPECT_EQ(host.panel1, qlv::kBlkMoveDest);
  // 0.3 m = 30 twips from A's corner (10, 5): within 45 twips, so the base lands on it.
  Click(10.3, 5.0);
  const qlv::BlkRec& b = prj->BlkDat[1];
  EXPECT_EQ(es.ed_mode, 4);
  EXPECT_DOUBLE_EQ(b.NinX, 10);
  EXPECT_DOUBLE_EQ(b.NinY, 5);
  EXPECT_DOUBLE_EQ(b.NinLabelX, 12); // 22 - 10
  EXPECT_DOUBLE_EQ(b.NinLabelY, 6);  // 1 + 5
  EXPECT_DOUBLE_EQ(b.NinVtxX[12], 14);
  EXPECT_DOUBLE_EQ(b.NinVtxY[12], 7);
  // 0.6 m from every vertex: used as clicked; a result within 0.0001 of 0 is stored as 0.
  Click(30.6, 0.00005);
  EXPECT_NEAR(b.NinX, 30.6, 1e-4);
  EXPECT_EQ(b.NinY, 0.0);
  EXPECT_EQ(b.NinGY, 0.0);
  // The right button ends the move and puts the mode's instruction back, without a popup.
  Click(0, 0, kRightButton);
  EXPECT_EQ(es.ed_mode, 0);
  EXPECT_EQ(host.panel1, qlv::kBlkModeInstructions[qlv::kBlkMove]);
  EXPECT_TRUE(host.popups.empty());
  Click(0, 0, kRightButton);
  EXPECT_EQ(host.popups, std::vector<std::string>{"PopEditBlk"});
}

TEST_F(BlockEditorTest, MiddleClickRepeatsTheStatesAction) {
  AddRect(0, 0, 0, 0, 2, 2);  // label (1, 1)
  AddRect(1, 1, 10, 0, 2, 2); // label (11, 1)
  Mode(qlv::kBlkDelete);
  Click(1, 1);
  EXPECT_EQ(es.CurBlk, 0);
  Click(11, 1, kMiddleButton); // chooses again, no transition
  EXPECT_EQ(es.CurBlk, 1);
  EXPECT_EQ(es.ed_mode, 1);
  es.ed_mode = 0;
  Click(11, 1, kMiddleButton); // in state 0 nothing
  EXPECT_EQ(es.ed_mode, 0);
  EXPECT_EQ(prj->BlkDat[1].Kind, qlv::kKindRect);
}

TEST_F(BlockEditorTest, CopyTakesTheFirstEmptySlotAndAFreeLetter) {
  AddRect(0, 0, 0, 0, 2, 2);  // A
  AddRect(1, 1, 10, 0, 2, 2); // B
  AddRect(2, 2, 20, 0, 2, 2); // C
  Mode(qlv::kBlkDelete);
  Click(11, 1);
  Click(11, 1); // B deleted
  EXPECT_EQ(prj->BlkDat[1].Kind, qlv::kKindEmpty);
  EXPECT_EQ(prj->BlkCnt, 2);
  Mode(qlv::kBlkCopy);
  Click(21, 1); // C
  EXPECT_EQ(host.panel1, qlv::kBlkCopyBase);
  Click(20, 0); // base (20, 0)
  EXPECT_EQ(host.panel1, qlv::kBlkCopyDest);
  Click(40, 10); // copy placed at (40, 10)
  EXPECT_EQ(es.CurBlk, 1);
  EXPECT_EQ(prj->BlkCnt, 3);
  // The count would give C's letter again; the copy takes the free B.
  EXPECT_EQ(prj->BlkNo[1], 1);
  const qlv::BlkRec& copy = prj->BlkDat[1];
  EXPECT_DOUBLE_EQ(copy.NinX, 40);
  EXPECT_DOUBLE_EQ(copy.NinY, 10);
  EXPECT_DOUBLE_EQ(copy.NinLabelX, 41); // default label of the copy, moved with it
  EXPECT_DOUBLE_EQ(prj->BlkDat[2].NinX, 20);
  Click(50, 10); // further clicks move the copy
  EXPECT_DOUBLE_EQ(copy.NinX, 50);
  EXPECT_DOUBLE_EQ(prj->BlkDat[2].NinX, 20);
}

TEST_F(BlockEditorTest, CopyWithEverySlotUsedShowsTheLimit) {
  for (int i = 0; i < qlv::kBlkMax; ++i)
    AddRect(i, i, 3.0 * i, 0, 1, 1);
  Mode(qlv::kBlkCopy);
  Click(0.5, 0.5);
  EXPECT_EQ(es.ed_mode, 0);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "ﾌﾞﾛｯｸ数が最大値( 20)に達しています。これ以上の追加はできません。");
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
  EXPECT_EQ(msg.entries[0].caption, qlv::kAppTitle);
  // The registration command shows the same and opens no dialog.
  es.opt_gm12 = 1;
  editors.CmdGm12Click();
  EXPECT_EQ(msg.entries.size(), 2u);
  EXPECT_TRUE(dialogs_opened.empty());
}

TEST_F(BlockEditorTest, DeletingTheLastBlockEndsTheEditModes) {
  AddRect(4, 0, 0, 0, 2, 2);
  prj->KntDat[0].RelBlk[4] = 1;
  prj->KntDat[14].RelBlk[4] = 1;
  prj->JknTopSw = 1;
  Mode(qlv::kBlkDelete);
  Click(1, 1);
  Click(9, 9);
  EXPECT_EQ(prj->BlkDat[4].Kind, qlv::kKindEmpty);
  EXPECT_EQ(prj->BlkCnt, 0);
  EXPECT_EQ(prj->KntDat[0].RelBlk[4], 0);
  EXPECT_EQ(prj->KntDat[14].RelBlk[4], 0);
  EXPECT_EQ(es.opt_mgm12, qlv::kBlkRegister);
  const std::array<bool, 7> want{true, false, false, false, false, false, true};
  EXPECT_EQ(editors.blk.controls.opt_mgm12_enabled, want);
  EXPECT_TRUE(editors.blk.controls.opt_gm12_enabled);
  prj->JknTopSw = 0;
  editors.UpdateBlkEditOptions();
  EXPECT_FALSE(editors.blk.controls.opt_mgm12_enabled[qlv::kBlkCrest]);
}

TEST_F(BlockEditorTest, DeletingACatalogueBlockDropsItsUnusedShape) {
  prj->ShbCnt = 1;
  prj->ShbDat[0].Name = "shape";
  prj->BlkDat[0].Kind = qlv::kKindShb;
  prj->BlkDat[0].ShbIdx = 0;
  prj->BlkCnt = 1;
  Mode(qlv::kBlkDelete);
  Click(0, 0);
  Click(0, 0);
  EXPECT_EQ(prj->ShbCnt, 0);
}

TEST_F(BlockEditorTest, CrestLevelAndLetterPosition) {
  AddRect(0, 0, 0, -3, 10, 5); // corners at y -3 and 2
  std::string crest;
  editors.blk.ShowCrestLevel = [&](const std::string& t) { crest = t; };
  Mode(qlv::kBlkCrest);
  Click(9, 1.5); // nearest vertex (10, 2)
  EXPECT_DOUBLE_EQ(prj->JknTopLv, 2);
  EXPECT_EQ(crest, "2.000");
  EXPECT_EQ(es.ed_mode, 0);

  Mode(qlv::kBlkLabel);
  Click(5, 0);
  EXPECT_EQ(host.panel1, qlv::kBlkLabelRun);
  Click(7.25, -1.5);
  Click(3.5, 1.25); // every further click moves the letter again, unsnapped
  EXPECT_DOUBLE_EQ(prj->BlkDat[0].NinLabelX, 3.5);
  EXPECT_DOUBLE_EQ(prj->BlkDat[0].NinLabelY, 1.25);
  EXPECT_EQ(es.ed_mode, 1);
}

TEST_F(BlockEditorTest, StepsThatNeedABlockEndWithoutOne) {
  Mode(qlv::kBlkMove);
  Click(1, 1); // no block: CurBlk -1
  EXPECT_EQ(es.CurBlk, -1);
  EXPECT_EQ(es.ed_mode, 1);
  Click(1, 1);
  EXPECT_EQ(es.ed_mode, 0);
  Mode(qlv::kBlkEdit);
  Click(1, 1);
  Click(1, 1);
  EXPECT_EQ(es.ed_mode, 0);
  EXPECT_TRUE(dialogs_opened.empty());
}

TEST_F(BlockEditorTest, RegistrationOpensTheDialogOfTheTypeOption) {
  AddRect(0, 0, 0, 0, 1, 1);
  const char* want[] = {"Nin slot 1 new kind 0", "Kuk slot 1 new kind 1", "Ksn slot 1 new kind 2",
                        "Ksn slot 1 new kind 3", "Lbk slot 1 new kind 5", "Kuk slot 1 new kind 4",
                        "Sho slot 1 new kind 8"};
  es.opt_mgm12 = qlv::kBlkRegister;
  for (int opt = 0; opt < 7; ++opt) {
    dialogs_opened.clear();
    es.opt_gm12 = opt;
    editors.CmdGm12Click();
    EXPECT_EQ(es.CurBlk, 1);
    EXPECT_EQ(dialogs_opened, std::vector<std::string>{want[opt]});
  }
  // Without the dialog of a kind nothing opens.
  dialogs.FrmBlkSho = nullptr;
  dialogs_opened.clear();
  editors.CmdGm12Click();
  EXPECT_TRUE(dialogs_opened.empty());
}

TEST_F(BlockEditorTest, ChoosingAnotherModeEndsTheRunningOperation) {
  AddRect(0, 0, 0, 0, 2, 2);
  Mode(qlv::kBlkMove);
  Click(1, 1);
  EXPECT_FALSE(editors.blk.controls.opt_gm12_enabled);
  EXPECT_EQ(es.ed_mode, 1);
  Mode(qlv::kBlkRegister);
  EXPECT_EQ(es.ed_mode, 0);
  EXPECT_TRUE(editors.blk.controls.opt_gm12_enabled);
}

} // namespace
