// The harbour-standard window offscreen: an F typed and left, "終了", the clipboard, the export
// buttons through a recording stand-in, and "取消" leaving every file as it was.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include "main/eccload/ui/harbour_dialog.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/eccload/ui/harbour_fixture.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

class HarbourWindow : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::qt_app();
    qlv_test::WriteHarbourResults(dir.path());
    prj.SidePath = (dir.path() / "岸壁").string();
    prj.SideTitle = "岸壁";
    fs::create_directories(QLV_TEST_OUTPUT);
  }
  std::string Read(const char* name) { return qlv_test::read_text(dir.path() / name); }

  qlv_test::TempDir dir;
  qlv::Project prj;
  qlv::MessageRecorder msg;
};

TEST_F(HarbourWindow, CancelWritesNothing) {
  const std::string hsk = Read("VNQHSK.DAT");
  qlv::HarbourCheck chk(dir.path(), prj, msg);
  ASSERT_TRUE(chk.Open());
  qlv::frmHarbors w(chk, prj, nullptr);
  EXPECT_FALSE(w.Command3(0)->isEnabled()); // no export registered
  w.txtF(0)->setText("1.5");
  w.txtF(0)->Left();
  w.reject();
  EXPECT_EQ(Read("VNQHSK.DAT"), hsk);
  EXPECT_FALSE(fs::exists(dir.path() / "15HENSIN.PDT"));
  EXPECT_FALSE(fs::exists(dir.path() / "岸壁.SBB"));
}

// Return in an F box commits it and moves to the next, as in every grid: two values typed with
// Return between them land in two rows.
TEST_F(HarbourWindow, ReturnInAnFBoxCommitsItAndMovesToTheNext) {
  qlv_test::WriteHarbourResults(dir.path(), 0, 0.12);
  qlv::HarbourCheck chk(dir.path(), prj, msg);
  ASSERT_TRUE(chk.Open());
  qlv::frmHarbors w(chk, prj, nullptr);
  ASSERT_TRUE(qlv_test::Activate(w));
  ASSERT_TRUE(w.txtF(1)->isEnabled());
  qlv_test::TypeOver(w.txtF(0), "2.5");
  qlv_test::TypeKeys("\n7\n");
  EXPECT_EQ(plat::from_qstring(w.txtF(0)->text()), "2.500");
  EXPECT_EQ(plat::from_qstring(w.txtF(1)->text()), "7.000");
  EXPECT_TRUE(w.isVisible());
}

// "終了" where a row that takes an F has none (blank, no number, 0) would leave its judgement out
// of the report: a question names the rows; No keeps the window with the focus on the first such
// box and writes nothing, Yes finishes. Any other number, a negative one too, is an F.
TEST_F(HarbourWindow, FinishWithoutAnFAsksNamingTheRow) {
  qlv_test::WriteHarbourResults(dir.path(), 0, 0.12); // both rows take an F
  const struct {
    const char* typed;
    bool asks;
  } cases[] = {{"", true}, {"abc", true}, {"0", true}, {"0.001", false}, {"-0.5", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    qlv_test::WriteHarbourResults(dir.path(), 0, 0.12);
    fs::remove(dir.path() / "15HENSIN.PDT");
    msg.entries.clear();
    qlv::HarbourCheck chk(dir.path(), prj, msg);
    ASSERT_TRUE(chk.Open());
    qlv::frmHarbors w(chk, prj, nullptr);
    ASSERT_TRUE(qlv_test::Activate(w));
    QPushButton* finish = nullptr;
    for (QPushButton* b : w.findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("終了"))
        finish = b;
    ASSERT_NE(finish, nullptr);
    qlv_test::TypeOver(w.txtF(0), "1.5");
    qlv_test::TypeOver(w.txtF(1), c.typed);
    msg.answers = {qlv::MsgAnswer::No};
    QTest::mouseClick(finish, Qt::LeftButton);
    if (!c.asks) {
      EXPECT_TRUE(msg.entries.empty());
      EXPECT_EQ(w.result(), QDialog::Accepted);
      continue;
    }
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_TRUE(msg.entries[0].question);
    EXPECT_EQ(msg.entries[0].text, "耐力作用比 が入力されていない行があります。\r\n"
                                   "  L.W.L. 永続状態 上載あり\r\n"
                                   "この行の判定 (OK/OUT) は報告書に出力されません。\r\n"
                                   "このまま終了しますか？");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.txtF(1));
    EXPECT_FALSE(fs::exists(dir.path() / "15HENSIN.PDT"));
    msg.answers = {qlv::MsgAnswer::Yes};
    QTest::mouseClick(finish, Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(fs::exists(dir.path() / "15HENSIN.PDT"));
  }
}

TEST_F(HarbourWindow, EntryFinishCopyAndExport) {
  qlv::HarbourCheck chk(dir.path(), prj, msg);
  ASSERT_TRUE(chk.Open());
  std::vector<std::string> calls;
  qlv::frmHarbors w(chk, prj, [&](int i, const qlv::HarbourCheck& c) {
    // The side file is already there when the export runs.
    calls.push_back(std::to_string(i) + (fs::exists(dir.path() / "岸壁.SBB") ? " sbb" : "") + " " +
                    c.Sbr()[5]);
    return -1;
  });
  EXPECT_EQ(plat::from_qstring(w.txtH(0)->text()), "60.000");
  EXPECT_TRUE(w.txtF(0)->isEnabled());
  EXPECT_FALSE(w.txtF(1)->isEnabled());
  EXPECT_EQ(plat::from_qstring(w.txtF(1)->text()), "検討不要");
  w.txtF(0)->setText("1.2345");
  w.txtF(0)->Left();
  EXPECT_EQ(plat::from_qstring(w.txtF(0)->text()), "1.235");
  w.TxtSbr(5)->setText("36");
  w.TxtSbr(5)->Left();
  EXPECT_EQ(plat::from_qstring(w.TxtSbr(5)->text()), "36.000");
  w.Command3(0)->click();
  EXPECT_EQ(calls, (std::vector<std::string>{"0 sbb 36.000"}));
  w.CopyClick();
  EXPECT_EQ(plat::from_qstring(QApplication::clipboard()->text()).substr(0, 33),
            "部分係数法検討パターン");
  EXPECT_TRUE(w.grab().save(QLV_TEST_OUTPUT "/harbour.png"));
  w.CloseClick();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  const auto lines = plat::split_lines(Read("VNQHSK.DAT"));
  EXPECT_EQ(lines[2].substr(0, 40), "0,0,1,500,60,0,5,0,0,100,50,1,1.235,0,0,");
  EXPECT_EQ(plat::split_lines(Read("15HENSIN.PDT")).size(), 7u);
}

} // namespace
