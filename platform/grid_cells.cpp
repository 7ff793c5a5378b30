/*
 * Keeps the texts and attributes of an editable grid as plain vectors and decides what a user's
 * edit may put there. Code writes go straight into the cells, while Commit and Paste first ask
 * CanEdit about the position and then Accepted about the text, which sends number columns on to
 * AcceptedNumber. What Accepted returns is the form stored, so a cell can hold a rewritten text.
 * The vectors are sized by SetRowCount and SetColCount, which have to run before cells or
 * attributes are set, because setters outside the table do nothing.
 */
#include "platform/grid_cells.h"

#include <algorithm>
#include <cmath>

#include "platform/cp932.h"
#include "platform/input_numbers.h"

namespace plat {

namespace {

// A text a cell can keep: one line, every character with a CP932 form.
bool one_line_with_cp932_form(std::string_view text) {
  return text.find_first_of("\r\n") == std::string_view::npos && has_cp932_form(text);
}

} // namespace

std::optional<Rgb> rgb_of_bgr(long bgr) {
  // Since 0 stands for no colour, pure black cannot be given; bits above the low 24 are ignored.
  if (bgr == 0)
    return std::nullopt;
  return Rgb{static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
             static_cast<int>((bgr >> 16) & 0xFF)};
}

void GridCells::ClearAll() {
  // The assignment below resets every field, locks and header counts included, so the callback is
  // set aside first and the listener stays connected. No notice is sent.
  auto notice = std::move(ContentChanged);
  *this = GridCells();
  ContentChanged = std::move(notice);
}

void GridCells::SetRowCount(int rows) {
  rows = std::max(rows, 0);
  // Every row must hold exactly cols_ cells, as Inside checks the column against cols_ alone. Rows
  // already there keep their texts, and rows cut off lose them for good.
  cells_.resize(rows, std::vector<std::string>(cols_));
  // A height of -1 marks a row that has none of its own; RowHeight then answers with the default.
  row_heights_.resize(rows, -1);
  row_colors_.resize(rows, 0);
}

void GridCells::SetColCount(int cols) {
  cols_ = std::max(cols, 0);
  // Existing rows are widened or cut here; rows added later take their width from cols_, so the
  // two counts can be set in either order.
  for (auto& r : cells_)
    r.resize(cols_);
  columns_.resize(cols_);
}

bool GridCells::Inside(int row, int col) const {
  return row >= 0 && row < RowCount() && col >= 0 && col < cols_;
}

std::string GridCells::CellText(int row, int col) const {
  return Inside(row, col) ? cells_[row][col] : std::string();
}

void GridCells::SetCellText(int row, int col, std::string_view text) {
  if (Inside(row, col))
    cells_[row][col] = std::string(text);
}

void GridCells::RowText(int row, std::string_view tab_separated) {
  int col = 0;
  size_t pos = 0;
  // Texts beyond the last column are dropped, and columns beyond the last text keep what they
  // held: "a", TAB, "b" in a grid of three columns leaves column 2 alone.
  while (col < cols_) {
    size_t tab = tab_separated.find('\t', pos);
    SetCellText(row, col++, tab_separated.substr(pos, tab - pos));
    if (tab == std::string_view::npos)
      break;
    pos = tab + 1;
  }
}

int GridCells::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].width : 0;
}
void GridCells::SetColWidth(int col, int twips) {
  if (col >= 0 && col < cols_)
    columns_[col].width = std::max(twips, 0);
}
int GridCells::RowHeight(int row) const {
  if (row < 0 || row >= RowCount())
    return 0;
  // The default is looked up at each call, so a later SetDefaultRowHeight also reaches rows
  // without a height of their own. SetRowHeight clamps to 0, so a set height is never mistaken for
  // an unset one.
  return row_heights_[row] < 0 ? default_row_height_ : row_heights_[row];
}
void GridCells::SetRowHeight(int row, int twips) {
  if (row >= 0 && row < RowCount())
    row_heights_[row] = std::max(twips, 0);
}
void GridCells::SetDefaultRowHeight(int twips) {
  default_row_height_ = std::max(twips, 0);
}
std::string GridCells::ColFormat(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].format : std::string();
}
void GridCells::SetColFormat(int col, std::string_view pattern) {
  if (col >= 0 && col < cols_)
    columns_[col].format = std::string(pattern);
}
int GridCells::ColCellKind(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].kind : 0;
}
void GridCells::SetColCellKind(int col, int kind) {
  if (col >= 0 && col < cols_)
    columns_[col].kind = kind;
}
std::vector<std::string> GridCells::ColListItems(int col) const {
  std::vector<std::string> items;
  // Without the test for an empty list, the loop below would return one empty item, and Accepted
  // would then take an empty text as a valid choice.
  if (col < 0 || col >= cols_ || columns_[col].list.empty())
    return items;
  std::string_view list = columns_[col].list;
  size_t pos = 0;
  for (;;) {
    size_t bar = list.find('|', pos);
    // Empty parts count as items: "a||b" gives "a", "" and "b". After the last bar the count
    // passed to substr is larger than the rest, which substr cuts to the end.
    items.emplace_back(list.substr(pos, bar - pos));
    if (bar == std::string_view::npos)
      break;
    pos = bar + 1;
  }
  return items;
}
std::string_view GridCells::ColListText(int col) const {
  // The view points into the column's own string, so it must not be kept across SetColListItems,
  // SetColCount or ClearAll.
  return col >= 0 && col < cols_ ? std::string_view(columns_[col].list) : std::string_view();
}
void GridCells::SetColListItems(int col, std::string_view items) {
  if (col >= 0 && col < cols_)
    columns_[col].list = std::string(items);
}
bool GridCells::ColVisible(int col) const {
  return col >= 0 && col < cols_ && columns_[col].visible;
}
void GridCells::SetColVisible(int col, bool visible) {
  if (col >= 0 && col < cols_)
    columns_[col].visible = visible;
}
std::string GridCells::ColHint(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].hint : std::string();
}
void GridCells::SetColHint(int col, std::string_view hint) {
  if (col >= 0 && col < cols_)
    columns_[col].hint = std::string(hint);
}
int GridCells::ColMaxBytes(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].max_bytes : 0;
}
void GridCells::SetColMaxBytes(int col, int bytes) {
  if (col >= 0 && col < cols_)
    columns_[col].max_bytes = bytes;
}
long GridCells::ColLayoutCode(int col) const {
  return col >= 0 && col < cols_ ? columns_[col].layout_code : 0;
}
void GridCells::SetColLayoutCode(int col, long code) {
  if (col >= 0 && col < cols_)
    columns_[col].layout_code = code;
}
long GridCells::RowBackColor(int row) const {
  return row >= 0 && row < RowCount() ? row_colors_[row] : 0;
}
void GridCells::SetRowBackColor(int row, long bgr) {
  if (row >= 0 && row < RowCount())
    row_colors_[row] = bgr;
}

void GridCells::LockColumnWhen(int target_col, int key_col, std::string_view key_text) {
  // Locks add up until ClearAll. The key cell is compared when CanEdit asks, so a lock comes and
  // goes with that cell's current text.
  locks_.push_back({target_col, key_col, std::string(key_text)});
}

bool GridCells::IsListCell(int col) const {
  return ColCellKind(col) == 1;
}

bool GridCells::CanEdit(int row, int col) const {
  // A true result implies the cell is inside the table; Commit, Paste and Delete index cells_
  // directly on the strength of it.
  if (!Inside(row, col) || !edit_enabled_ || row < header_rows_ || col < header_cols_)
    return false;
  for (const auto& lock : locks_)
    if (lock.target == col && CellText(row, lock.key) == lock.text)
      return false;
  return true;
}

void GridCells::SetColNumbers(int col, std::string_view pattern) {
  if (col >= 0 && col < cols_) {
    columns_[col].numbers = true;
    columns_[col].shown = std::string(pattern);
  }
}

std::string GridCells::NumberText(int col, double value) const {
  std::string_view pattern;
  // The column's format wins over the number pattern. Both are members, so the view does not
  // outlive its string.
  if (col >= 0 && col < cols_)
    pattern = columns_[col].format.empty() ? columns_[col].shown : columns_[col].format;
  // The load and the commit round alike: rounded once, a value reads back as itself.
  return pattern.empty() ? shown_number_text(value, {}) : format_number(value, pattern);
}

void GridCells::SetCellNumber(int row, int col, double value) {
  SetCellText(row, col, NumberText(col, value));
}

bool GridCells::TakesNumbers(int col) const {
  // A list column never takes numbers, even with a format set, because its choices are compared as
  // text.
  if (col < 0 || col >= cols_ || IsListCell(col))
    return false;
  const Column& c = columns_[col];
  return c.numbers || !c.format.empty() || c.store_rule != nullptr || c.codes.has_value();
}

void GridCells::SetColCodes(int col, int lo, int hi) {
  if (col >= 0 && col < cols_)
    columns_[col].codes = std::pair(lo, hi);
}

void GridCells::SetColCodeWords(int col, std::string_view name, std::vector<std::string> meanings) {
  if (col >= 0 && col < cols_) {
    columns_[col].code_name = std::string(name);
    columns_[col].code_meanings = std::move(meanings);
  }
}

bool GridCells::IsCodeCol(int col) const {
  return col >= 0 && col < cols_ && columns_[col].codes.has_value();
}

std::string GridCells::CodeRefusal(int col, std::string_view typed) const {
  if (!IsCodeCol(col))
    return {};
  const Column& c = columns_[col];
  std::string name = c.code_name;
  if (name.empty()) {
    // A heading of two lines reads as one.
    for (char ch : CellText(0, col))
      if (ch != '\r' && ch != '\n')
        name += ch;
  }
  std::string codes;
  for (int v = c.codes->first; v <= c.codes->second; ++v) {
    codes += (v == c.codes->first ? "" : "、") + std::to_string(v);
    const size_t m = static_cast<size_t>(v - c.codes->first);
    // Codes beyond the given meanings appear bare. Codes 0 to 1 with both meanings read
    // "0（考慮しない）、1（考慮する）".
    if (m < c.code_meanings.size())
      codes += "（" + c.code_meanings[m] + "）";
  }
  return "「" + name + "」には " + codes + " のいずれかを入力して下さい。\r\n入力された「" +
         std::string(typed) + "」は設定できません。";
}

void GridCells::SetColStoreRule(int col, StoreRule rule) {
  if (col >= 0 && col < cols_)
    columns_[col].store_rule = std::move(rule);
}

std::optional<std::string> GridCells::Accepted(int col, std::string_view typed) const {
  if (IsListCell(col)) {
    auto items = ColListItems(col);
    // The match is exact: no blanks are trimmed and no full-width characters converted.
    if (std::find(items.begin(), items.end(), typed) == items.end())
      return std::nullopt;
    return std::string(typed);
  }
  if (TakesNumbers(col))
    return AcceptedNumber(col, half_width_number_text(typed));
  if (!one_line_with_cp932_form(typed))
    return std::nullopt;
  const int max_bytes = ColMaxBytes(col);
  if (max_bytes > 0 && byte_len_cp932(typed) > max_bytes)
    return std::nullopt;
  return std::string(typed);
}

std::optional<std::string> GridCells::AcceptedNumber(int col, const std::string& text) const {
  // The index is unchecked here; Accepted calls this only after TakesNumbers has confirmed the
  // column.
  const Column& c = columns_[col];
  // A number cell emptied by the user stays empty, so a row can be taken out of the table.
  if (text.find_first_not_of(' ') == std::string::npos)
    return std::string();
  // A code is typed whole: the rounding of the store would turn a fraction into a code.
  if (c.codes) {
    const double v = leading_number(text);
    // leading_number alone would read "1x" as 1, so the whole text must read as a number. With
    // codes 0 to 1, "2" fails the range and "0.5" passes it but differs from its floor.
    if (!reads_as_number(text) || !(v >= c.codes->first && v <= c.codes->second) ||
        v != std::floor(v))
      return std::nullopt;
  }
  // The typed value reaches the store's rule unrounded: the format's own rounding of a half
  // would differ from the store's.
  if (c.store_rule)
    return c.store_rule(text);
  if (c.format.empty() && !one_line_with_cp932_form(text))
    return std::nullopt;
  // A text that begins with no number is not refused but reads as 0: in the format "0.000", "abc"
  // is stored as "0.000" and "1.2" as "1.200".
  return NumberText(col, leading_number(text));
}

void GridCells::Changed() {
  if (ContentChanged)
    ContentChanged();
}

bool GridCells::Commit(int row, int col, std::string_view text) {
  if (!CanEdit(row, col))
    return false;
  auto accepted = Accepted(col, text);
  if (!accepted)
    return false;
  // The comparison uses the rewritten text, so committing "1.2" over "1.200" in a "0.000" column
  // succeeds without a notice.
  if (*accepted != cells_[row][col]) {
    cells_[row][col] = std::move(*accepted);
    Changed();
  }
  return true;
}

void GridCells::Paste(int row, int col, std::string_view block) {
  bool any = false;
  int r = row;
  size_t pos = 0;
  // A position equal to the size is still allowed, so an empty block counts as one empty text for
  // the first cell.
  while (pos <= block.size()) {
    size_t end = block.find('\n', pos);
    std::string_view line = block.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    // The line break that ends the last line adds no row.
    if (end == std::string_view::npos && line.empty() && r > row)
      break;
    int c = col;
    size_t p = 0;
    for (;;) {
      size_t tab = line.find('\t', p);
      // Asked again for each cell, because a key cell pasted earlier in the block can lock or free
      // cells after it. Texts falling outside the table fail here too, so a paste never grows the
      // grid.
      if (CanEdit(r, c)) {
        auto accepted = Accepted(c, line.substr(p, tab - p));
        if (accepted && *accepted != cells_[r][c]) {
          cells_[r][c] = std::move(*accepted);
          any = true;
        }
      }
      // The column advances even when a cell refused its text, which keeps the later texts under
      // their own columns.
      ++c;
      if (tab == std::string_view::npos)
        break;
      p = tab + 1;
    }
    ++r;
    if (end == std::string_view::npos)
      break;
    pos = end + 1;
  }
  // One notice covers the whole block, sent when all cells are in place.
  if (any)
    Changed();
}

void GridCells::Delete(int row1, int col1, int row2, int col2) {
  bool any = false;
  // The corners may come in any order. Accepted is not asked, so list cells can be emptied even
  // where no item is empty.
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
      if (CanEdit(r, c) && !cells_[r][c].empty()) {
        cells_[r][c].clear();
        any = true;
      }
  if (any)
    Changed();
}

int GridCells::DataRowCount() const {
  // Starting one above the first data row makes a table without data count 0. Gaps are counted:
  // with one header row and texts only in rows 1 and 3, last ends at 3 and the result is 3.
  int last = header_rows_ - 1;
  for (int r = header_rows_; r < RowCount(); ++r)
    for (int c = header_cols_; c < cols_; ++c)
      if (!cells_[r][c].empty()) {
        last = r;
        break;
      }
  return std::max(last - header_rows_ + 1, 0);
}

} // namespace plat
