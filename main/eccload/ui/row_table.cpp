/*
 * Lays out and paints a grid whose row 0 is the heading, so all heights count rows_ + 1 rows.
 * Cells are placed from running column widths, and the lines are drawn from the same sums, so
 * boxes and lines stay aligned.
 */
#include "main/eccload/ui/row_table.h"

#include <QPainter>

namespace qlv {

RowTable::RowTable(std::vector<int> widths, int rows, QWidget* parent, int row_h)
    : QWidget(parent), below(rows, FpSeparator::None), widths_(std::move(widths)), rows_(rows),
      row_h_(row_h) {
  // One pixel more each way, since the closing lines lie at the full width and height.
  setFixedSize(ColX(static_cast<int>(widths_.size())) + 1, (rows_ + 1) * row_h_ + 1);
}

// Passing the column count gives the right edge of the grid.
int RowTable::ColX(int c) const {
  int x = 0;
  for (int i = 0; i < c; ++i)
    x += widths_[i];
  return x;
}

QLabel* RowTable::Cell(int col, int row, Qt::Alignment align) {
  auto* l = new QLabel(this);
  l->setGeometry(ColX(col) + 3, row * row_h_, widths_[col] - 6, row_h_);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

QRect RowTable::BoxRect(int col, int row) const {
  return {ColX(col) + 2, row * row_h_ + 2, widths_[col] - 4, row_h_ - 4};
}

QRect RowTable::InnerRect(int col, int row) const {
  return {ColX(col) + 1, row * row_h_ + 1, widths_[col] - 1, row_h_ - 1};
}

void RowTable::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(Qt::black, 1));
  const int cols = static_cast<int>(widths_.size());
  const int w = ColX(cols), h = (rows_ + 1) * row_h_;
  p.drawRect(0, 0, w, h);
  p.drawLine(0, row_h_, w, row_h_);
  for (int c = 1; c < cols; ++c)
    p.drawLine(ColX(c), 0, ColX(c), h);
  for (int k = 0; k + 1 < rows_; ++k) {
    if (below[k] == FpSeparator::None)
      continue;
    // The line under data row k, past the heading: k = 0 at 24 pixels gives y = 48.
    const int y = (k + 2) * row_h_;
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    if (below[k] == FpSeparator::Solid)
      p.drawLine(0, y, ColX(1), y);
    p.setPen(QPen(Qt::black, 1, below[k] == FpSeparator::Dotted ? Qt::DotLine : Qt::SolidLine));
    // Only a solid separator also crosses the case column.
    p.drawLine(ColX(1), y, w, y);
  }
}

void RowBox::focusOutEvent(QFocusEvent* e) {
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) {
    // Skips TextBox's own handling, so Left is not triggered.
    QLineEdit::focusOutEvent(e);
    return;
  }
  plat::TextBox::focusOutEvent(e);
}

} // namespace qlv
