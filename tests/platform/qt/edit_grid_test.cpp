// The grid widget over its cell logic: what only a window shows (the editor, keys, the hint).
#include "platform/qt/edit_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>

#include "tests/main/shell/label_look.h"
#include "tests/main/shell/qt_app.h"

namespace {

struct EditGridTest : ::testing::Test {
  void SetUp() override {
    g.SetRedrawEnabled(false);
    g.SetRowCount(3);
    g.SetColCount(3);
    g.RowText(0, "No.\t値\t種別");
    g.SetColFormat(1, "0.00");
    g.SetColCellKind(2, 1);
    g.SetColListItems(2, "あり|なし");
    g.LockColumnWhen(1, 2, "なし");
    g.SetColHint(1, "値を入力");
    g.SetShowHints(true);
    g.SetHintPanel([this](const std::string& s) { hint = s; });
    g.ContentChanged = [this] { ++changes; };
    g.SetRedrawEnabled(true);
    g.resize(300, 200);
    g.show();
  }
  void Key(int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&g, &press);
  }
  QWidget* Editor() { return g.viewport()->findChild<QWidget*>(); }

  QApplication& app = qlv_test::qt_app(); // before any widget
  plat::EditGrid g;
  std::string hint;
  int changes = 0;
};

TEST_F(EditGridTest, TypedTextReachesTheCellOnlyAfterCommitEdit) {
  g.setCurrentCell(1, 1);
  g.setFocus();
  g.editItem(g.item(1, 1));
  auto* line = g.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  line->setText("5");
  EXPECT_EQ(g.CellText(1, 1), "");
  g.CommitEdit();
  EXPECT_EQ(g.CellText(1, 1), "5.00");
  EXPECT_EQ(g.item(1, 1)->text(), "5.00");
  EXPECT_EQ(changes, 1);
}

TEST_F(EditGridTest, LockedCellsAndHeadingsOpenNoEditor) {
  g.SetCellText(1, 2, "なし");
  g.editItem(g.item(1, 1));
  EXPECT_FALSE(g.Editing());
  g.editItem(g.item(0, 1));
  EXPECT_FALSE(g.Editing());
  EXPECT_EQ(changes, 0);
}

TEST_F(EditGridTest, TheListEditorOffersExactlyItsItems) {
  g.editItem(g.item(2, 2));
  auto* box = g.viewport()->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(0), "あり");
  EXPECT_EQ(box->itemText(1), "なし");
  EXPECT_FALSE(box->isEditable());
  box->setCurrentIndex(1);
  g.CommitEdit();
  EXPECT_EQ(g.CellText(2, 2), "なし");
}

// A list cell narrower than its items, opened with a double click: the box shows the chosen item
// whole and its list every item whole, for the lists of the input pages, also in the last column.
TEST(EditGridListEditor, ShowsEveryItemWholeInANarrowColumn) {
  qlv_test::qt_app();
  struct Case {
    const char* items;
    int col; // of three, each 600 twips
    int row; // twips; 0 for the grid's own height
  };
  // 180 twips leave 12 px, lower than a line of the grid's font.
  const Case cases[] = {{"計算値|入力値", 1, 0},       {"Tより計算|L直接入力", 1, 0},
                        {"考慮する|考慮しない", 1, 0}, {"考慮する|考慮しない", 2, 0},
                        {"計算値|入力値", 1, 180},     {"考慮する|考慮しない", 2, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.items) + " in column " + std::to_string(c.col) + ", rows of " +
                 std::to_string(c.row) + " twips");
    plat::EditGrid g;
    g.SetRowCount(2);
    g.SetColCount(3);
    g.SetHeaderRows(1);
    for (int col = 0; col < 3; ++col)
      g.SetColWidth(col, 600);
    if (c.row)
      g.SetDefaultRowHeight(c.row);
    g.SetColCellKind(c.col, 1);
    g.SetColListItems(c.col, c.items);
    g.resize(150, 100);
    g.show();
    const QRect cell = g.visualRect(g.model()->index(1, c.col));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    auto* box = g.viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->geometry().left(), 0);
    EXPECT_LE(box->geometry().right(), g.viewport()->width());
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    for (int i = 0; i < box->count(); ++i)
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)), field.width() - 2)
          << box->itemText(i).toStdString();
    EXPECT_GE(field.height(), box->fontMetrics().height());
    EXPECT_GE(box->geometry().top(), 0);
    EXPECT_LE(box->geometry().bottom(), g.viewport()->height());
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    for (int i = 0; i < box->count(); ++i) {
      const QModelIndex item = list->model()->index(i, 0);
      EXPECT_LE(list->sizeHintForIndex(item).width(), list->viewport()->width())
          << box->itemText(i).toStdString();
    }
    box->hidePopup();
  }
}

// A value typed into a row lower than a line of text is seen whole, in the first and last rows.
TEST(EditGridLineEditor, ShowsAWholeLineInALowRow) {
  qlv_test::qt_app();
  for (int row : {1, 3}) {
    SCOPED_TRACE("row " + std::to_string(row));
    plat::EditGrid g;
    g.SetRowCount(4);
    g.SetColCount(2);
    g.SetHeaderRows(1);
    g.SetColWidth(1, 1200);
    g.SetDefaultRowHeight(180);
    g.resize(200, 4 * 12 + 4);
    g.show();
    const QRect cell = g.visualRect(g.model()->index(row, 1));
    ASSERT_LT(cell.height(), g.fontMetrics().height());
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClicks(g.viewport(), "-88888.888");
    auto* line = g.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    QStyleOptionFrame opt;
    opt.initFrom(line);
    opt.lineWidth = 0;
    const QRect text = line->style()->subElementRect(QStyle::SE_LineEditContents, &opt, line);
    EXPECT_GE(text.height() - 2, line->fontMetrics().height());
    EXPECT_GE(line->geometry().top(), 0);
    EXPECT_LE(line->geometry().bottom(), g.viewport()->height());
  }
}

TEST_F(EditGridTest, TheColumnHintReachesThePanelWhenACellIsCurrent) {
  g.setCurrentCell(2, 2);
  EXPECT_EQ(hint, "");
  g.setCurrentCell(2, 1);
  EXPECT_EQ(hint, "値を入力");
}

TEST_F(EditGridTest, DeleteKeyEmptiesTheSelectionAndTellsTheChange) {
  g.SetCellText(1, 1, "1.00");
  g.setCurrentCell(1, 1);
  Key(Qt::Key_Delete);
  EXPECT_EQ(g.CellText(1, 1), "");
  EXPECT_EQ(changes, 1);
}

// The cell a user sees at a point of the grid, whichever view lies on top there.
QModelIndex CellSeenAt(plat::EditGrid& g, QPoint at) {
  QWidget* w = g.childAt(at);
  auto* view = w ? qobject_cast<QTableView*>(w->parentWidget()) : nullptr;
  if (!view)
    return {};
  return view->indexAt(view->viewport()->mapFrom(&g, at));
}

TEST_F(EditGridTest, HeadingsAndLabelsStayInViewWhileTheGridScrolls) {
  g.SetRedrawEnabled(false);
  g.SetRowCount(40);
  g.SetColCount(12);
  for (int c = 0; c < 12; ++c)
    g.SetColWidth(c, 1500);
  g.SetCellText(0, 0, "No.");
  for (int r = 1; r < 40; ++r)
    g.SetCellText(r, 0, std::to_string(r));
  g.SetRedrawEnabled(true);
  QApplication::processEvents();
  g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
  g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
  QApplication::processEvents();

  int fw = g.frameWidth();
  QModelIndex corner = CellSeenAt(g, {fw + 5, fw + 5});
  QModelIndex heading = CellSeenAt(g, {fw + 150, fw + 5});
  QModelIndex label = CellSeenAt(g, {fw + 5, fw + 60});
  QModelIndex cell = CellSeenAt(g, {fw + 150, fw + 60});
  EXPECT_EQ(std::pair(corner.row(), corner.column()), std::pair(0, 0));
  EXPECT_EQ(heading.row(), 0);
  EXPECT_GT(heading.column(), 1);
  EXPECT_EQ(label.column(), 0);
  EXPECT_GT(label.row(), 1);
  EXPECT_EQ(std::pair(cell.row(), cell.column()), std::pair(label.row(), heading.column()));
  // A cell moved to by the keys comes out from under the heading row.
  g.setCurrentCell(label.row() - 1, heading.column());
  EXPECT_GE(g.visualItemRect(g.item(label.row() - 1, heading.column())).top(), g.rowHeight(0));
}

// Grids with one to three label columns, one of them showing numbers as the cells beside do, too
// narrow for their columns: every label column shows as the headings and unlike the cells typed
// into, with the grid scrolled sideways to either end.
TEST(EditGridLabels, EveryLabelColumnShowsAsALabelWhereverTheGridScrolls) {
  qlv_test::qt_app();
  for (int labels = 1; labels <= 3; ++labels) {
    SCOPED_TRACE(std::to_string(labels) + " label columns");
    plat::EditGrid g;
    g.SetRedrawEnabled(false);
    g.SetRowCount(4);
    g.SetColCount(10);
    g.SetHeaderRows(1);
    g.SetHeaderCols(labels);
    for (int c = 0; c < 10; ++c) {
      g.SetColWidth(c, 1100 + 100 * c);
      g.Cells().SetColNumbers(c, "0.000");
      g.SetCellText(0, c, "列" + std::to_string(c));
    }
    for (int r = 1; r < 4; ++r) {
      g.SetCellText(r, 0, "L" + std::to_string(r));
      for (int c = 1; c < 10; ++c)
        g.SetCellText(r, c, std::to_string(r) + "." + std::to_string(c) + "00");
    }
    g.SetRedrawEnabled(true);
    g.resize(400, 160);
    g.show();
    QApplication::processEvents();
    ASSERT_GT(g.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(qlv_test::CheckLabelLook(&g), 2 * labels);
  }
}

// A user's click on the cell (row, col) where the grid shows it: on whatever view lies on top
// there (the label columns' own), as the system sends it.
void ClickWhereShown(plat::EditGrid& g, int row, int col) {
  const QPoint at = g.viewport()->mapTo(&g, g.visualRect(g.model()->index(row, col)).center());
  QTest::mouseClick(g.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  QApplication::processEvents();
}

// A click on a label cell makes the row's first cell that takes typing current, wherever the
// current cell was and whatever was being typed there, so the next key goes into the row
// clicked; in a grid that takes no typing its first data cell, and the key changes nothing.
TEST_F(EditGridTest, ALabelClickSendsTheNextKeyToTheRowClicked) {
  for (int c = 0; c < 3; ++c)
    g.SetColWidth(c, 1200);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
  struct Case {
    const char* name;
    int row, col;       // current before the click
    const char* typing; // typed there and left open, or nullptr
    bool editing;       // the grid takes typing
    int label_row;
    int want_col;                  // current after the click
    std::vector<std::string> want; // columns 1 and 2 of rows 1 and 2 after the key and Return
  };
  const Case cases[] = {
      {"from the row below", 2, 2, nullptr, true, 1, 1, {"5.00", "あり", "", "なし"}},
      {"in its own row", 1, 2, nullptr, true, 1, 1, {"5.00", "あり", "", "なし"}},
      {"a locked value: the list beside it", 1, 1, nullptr, true, 2, 2, {"", "あり", "", "なし"}},
      {"an open edit is committed first", 1, 1, "7", true, 2, 2, {"7.00", "あり", "", "なし"}},
      {"no typing: the first data cell", 2, 2, nullptr, false, 1, 1, {"", "あり", "", "なし"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.RowText(1, "1\t\tあり");
    g.RowText(2, "2\t\tなし");
    g.SetEditEnabled(c.editing);
    ClickWhereShown(g, c.row, c.col);
    ASSERT_EQ(g.currentRow(), c.row);
    if (c.typing) {
      QTest::keyClicks(&g, c.typing);
      ASSERT_TRUE(g.Editing());
    }
    ClickWhereShown(g, c.label_row, 0);
    EXPECT_EQ(g.currentRow(), c.label_row);
    EXPECT_EQ(g.currentColumn(), c.want_col);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    EXPECT_EQ(g.Editing(), c.editing);
    if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget()); line && g.Editing()) {
      EXPECT_EQ(line->text().toStdString(), "5");
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ((std::vector<std::string>{g.CellText(1, 1), g.CellText(1, 2), g.CellText(2, 1),
                                        g.CellText(2, 2)}),
              c.want);
  }
}

} // namespace
