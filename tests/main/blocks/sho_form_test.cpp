// The layered wave-absorbing block dialog without a window: a catalogue shape placed as a new
// block, facing either way, edited, and a shape file gone before the store.
#include "main/blocks/sho_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "main/project/block_outline.h"
#include "main/project/project_defaults.h"
#include "tests/main/blocks/shb_fixture.h"

namespace {

// Every test starts from reset project data with the catalogue folder set, then drives the form in
// a fixed order: load, choose a shape, type into the boxes, confirm. prj refers into the object
// owner holds, so owner must stay declared before it.
struct ShoFormTest : ::testing::Test {
  void SetUp() override {
    qlv::ResetProjectData(prj);
    prj.ShbFolder = cat.Folder();
  }
  // SHB2000 registered at (5, -2).
  void RegisterShb2000(int facing) {
    qlv::LoadShoForm(f, prj, {0, true, 6});
    qlv::TakeShbChoice(f, prj, "SHB2000");
    // Boxes 1 and 2 hold the x and y at which the shape's own origin is placed; confirming adds
    // them to the shape's coordinates.
    f.Txt_SHB[1] = "5";
    f.Txt_SHB[2] = "-2";
    f.Opt_SHB = facing;
    // A failed ASSERT returns from this helper only; the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(qlv::ConfirmShoForm(f, prj, msg));
  }
  qlv_test::ShbFolderFixture cat;
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::ShoForm f;
  qlv::MessageRecorder msg;
};

TEST_F(ShoFormTest, NewBlockFromTheCatalogue) {
  RegisterShb2000(0);
  const qlv::BlkRec& b = prj.BlkDat[0];
  EXPECT_EQ(b.Kind, qlv::kKindShb);
  EXPECT_EQ(b.ShbName, "直立消波ブロック2.0型");
  EXPECT_DOUBLE_EQ(b.ShbV, 7.12);
  EXPECT_DOUBLE_EQ(b.ShbB, 2.5);
  // The weight comes from the catalogue volume, not from the outline, whose area is 2.5 * 2 = 5.
  EXPECT_DOUBLE_EQ(b.ShbW, 160.912); // 7.12 * 22.6
  EXPECT_DOUBLE_EQ(b.ShbGX, 6.351);  // 5 + 1.351
  EXPECT_DOUBLE_EQ(b.ShbGY, -1.101); // -2 + 0.899
  EXPECT_DOUBLE_EQ(b.ShbGamma[0], 22.6);
  EXPECT_DOUBLE_EQ(b.ShbGamma[1], 12.5);
  EXPECT_EQ(b.ShbPsf, 1);
  EXPECT_EQ(prj.BlkCnt, 1);
  EXPECT_DOUBLE_EQ(b.ShbLabelX, 6.351);
  EXPECT_DOUBLE_EQ(b.ShbLabelY, -1.101);
  // The outline is the previewed points 1..4 placed at (5, -2).
  const double xs[] = {5, 5, 7.5, 7.5}, ys[] = {-2, 0, 0, -2};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(b.ShbVtxX[k], xs[k]);
    EXPECT_DOUBLE_EQ(b.ShbVtxY[k], ys[k]);
  }
}

TEST_F(ShoFormTest, FacingRightMirrorsTheLetter) {
  RegisterShb2000(1);
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].ShbLabelX, 6.149); // 5 + 2.5 - 1.351
}

TEST_F(ShoFormTest, NewBlockWithoutShapeIsRefused) {
  qlv::LoadShoForm(f, prj, {0, true, 6});
  EXPECT_FALSE(qlv::ConfirmShoForm(f, prj, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "形状を選択して下さい。");
  // A refusal must leave no half-made block: neither the count nor the slot changes.
  EXPECT_EQ(prj.BlkCnt, 0);
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindEmpty);
}

TEST_F(ShoFormTest, EditKeepsOrReplacesTheShapeEntry) {
  RegisterShb2000(0);
  // A fresh form drops the earlier choice and typed text, so the next confirm sees only what
  // LoadShoForm reads back from the block.
  f = {};
  qlv::LoadShoForm(f, prj, {0, false, 0});
  f.Txt_SHB[0] = "改名";
  ASSERT_TRUE(qlv::ConfirmShoForm(f, prj, msg)); // no new shape
  EXPECT_EQ(prj.BlkDat[0].ShbIdx, 0);
  EXPECT_EQ(prj.BlkDat[0].ShbName, "改名");
  f = {};
  qlv::LoadShoForm(f, prj, {0, false, 0});
  qlv::TakeShbChoice(f, prj, "SHB2000"); // the same again keeps its entry
  ASSERT_TRUE(qlv::ConfirmShoForm(f, prj, msg));
  EXPECT_EQ(prj.ShbCnt, 1);
  EXPECT_EQ(prj.BlkDat[0].ShbIdx, 0);
  f = {};
  qlv::LoadShoForm(f, prj, {0, false, 0});
  qlv::TakeShbChoice(f, prj, "trap");
  ASSERT_TRUE(qlv::ConfirmShoForm(f, prj, msg));
  EXPECT_EQ(prj.ShbCnt, 1); // the old entry released, the new one moved down
  // The index has to follow the entry as it moves down; left at 1 it would point past a table of
  // one.
  EXPECT_EQ(prj.BlkDat[0].ShbIdx, 0);
  EXPECT_EQ(prj.ShbDat[0].Name, "台形ブロック");
}

TEST_F(ShoFormTest, ShapeFileGoneBeforeTheStoreLeavesTheBlock) {
  RegisterShb2000(0);
  // A copy, not a reference, so the check below compares with the state before the failed confirm.
  const qlv::BlkRec before = prj.BlkDat[0];
  f = {};
  qlv::LoadShoForm(f, prj, {0, false, 0});
  qlv::TakeShbChoice(f, prj, "trap");
  // The choice has already been taken, so the failure arises in the confirm, which needs the file
  // again.
  std::filesystem::remove(cat.dir / "trap.csv");
  EXPECT_FALSE(qlv::ConfirmShoForm(f, prj, msg));
  // The recorder also served the registration, so a single entry shows that it raised no message.
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "形状ファイル[trap.CSV]を読めません。\r\nファイルを開けません。");
  EXPECT_EQ(prj.BlkDat[0].Kind, qlv::kKindShb);
  EXPECT_EQ(prj.BlkDat[0].ShbIdx, before.ShbIdx);
  // The old entry is still there and no new one was added, so the block's index stays valid.
  EXPECT_EQ(prj.ShbCnt, 1);
  EXPECT_EQ(prj.BlkCnt, 1);
}

TEST_F(ShoFormTest, NominalWeightIgnoresTheTypedUnitWeight) {
  qlv::LoadShoForm(f, prj, {0, true, 6});
  qlv::TakeShbChoice(f, prj, "SHB2000");
  f.Txt_SHB[3] = "24";
  prj.ShbFolder = cat.Folder();
  ASSERT_TRUE(qlv::ConfirmShoForm(f, prj, msg));
  // V 7.12 at 22.6, not 24; γ is stored as typed.
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].ShbW, 160.912);
  // Weighed at the typed 24, the block would come to 7.12 * 24 = 170.88.
  EXPECT_DOUBLE_EQ(prj.BlkDat[0].ShbGamma[0], 24);
}

} // namespace
