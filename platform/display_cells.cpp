#include "platform/display_cells.h"

#include <algorithm>

namespace plat {
namespace {

const std::string kEmpty;

template <class T> void Fit(std::vector<T>& v, int n, T fill) {
  v.resize(static_cast<size_t>(std::max(n, 0)), fill);
}

template <class T> T Get(const std::vector<T>& v, int i, T fallback) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : fallback;
}

template <class T> void Put(std::vector<T>& v, int i, T value) {
  if (i >= 0 && i < static_cast<int>(v.size()))
    v[static_cast<size_t>(i)] = value;
}

} // namespace

void DisplayCells::Resize(int rows, int cols) {
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  std::vector<Cell> cells(static_cast<size_t>(rows * cols));
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<size_t>(r * cols + c)] = std::move(At(r, c));
  cells_ = std::move(cells);
  rows_ = rows;
  cols_ = cols;
  Fit(widths_, cols, -1);
  Fit(fixed_align_, cols, 0);
  Fit(col_align_, cols, 0);
  Fit(merge_cols_, cols, false);
  Fit(merge_rows_, rows, false);
}

void DisplayCells::SetRows(int rows) {
  Resize(rows, cols_);
}

void DisplayCells::SetCols(int cols) {
  Resize(rows_, cols);
}

void DisplayCells::SetText(int row, int col, std::string text) {
  if (Inside(row, col))
    At(row, col).text = std::move(text);
}

const std::string& DisplayCells::Text(int row, int col) const {
  return Inside(row, col) ? At(row, col).text : kEmpty;
}

void DisplayCells::SetForeColor(int row, int col, Rgb c) {
  if (Inside(row, col))
    At(row, col).fore = c;
}

void DisplayCells::SetBackColor(int row, int col, Rgb c) {
  if (Inside(row, col))
    At(row, col).back = c;
}

std::optional<Rgb> DisplayCells::ForeColor(int row, int col) const {
  return Inside(row, col) ? At(row, col).fore : std::nullopt;
}

std::optional<Rgb> DisplayCells::BackColor(int row, int col) const {
  return Inside(row, col) ? At(row, col).back : std::nullopt;
}

void DisplayCells::SetColWidth(int col, int twips) {
  Put(widths_, col, twips);
}

int DisplayCells::ColWidth(int col) const {
  return Get(widths_, col, -1);
}

void DisplayCells::SetFixedAlignment(int col, int code) {
  Put(fixed_align_, col, code);
}

void DisplayCells::SetColAlignment(int col, int code) {
  Put(col_align_, col, code);
}

int DisplayCells::FixedAlignment(int col) const {
  return Get(fixed_align_, col, 0);
}

int DisplayCells::ColAlignment(int col) const {
  return Get(col_align_, col, 0);
}

void DisplayCells::SetMergeRow(int row, bool on) {
  Put(merge_rows_, row, on);
}

void DisplayCells::SetMergeCol(int col, bool on) {
  Put(merge_cols_, col, on);
}

std::vector<CellSpan> DisplayCells::Merges() const {
  std::vector<CellSpan> spans;
  if (!merge_)
    return spans;
  std::vector<bool> taken(cells_.size(), false);
  auto same = [this](int r1, int c1, int r2, int c2) {
    return !At(r1, c1).text.empty() && At(r1, c1).text == At(r2, c2).text;
  };
  for (int r = 0; r < rows_; ++r) {
    if (!merge_rows_[static_cast<size_t>(r)])
      continue;
    for (int c = 0; c < cols_;) {
      int end = c + 1;
      while (end < cols_ && same(r, c, r, end))
        ++end;
      if (end - c > 1) {
        spans.push_back({r, c, 1, end - c});
        for (int k = c; k < end; ++k)
          taken[static_cast<size_t>(r * cols_ + k)] = true;
      }
      c = end;
    }
  }
  for (int c = 0; c < cols_; ++c) {
    if (!merge_cols_[static_cast<size_t>(c)])
      continue;
    for (int r = 0; r < rows_;) {
      int end = r + 1;
      if (!taken[static_cast<size_t>(r * cols_ + c)])
        while (end < rows_ && !taken[static_cast<size_t>(end * cols_ + c)] && same(r, c, end, c))
          ++end;
      if (end - r > 1)
        spans.push_back({r, c, end - r, 1});
      r = end;
    }
  }
  return spans;
}

} // namespace plat
