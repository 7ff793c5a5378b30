// The cell logic of the read-only display grid of the result windows, without a window: texts,
// colours, heading rows and columns, widths, alignment and the merging of equal neighbouring
// cells. The Qt grid (platform/qt/display_grid.h) shows one of these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/grid_cells.h"

namespace plat {

// Alignment codes of the grid: 4 centred, 7 right-aligned (both vertically centred); any other
// code is the general alignment (texts left, numbers right).
inline constexpr int kAlignCentre = 4;
inline constexpr int kAlignRight = 7;

// A merged block of cells: rows row..row + rows - 1, columns col..col + cols - 1.
struct CellSpan {
  int row = 0, col = 0, rows = 1, cols = 1;
  bool operator==(const CellSpan&) const = default;
};

class DisplayCells {
public:
  // Sizes keep the cells that stay inside; new cells are empty.
  void SetRows(int rows);
  void SetCols(int cols);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  void SetFixedRows(int n) { fixed_rows_ = n; }
  void SetFixedCols(int n) { fixed_cols_ = n; }
  int FixedRows() const { return fixed_rows_; }
  int FixedCols() const { return fixed_cols_; }

  // Cells outside the grid are ignored when set and empty when read.
  void SetText(int row, int col, std::string text);
  const std::string& Text(int row, int col) const;
  void SetForeColor(int row, int col, Rgb c);
  void SetBackColor(int row, int col, Rgb c);
  std::optional<Rgb> ForeColor(int row, int col) const;
  std::optional<Rgb> BackColor(int row, int col) const;

  // Column width in twips; -1 the grid's default.
  void SetColWidth(int col, int twips);
  int ColWidth(int col) const;
  // Alignment of the heading cells and of the data cells of a column.
  void SetFixedAlignment(int col, int code);
  void SetColAlignment(int col, int code);
  int FixedAlignment(int col) const;
  int ColAlignment(int col) const;

  // Free merging: neighbouring cells of equal, non-empty text merge along the rows and down the
  // columns allowed.
  void SetMergeCells(bool on) { merge_ = on; }
  void SetMergeRow(int row, bool on);
  void SetMergeCol(int col, bool on);
  // The merged blocks: along each merge row first, then down each merge column over the cells no
  // row merge took. Every block is a rectangle of two cells or more.
  std::vector<CellSpan> Merges() const;

private:
  struct Cell {
    std::string text;
    std::optional<Rgb> fore, back;
  };
  bool Inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  Cell& At(int row, int col) { return cells_[static_cast<size_t>(row * cols_ + col)]; }
  const Cell& At(int row, int col) const { return cells_[static_cast<size_t>(row * cols_ + col)]; }
  void Resize(int rows, int cols);

  int rows_ = 0, cols_ = 0;
  int fixed_rows_ = 0, fixed_cols_ = 0;
  std::vector<Cell> cells_;
  std::vector<int> widths_, fixed_align_, col_align_;
  std::vector<bool> merge_rows_, merge_cols_;
  bool merge_ = false;
};

} // namespace plat
