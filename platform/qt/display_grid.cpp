#include "platform/qt/display_grid.h"

#include <QHeaderView>
#include <QScrollBar>

#include "platform/qt/qt_ports.h"

namespace plat {
namespace {

int Pixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

Qt::Alignment AlignOf(CellAlign a) {
  switch (a) {
  case CellAlign::Left:
    return Qt::AlignLeft;
  case CellAlign::Centre:
    return Qt::AlignHCenter;
  case CellAlign::Right:
    return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

} // namespace

DisplayGrid::DisplayGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(true);
  setTextElideMode(Qt::ElideNone); // headings wrap rather than end in "..."
  auto scrolled = [this] {
    if (!scrolling_by_code_ && Scroll)
      Scroll();
  };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
}

void DisplayGrid::SetCells(const DisplayCells& cells) {
  cells_ = cells;
  Refresh();
}

void DisplayGrid::SetRedraw(bool on) {
  redraw_ = on;
  setUpdatesEnabled(on);
  Refresh();
}

void DisplayGrid::Refresh() {
  if (!redraw_)
    return;
  setRowCount(cells_.Rows());
  setColumnCount(cells_.Cols());
  for (int c = 0; c < cells_.Cols(); ++c)
    if (cells_.ColWidth(c) >= 0)
      setColumnWidth(c, Pixels(cells_.ColWidth(c)));
  for (int r = 0; r < cells_.Rows(); ++r) {
    int h = cells_.RowHeight(r) >= 0 ? cells_.RowHeight(r) : cells_.RowHeightMin();
    if (h > 0)
      setRowHeight(r, Pixels(std::max(h, cells_.RowHeightMin())));
    for (int c = 0; c < cells_.Cols(); ++c) {
      QTableWidgetItem* it = item(r, c);
      if (!it) {
        it = new QTableWidgetItem;
        setItem(r, c, it);
      }
      it->setText(to_qstring(cells_.TextMatrix(r, c)));
      const bool fixed = r < cells_.FixedRows() || c < cells_.FixedCols();
      it->setFlags(Qt::ItemIsEnabled);
      it->setTextAlignment(AlignOf(fixed ? cells_.FixedAlignment(c) : cells_.ColAlignment(c)) |
                           Qt::AlignVCenter);
      QBrush back;
      if (fixed)
        back = palette().color(QPalette::Button);
      else if (auto rgb = cells_.CellBackColor(r, c))
        back = QColor(rgb->r, rgb->g, rgb->b);
      it->setBackground(back);
    }
  }
  SetTopRow(cells_.TopRow());
  SetLeftCol(cells_.LeftCol());
}

int DisplayGrid::TopRow() const {
  return std::max(rowAt(0), 0);
}

void DisplayGrid::SetTopRow(int row) {
  scrolling_by_code_ = true;
  // The fixed rows scroll with the table here: the row to show first is scrolled to.
  verticalScrollBar()->setValue(std::max(row - cells_.FixedRows(), 0));
  scrolling_by_code_ = false;
}

int DisplayGrid::LeftCol() const {
  return std::max(columnAt(0), 0);
}

void DisplayGrid::SetLeftCol(int col) {
  scrolling_by_code_ = true;
  horizontalScrollBar()->setValue(std::max(col - cells_.FixedCols(), 0));
  scrolling_by_code_ = false;
}

} // namespace plat
