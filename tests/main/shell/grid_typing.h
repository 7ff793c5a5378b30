// Typing into the editable grids of a window as a user does, for the dialog tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include "platform/cp932.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/widget_driver.h"

namespace qlv_test {

// Shows the window and makes it the active one, so that clicks and keys reach its controls.
inline bool Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// A click on a cell of the grid, where the user sees it.
inline void ClickCell(plat::EditGrid* g, int row, int col) {
  const QModelIndex index = g->model()->index(row, col);
  static_cast<QAbstractItemView*>(g)->scrollTo(index);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
  QApplication::processEvents();
}

// The first row of column col below the header rows that takes typing; RowCount() when none does.
inline int FirstEditableRow(plat::EditGrid* g, int col) {
  int row = g->HeaderRows();
  while (row < g->RowCount() && !g->Cells().CanEdit(row, col))
    ++row;
  return row;
}

// The button of `window` with that caption, or nullptr.
inline QAbstractButton* ButtonCaptioned(QWidget& window, const char* caption) {
  for (auto* b : window.findChildren<QAbstractButton*>())
    if (b->text() == QString::fromUtf8(caption))
      return b;
  return nullptr;
}

// Pages a dialog forward with its "次画面" button, as a user does, until the table shows (at
// most four pages).
inline void ShowTable(QWidget& dialog, const QWidget* table) {
  for (int page = 0; page < 4 && !table->isVisible(); ++page)
    if (QAbstractButton* next = ButtonCaptioned(dialog, "次画面"))
      QTest::mouseClick(next, Qt::LeftButton);
}

// The longest start of `text` that fits `bytes` CP932 bytes.
inline std::string StartWithin(const std::string& text, int bytes) {
  QString kept;
  for (QChar ch : plat::to_qstring(text)) {
    if (plat::byte_len_cp932(plat::from_qstring(kept + ch)) > bytes)
      break;
    kept += ch;
  }
  return plat::from_qstring(kept);
}

// Every column of every editable grid in `window` that limits its cells to a number of bytes,
// typed past its limit on its first editable row: in single-byte letters, in letters ending in a
// double-byte character that would cross the limit, and in double-byte characters over the text
// already there. The cell keeps what fits, as typed. `into_view` brings a grid into view (a page
// of the dialog). Returns the number of columns typed into, so that a test can see it reached any.
inline int TypePastEveryByteLimit(QWidget& window,
                                  const std::function<void(plat::EditGrid*)>& into_view) {
  int typed = 0;
  // The grid declares no meta-object of its own: findChildren would take any table for one.
  for (QTableWidget* table : window.findChildren<QTableWidget*>()) {
    auto* g = dynamic_cast<plat::EditGrid*>(table);
    if (!g)
      continue;
    for (int col = 0; col < g->ColCount(); ++col) {
      const int limit = g->Cells().ColMaxBytes(col);
      if (limit <= 0)
        continue;
      const int row = FirstEditableRow(g, col);
      SCOPED_TRACE("grid " + g->objectName().toStdString() + " column " + std::to_string(col));
      if (row >= g->RowCount()) {
        ADD_FAILURE() << "no row takes typing";
        continue;
      }
      into_view(g);
      const std::string letters =
          StartWithin("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", limit + 1);
      const std::string wide = StartWithin(
          "中詰砂（ケーソン内部）裏込石埋土栗石基礎捨石被覆石根固方塊上部工蓋コン", limit + 2);
      const std::string cases[] = {letters, StartWithin(letters, limit - 1) + "砂", wide};
      for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ClickCell(g, row, col);
        TypeKeys(plat::to_qstring(text) + "\n");
        EXPECT_EQ(g->CellText(row, col), StartWithin(text, limit));
      }
      ++typed;
    }
  }
  return typed;
}

} // namespace qlv_test
