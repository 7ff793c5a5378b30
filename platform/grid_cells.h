// The cell logic of the editable grid of the input pages, without a window: texts, heading and
// label cells, number formats, list columns, locks, user commits and the change notice. The Qt
// grid (platform/qt/edit_grid.h) shows one of these; page cores fill and read one directly.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// A colour as the pages give it: a BGR number (&HD0FFFF is red 255, green 255, blue 208);
// 0 means no colour of its own.
struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
std::optional<Rgb> rgb_of_bgr(long bgr);

// Sizes are in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

class GridCells {
public:
  // Called after a user's commit, paste or Delete changed a cell (a commit of the text already
  // there changes nothing); never after a code write.
  std::function<void()> ContentChanged;

  void ClearAll();
  int RowCount() const { return static_cast<int>(cells_.size()); }
  int ColCount() const { return cols_; }
  void SetRowCount(int rows);
  void SetColCount(int cols);
  int HeaderRows() const { return header_rows_; }
  int HeaderCols() const { return header_cols_; }
  void SetHeaderRows(int n) { header_rows_ = n < 0 ? 0 : n; }
  void SetHeaderCols(int n) { header_cols_ = n < 0 ? 0 : n; }

  // Code access: any cell, no format applied, no change notice. Outside the table reads "" and
  // a write does nothing.
  std::string CellText(int row, int col) const;
  void SetCellText(int row, int col, std::string_view text);
  // Fills a row from TAB-separated texts, the first in column 0.
  void RowText(int row, std::string_view tab_separated);

  // Column and row attributes; widths and heights in twips.
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  int DefaultRowHeight() const { return default_row_height_; }
  void SetDefaultRowHeight(int twips);
  std::string ColFormat(int col) const;
  void SetColFormat(int col, std::string_view pattern);
  int ColCellKind(int col) const;
  void SetColCellKind(int col, int kind);
  // Choices separated by "|".
  std::vector<std::string> ColListItems(int col) const;
  // The choices as set, "|" and all.
  std::string_view ColListText(int col) const;
  void SetColListItems(int col, std::string_view items);
  bool ColVisible(int col) const;
  void SetColVisible(int col, bool visible);
  std::string ColHint(int col) const;
  void SetColHint(int col, std::string_view hint);
  // The store's own rule for a number column whose store rounds what it reads (an integer
  // switch): it gets the typed text unchanged and gives the text of the value the store keeps,
  // which the cell then shows. Without one, a number column shows a commit in its format.
  using StoreRule = std::function<std::string(std::string_view typed)>;
  void SetColStoreRule(int col, StoreRule rule);
  // A column of numbers: a user's commit shows the value read by the leading-number rule in
  // pattern, rounded as format_number rounds it, which is also how the page's load shows the
  // stored value (NumberText); so a commit shows what the store keeps and every later load shows
  // the same. An empty pattern keeps every digit (shown_number_text). A column with a format, a
  // store rule or codes takes numbers too. Full-width characters of a number count as their ASCII
  // forms.
  void SetColNumbers(int col, std::string_view pattern);
  // The text of value in the column's pattern (its format, else its number pattern): what the
  // page's load writes into a cell of the column, and what a user's commit of value shows.
  std::string NumberText(int col, double value) const;
  // NumberText written into a cell (a code write).
  void SetCellNumber(int row, int col, double value);
  bool TakesNumbers(int col) const;
  // A column of codes lo..hi (a switch typed as a number): a user's commit that is not one of them
  // is refused, the cell keeping what it held: a text that is not wholly a number, a number outside
  // the codes, and a fraction (which would otherwise round to a code the user did not type). An
  // emptied cell is not: it keeps no code.
  void SetColCodes(int col, int lo, int hi);
  // How the refusal of a code column names it ("抜出しSW") and what each code from lo on means
  // ("考慮しない", "考慮する"); without them, the column's heading and the bare codes.
  void SetColCodeWords(int col, std::string_view name, std::vector<std::string> meanings);
  bool IsCodeCol(int col) const;
  // The message for a text that the code column refused: the column, the codes it takes and what
  // was typed.
  std::string CodeRefusal(int col, std::string_view typed) const;
  // The most CP932 bytes a user's commit may put into a text cell of the column (0: no limit).
  int ColMaxBytes(int col) const;
  void SetColMaxBytes(int col, int bytes);
  long RowBackColor(int row) const;
  void SetRowBackColor(int row, long bgr);
  // Layout codes of the headings and of a column: 4 centres them.
  long LayoutCode() const { return layout_code_; }
  void SetLayoutCode(long code) { layout_code_ = code; }
  long ColLayoutCode(int col) const;
  void SetColLayoutCode(int col, long code);
  bool EditEnabled() const { return edit_enabled_; }
  void SetEditEnabled(bool on) { edit_enabled_ = on; }

  // Cells of target_col cannot be edited in rows whose key_col shows key_text.
  void LockColumnWhen(int target_col, int key_col, std::string_view key_text);
  // A user may edit the cell: inside the table, not a heading or label cell, editing enabled,
  // and no lock holds.
  bool CanEdit(int row, int col) const;
  // True when the cell's column is a list column.
  bool IsListCell(int col) const;

  // A user's commit of text into a cell. A number column rewrites the text by its store rule, or
  // else as NumberText of the value it reads; a code column refuses
  // a value outside its codes; a list cell takes only one of its items; a text cell refuses line
  // breaks, characters without a CP932 form and more bytes than its limit. Returns false (the
  // cell unchanged) when refused or not editable.
  bool Commit(int row, int col, std::string_view text);
  // Pastes TAB and line separated texts from (row, col) on; cells that refuse are skipped.
  void Paste(int row, int col, std::string_view block);
  // Empties the editable cells of a rectangle (Delete key).
  void Delete(int row1, int col1, int row2, int col2);

  // Rows holding data, counted from HeaderRows to the last row with a non-empty cell outside the
  // label columns.
  int DataRowCount() const;

private:
  struct Column {
    int width = 0;
    std::string format;
    int kind = 0;
    std::string list;
    bool visible = true;
    std::string hint;
    long layout_code = 0;
    int max_bytes = 0;
    bool numbers = false;
    std::string shown; // the pattern of a column of numbers
    std::optional<std::pair<int, int>> codes;
    std::string code_name;
    std::vector<std::string> code_meanings;
    StoreRule store_rule;
  };
  struct Lock {
    int target, key;
    std::string text;
  };
  bool Inside(int row, int col) const;
  // The text a commit would store, or nothing when the cell refuses it.
  std::optional<std::string> Accepted(int col, std::string_view typed) const;
  // The same for a number column, on the text with the number's characters in ASCII.
  std::optional<std::string> AcceptedNumber(int col, const std::string& text) const;
  void Changed();

  std::vector<std::vector<std::string>> cells_;
  std::vector<Column> columns_;
  std::vector<int> row_heights_;
  std::vector<long> row_colors_;
  std::vector<Lock> locks_;
  int cols_ = 0;
  int header_rows_ = 1, header_cols_ = 1;
  int default_row_height_ = 255;
  long layout_code_ = 0;
  bool edit_enabled_ = true;
};

} // namespace plat
