// Page 0 as the user drives it: clicks run the rules, boxes format and explain themselves, the
// tide name is checked, figures follow the mouse; and pictures of tabs 2 to 5.
#include "main/conditions/ui/jkn_input_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <map>
#include <memory>

#include "main/shell/main_shell.h"
#include "platform/qt/input_box.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_folder.h"

namespace {

// Drives the input page through its real widgets in a shown window. The tests set up project data
// where needed, call page.Load(), then click, type or move the focus, and read the outcome from
// the widgets, the message recorder, the panel text or the recorded page switches. The shell runs
// on fake ports and a temporary folder. Order matters: project data has to be set before the load,
// and a box is formatted or checked only once the focus goes to another control.
struct OutsideRecorder : qlv::JknOutside {
  void SetPageEnabled(int page, bool on) override { pages[page] = on; }
  void SetHenshinOldEnabled(bool on) override { henshin_old = on; }
  std::map<int, bool> pages;
  bool henshin_old = true;
};

struct JknInputPageTest : ::testing::Test {
  void SetUp() override {
    w.resize(1100, 760);
    w.show();
  }
  // A wrong name or control type is reported by name, but EXPECT does not end the test, so nullptr
  // still goes back to the caller.
  template <class T = QWidget> T* Get(const char* name) {
    auto* c = dynamic_cast<T*>(w.Control(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Moving the focus here also makes the previous control lose it, which is how the tests leave a
  // box.
  void Focus(QWidget* c) {
    c->setFocus();
    QApplication::processEvents();
  }
  std::string Text(const char* name) {
    return plat::from_qstring(Get<plat::TextBox>(name)->text());
  }

  QApplication& app = qlv_test::qt_app(); // before any widget
  qlv_test::TempDir dir;
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  qlv::MainShell sh{dir.path(), qlv::ShellPorts{settings, children, shell, msg, dialogs}};
  OutsideRecorder out;
  // The start value tells a callback that never ran from one that passed an empty text.
  std::string panel = "(unchanged)";
  qlv::JknPageWidget w{false};
  qlv::JknInputPage page{sh.Host(), w, [this](const std::string& s) { panel = s; }, out};
};

TEST_F(JknInputPageTest, TickingASeismicCaseEnablesItsInputs) {
  sh.prj().CaseSw = {0, 0, 0, 0, 0, 0, 0, 0, 0}; // no switch changes on the first load
  page.Load();
  EXPECT_FALSE(Get("txt_gm1(4)")->isEnabled());
  // at() throws when page 3 has no entry, so this also demands that the load reported that page.
  EXPECT_FALSE(out.pages.at(3));
  Get<QCheckBox>("Chk_KntPtn(1)")->click();
  EXPECT_TRUE(Get("txt_gm1(4)")->isEnabled());
  EXPECT_TRUE(Get("txt_gm2(7)")->isEnabled());
}

TEST_F(JknInputPageTest, AnchorClickedWhileTheSweepIsOnIsRefused) {
  sh.prj().TideTrialSw = 1;
  page.Load();
  // click() checks the button before its handler runs, so the refusal has to put the choice back
  // to Opt_Anka(1).
  Get<QRadioButton>("Opt_Anka(0)")->click();
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, qlv::kAnkaRefusedText);
  EXPECT_EQ(msg.entries[0].caption, "設定確認");
  EXPECT_TRUE(Get<QRadioButton>("Opt_Anka(1)")->isChecked()); // "検討しない" stays
  EXPECT_FALSE(sh.ed.Fra_TblKntOn);
}

TEST_F(JknInputPageTest, BoxesFormatWhenLeftAndExplainThemselves) {
  page.Load();
  w.setCurrentIndex(0);
  Get<plat::TextBox>("txt_gm1(11)")->setText("0");
  Get<plat::TextBox>("txt_gm1(12)")->setText("1.8");
  // With 0 and 1.8 in the two boxes the difference is 1.8, a third of it 0.6 and two thirds 1.2.
  Focus(Get("txt_gm1(14)"));
  EXPECT_EQ(panel, "参考値  潮位差 1.800   潮位差 1/3 = 0.600    (潮位差2/3 = 1.200)");
  Focus(Get("txt_gm1(0)")); // no tip: the panel stays
  EXPECT_EQ(panel, "参考値  潮位差 1.800   潮位差 1/3 = 0.600    (潮位差2/3 = 1.200)");
  // Unlike txt_gm1(0), this control does clear the panel.
  Focus(Get("opt_gm1(0)"));
  EXPECT_EQ(panel, "");

  Get<plat::TextBox>("txt_gm1(11)")->setText("2");
  // setText alone formats nothing: the box must hold the focus and then lose it, which turns "2"
  // into "2.000".
  Focus(Get("txt_gm1(11)"));
  Focus(Get("txt_gm1(12)"));
  EXPECT_EQ(Text("txt_gm1(11)"), "2.000");
  w.setCurrentIndex(1);
  // Text that is no number becomes zero on leaving, in the same three-decimal form.
  Get<plat::TextBox>("txt_gm2(0)")->setText("x");
  Focus(Get("txt_gm2(0)"));
  Focus(Get("txt_gm2(1)"));
  EXPECT_EQ(Text("txt_gm2(0)"), "0.000");
}

// The tide name box shows all 12 bytes it takes, typed as a user types them.
TEST_F(JknInputPageTest, TideNameBoxShowsItsTwelveBytesWhole) {
  page.Load();
  auto* name = Get<plat::TextBox>("txt_gm1(17)");
  // Each text fills the limit: twelve half-width characters of one byte, or six full-width ones of
  // two.
  for (const char* typed :
       {"WWWWWWWWWWWW", "MMMMMMMMMMMM", "123456789012", "任意潮位名称", "ＷＷＷＷＷＷ"}) {
    name->clear();
    Focus(name);
    const QString text = QString::fromUtf8(typed);
    // The first character picks the route for the whole text, since keyClicks cannot type Japanese
    // characters.
    if (text.front().unicode() < 0x80) {
      QTest::keyClicks(name, text);
    } else { // as the input method commits it
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(name, &commit);
    }
    ASSERT_EQ(plat::from_qstring(name->text()), typed);
    EXPECT_EQ(qlv_test::expect_layout_ok(name, {}, typed), 0);
  }
}

TEST_F(JknInputPageTest, ALongTideNameKeepsTheFocusAndIsToldOnce) {
  page.Load();
  auto* name = Get<plat::TextBox>("txt_gm1(17)");
  name->setText("ＡＢＣＤＥＦＧＨ"); // 16 bytes: only from the project data, typing stops at 12
  Focus(name);
  Focus(Get("txt_gm1(0)"));
  QApplication::processEvents();
  // Handing the focus back takes it from txt_gm1(0), and that must not bring the message up again.
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "潮位名称は半角15文字までとして下さい。\r\n[ＡＢＣＤＥＦＧＨ] = 16文字");
  EXPECT_EQ(msg.entries[0].caption, "Harvolt2007");
  EXPECT_TRUE(name->hasFocus());
  EXPECT_EQ(Text("txt_gm1(17)"), "ＡＢＣＤＥＦＧＨ");
}

TEST_F(JknInputPageTest, FiguresFollowTheMouseAndPicturesOfTabs2To5) {
  w.ShowLiquefaction(true);
  page.Load();
  // Sends the move straight to the widget, so the real mouse pointer plays no part.
  auto move = [&](const char* name) {
    QWidget* area = Get(name);
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
  };
  w.setCurrentIndex(3);
  EXPECT_EQ(w.FigureShown(1), 0); // empty when the page opens
  move("fra_b(0)");
  // The second move must replace the figure of the first; only the last one is checked.
  move("fra_b(3)");
  EXPECT_EQ(w.FigureShown(1), 5);

  namespace fs = std::filesystem;
  fs::create_directories(QLV_TEST_OUTPUT);
  // Indexed by the tab's zero-based number, so index 1 is tab 2 and the empty slot 0 is not used.
  const char* files[] = {"", "jkn_page_tab2.png", "jkn_page_tab3.png", "jkn_page_tab4.png",
                         "jkn_page_tab5.png"};
  for (int k = 1; k <= 4; ++k) {
    w.setCurrentIndex(k);
    // Done before the grab so that the figure is in the picture; it must still be shown after the
    // loop.
    if (k == 2)
      move("opt_a(7)");
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/" + files[k])) << files[k];
  }
  EXPECT_EQ(w.FigureShown(0), 3);
}

} // namespace
