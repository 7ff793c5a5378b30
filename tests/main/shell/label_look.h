// How a grid's label cells look on the screen, for the grid and window tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/edit_grid.h"

namespace qlv_test {

// The colour most pixels of r show in img: a cell's own colour, whatever text it holds.
inline QRgb ShownColour(const QImage& img, const QRect& r) {
  std::map<QRgb, int> count;
  const QRect inner = r.adjusted(1, 1, -2, -2) & img.rect();
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x)
      ++count[img.pixel(x, y)];
  auto most = std::max_element(count.begin(), count.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == count.end() ? 0 : most->first;
}

inline std::string ColourName(QRgb c) {
  return QColor(c).name().toStdString();
}

// Where a cell shows in the grid: the heading rows stay at the top and the label columns at the
// left while the cells scroll.
inline QRect ShownRect(plat::EditGrid* g, int row, int col) {
  QRect r = g->visualRect(g->model()->index(row, col));
  if (col < g->HeaderCols())
    r.moveLeft(g->horizontalHeader()->sectionPosition(col));
  if (row < g->HeaderRows())
    r.moveTop(g->verticalHeader()->sectionPosition(row));
  return r.translated(g->viewport()->mapTo(g, QPoint(0, 0)));
}

// Seen on the screen with the grid scrolled sideways to either end, each label cell of the first
// data row in view shows as the heading of its column does and unlike a cell of that row a user
// types into (one neither current nor selected). Returns the label columns checked.
inline int CheckLabelLook(plat::EditGrid* g) {
  std::vector<int> labels;
  int labels_width = 0, headings_height = 0;
  for (int c = 0; c < std::min(g->HeaderCols(), g->ColCount()); ++c)
    if (!g->isColumnHidden(c) && g->columnWidth(c) > 4) {
      labels.push_back(c);
      labels_width += g->columnWidth(c);
    }
  for (int r = 0; r < std::min(g->HeaderRows(), g->RowCount()); ++r)
    headings_height += g->rowHeight(r);
  if (labels.empty() || g->HeaderRows() == 0)
    return 0;
  QScrollBar* sideways = g->horizontalScrollBar();
  const int was_x = sideways->value(), was_y = g->verticalScrollBar()->value();
  g->verticalScrollBar()->setValue(0);
  int checked = 0;
  std::vector<int> ends = {sideways->minimum()};
  if (sideways->maximum() > sideways->minimum())
    ends.push_back(sideways->maximum());
  for (int end : ends) {
    sideways->setValue(end);
    QApplication::processEvents();
    SCOPED_TRACE("scrolled sideways to " + std::to_string(end));
    // The first data cell wholly in view beside the label columns.
    QModelIndex data;
    const QRect room = g->viewport()->rect().adjusted(labels_width, headings_height, 0, 0);
    for (int r = g->HeaderRows(); r < g->RowCount() && !data.isValid(); ++r)
      for (int c = g->HeaderCols(); c < g->ColCount() && !data.isValid(); ++c) {
        const QModelIndex at = g->model()->index(r, c);
        if (!g->isRowHidden(r) && !g->isColumnHidden(c) && room.contains(g->visualRect(at)) &&
            at != g->currentIndex() && !g->selectionModel()->isSelected(at))
          data = at;
      }
    if (!data.isValid())
      continue;
    const QImage shown = g->grab().toImage();
    const QRgb cell = ShownColour(shown, ShownRect(g, data.row(), data.column()));
    for (int label : labels) {
      const QRgb heading = ShownColour(shown, ShownRect(g, 0, label));
      const QRgb seen = ShownColour(shown, ShownRect(g, data.row(), label));
      EXPECT_EQ(ColourName(seen), ColourName(heading))
          << "label cell " << data.row() << "," << label << " \"" << g->CellText(data.row(), label)
          << "\" does not show as its heading";
      EXPECT_NE(ColourName(seen), ColourName(cell))
          << "label cell " << data.row() << "," << label << " \"" << g->CellText(data.row(), label)
          << "\" shows as the cell typed into, " << data.row() << "," << data.column();
      ++checked;
    }
  }
  sideways->setValue(was_x);
  g->verticalScrollBar()->setValue(was_y);
  QApplication::processEvents();
  return checked;
}

} // namespace qlv_test
