// The editable grid of the input pages and block dialogs over QTableWidget. Its cells, formats,
// lists, locks and commits are a plat::GridCells; this widget shows them and turns the user's
// keys and clicks into commits. Sizes are in twips (15 to a pixel); a list column is widened to
// its editor's width.
#pragma once

#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/grid_cells.h"
#include "platform/messages.h"

namespace plat {

class EditGrid : public QTableWidget {
public:
  explicit EditGrid(QWidget* parent = nullptr);

  // The cell logic; after changing it directly, call Refresh.
  GridCells& Cells() { return cells_; }
  const GridCells& Cells() const { return cells_; }
  // Shows a copy of cells (a page core's table); the change notice stays this grid's.
  void SetCells(const GridCells& cells);
  void Refresh();

  void SetRedrawEnabled(bool on);
  void ClearAll();
  int RowCount() const { return cells_.RowCount(); }
  int ColCount() const { return cells_.ColCount(); }
  void SetRowCount(int rows);
  void SetColCount(int cols);
  int HeaderRows() const { return cells_.HeaderRows(); }
  int HeaderCols() const { return cells_.HeaderCols(); }
  void SetHeaderRows(int n);
  void SetHeaderCols(int n);
  std::string CellText(int row, int col) const { return cells_.CellText(row, col); }
  void SetCellText(int row, int col, std::string_view text);
  void RowText(int row, std::string_view tab_separated);
  void SetColWidth(int col, int twips);
  // Widens a column, when it is narrower, to show `widest` whole in the grid's font.
  void FitColToText(int col, std::string_view widest);
  void SetRowHeight(int row, int twips);
  void SetDefaultRowHeight(int twips);
  void SetColFormat(int col, std::string_view pattern);
  void SetColListItems(int col, std::string_view items);
  void SetColCellKind(int col, int kind);
  void LockColumnWhen(int target_col, int key_col, std::string_view key_text);
  void SetEditEnabled(bool on);
  void SetColVisible(int col, bool visible);
  void SetRowBackColor(int row, long bgr);
  void SetColHint(int col, std::string_view hint) { cells_.SetColHint(col, hint); }
  // Where the hint of the current cell's column goes (a status-bar panel).
  void SetHintPanel(std::function<void(const std::string&)> panel) {
    hint_panel_ = std::move(panel);
  }
  void SetShowHints(bool on) { show_hints_ = on; }
  // Width of the control in twips.
  void SetWidthTwips(int twips);
  // Pixels the control needs to show every visible column whole: the columns and its frame.
  int ColumnsWidth() const;
  // As wide as its columns where its layout gives the room, narrower where it does not (a window
  // narrower than the table): it then scrolls sideways with its label columns in view, instead of
  // pushing the page it stands on beyond the window.
  void GrowToColumns();
  // A range's text colour (BGR, 0 the default).
  void RangeForeColor(int row1, int col1, int row2, int col2, long bgr);
  int FirstVisibleRow() const;
  int FirstVisibleCol() const;
  int DataRowCount() const { return cells_.DataRowCount(); }

  // An editor is open.
  bool Editing() const { return state() == EditingState; }
  // Ends an edit in progress so that CellText holds it.
  void CommitEdit();

  // Set-up values: code 4 centres the headings or a column; the others are kept, nothing more.
  void SetLayoutCode(long code);
  void SetColLayoutCode(int col, long code);
  void PrepareLayout(bool, int) {}
  void SetOptionFlag(bool on) { option_flag_ = on; }
  void SetGridName(std::string_view name) { grid_name_ = std::string(name); }
  const std::string& GridName() const { return grid_name_; }
  // Names other tables use for the same members.
  void HeaderStyle(long code) { SetLayoutCode(code); }
  void GridAlignment(long code) { SetLayoutCode(code); }
  void ColStyle(int col, long code) { SetColLayoutCode(col, code); }
  void ColAlignment(int col, long code) { SetColLayoutCode(col, code); }
  void SetRowOptions(bool flag, int n) { PrepareLayout(flag, n); }
  void ExtraStyle(bool on) { SetOptionFlag(on); }

  // Where the refusal of a code typed into a code column is said (GridCells::CodeRefusal), in a
  // box of that caption, once the editor has closed.
  void SetMessages(qlv::UserMessages* msg, std::string caption) {
    msg_ = msg;
    msg_caption_ = std::move(caption);
  }

  // After a user's commit, paste or Delete changed a cell; never after a code write.
  std::function<void()> ContentChanged;
  // The scroll bars moved: the first visible row and column.
  std::function<void(int topRow, int leftCol)> Scrolled;

protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void updateGeometries() override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
  friend class EditGridDelegate;
  void ShowCell(int row, int col);
  void SayRefused(int col, const std::string& typed);
  void ShowHint(int col);
  // A click on a label cell of `row`: that row's first cell a user can type into becomes the
  // current one (its first data cell when none takes typing), so that the next key goes to the
  // row clicked and never to the cell that was current before. A label shown as a number in a
  // number pattern (a tide level beside the values) looks like one of them: a key typed next
  // starts no edit, and Delete or a paste changes nothing.
  void ClickLabel(int row, int col);
  // Heights of the heading rows and widths of the label columns, in pixels.
  int FrozenHeight() const;
  int FrozenWidth() const;
  void LayOutFrozen();
  // The width of the list editor of a column, in pixels; kept while its items stay.
  int ListEditorWidth(int col);
  // Widens each list column that is narrower than its editor.
  void FitListCols();

  // Views over the same cells laid on the heading row, the label columns and their corner, so
  // that they stay in view while the grid scrolls.
  QTableView* frozen_top_ = nullptr;
  QTableView* frozen_left_ = nullptr;
  QTableView* frozen_corner_ = nullptr;

  GridCells cells_;
  QPointer<QWidget> editor_;
  std::function<void(const std::string&)> hint_panel_;
  std::map<std::pair<int, int>, long> fore_colors_;
  std::map<int, std::pair<std::string, int>> list_widths_; // column: its items, editor width
  bool redraw_ = true;
  bool show_hints_ = false;
  bool option_flag_ = false;
  // The last click was on a label that reads as a number, and the current cell has not moved.
  bool value_label_clicked_ = false;
  std::string grid_name_;
  // The notice of the last commit, said once its editor has closed, and the text it names.
  std::string kept_notice_, kept_;
  qlv::UserMessages* msg_ = nullptr;
  std::string msg_caption_;
};

} // namespace plat
