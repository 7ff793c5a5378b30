// A value typed and not yet left meets a command: the box or cell is committed first, its notice
// said once, and the command then goes on with what the box shows.
#include "platform/qt/kept_decimals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/press_aware_messages.h"

namespace {

using Texts = std::vector<std::string>;

const std::string kKept = "入力された 1.23456 は小数点以下 3 桁の 1.235 として保持されます。";

// A window of a box keeping three decimals, another box, a grid with a column of three decimals,
// and the commands: a button, a tool button that takes no focus (a toolbar's) and a shortcut.
// Each command notes what the box and the cell showed and what had been said when it ran.
struct Window {
  qlv_test::PressAwareMessages msg;
  plat::KeptDecimalsNotice notices{msg};
  QWidget w;
  plat::TextBox* box = new plat::TextBox(&w);
  plat::TextBox* other = new plat::TextBox(&w);
  plat::EditGrid* grid = new plat::EditGrid(&w);
  QPushButton* button = new QPushButton("run", &w);
  QToolButton* tool = new QToolButton(&w);
  struct Run {
    std::string box, cell;
    Texts told;
  };
  std::vector<Run> runs;

  Window() {
    plat::ReturnMovesOn(&w);
    for (plat::TextBox* b : {box, other}) {
      b->SetTakesNumbers();
      b->SetLeavePattern("0.000");
    }
    box->setGeometry(0, 0, 100, 24);
    other->setGeometry(0, 30, 100, 24);
    grid->setGeometry(0, 60, 300, 100);
    grid->SetRowCount(3);
    grid->SetColCount(2);
    grid->SetColFormat(1, "0.000");
    button->setGeometry(120, 0, 80, 24);
    tool->setGeometry(120, 30, 80, 24);
    tool->setFocusPolicy(Qt::NoFocus);
    auto note = [this] {
      runs.push_back({plat::from_qstring(box->text()), grid->CellText(1, 1), msg.Texts()});
    };
    QObject::connect(button, &QPushButton::clicked, &w, note);
    QObject::connect(tool, &QToolButton::clicked, &w, note);
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &w);
    QObject::connect(key, &QShortcut::activated, &w, note);
    w.resize(320, 170);
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  }

  // The box entered and typed into, and left as it is.
  void Type(const char* text) {
    box->setFocus();
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  // The cell's editor opened by the first key, the others typed on in it.
  void TypeInCell(const char* text) {
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    const QString t = QString::fromUtf8(text);
    QTest::keyClicks(grid, t.left(1));
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible())
        QTest::keyClicks(e, t.mid(1));
  }
};

TEST(KeptDecimals, EveryKindOfCommandCommitsTheBoxTypedInAndSaysSoBeforeItGoesOn) {
  qlv_test::qt_app();
  struct Command {
    const char* name;
    std::function<void(Window&)> give;
  };
  const Command commands[] = {
      {"a button clicked", [](Window& t) { qlv_test::ClickAsAUser(t.button, t.msg); }},
      {"a tool button that takes no focus",
       [](Window& t) { qlv_test::ClickAsAUser(t.tool, t.msg); }},
      {"a keyboard shortcut",
       [](Window&) {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
       }},
  };
  struct Typed {
    const char* text;
    const char* kept;
    Texts told;
  };
  const Typed typed[] = {{"1.23456", "1.235", {kKept}}, {"1.2", "1.200", {}}};
  for (const Command& c : commands)
    for (const Typed& v : typed) {
      SCOPED_TRACE(std::string(c.name) + ", " + v.text + " typed");
      Window t;
      t.Type(v.text);
      c.give(t);
      ASSERT_EQ(t.runs.size(), 1u) << "the command went on after the notice";
      EXPECT_EQ(t.runs[0].box, v.kept);
      EXPECT_EQ(t.runs[0].told, v.told) << "said before the command ran";
      QApplication::processEvents();
      EXPECT_EQ(t.msg.Texts(), v.told) << "said once";
      // Left afterwards, the box has nothing more to say.
      t.other->setFocus();
      QApplication::processEvents();
      EXPECT_EQ(t.msg.Texts(), v.told);

      Window g;
      g.TypeInCell(v.text);
      c.give(g);
      ASSERT_EQ(g.runs.size(), 1u) << "a cell typed into: the command went on";
      EXPECT_EQ(g.runs[0].cell, v.kept);
      EXPECT_EQ(g.runs[0].told, v.told);
      QApplication::processEvents();
      EXPECT_EQ(g.msg.Texts(), v.told);
    }
}

// The close box of the window is a command too, and a cell left by its own keys says so once,
// after its editor has closed; a press elsewhere than on a button says so as the press ends.
TEST(KeptDecimals, TheCloseBoxACellsKeysAndAPressElsewhereSayItOnce) {
  qlv_test::qt_app();
  {
    Window t;
    t.Type("1.23456");
    t.w.close();
    EXPECT_EQ(t.box->text().toStdString(), "1.235");
    EXPECT_EQ(t.msg.Texts(), Texts{kKept});
  }
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
    Window t;
    t.TypeInCell("1.23456");
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
    EXPECT_EQ(t.grid->CellText(1, 1), "1.235") << key;
    EXPECT_EQ(t.msg.Texts(), Texts{kKept}) << key;
  }
  {
    Window t;
    t.Type("1.23456");
    qlv_test::ClickAsAUser(t.other, t.msg);
    EXPECT_FALSE(t.msg.release_taken) << "no box under the press";
    EXPECT_TRUE(t.other->hasFocus());
    EXPECT_EQ(t.box->text().toStdString(), "1.235");
    EXPECT_EQ(t.msg.Texts(), Texts{kKept});
  }
}

// A box left for another window says nothing while the user is away; coming back to it says the
// notice once, unless the box no longer shows what the notice names.
TEST(KeptDecimals, ABoxLeftForAnotherWindowSaysItOnComingBack) {
  qlv_test::qt_app();
  for (const bool edited : {false, true}) {
    SCOPED_TRACE(edited ? "its text set while away" : "as it was left");
    Window t;
    t.Type("1.23456");
    QWidget away;
    away.resize(100, 50);
    away.show();
    away.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&away));
    QApplication::processEvents();
    EXPECT_EQ(t.box->text().toStdString(), "1.235");
    EXPECT_EQ(t.msg.Texts(), Texts{}) << "said while away";
    if (edited)
      t.box->setText("2.000");
    t.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.w));
    ASSERT_TRUE(t.box->hasFocus());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(t.msg.Texts(), edited ? Texts{} : Texts{kKept});
    // Nothing waits for the next command.
    qlv_test::ClickAsAUser(t.button, t.msg);
    EXPECT_EQ(t.msg.Texts(), edited ? Texts{} : Texts{kKept});
  }
}

} // namespace
