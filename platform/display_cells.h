// The cells of a read-only display grid without a window: texts, fixed rows and columns, column
// widths and alignments, text colours and the first scrollable column shown. The Qt grid
// (platform/qt/display_grid.h) shows one of these; cores fill and read one directly.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/grid_cells.h"

namespace plat {

class DisplayCells {
public:
  int Rows() const { return static_cast<int>(text_.size()); }
  int Cols() const { return cols_; }
  // Resizing keeps the texts inside the new size.
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixed_rows_; }
  int FixedCols() const { return fixed_cols_; }
  void SetFixedRows(int n) { fixed_rows_ = n < 0 ? 0 : n; }
  void SetFixedCols(int n) { fixed_cols_ = n < 0 ? 0 : n; }

  // Outside the grid reads "" and a write does nothing.
  std::string TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string_view text);

  // Widths in twips; 0 hides the column.
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  // 0 left, 1 centre, 2 right (numbers default to the right).
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int align);

  // A cell's own text colour; none: the grid's default.
  const Rgb* CellForeColor(int row, int col) const;
  void SetCellForeColor(int row, int col, Rgb color);

  // First scrollable column shown, at least FixedCols.
  int LeftCol() const { return left_col_; }
  void SetLeftCol(int col);

private:
  std::vector<std::vector<std::string>> text_;
  std::vector<int> widths_;
  std::vector<int> aligns_;
  std::map<std::pair<int, int>, Rgb> colors_;
  int cols_ = 0;
  int fixed_rows_ = 0, fixed_cols_ = 0;
  int left_col_ = 0;
};

} // namespace plat
