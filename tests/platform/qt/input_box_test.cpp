#include "platform/qt/input_box.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <vector>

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

TEST(TextBox, LeavingRewritesANumberInItsPattern) {
  qlv_test::qt_app();
  struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"0.1234", "0.123"}, {" 5 ", "5.000"}, {"1.5m", "1.5m"}, {"", ""}};
  for (const auto& c : cases) {
    plat::TextBox box;
    box.SetLeavePattern("0.000");
    box.setText(c.typed);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&box, &out);
    EXPECT_EQ(box.text(), c.shown) << c.typed;
  }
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
