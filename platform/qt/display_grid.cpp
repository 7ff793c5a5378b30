#include "platform/qt/display_grid.h"

#include <QHeaderView>
#include <QScrollBar>

#include "platform/qt/qt_ports.h"

namespace plat {

namespace {
int Pixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
} // namespace

DisplayGrid::DisplayGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
    if (!setting_ && Scroll)
      Scroll();
  });
}

void DisplayGrid::SetCells(const DisplayCells& cells) {
  cells_ = cells;
  setRowCount(cells_.Rows());
  setColumnCount(cells_.Cols());
  for (int c = 0; c < cells_.Cols(); ++c) {
    const int w = Pixels(cells_.ColWidth(c));
    setColumnHidden(c, w == 0);
    if (w > 0)
      setColumnWidth(c, w);
  }
  for (int r = 0; r < cells_.Rows(); ++r) {
    for (int c = 0; c < cells_.Cols(); ++c) {
      auto* item = new QTableWidgetItem(to_qstring(cells_.TextMatrix(r, c)));
      const int align = cells_.ColAlignment(c);
      item->setTextAlignment(Qt::AlignVCenter | (align == 0   ? Qt::AlignLeft
                                                 : align == 1 ? Qt::AlignHCenter
                                                              : Qt::AlignRight));
      if (c < cells_.FixedCols() || r < cells_.FixedRows())
        item->setBackground(palette().button());
      if (const Rgb* color = cells_.CellForeColor(r, c))
        item->setForeground(QColor(color->r, color->g, color->b));
      setItem(r, c, item);
    }
  }
  SetLeftCol(cells_.LeftCol());
}

void DisplayGrid::SetLeftCol(int col) {
  cells_.SetLeftCol(col);
  setting_ = true;
  const int first = horizontalHeader()->sectionPosition(cells_.FixedCols());
  horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(cells_.LeftCol()) - first);
  setting_ = false;
}

int DisplayGrid::LeftCol() const {
  const int first = horizontalHeader()->sectionPosition(cells_.FixedCols());
  // The first column whose start lies at or right of the scrolled offset.
  const int offset = horizontalScrollBar()->value() + first;
  for (int c = cells_.FixedCols(); c < cells_.Cols(); ++c)
    if (!isColumnHidden(c) && horizontalHeader()->sectionPosition(c) >= offset)
      return c;
  return cells_.LeftCol();
}

} // namespace plat
