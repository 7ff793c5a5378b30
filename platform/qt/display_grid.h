// The read-only display grid over QTableWidget: shows a plat::DisplayCells (texts, widths,
// alignments, colours) and reports when the user scrolls it sideways.
#pragma once

#include <QTableWidget>
#include <functional>

#include "platform/display_cells.h"

namespace plat {

class DisplayGrid : public QTableWidget {
public:
  explicit DisplayGrid(QWidget* parent = nullptr);

  // Shows a copy of cells.
  void SetCells(const DisplayCells& cells);
  const DisplayCells& Cells() const { return cells_; }
  // Scrolls so that col is the first column after the fixed ones.
  void SetLeftCol(int col);
  int LeftCol() const;
  // The user scrolled sideways: LeftCol changed.
  std::function<void()> Scroll;

private:
  DisplayCells cells_;
  bool setting_ = false;
};

} // namespace plat
