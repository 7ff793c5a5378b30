#include "platform/qt/input_box.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input_numbers.h"
#include "platform/messages.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "tests/main/shell/qt_app.h"

namespace {

TEST(TextBox, ByteLimitHoldsForTypingOnly) {
  qlv_test::qt_app();
  plat::TextBox box;
  box.SetByteLimit(12);
  box.insert("任意潮位ＡＢ"); // six double-byte characters: 12 bytes
  box.insert("C");
  EXPECT_EQ(box.text(), "任意潮位ＡＢ");
  box.setText("任意潮位ＡＢＣ"); // code is not limited
  EXPECT_EQ(box.text(), "任意潮位ＡＢＣ");
}

// A box of numbers shows the ASCII form of what an input method in full-width mode commits, as
// it comes, and its byte limit counts that text: "０．２５０" fits a box of 7 bytes. A name box
// keeps full-width digits.
TEST(TextBox, NumberBoxTakesFullWidthDigitsAsAscii) {
  qlv_test::qt_app();
  auto commit = [](QWidget& w, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(&w, &e);
  };
  plat::TextBox number;
  number.SetByteLimit(7);
  number.SetTakesNumbers();
  number.show();
  number.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&number));
  for (QChar ch : QString::fromUtf8("－０．２５０"))
    commit(number, QString(ch));
  EXPECT_EQ(number.text().toStdString(), "-0.250");
  commit(number, QString::fromUtf8("１"));
  EXPECT_EQ(number.text().toStdString(), "-0.2501");
  commit(number, QString::fromUtf8("２"));
  EXPECT_EQ(number.text().toStdString(), "-0.2501") << "eight bytes";
  // Pasted or typed by keys alike.
  number.clear();
  number.insert(QString::fromUtf8("１２．５"));
  EXPECT_EQ(number.text().toStdString(), "12.5");

  plat::TextBox name;
  name.SetByteLimit(12);
  commit(name, QString::fromUtf8("第１層"));
  EXPECT_EQ(name.text(), QString::fromUtf8("第１層"));
}

TEST(TextBox, LeavingRewritesANumberInItsPattern) {
  qlv_test::qt_app();
  struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"0.1234", "0.123"}, {" 5 ", "5.000"},        {"1.5m", "1.500"}, {"", ""},
               {"０．２", "0.200"}, {"－１２　", "-12.000"}, {"1,5", "1.000"},  {"1 2", "12.000"},
               {"abc", "abc"}};
  for (const auto& c : cases) {
    plat::TextBox box;
    box.SetTakesNumbers();
    box.SetLeavePattern("0.000");
    box.setText(QString::fromUtf8(c.typed));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&box, &out);
    EXPECT_EQ(box.text(), c.shown) << c.typed;
  }
}

void Leave(plat::TextBox& box) {
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(&box, &out);
}

// A value shown and read back is the value stored: leaving the box again and again changes
// neither its text nor its value, also where the fixed form would pass 15 digits.
TEST(TextBox, LeavingAgainKeepsTextAndValue) {
  qlv_test::qt_app();
  struct {
    const char* typed;
    const char* shown;
    double value;
  } cases[] = {
      {"99999999999999", "9.9999999999999E+13", 99999999999999.0},
      {"999999999999999", "9.99999999999999E+14", 999999999999999.0},
      {"999999999999.999", "999999999999.999", 999999999999.999},
      {"-1e308", "-1E+308", -1e308},
      {"1.2345", "1.235", 1.235},
  };
  for (const auto& c : cases) {
    plat::TextBox box;
    box.SetLeavePattern("###0.000");
    box.setText(c.typed);
    for (int k = 0; k < 3; ++k) {
      Leave(box);
      EXPECT_EQ(box.text().toStdString(), c.shown) << c.typed << " leave " << k;
      EXPECT_EQ(plat::leading_number(box.text().toStdString()), c.value) << c.typed;
    }
  }
}

// A narrow box shows the start of a long text: the same pixels at its left as a wide box
// with that text from the left edge.
// A box of numbers without a pattern of its own shows, once left, the value its store reads, in
// the form of the number the program showed where that form holds it exactly, else in its
// shortest text; a text that begins with no number stays, and so does every name.
TEST(TextBox, LeavingShowsTheValueReadInTheFormShown) {
  qlv_test::qt_app();
  const std::pair<const char*, const char*> cases[] = {
      {"1,5", "1.000"},  {"1 2", "12.000"}, {"2.5m", "2.500"}, {"1.2345", "1.2345"},
      {"1e20", "1E+20"}, {"abc", "abc"},    {"", ""},          {"-.5", "-0.500"},
  };
  for (const auto& [typed, shown] : cases) {
    plat::TextBox box;
    box.SetTakesNumbers();
    box.setText("2.500");
    box.selectAll();
    if (*typed)
      QTest::keyClicks(&box, typed);
    else
      QTest::keyClick(&box, Qt::Key_Delete);
    Leave(box);
    EXPECT_EQ(box.text().toStdString(), shown) << typed;
  }
  plat::TextBox name;
  name.SetByteLimit(16);
  name.setText("2.500");
  name.selectAll();
  QTest::keyClicks(&name, "1,5");
  Leave(name);
  EXPECT_EQ(name.text().toStdString(), "1,5");
}

TEST(TextBox, NarrowBoxShowsTheSignAndLeadingDigits) {
  qlv_test::qt_app();
  for (const char* typed : {"-1e308", "1.7976931348623157e308"}) {
    plat::TextBox narrow, wide;
    narrow.SetLeavePattern("###0.000");
    narrow.setAlignment(Qt::AlignRight);
    narrow.setFixedWidth(48);
    wide.setFixedWidth(400);
    narrow.show();
    wide.show();
    narrow.setText(typed);
    Leave(narrow);
    wide.setText(narrow.text());
    wide.setCursorPosition(0);
    const QImage a = narrow.grab().toImage(), b = wide.grab().toImage();
    ASSERT_EQ(a.height(), b.height());
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width() - 6; ++x)
        differ += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differ, 0) << typed;
    const QString shown = narrow.text();
    narrow.clear();
    narrow.setText(shown); // set by code, as a page load does
    const QImage c = narrow.grab().toImage();
    wide.setText(shown);
    const QImage d = wide.grab().toImage();
    differ = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width() - 6; ++x)
        differ += c.pixel(x, y) != d.pixel(x, y);
    EXPECT_EQ(differ, 0) << typed << " set by code";
  }
}

// A click into a box that already has the focus, before the user typed or clicked there, selects
// its whole text as the click that enters a box does: the value typed next replaces the one
// shown ("1.234", not "1.2340.000"). Once the user works in the box, a click places the caret.
TEST(TextBox, FirstClickIntoABoxWithTheFocusSelectsItsText) {
  qlv_test::qt_app();
  struct Case {
    const char* name;
    std::function<void(plat::TextBox& before, plat::TextBox& box)> enter;
    bool clicked; // the box was entered by the click
  };
  const auto click = [](plat::TextBox& box) {
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(3, box.height() / 2));
  };
  const Case cases[] = {
      {"focus given by the window", [](plat::TextBox&, plat::TextBox& box) { box.setFocus(); },
       false},
      {"Tab from the box before",
       [](plat::TextBox& before, plat::TextBox&) {
         before.setFocus();
         QTest::keyClick(&before, Qt::Key_Tab);
       },
       false},
      {"entered by a click", [&](plat::TextBox&, plat::TextBox& box) { click(box); }, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget w;
    auto* before = new plat::TextBox(&w);
    auto* box = new plat::TextBox(&w);
    before->setGeometry(0, 0, 100, 24);
    box->setGeometry(0, 30, 100, 24);
    box->SetLeavePattern("0.000");
    box->setText("0.000");
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    c.enter(*before, *box);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    if (!c.clicked)
      click(*box);
    QTest::keyClicks(box, "1.234");
    EXPECT_EQ(box->text(), "1.234");
    click(*box);
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->text(), "91.234");
  }
}

// A box that keeps fewer decimals than the user typed says so once as it is left, by Tab or by
// Return, whether its own pattern or the window's leave hook rounds; a value it keeps whole, a
// leave without typing and a text set by the program say nothing. Left for a menu, it says so
// when it has the focus again.
TEST(TextBox, LeavingSaysOnceWhereItKeepsFewerDecimalsThanTyped) {
  qlv_test::qt_app();
  qlv::MessageRecorder msg;
  const plat::KeptDecimalsNotice notices(msg);
  QWidget w;
  plat::ReturnMovesOn(&w);
  auto* box = new plat::TextBox(&w);
  box->SetTakesNumbers();
  box->SetLeavePattern("0.000");
  auto* hooked = new plat::TextBox(&w);
  hooked->SetTakesNumbers();
  hooked->Left = [hooked] {
    hooked->setText(plat::to_qstring(
        plat::format_number(plat::leading_number(plat::from_qstring(hooked->text())), "###0.00")));
  };
  box->setGeometry(0, 0, 100, 24);
  hooked->setGeometry(0, 30, 100, 24);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Into the box, its text selected, the keys, and the key that leaves (none: the box is kept).
  const auto type = [](plat::TextBox* b, const char* text, Qt::Key leave) {
    b->setFocus();
    QApplication::processEvents();
    b->selectAll();
    QTest::keyClicks(b, text);
    if (leave != Qt::Key_unknown)
      QTest::keyClick(b, leave);
    QApplication::processEvents();
  };
  const auto told = [&msg]() {
    std::vector<std::string> texts;
    for (const auto& e : msg.entries)
      texts.push_back(e.text);
    msg.entries.clear();
    return texts;
  };
  using Texts = std::vector<std::string>;
  type(box, "0.1625", Qt::Key_Tab);
  EXPECT_EQ(box->text(), "0.163");
  EXPECT_TRUE(hooked->hasFocus());
  EXPECT_EQ(told(), Texts{"入力された 0.1625 は小数点以下 3 桁の 0.163 として保持されます。"});
  type(box, "", Qt::Key_Tab); // back in and out again without typing
  EXPECT_EQ(told(), Texts{});
  for (const char* whole : {"0.16", "0.163", "0.1600"}) {
    type(box, whole, Qt::Key_Return);
    EXPECT_TRUE(hooked->hasFocus()) << whole;
    EXPECT_EQ(told(), Texts{}) << whole;
  }
  type(hooked, "2.345", Qt::Key_Return);
  EXPECT_EQ(hooked->text(), "2.35");
  EXPECT_EQ(told(), Texts{"入力された 2.345 は小数点以下 2 桁の 2.35 として保持されます。"});
  box->setText("0.1625"); // the program's own text is no typing
  type(box, "", Qt::Key_Tab);
  EXPECT_EQ(box->text(), "0.163");
  EXPECT_EQ(told(), Texts{});

  type(box, "1.0626", Qt::Key_unknown);
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(box, &popup);
  EXPECT_EQ(box->text(), "1.063");
  EXPECT_EQ(told(), Texts{});
  QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
  QApplication::sendEvent(box, &back);
  QApplication::processEvents();
  EXPECT_EQ(told(), Texts{"入力された 1.0626 は小数点以下 3 桁の 1.063 として保持されます。"});
}

TEST(OptionGroup, HandlerRunsOnEveryChangeAndAForcedChoiceRunsAtOnce) {
  qlv_test::qt_app();
  QRadioButton a, b, c;
  plat::OptionGroup g;
  g.Add(0, &a);
  g.Add(1, &b);
  g.Add(2, &c);
  std::vector<int> runs;
  g.Clicked = [&](int i) {
    runs.push_back(i);
    if (i == 2) // a rule that refuses 2 and chooses 0
      g.SetChecked(0);
  };
  g.SetChecked(1);
  g.SetChecked(1); // no change, no run
  b.click();       // a click on the button already on keeps it on
  EXPECT_TRUE(b.isChecked());
  c.click();
  EXPECT_EQ(runs, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(g.Checked(), 0);
  EXPECT_FALSE(c.isChecked());
}

} // namespace
