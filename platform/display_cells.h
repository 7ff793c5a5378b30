// The read-only display grid of result tables without a window: texts, fixed rows and columns,
// widths, alignment and cell colours, the first row and column shown. The Qt grid
// (platform/qt/display_grid.h) shows one of these; a dialog's core fills one directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid_cells.h"

namespace plat {

enum class CellAlign { Left, Centre, Right };

class DisplayCells {
public:
  // Empties every cell and its colour; sizes, fixed rows and columns stay.
  void Clear();
  int Rows() const { return static_cast<int>(text_.size()); }
  int Cols() const { return cols_; }
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixed_rows_; }
  int FixedCols() const { return fixed_cols_; }
  void SetFixedRows(int n) { fixed_rows_ = n < 0 ? 0 : n; }
  void SetFixedCols(int n) { fixed_cols_ = n < 0 ? 0 : n; }

  // Outside the table reads "" and a write does nothing.
  std::string TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string_view text);

  // Widths and heights in twips; -1 the grid's default.
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  int RowHeightMin() const { return row_height_min_; }
  void SetRowHeightMin(int twips) { row_height_min_ = twips; }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool on) { word_wrap_ = on; }

  // Alignment of the fixed cells and of the other cells of a column.
  CellAlign FixedAlignment(int col) const;
  void SetFixedAlignment(int col, CellAlign a);
  CellAlign ColAlignment(int col) const;
  void SetColAlignment(int col, CellAlign a);

  // Background of one cell; none: the grid's own.
  std::optional<Rgb> CellBackColor(int row, int col) const;
  void SetCellBackColor(int row, int col, Rgb c);

  // The first scrollable row and column shown.
  int TopRow() const { return top_row_; }
  void SetTopRow(int row);
  int LeftCol() const { return left_col_; }
  void SetLeftCol(int col);

private:
  bool Inside(int row, int col) const;
  struct Column {
    int width = -1;
    CellAlign fixed_align = CellAlign::Left, align = CellAlign::Right;
  };
  std::vector<std::vector<std::string>> text_;
  std::vector<std::vector<std::optional<Rgb>>> back_;
  std::vector<Column> columns_;
  std::vector<int> row_heights_;
  int cols_ = 0;
  int fixed_rows_ = 1, fixed_cols_ = 1;
  int row_height_min_ = 0;
  bool word_wrap_ = false;
  int top_row_ = 1, left_col_ = 1;
};

} // namespace plat
