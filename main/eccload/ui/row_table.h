// The row grid both eccentric-load windows draw: a frame, the heading line, column lines and
// the separators under the rows (solid between cases, dotted between the variants of a case);
// and their entry box, for which switching windows is no leave.
#pragma once

#include <QFocusEvent>
#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "main/eccload/fishing_port.h"
#include "platform/qt/input_box.h"

namespace qlv {

class RowTable : public QWidget {
public:
  RowTable(std::vector<int> widths, int rows, QWidget* parent, int row_h = 24);

  int ColX(int c) const;
  int ColW(int c) const { return widths_[c]; }
  // A label in cell (col, row); row 0 is the heading line.
  QLabel* Cell(int col, int row, Qt::Alignment align);
  // Where a box of cell (col, row) goes.
  QRect BoxRect(int col, int row) const;
  // The whole cell inside its lines, for a framed box in a low row.
  QRect InnerRect(int col, int row) const;

  std::vector<FpSeparator> below;

protected:
  void paintEvent(QPaintEvent*) override;

private:
  std::vector<int> widths_;
  int rows_;
  int row_h_;
};

// Every entry box of the tables takes a number.
class RowBox : public plat::TextBox {
public:
  explicit RowBox(QWidget* parent = nullptr) : plat::TextBox(parent) { SetTakesNumbers(); }

protected:
  void focusOutEvent(QFocusEvent* e) override;
};

} // namespace qlv
