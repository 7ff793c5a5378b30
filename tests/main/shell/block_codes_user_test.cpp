// A code of a block dialog outside its list, as a file may hold it: the project opens, a save
// writes it back as it was, the check before a run stops naming the block, the box and the value,
// and the dialog shows none chosen: the layered block keeps the facing on "登録", the L-shaped
// block asks for a shape (its dimensions are the shape's), until the user picks one, which clears
// the stop.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "main/blocks/ui/block_dialogs.h"
#include "main/blocks/ui/shb_dialogs.h"
#include "tests/main/shell/codes_user.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

namespace code = eng::code;

// The dialog of slot `slot` opened to edit it, as the user sees the code.
struct Dialog {
  std::function<bool()> shows_none; // no button on, no list entry
  std::function<void(int)> pick;    // the user picks the value
  QPushButton* done;                // "登録" or "終了"
  std::unique_ptr<QDialog> owner;
};
using OpenDialog = std::function<Dialog(qlv::Project&, qlv::UserMessages&, int slot)>;

Dialog Sho(qlv::Project& p, qlv::UserMessages& m, int slot) {
  auto d = std::make_unique<qlv::FrmBlkSho>(p, m, qlv::BlockDialogArgs{slot, false, 0},
                                            [] { return std::string(); });
  auto* raw = d.get();
  raw->show();
  return {[raw] { return !raw->Facing(0)->isChecked() && !raw->Facing(1)->isChecked(); },
          [raw](int v) { QTest::mouseClick(raw->Facing(v), Qt::LeftButton); }, raw->Cmd(0),
          std::move(d)};
}

Dialog Lbk(qlv::Project& p, qlv::UserMessages& m, int slot) {
  auto d = std::make_unique<qlv::FrmBlkLbk>(p, m, qlv::BlockDialogArgs{slot, false, 0});
  auto* raw = d.get();
  raw->show();
  return {
      [raw] { return raw->Shape()->currentIndex() == -1 && raw->Shape()->currentText().isEmpty(); },
      [raw](int v) {
        // The down arrow walks the list from none shown: entry v - 1 is shape v.
        raw->Shape()->setFocus();
        for (int k = raw->Shape()->currentIndex(); k < v - 1; ++k)
          QTest::keyClick(raw->Shape(), Qt::Key_Down);
      },
      raw->Cmd(2), std::move(d)};
}

TEST(BlockCodesUser, ACodeOutsideOpensStopsTheCheckNamingTheBlockAndAPickMendsIt) {
  qlv_test::qt_app();
  const struct {
    const eng::ItemCode* row;
    int kind;
    int qlv::BlkRec::*member;
    int outside;
    OpenDialog open;
    const char* refusal; // what the dialog says on its store with none picked; nullptr: it keeps
    int pick; // 0 or above; -1 the sample's own (the dimensions the sample holds are its shape's)
    const char* sample = "coverage/総合確認.TJ2";
  } cases[] = {
      {&code::shb_mirror, qlv::kKindShb, &qlv::BlkRec::ShbMirror, 2, Sho, nullptr, 1},
      {&code::shb_mirror, qlv::kKindShb, &qlv::BlkRec::ShbMirror, -1, Sho, nullptr, 0},
      {&code::lbk_shape, qlv::kKindLbk, &qlv::BlkRec::LbkShape, 0, Lbk,
       "形状タイプを選択して下さい。", -1, "l_block/L型ブロック岸壁.TJ2"},
      {&code::lbk_shape, qlv::kKindLbk, &qlv::BlkRec::LbkShape, 5, Lbk,
       "形状タイプを選択して下さい。", -1, "l_block/L型ブロック岸壁.TJ2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row->name) + " " + std::to_string(c.outside));
    qlv_test::TempDir dir;
    const auto sample = qlv_test::CoverageSample(c.sample);
    const int slot = qlv_test::SlotOf(*sample, c.kind);
    ASSERT_GE(slot, 0);
    const int pick = c.pick >= 0 ? c.pick : sample->BlkDat[slot].*c.member;
    const auto field = [&c, slot](qlv::Project& p) -> int& { return p.BlkDat[slot].*c.member; };
    auto prj = qlv_test::OpenedWithACodeOutside(
        *c.row, field, c.outside, [](qlv::Project&) {}, dir.path(), c.sample);
    EXPECT_NE(qlv_test::CheckStops(*prj).find(qlv::check::BlockName(*prj, slot) + " " + c.row->box +
                                              " = " + std::to_string(c.outside)),
              std::string::npos);
    {
      // Shown with none chosen, the store keeps the value or asks for a pick.
      qlv::MessageRecorder msg;
      Dialog d = c.open(*prj, msg, slot);
      EXPECT_TRUE(d.shows_none());
      d.done->click();
      EXPECT_EQ(field(*prj), c.outside);
      EXPECT_TRUE(qlv_test::NamesBox(*prj, *c.row));
      if (c.refusal) {
        ASSERT_EQ(msg.entries.size(), 1u);
        EXPECT_EQ(msg.entries[0].text, c.refusal);
      } else {
        EXPECT_TRUE(msg.entries.empty());
      }
    }
    {
      // The user's pick is stored and the stop goes.
      qlv::MessageRecorder msg;
      Dialog d = c.open(*prj, msg, slot);
      d.pick(pick);
      EXPECT_FALSE(d.shows_none());
      d.done->click();
      EXPECT_TRUE(msg.entries.empty()) << msg.entries.front().text;
      EXPECT_EQ(field(*prj), pick);
      EXPECT_FALSE(qlv_test::NamesBox(*prj, *c.row));
    }
  }
}

} // namespace
