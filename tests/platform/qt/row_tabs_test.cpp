// The row-tab control as a user meets it: nine tabs six to a row, all in view, chosen by a click;
// a disabled tab cannot be chosen.
#include "platform/qt/row_tabs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <vector>

#include "tests/main/shell/qt_app.h"

namespace {

TEST(RowTabs, NineTabsStandInTwoRowsAndAClickChoosesOne) {
  qlv_test::qt_app();
  plat::RowTabs tabs(6);
  tabs.setGeometry(0, 0, 693, 421);
  for (int t = 0; t < 9; ++t)
    tabs.addTab(new QLabel(QString::number(t)), QStringLiteral("任意潮位 地震時"));
  std::vector<int> changes;
  tabs.CurrentChanged = [&](int t) { changes.push_back(t); };
  tabs.show();
  QApplication::processEvents();

  EXPECT_EQ(tabs.currentIndex(), 0);
  const int h = tabs.TabRowHeight();
  for (int t = 0; t < 9; ++t) {
    const QRect r = tabs.tabButton(t)->geometry();
    EXPECT_EQ(r.y(), (t / 6) * h) << t;
    EXPECT_TRUE(tabs.rect().contains(r)) << t;
    EXPECT_GE(r.width(), tabs.tabButton(t)->sizeHint().width()) << t;
  }
  EXPECT_EQ(tabs.tabButton(6)->x(), 0); // the second row starts at the left again
  EXPECT_GE(tabs.PageRect().top(), 2 * h);

  tabs.setTabEnabled(7, false);
  QTest::mouseClick(tabs.tabButton(7), Qt::LeftButton);
  EXPECT_EQ(tabs.currentIndex(), 0);
  QTest::mouseClick(tabs.tabButton(8), Qt::LeftButton);
  EXPECT_EQ(tabs.currentIndex(), 8);
  EXPECT_TRUE(tabs.widget(8)->isVisible());
  EXPECT_FALSE(tabs.widget(0)->isVisible());
  QTest::mouseClick(tabs.tabButton(8), Qt::LeftButton); // the tab on show stays on
  EXPECT_TRUE(tabs.tabButton(8)->isChecked());
  EXPECT_EQ(changes, std::vector<int>{8});
}

} // namespace
