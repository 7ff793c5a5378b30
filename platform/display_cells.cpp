/*
 * Holds a result table as texts and colours per cell, attributes per column and heights per row.
 * SetRows and SetCols keep all of these at the same size. The row count is the length of the text
 * table, while the column count is stored apart and so survives when there are no rows. Writes by
 * index outside the current size are dropped, so the table must be sized before it is filled.
 */
#include "platform/display_cells.h"

#include <algorithm>

namespace plat {

void DisplayCells::Clear() {
  for (auto& r : text_)
    std::fill(r.begin(), r.end(), std::string());
  for (auto& r : back_)
    std::fill(r.begin(), r.end(), std::nullopt);
}

// Rows that remain keep their contents; new ones start with empty cells and height -1. The last
// step brings the first shown row back into range: with one fixed row, shrinking from 10 rows to 4
// moves a top row of 8 to 3.
void DisplayCells::SetRows(int rows) {
  rows = std::max(rows, 0);
  text_.resize(rows, std::vector<std::string>(cols_));
  back_.resize(rows, std::vector<std::optional<Rgb>>(cols_));
  row_heights_.resize(rows, -1);
  SetTopRow(top_row_);
}

void DisplayCells::SetCols(int cols) {
  cols_ = std::max(cols, 0);
  for (auto& r : text_)
    r.resize(cols_);
  for (auto& r : back_)
    r.resize(cols_);
  columns_.resize(cols_);
  SetLeftCol(left_col_);
}

bool DisplayCells::Inside(int row, int col) const {
  return row >= 0 && row < Rows() && col >= 0 && col < cols_;
}

std::string DisplayCells::TextMatrix(int row, int col) const {
  return Inside(row, col) ? text_[row][col] : std::string();
}

void DisplayCells::SetTextMatrix(int row, int col, std::string_view text) {
  if (Inside(row, col))
    text_[row][col] = std::string(text);
}

int DisplayCells::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].width : -1;
}

void DisplayCells::SetColWidth(int col, int twips) {
  if (col >= 0 && col < cols_)
    columns_[col].width = twips;
}

int DisplayCells::RowHeight(int row) const {
  return row >= 0 && row < Rows() ? row_heights_[row] : -1;
}

void DisplayCells::SetRowHeight(int row, int twips) {
  if (row >= 0 && row < Rows())
    row_heights_[row] = twips;
}

CellAlign DisplayCells::FixedAlignment(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].fixed_align : CellAlign::Left;
}

void DisplayCells::SetFixedAlignment(int col, CellAlign a) {
  if (col >= 0 && col < cols_)
    columns_[col].fixed_align = a;
}

CellAlign DisplayCells::ColAlignment(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].align : CellAlign::Right;
}

void DisplayCells::SetColAlignment(int col, CellAlign a) {
  if (col >= 0 && col < cols_)
    columns_[col].align = a;
}

std::optional<Rgb> DisplayCells::CellBackColor(int row, int col) const {
  return Inside(row, col) ? back_[row][col] : std::nullopt;
}

void DisplayCells::SetCellBackColor(int row, int col, Rgb c) {
  if (Inside(row, col))
    back_[row][col] = c;
}

void DisplayCells::SetTopRow(int row) {
  // std::clamp needs a lower bound no greater than the upper one. With no rows and one fixed row
  // the inner maximum gives the range 1 to 1 instead of 1 to -1.
  top_row_ = std::clamp(row, fixed_rows_, std::max(fixed_rows_, Rows() - 1));
}

void DisplayCells::SetLeftCol(int col) {
  left_col_ = std::clamp(col, fixed_cols_, std::max(fixed_cols_, cols_ - 1));
}

} // namespace plat
