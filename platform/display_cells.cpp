#include "platform/display_cells.h"

#include <algorithm>

namespace plat {

namespace {
constexpr int kDefaultColWidth = 960;
constexpr int kAlignRight = 2;
} // namespace

void DisplayCells::SetRows(int rows) {
  rows = std::max(rows, 0);
  text_.resize(rows, std::vector<std::string>(cols_));
  std::erase_if(colors_, [rows](const auto& e) { return e.first.first >= rows; });
}

void DisplayCells::SetCols(int cols) {
  cols_ = std::max(cols, 0);
  for (auto& row : text_)
    row.resize(cols_);
  widths_.resize(cols_, kDefaultColWidth);
  aligns_.resize(cols_, kAlignRight);
  std::erase_if(colors_, [this](const auto& e) { return e.first.second >= cols_; });
  SetLeftCol(left_col_);
}

std::string DisplayCells::TextMatrix(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
    return {};
  return text_[row][col];
}

void DisplayCells::SetTextMatrix(int row, int col, std::string_view text) {
  if (row >= 0 && row < Rows() && col >= 0 && col < cols_)
    text_[row][col] = std::string(text);
}

int DisplayCells::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? widths_[col] : 0;
}

void DisplayCells::SetColWidth(int col, int twips) {
  if (col >= 0 && col < cols_)
    widths_[col] = std::max(twips, 0);
}

int DisplayCells::ColAlignment(int col) const {
  return col >= 0 && col < cols_ ? aligns_[col] : 0;
}

void DisplayCells::SetColAlignment(int col, int align) {
  if (col >= 0 && col < cols_)
    aligns_[col] = std::clamp(align, 0, kAlignRight);
}

const Rgb* DisplayCells::CellForeColor(int row, int col) const {
  auto it = colors_.find({row, col});
  return it == colors_.end() ? nullptr : &it->second;
}

void DisplayCells::SetCellForeColor(int row, int col, Rgb color) {
  if (row >= 0 && row < Rows() && col >= 0 && col < cols_)
    colors_[{row, col}] = color;
}

void DisplayCells::SetLeftCol(int col) {
  left_col_ = std::clamp(col, fixed_cols_, std::max(fixed_cols_, cols_ - 1));
}

} // namespace plat
