// The program's message boxes as a user meets them: a list of any length fits the screen with
// its buttons and default, and a line that is too wide breaks between its items, never between a
// label and its value.
#include "platform/qt/message_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/screen_child.h"

namespace {

using qlv::MsgAnswer;
using qlv::MsgButtons;

// Runs `act` on the message box once it is up, from inside its event loop.
void WhenBoxShown(std::function<void(plat::MessageDialog*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* box = dynamic_cast<plat::MessageDialog*>(QApplication::activeModalWidget());
        box && box->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(box);
    }
  });
  timer->start(10);
}

// A box's text as shown: its head, list and tail lines in order.
QStringList ShownLines(const plat::MessageDialog& box) {
  QStringList lines;
  for (const QLabel* l : {box.Head(), box.List(), box.Tail()})
    if (l->isVisibleTo(&box))
      lines << l->text().split(QLatin1Char('\n'));
  return lines;
}

QString WithoutSpaces(QString s) {
  static const QRegularExpression space(QStringLiteral("[\\s\\x{3000}]"));
  return s.remove(space);
}

// The rect of a widget on the screen.
QRect OnScreen(const QWidget* w) {
  return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The check before a run on 200 unused forces: its head, a line per force, why, and the question.
std::string TwoHundredForces() {
  std::string text = "次の外力が、どの検討点にも使用されていません。";
  for (int i = 1; i <= 200; ++i)
    text +=
        "\r\n  常時 H.W.L.   No." + std::to_string(i) + " 船舶牽引力   V = 100.000 ,   H = -1.000";
  return text + "\r\n\r\n使用されない外力は計算に考慮されません。\r\nこのまま処理を続けますか？";
}

// Run in a child of its own whose screen has the size asked for (MessageBoxes.FitTheScreen).
TEST(MessageBoxesAtScreen, TwoHundredLinesFitWithTheirButtonsAndDefault) {
  const auto asked = qlv_test::screen_asked();
  if (!asked)
    GTEST_SKIP() << "runs in a child with a screen of its own size";
  qlv_test::qt_app();
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(screen->geometry().size(), QSize(asked->first, asked->second));
  const QRect avail = screen->availableGeometry();

  struct Case {
    const char* name;
    MsgButtons buttons;
    std::optional<MsgAnswer> default_button;
    MsgAnswer want; // Enter's answer
  };
  const Case cases[] = {
      {"question with No first", MsgButtons::YesNo, MsgAnswer::No, MsgAnswer::No},
      {"question with Yes first", MsgButtons::YesNo, MsgAnswer::Yes, MsgAnswer::Yes},
      {"no default given: the first", MsgButtons::YesNoCancel, std::nullopt, MsgAnswer::Yes},
  };
  plat::QtMessages messages;
  const std::string text = TwoHundredForces();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool seen = false;
    WhenBoxShown([&](plat::MessageDialog* box) {
      seen = true;
      EXPECT_TRUE(avail.contains(box->frameGeometry()))
          << box->frameGeometry().height() << " high on " << avail.height();
      QPushButton* def = nullptr;
      for (QPushButton* b : box->findChildren<QPushButton*>()) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(avail.contains(OnScreen(b))) << b->text().toStdString();
        if (b->isDefault())
          def = b;
      }
      const MsgAnswer want_default = c.default_button.value_or(MsgAnswer::Yes);
      EXPECT_EQ(def, box->Button(want_default));
      // The head and the question stay in view; the list scrolls to its last line.
      EXPECT_TRUE(avail.contains(OnScreen(box->Head())));
      EXPECT_TRUE(avail.contains(OnScreen(box->Tail())));
      EXPECT_TRUE(box->Tail()->text().endsWith(QStringLiteral("このまま処理を続けますか？")));
      QScrollArea* area = box->ListArea();
      QScrollBar* bar = area->verticalScrollBar();
      EXPECT_GT(bar->maximum(), 0);
      area->setFocus();
      for (int i = 0; i < 200 && bar->value() < bar->maximum(); ++i)
        QTest::keyClick(area, Qt::Key_PageDown);
      EXPECT_EQ(bar->value(), bar->maximum());
      const QStringList list = box->List()->text().split(QLatin1Char('\n'));
      EXPECT_TRUE(list.last().contains(QStringLiteral("No.200 ")));
      const int list_bottom =
          box->List()->mapTo(area->viewport(), QPoint(0, box->List()->height() - 1)).y();
      EXPECT_LT(list_bottom, area->viewport()->height());
      box->grab().save(
          QString(QLV_TEST_OUTPUT) +
          QStringLiteral("/message_box_200_lines_%1x%2.png").arg(asked->first).arg(asked->second));
      // Enter where the user left the focus, then on the button that has it.
      QTest::keyClick(def, Qt::Key_Return);
    });
    std::filesystem::create_directories(QLV_TEST_OUTPUT);
    EXPECT_EQ(messages.Ask(text, "外力", c.buttons, qlv::MsgIcon::Question, c.default_button),
              c.want);
    EXPECT_TRUE(seen);
  }
}

TEST(MessageBoxes, ListsFitTheScreensOfTheOffice) {
  for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1366, 768}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    std::string out;
    EXPECT_EQ(qlv_test::run_tests_at_screen("MessageBoxesAtScreen.*", w, h, &out), 0) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
  }
}

// The list that scrolls is the findings alone: the lines before and after them stay in view,
// also a question indented by a blank and set off by an empty line, and the groups of findings
// that empty lines part scroll together.
TEST(MessageBoxes, OnlyTheFindingsScroll) {
  qlv_test::qt_app();
  std::string anchor =
      "アンカー工法による検討を行う設定（設計-5）ですが、アンカー張力を考慮しない検討点"
      "があります。\r\n";
  for (int k = 1; k <= 90; ++k)
    anchor += "\r\n    検討点 " + std::to_string(k);
  anchor +=
      "\r\n\r\n このまま処理を続けますか？\r\n\r\n※アンカー張力を考慮するには[いいえ]をクリック"
      "し、検討点の「アンカー張力の考慮」設定を行って下さい。";
  std::string points = "以下の土圧作用点がブロック構成点からずれています。\r\n";
  for (int k = 1; k <= 40; ++k)
    points += "\r\n   検討 " + std::to_string(k) + "点   No.1(   1.000,   2.000)\r\n";
  points += "\r\n処理を続けますか？";
  struct Case {
    const char* name;
    std::string text;
    QString first, last; // of the list
    QString tail_end;
  } cases[] = {
      {"anchor question", anchor, "    検討点 1", "    検討点 90", "設定を行って下さい。"},
      {"groups parted by empty lines", points, "   検討 1点   No.1(   1.000,   2.000)",
       "   検討 40点   No.1(   1.000,   2.000)", "処理を続けますか？"},
  };
  plat::QtMessages messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList list;
    QString tail;
    WhenBoxShown([&](plat::MessageDialog* box) {
      list = box->List()->text().split(QLatin1Char('\n'));
      tail = box->Tail()->text();
      EXPECT_GT(box->ListArea()->verticalScrollBar()->maximum(), 0);
      QTest::keyClick(box, Qt::Key_Escape);
    });
    messages.Ask(c.text, "確認", MsgButtons::YesNo);
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), c.first);
    EXPECT_EQ(list.last(), c.last);
    EXPECT_TRUE(WithoutSpaces(tail).endsWith(c.tail_end)) << tail.toStdString(); // maybe wrapped
  }
}

// Every "label = value" of a text, and every bracketed group.
QStringList Unbreakables(const QString& text) {
  static const QRegularExpression unit(
      QStringLiteral("[^\\s=＝]+ *[=＝] *[^\\s=＝]+|\\([^()]*\\)|（[^（）]*）"));
  QStringList out;
  for (auto m = unit.globalMatch(text); m.hasNext();)
    out << m.next().captured();
  return out;
}

// Lines of the check before a run that are wider than any box: items of a force, of a wave row
// and the long sentence of the anchor question.
const char* const kWideLines[] = {
    "  常時 H.W.L.   No.1 船舶牽引力   X = -1.000 ,   Y = 2.000 ,   MV = 3.000 ,   MH = -4.000 ,   "
    "X = -5.000 ,   Y = 6.000 ,   MV = 7.000 ,   MH = -8.000 ,   X = -9.000 ,   Y = 10.000",
    "  L.W.L. 引波時   H/L = 0.123 ,   砕波限界 = 0.100   （設計波高 HD = 5.000 ,   波長 L = "
    "80.000 ,   水深 h = 10.000）   H/L = 0.123 ,   砕波限界 = 0.100   （設計波高 HD = 5.000）",
    "アンカー工法による検討を行う設定（設計-5）ですが、壁面が傾斜しすぎているためψ=-63.4 "
    "土圧係数の計算範囲を超えます。アンカー張力を考慮しない検討点があります。処理を選択して下さい"
    "。",
};

// At every width from narrow to wide, each line keeps every label with its value and every
// bracket whole, and loses no text.
TEST(MessageBoxes, LinesBreakBetweenItemsOnly) {
  qlv_test::qt_app();
  const QFontMetrics fm(QApplication::font());
  for (const char* wide : kWideLines) {
    const QString line = QString::fromUtf8(wide);
    SCOPED_TRACE(wide);
    for (int width = 120; width <= 1000; width += 17) {
      const QStringList shown = plat::wrap_message_lines(line, fm, width);
      const QString joined = shown.join(QLatin1Char('\n'));
      EXPECT_EQ(WithoutSpaces(shown.join(QString())), WithoutSpaces(line)) << joined.toStdString();
      for (const QString& unit : Unbreakables(line))
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const QString& l) { return l.contains(unit); }))
            << width << ": " << unit.toStdString() << " broken in\n"
            << joined.toStdString();
      // The widest bracket of these lines is under 480 pixels: from there on every line fits.
      for (const QString& l : shown) {
        if (width >= 480) {
          EXPECT_LE(fm.horizontalAdvance(l), width) << l.toStdString();
        }
      }
      if (fm.horizontalAdvance(line) <= width) {
        EXPECT_EQ(shown, QStringList{line});
      }
    }
  }
}

// In the box of a small screen: the lines shown keep each value with its label.
TEST(MessageBoxes, ShownLinesKeepValuesWithTheirLabels) {
  qlv_test::qt_app();
  plat::QtMessages messages;
  std::string text = "次の外力の作用位置を確認して下さい。";
  for (const char* wide : kWideLines)
    text += std::string("\r\n") + (wide[0] == ' ' ? "" : "  ") + wide;
  QStringList shown;
  WhenBoxShown([&](plat::MessageDialog* box) {
    shown = ShownLines(*box);
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(messages.Ask(text, "外力", MsgButtons::YesNo), MsgAnswer::No);
  ASSERT_GT(shown.size(), 4); // the wide lines were broken
  const QString source = QString::fromStdString(text);
  EXPECT_EQ(WithoutSpaces(shown.join(QString())), WithoutSpaces(source));
  for (const QString& unit : Unbreakables(source))
    EXPECT_TRUE(
        std::any_of(shown.begin(), shown.end(), [&](const QString& l) { return l.contains(unit); }))
        << unit.toStdString() << " broken in\n"
        << shown.join(QLatin1Char('\n')).toStdString();
}

} // namespace
