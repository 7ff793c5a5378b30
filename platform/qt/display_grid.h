// The read-only display grid of result tables over QTableWidget; its texts, sizes, alignment
// and colours are a plat::DisplayCells. Sizes are in twips (15 to a pixel).
#pragma once

#include <QTableWidget>
#include <functional>

#include "platform/display_cells.h"

namespace plat {

class DisplayGrid : public QTableWidget {
public:
  explicit DisplayGrid(QWidget* parent = nullptr);

  const DisplayCells& Cells() const { return cells_; }
  // Shows a copy of cells, scrolled to its TopRow and LeftCol.
  void SetCells(const DisplayCells& cells);
  void SetRedraw(bool on);

  int TopRow() const;
  void SetTopRow(int row);
  int LeftCol() const;
  void SetLeftCol(int col);

  // The scroll bars moved (Scroll event of the grid).
  std::function<void()> Scroll;

private:
  void Refresh();
  DisplayCells cells_;
  bool redraw_ = true;
  bool scrolling_by_code_ = false;
};

} // namespace plat
