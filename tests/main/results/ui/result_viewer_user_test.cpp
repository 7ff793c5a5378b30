// The result viewer as a user drives it: a click on every tab of its rows, and the bearing table
// scrolled sideways to its last column.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <vector>

#include "main/results/ui/result_viewer.h"
#include "platform/qt/app_setup.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/row_tabs.h"
#include "tests/main/shell/qt_app.h"

namespace {

namespace fs = std::filesystem;

fs::path Golden(const char* sample) {
  return fs::path(QLV_SOURCE_DIR) / "tests/e2e/golden" / sample / "program";
}

QApplication& App() {
  QApplication& app = qlv_test::qt_app();
  plat::setup_application(app);
  return app;
}

// A tab the user can see and reach: shown whole inside the tab control and the window, the
// widget under its middle the tab itself.
bool Reachable(plat::RowTabs* tabs, QWidget* window, int j) {
  plat::RowTab* tab = tabs->tabButton(j);
  if (!tab || !tab->isVisible())
    return false;
  const QRect r(tab->mapTo(window, QPoint(0, 0)), tab->size());
  return window->rect().contains(r) && window->childAt(r.center()) == tab;
}

// As a user does: a click in the middle of the tab.
void ClickTab(plat::RowTabs* tabs, int i) {
  plat::RowTab* tab = tabs->tabButton(i);
  ASSERT_NE(tab, nullptr);
  QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
  QApplication::processEvents();
}

// The coverage sample as computed, and with every load case present (the arbitrary-tide tabs
// carry the longest captions).
TEST(FrmDispResultUser, EveryTabClickedInTurnKeepsEveryEnabledTabReachable) {
  App();
  auto r = qlv::ReadResDat(Golden("coverage"));
  ASSERT_TRUE(r.Ok());
  qlv::ResDat all = r.Data;
  for (int c = 0; c < 9; ++c)
    if (!all.FindCase(c)) {
      all.Cases.push_back(r.Data.Cases.front());
      all.Cases.back().CaseNo = c;
      all.Cases.back().TideNm = "M.S.L.";
    }
  int n = 0;
  for (const qlv::ResDat& dat : {r.Data, all}) {
    SCOPED_TRACE(dat.Cases.size());
    qlv::frmDispResult w(dat, 0, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    plat::RowTabs* tabs = w.SSTabA();
    // Nine tabs, one for each load case; no tenth tab.
    EXPECT_EQ(tabs->count(), 9);
    std::vector<int> enabled;
    for (int i = 0; i < tabs->count(); ++i) {
      // Every tab stands in view with its whole caption, chosen or not.
      EXPECT_TRUE(Reachable(tabs, &w, i)) << "tab " << i;
      plat::RowTab* tab = tabs->tabButton(i);
      EXPECT_LE(tab->fontMetrics().horizontalAdvance(tab->text()), tab->width()) << "tab " << i;
      if (tabs->isTabEnabled(i))
        enabled.push_back(i);
    }
    ASSERT_GE(enabled.size(), 2u);
    // The lowest enabled tab comes up first.
    EXPECT_EQ(tabs->currentIndex(), enabled.front());
    // Clicked left to right and back again.
    std::vector<int> order = enabled;
    order.insert(order.end(), enabled.rbegin(), enabled.rend());
    for (int i : order) {
      SCOPED_TRACE(i);
      ClickTab(tabs, i);
      EXPECT_EQ(tabs->currentIndex(), i);
      EXPECT_TRUE(w.grd1(i)->isVisible());
      for (int j : enabled)
        EXPECT_TRUE(Reachable(tabs, &w, j)) << "tab " << j;
    }
    // A click on a tab of a case not computed changes nothing.
    for (int i = 0; i < tabs->count(); ++i)
      if (!tabs->isTabEnabled(i)) {
        const int was = tabs->currentIndex();
        ClickTab(tabs, i);
        EXPECT_EQ(tabs->currentIndex(), was) << "tab " << i;
      }
    fs::create_directories(QLV_TEST_OUTPUT);
    EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_disp_result_tabs_" +
                              QString::number(n++) + ".png"));
  }
}

// The label column of a table, seen where the user looks: the cell under a point of the grid.
QModelIndex CellSeenAt(plat::DisplayGrid* g, QPoint at) {
  QWidget* w = g->childAt(at);
  auto* view = w ? qobject_cast<QTableView*>(w->parentWidget()) : nullptr;
  if (!view)
    return {};
  return view->indexAt(view->viewport()->mapFrom(g, at));
}

TEST(FrmDispResultUser, RockTableScrolledToItsLastColumnKeepsTheSectionLetter) {
  App();
  auto r = qlv::ReadResDat(Golden("block_wall"));
  ASSERT_TRUE(r.Ok());
  qlv::frmDispResult w(r.Data, 0, nullptr);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const int i = w.SSTabA()->currentIndex();
  plat::DisplayGrid* g = w.grd2(i);
  ASSERT_EQ(g->Cells().Cols(), 21); // the rock group is there
  QScrollBar* bar = g->Body()->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  QApplication::processEvents();
  QTableWidget* body = g->Body();
  // The last column is in view ...
  EXPECT_LE(body->columnViewportPosition(20) + body->columnWidth(20), body->viewport()->width());
  EXPECT_GT(body->columnViewportPosition(1), 0 - body->columnWidth(1) * 10); // scrolled
  EXPECT_LT(body->columnViewportPosition(1), 0);
  // ... and so is the section letter, on its own column at the left edge, heading above it.
  const QPoint letter = body->mapTo(g, QPoint(body->frameWidth() + 3, body->frameWidth() + 3));
  const QModelIndex seen = CellSeenAt(g, letter);
  ASSERT_TRUE(seen.isValid());
  EXPECT_EQ(seen.column(), 0);
  EXPECT_EQ(plat::from_qstring(seen.data().toString()), "A");
  // The letter column lives in the view over the fixed columns.
  const QModelIndex beside = CellSeenAt(g, letter + QPoint(g->FrozenBody()->columnWidth(0) + 3, 0));
  ASSERT_TRUE(beside.isValid());
  EXPECT_GT(beside.column(), 1);
  const QPoint heading = g->Head()->mapTo(g, QPoint(g->Head()->frameWidth() + 3, 3));
  const QModelIndex head = CellSeenAt(g, heading);
  ASSERT_TRUE(head.isValid());
  EXPECT_EQ(head.column(), 0);
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_disp_result_rock_scrolled.png"));
}

// Without a rock section the bearing table has no horizontal bar: each column, the improved
// ground's judgement last, lies whole in the visible area, and its text fits its cell.
TEST(FrmDispResultUser, BearingTableWithoutRockShowsEveryColumnWhole) {
  App();
  for (const char* sample : {"caisson", "l_block", "coverage"}) {
    SCOPED_TRACE(sample);
    auto r = qlv::ReadResDat(Golden(sample));
    ASSERT_TRUE(r.Ok());
    qlv::frmDispResult w(r.Data, 0, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    plat::DisplayGrid* g = w.grd2(w.SSTabA()->currentIndex());
    ASSERT_EQ(g->Cells().Cols(), 16);
    QTableWidget* body = g->Body();
    EXPECT_EQ(body->horizontalScrollBar()->maximum(), 0);
    const QFontMetrics fm(body->font());
    int judged = 0;
    for (int c = 1; c < 16; ++c) {
      const int left = body->columnViewportPosition(c);
      EXPECT_GE(left, 0) << "column " << c;
      EXPECT_LE(left + body->columnWidth(c), body->viewport()->width()) << "column " << c;
      for (int r = 0; r < body->rowCount(); ++r) {
        const QTableWidgetItem* item = body->item(r, c);
        if (!item || item->text().trimmed().isEmpty())
          continue;
        // The cell's own margins of three pixels a side and its grid line.
        EXPECT_LE(fm.horizontalAdvance(item->text()), body->columnWidth(c) - 7)
            << "row " << r << " column " << c << " \"" << plat::from_qstring(item->text()) << "\"";
        judged += c % 5 == 0 && (item->text() == "OK" || item->text() == "OUT");
      }
    }
    EXPECT_GT(judged, 0);
  }
}

// Scrolled to its far right, the rock table shows whole columns beside the section letter, each
// under its own heading.
TEST(FrmDispResultUser, RockTableScrolledRightShowsWholeColumnsUnderTheirHeadings) {
  App();
  auto r = qlv::ReadResDat(Golden("block_wall"));
  ASSERT_TRUE(r.Ok());
  qlv::frmDispResult w(r.Data, 0, nullptr);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  plat::DisplayGrid* g = w.grd2(w.SSTabA()->currentIndex());
  ASSERT_EQ(g->Cells().Cols(), 21);
  QTableWidget* body = g->Body();
  QTableWidget* head = g->Head();
  for (int step = 0; step < 2; ++step) {
    body->horizontalScrollBar()->triggerAction(step == 0 ? QAbstractSlider::SliderSingleStepAdd
                                                         : QAbstractSlider::SliderToMaximum);
    QApplication::processEvents();
    SCOPED_TRACE(step == 0 ? "one step right" : "far right");
    // The first column in view starts where the letter column ends.
    const int first = body->columnAt(0);
    ASSERT_GT(first, 1);
    EXPECT_EQ(body->columnViewportPosition(first), 0);
    EXPECT_EQ(body->viewport()->mapTo(g, QPoint(0, 0)).x(),
              g->FrozenBody()->mapTo(g, QPoint(g->FrozenBody()->width(), 0)).x());
    for (int c = first; c < 21; ++c)
      EXPECT_EQ(head->viewport()->mapTo(g, QPoint(head->columnViewportPosition(c), 0)).x(),
                body->viewport()->mapTo(g, QPoint(body->columnViewportPosition(c), 0)).x())
          << "column " << c;
  }
  EXPECT_LE(body->columnViewportPosition(20) + body->columnWidth(20), body->viewport()->width());
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_disp_result_rock_far_right.png"));
}

} // namespace
