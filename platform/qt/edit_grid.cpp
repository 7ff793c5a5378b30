#include "platform/qt/edit_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/input_numbers.h"
#include "platform/qt/input_box.h"
#include "platform/qt/qt_ports.h"

namespace plat {

namespace {

constexpr int kCentred = 4; // the layout code that centres a column or the headings

int Pixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QColor ColorOf(long bgr) {
  auto rgb = rgb_of_bgr(bgr);
  return rgb ? QColor(rgb->r, rgb->g, rgb->b) : QColor();
}

// Headings may hold CR LF; a cell shows them as line breaks.
QString Shown(const std::string& text) {
  QString s = to_qstring(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

// A read-only view over the grid's cells that takes no focus and shows no scroll bars.
QTableView* NewFrozenView(QTableWidget* grid) {
  auto* view = new QTableView(grid);
  view->setModel(grid->model());
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setFocusPolicy(Qt::NoFocus);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view->setFrameShape(QFrame::NoFrame);
  view->verticalHeader()->setMinimumSectionSize(1); // rows as low as the grid's
  view->hide();
  return view;
}

// Keeps two scroll bars at one value, whichever of them moves.
void Couple(QScrollBar* a, QScrollBar* b) {
  QObject::connect(a, &QScrollBar::valueChanged, b, &QScrollBar::setValue);
  QObject::connect(b, &QScrollBar::valueChanged, a, &QScrollBar::setValue);
}

} // namespace

// Opens a line editor, or a fixed list for list cells, and commits through the cell logic.
class EditGridDelegate : public QStyledItemDelegate {
public:
  explicit EditGridDelegate(EditGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    QWidget* editor;
    if (grid_->cells_.IsListCell(index.column())) {
      auto* box = new QComboBox(parent);
      box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      for (const auto& item : grid_->cells_.ColListItems(index.column()))
        box->addItem(to_qstring(item));
      // The list opens at least as wide as its widest item.
      box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) +
                                   2 * box->view()->frameWidth());
      editor = box;
    } else {
      auto* line = new QLineEdit(parent);
      line->setFrame(false);
      // Typing stops at the column's limit, as in the text boxes, instead of a commit that the
      // cell would refuse and so lose.
      // A number cell shows the ASCII form of full-width digits as they are typed, as it keeps
      // them.
      if (grid_->cells_.TakesNumbers(index.column()))
        line->setValidator(NewNumberInput(grid_->cells_.ColMaxBytes(index.column()), line));
      else if (const int bytes = grid_->cells_.ColMaxBytes(index.column()); bytes > 0)
        line->setValidator(NewByteLimit(bytes, line));
      editor = line;
    }
    grid_->editor_ = editor;
    return editor;
  }

  // A list cell narrower than its items gets a box as wide as they are, reaching over the cells
  // to its right, or to its left at the grid's right edge. A row lower than the editor's text
  // gets an editor as high as the text needs, reaching over the rows around it.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex&) const override {
    QRect r = option.rect;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      r.setWidth(std::max(r.width(), box->sizeHint().width()));
      const int room = grid_->viewport()->width();
      if (r.right() >= room)
        r.moveRight(std::max(room - 1, r.width() - 1));
    }
    const int h = EditorHeight(editor, r);
    if (h > r.height()) {
      r.setTop(r.top() - (h - r.height()) / 2);
      r.setHeight(h);
      const int room = grid_->viewport()->height();
      if (r.bottom() >= room)
        r.moveBottom(room - 1);
      if (r.top() < 0)
        r.moveTop(0);
    }
    editor->setGeometry(r);
  }

  // The lowest editor at rect r's width whose text area holds a whole line of its font.
  static int EditorHeight(QWidget* editor, const QRect& r) {
    const int text = editor->fontMetrics().height();
    QStyle* style = editor->style();
    for (int h = r.height(); h < r.height() + 4 * text; ++h) {
      int room = 0;
      if (auto* box = qobject_cast<QComboBox*>(editor)) {
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.rect = QRect(0, 0, r.width(), h);
        opt.editable = box->isEditable();
        opt.frame = box->hasFrame();
        room = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box)
                   .height();
      } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        QStyleOptionFrame opt;
        opt.initFrom(line);
        opt.rect = QRect(0, 0, r.width(), h);
        opt.lineWidth =
            line->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, line) : 0;
        const QMargins tm = line->textMargins();
        // Less the line edit's own margin of one pixel above and below the text.
        room = style->subElementRect(QStyle::SE_LineEditContents, &opt, line).height() - tm.top() -
               tm.bottom() - 2;
      } else {
        return r.height();
      }
      if (room >= text)
        return h;
    }
    return r.height();
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    QString text = to_qstring(grid_->cells_.CellText(index.row(), index.column()));
    if (auto* box = qobject_cast<QComboBox*>(editor))
      box->setCurrentIndex(box->findText(text));
    else if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->text().isEmpty())
      line->setText(text);
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    QString text;
    if (auto* box = qobject_cast<QComboBox*>(editor))
      text = box->currentText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      text = line->text();
    // A refused text leaves the cell as it was; a code column says why.
    const std::string typed = from_qstring(text);
    if (grid_->cells_.Commit(index.row(), index.column(), typed)) {
      grid_->Refresh();
      // Said once the editor has closed, as a box says it.
      grid_->kept_ = grid_->cells_.CellText(index.row(), index.column());
      grid_->kept_notice_ = kept_decimals_notice(typed, grid_->kept_);
    } else if (grid_->cells_.IsCodeCol(index.column()) &&
               grid_->cells_.CanEdit(index.row(), index.column()))
      grid_->SayRefused(index.column(), typed);
  }

private:
  EditGrid* grid_;
};

EditGrid::EditGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // A row is as high as the cells ask, below the style's minimum too.
  verticalHeader()->setMinimumSectionSize(1);
  setItemDelegate(new EditGridDelegate(this));
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
  setAttribute(Qt::WA_InputMethodEnabled, true);
  cells_.ContentChanged = [this] {
    if (ContentChanged)
      ContentChanged();
  };
  auto scrolled = [this] {
    if (Scrolled)
      Scrolled(FirstVisibleRow(), FirstVisibleCol());
  };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  // Pixel scrolling keeps the frozen views and the cells under them exactly in step.
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  frozen_top_ = NewFrozenView(this);
  frozen_left_ = NewFrozenView(this);
  frozen_corner_ = NewFrozenView(this);
  Couple(horizontalScrollBar(), frozen_top_->horizontalScrollBar());
  Couple(verticalScrollBar(), frozen_left_->verticalScrollBar());
  viewport()->stackUnder(frozen_top_);
  frozen_left_->raise();
  frozen_corner_->raise();
  // The label columns the user clicks are the frozen view's, which lies over the grid's own.
  frozen_left_->viewport()->installEventFilter(this);
}

int EditGrid::FrozenHeight() const {
  int h = 0;
  for (int r = 0; r < std::min(cells_.HeaderRows(), rowCount()); ++r)
    h += rowHeight(r);
  return h;
}

int EditGrid::FrozenWidth() const {
  int w = 0;
  for (int c = 0; c < std::min(cells_.HeaderCols(), columnCount()); ++c)
    if (!isColumnHidden(c))
      w += columnWidth(c);
  return w;
}

void EditGrid::LayOutFrozen() {
  if (!frozen_top_)
    return;
  for (QTableView* view : {frozen_top_, frozen_left_, frozen_corner_}) {
    for (int c = 0; c < columnCount(); ++c) {
      view->setColumnHidden(c, isColumnHidden(c));
      view->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < rowCount(); ++r)
      view->setRowHeight(r, rowHeight(r));
  }
  int fw = frameWidth();
  int h = std::min(FrozenHeight(), viewport()->height());
  int w = std::min(FrozenWidth(), viewport()->width());
  frozen_top_->setGeometry(fw, fw, viewport()->width(), h);
  frozen_left_->setGeometry(fw, fw, w, viewport()->height());
  frozen_corner_->setGeometry(fw, fw, w, h);
  frozen_top_->setVisible(h > 0);
  frozen_left_->setVisible(w > 0);
  frozen_corner_->setVisible(h > 0 && w > 0);
  frozen_top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  frozen_left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void EditGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  LayOutFrozen();
}

// A cell moved to by the keys is scrolled out from under the frozen rows and columns.
void EditGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableWidget::scrollTo(index, hint);
  if (!index.isValid())
    return;
  QRect cell = visualRect(index);
  if (index.row() >= cells_.HeaderRows() && cell.top() < FrozenHeight())
    verticalScrollBar()->setValue(verticalScrollBar()->value() - (FrozenHeight() - cell.top()));
  if (index.column() >= cells_.HeaderCols() && cell.left() < FrozenWidth())
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (FrozenWidth() - cell.left()));
}

void EditGrid::ShowCell(int row, int col) {
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = new QTableWidgetItem;
    setItem(row, col, it);
  }
  it->setText(Shown(cells_.CellText(row, col)));
  bool fixed = row < cells_.HeaderRows() || col < cells_.HeaderCols();
  it->setFlags(fixed ? Qt::ItemIsEnabled
                     : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  bool centred = (row < cells_.HeaderRows() && cells_.LayoutCode() == kCentred) ||
                 cells_.ColLayoutCode(col) == kCentred;
  Qt::Alignment horizontal = centred                          ? Qt::AlignHCenter
                             : !cells_.ColFormat(col).empty() ? Qt::AlignRight
                                                              : Qt::AlignLeft;
  it->setTextAlignment(horizontal | Qt::AlignVCenter);
  QColor back = fixed ? palette().color(QPalette::Button) : ColorOf(cells_.RowBackColor(row));
  it->setBackground(back.isValid() ? QBrush(back) : QBrush());
  auto fore = fore_colors_.find({row, col});
  it->setForeground(fore != fore_colors_.end() && fore->second != 0 ? QBrush(ColorOf(fore->second))
                                                                    : QBrush());
}

int EditGrid::ListEditorWidth(int col) {
  const std::string_view list = cells_.ColListText(col);
  auto known = list_widths_.find(col);
  if (known != list_widths_.end() && known->second.first == list)
    return known->second.second;
  // The editor the delegate opens for the column, measured as it sizes itself.
  QComboBox box;
  box.setFont(font());
  box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  for (const auto& item : cells_.ColListItems(col))
    box.addItem(to_qstring(item));
  const int width = box.sizeHint().width();
  list_widths_[col] = {std::string(list), width};
  return width;
}

void EditGrid::FitListCols() {
  // A list cell is as wide as its editor, which so never reaches over the cell beside it. The
  // grid line takes a pixel of the column.
  const int grid_line = showGrid() ? 1 : 0;
  for (int c = 0; c < cells_.ColCount(); ++c) {
    if (!cells_.IsListCell(c) || cells_.ColWidth(c) <= 0)
      continue;
    const int need = ListEditorWidth(c) + grid_line;
    if (Pixels(cells_.ColWidth(c)) < need)
      cells_.SetColWidth(c, need * kTwipsPerPixel);
  }
}

void EditGrid::Refresh() {
  if (!redraw_)
    return;
  FitListCols();
  setRowCount(cells_.RowCount());
  setColumnCount(cells_.ColCount());
  for (int c = 0; c < cells_.ColCount(); ++c) {
    setColumnWidth(c, Pixels(cells_.ColWidth(c)));
    setColumnHidden(c, !cells_.ColVisible(c));
  }
  for (int r = 0; r < cells_.RowCount(); ++r) {
    setRowHeight(r, Pixels(cells_.RowHeight(r)));
    for (int c = 0; c < cells_.ColCount(); ++c)
      ShowCell(r, c);
  }
  LayOutFrozen();
}

void EditGrid::SetCells(const GridCells& cells) {
  auto notice = std::move(cells_.ContentChanged);
  cells_ = cells;
  cells_.ContentChanged = std::move(notice);
  Refresh();
}

void EditGrid::SetRedrawEnabled(bool on) {
  redraw_ = on;
  setUpdatesEnabled(on);
  Refresh();
}

void EditGrid::ClearAll() {
  cells_.ClearAll();
  fore_colors_.clear();
  Refresh();
}

void EditGrid::SetRowCount(int rows) {
  cells_.SetRowCount(rows);
  Refresh();
}
void EditGrid::SetColCount(int cols) {
  cells_.SetColCount(cols);
  Refresh();
}
void EditGrid::SetHeaderRows(int n) {
  cells_.SetHeaderRows(n);
  Refresh();
}
void EditGrid::SetHeaderCols(int n) {
  cells_.SetHeaderCols(n);
  Refresh();
}
void EditGrid::SetCellText(int row, int col, std::string_view text) {
  cells_.SetCellText(row, col, text);
  Refresh();
}
void EditGrid::RowText(int row, std::string_view tab_separated) {
  cells_.RowText(row, tab_separated);
  Refresh();
}
void EditGrid::SetColWidth(int col, int twips) {
  cells_.SetColWidth(col, twips);
  Refresh();
}
void EditGrid::FitColToText(int col, std::string_view widest) {
  // The delegate's text margin on either side and the grid line.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int px = fontMetrics().horizontalAdvance(to_qstring(std::string(widest))) + 2 * margin + 1;
  if (px * kTwipsPerPixel > cells_.ColWidth(col))
    SetColWidth(col, px * kTwipsPerPixel);
}
void EditGrid::SetRowHeight(int row, int twips) {
  cells_.SetRowHeight(row, twips);
  Refresh();
}
void EditGrid::SetDefaultRowHeight(int twips) {
  cells_.SetDefaultRowHeight(twips);
  Refresh();
}
void EditGrid::SetColFormat(int col, std::string_view pattern) {
  cells_.SetColFormat(col, pattern);
  Refresh();
}
void EditGrid::SetColListItems(int col, std::string_view items) {
  cells_.SetColListItems(col, items);
  Refresh();
}
void EditGrid::SetColCellKind(int col, int kind) {
  cells_.SetColCellKind(col, kind);
  Refresh();
}
void EditGrid::LockColumnWhen(int target_col, int key_col, std::string_view key_text) {
  cells_.LockColumnWhen(target_col, key_col, key_text);
}
void EditGrid::SetEditEnabled(bool on) {
  cells_.SetEditEnabled(on);
}
void EditGrid::SetColVisible(int col, bool visible) {
  cells_.SetColVisible(col, visible);
  Refresh();
}
void EditGrid::SetRowBackColor(int row, long bgr) {
  cells_.SetRowBackColor(row, bgr);
  Refresh();
}
void EditGrid::SetLayoutCode(long code) {
  cells_.SetLayoutCode(code);
  Refresh();
}
void EditGrid::SetColLayoutCode(int col, long code) {
  cells_.SetColLayoutCode(col, code);
  Refresh();
}
void EditGrid::SetWidthTwips(int twips) {
  setFixedWidth(Pixels(twips));
}
int EditGrid::ColumnsWidth() const {
  int w = 2 * frameWidth();
  for (int c = 0; c < columnCount(); ++c)
    if (!isColumnHidden(c))
      w += columnWidth(c);
  return w;
}
void EditGrid::GrowToColumns() {
  int widest = 0;
  for (int c = cells_.HeaderCols(); c < columnCount(); ++c)
    if (!isColumnHidden(c))
      widest = std::max(widest, columnWidth(c));
  setMinimumWidth(std::min(ColumnsWidth(), FrozenWidth() + widest + 2 * frameWidth()));
  setMaximumWidth(ColumnsWidth());
  // Its layout offers it the width of its columns (and the height of its rows).
  setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  QSizePolicy policy = sizePolicy();
  policy.setHorizontalPolicy(QSizePolicy::Expanding);
  setSizePolicy(policy);
}
void EditGrid::RangeForeColor(int row1, int col1, int row2, int col2, long bgr) {
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
      fore_colors_[{r, c}] = bgr;
  Refresh();
}
int EditGrid::FirstVisibleRow() const {
  return std::max(rowAt(0), 0);
}
int EditGrid::FirstVisibleCol() const {
  return std::max(columnAt(0), 0);
}

void EditGrid::SayRefused(int col, const std::string& typed) {
  if (!msg_)
    return;
  // After the editor has closed: a box inside the commit would take the focus from it.
  QMetaObject::invokeMethod(
      this,
      [this, text = cells_.CodeRefusal(col, typed)] {
        msg_->Show(text, msg_caption_, qlv::MsgIcon::Warning);
      },
      Qt::QueuedConnection);
}

void EditGrid::CommitEdit() {
  if (!editor_)
    return;
  QWidget* editor = editor_;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool EditGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!cells_.CanEdit(index.row(), index.column()))
    return false;
  return QTableWidget::edit(index, trigger, event);
}

void EditGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  editor_ = nullptr;
  QTableWidget::closeEditor(editor, hint);
  // Enter commits and moves down.
  if (hint == QAbstractItemDelegate::SubmitModelCache && currentRow() + 1 < rowCount())
    setCurrentCell(currentRow() + 1, currentColumn());
  if (kept_notice_.empty())
    return;
  const std::string notice = std::move(kept_notice_);
  kept_notice_.clear();
  if (hint != QAbstractItemDelegate::EditNextItem &&
      hint != QAbstractItemDelegate::EditPreviousItem) {
    // Return, or left by a press, for a menu, or committed for a command: the last wait as a box
    // would.
    NoteKeptDecimals(notice, this, kept_,
                     hint == QAbstractItemDelegate::NoHint ? LastLeave() : LeftBy::Key);
    return;
  }
  // Tab, which has opened the next cell's editor: a box now would close it.
  QMetaObject::invokeMethod(
      this, [this, notice, kept = kept_] { NoteKeptDecimals(notice, this, kept, LeftBy::Key); },
      Qt::QueuedConnection);
}

// Tab and Shift+Tab go to the next or previous cell a user can type into, in rows from left to
// right, past heading and label cells, hidden columns and locked cells: a row typed with Tab
// goes on in the next row's first column, and no key lands on a cell that drops it.
QModelIndex EditGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action != MoveNext && action != MovePrevious)
    return QTableWidget::moveCursor(action, modifiers);
  const int rows = rowCount(), cols = columnCount();
  const QModelIndex current = currentIndex();
  if (rows <= 0 || cols <= 0 || !current.isValid())
    return QTableWidget::moveCursor(action, modifiers);
  const int step = action == MoveNext ? 1 : -1;
  const int cells = rows * cols;
  int at = current.row() * cols + current.column();
  for (int n = 0; n < cells; ++n) {
    at = (at + step + cells) % cells;
    const int r = at / cols, c = at % cols;
    if (!isColumnHidden(c) && !isRowHidden(r) && cells_.CanEdit(r, c))
      return model()->index(r, c);
  }
  return QTableWidget::moveCursor(action, modifiers);
}

void EditGrid::keyPressEvent(QKeyEvent* event) {
  // After a click on a label that looks like a value, no key types into, empties or pastes over
  // the cell the click made current: the user pointed at the label.
  if (state() != EditingState && value_label_clicked_ &&
      ((!event->text().isEmpty() && event->text().front().isPrint()) ||
       event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste))) {
    event->accept();
    return;
  }
  if (state() != EditingState) {
    if (event->matches(QKeySequence::Paste)) {
      cells_.Paste(currentRow(), currentColumn(), from_qstring(QApplication::clipboard()->text()));
      Refresh();
      return;
    }
    if (event->key() == Qt::Key_Delete) {
      for (const auto& range : selectedRanges())
        cells_.Delete(range.topRow(), range.leftColumn(), range.bottomRow(), range.rightColumn());
      Refresh();
      return;
    }
  }
  QTableWidget::keyPressEvent(event);
}

void EditGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (at.isValid() && at.row() >= cells_.HeaderRows() && at.column() < cells_.HeaderCols()) {
    ClickLabel(at.row(), at.column());
    return;
  }
  value_label_clicked_ = false;
  QTableWidget::mousePressEvent(event);
}

bool EditGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frozen_left_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    const QModelIndex at =
        frozen_left_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (at.isValid() && at.row() >= cells_.HeaderRows())
      ClickLabel(at.row(), at.column());
    return true;
  }
  return QTableWidget::eventFilter(watched, event);
}

void EditGrid::ClickLabel(int row, int col) {
  if (state() == EditingState)
    CommitEdit();
  int target = -1;
  for (int c = cells_.HeaderCols(); c < columnCount() && target < 0; ++c)
    if (!isColumnHidden(c) && cells_.CanEdit(row, c))
      target = c;
  for (int c = cells_.HeaderCols(); c < columnCount() && target < 0; ++c)
    if (!isColumnHidden(c))
      target = c;
  setFocus(Qt::MouseFocusReason);
  if (target >= 0)
    setCurrentCell(row, target);
  // A column of numbers has a format or only a number pattern, as the tide level has.
  value_label_clicked_ = cells_.TakesNumbers(col) && reads_as_number(cells_.CellText(row, col));
}

void EditGrid::inputMethodEvent(QInputMethodEvent* event) {
  // Composition starts an edit as a typed key does, and goes on in the editor; after a click on
  // a label that looks like a value, neither a composition nor its text types anything.
  if (state() != EditingState && value_label_clicked_) {
    event->accept();
    return;
  }
  if (state() != EditingState && currentIndex().isValid())
    edit(currentIndex(), AnyKeyPressed, event);
  if (editor_) {
    QApplication::sendEvent(editor_, event);
    return;
  }
  QTableWidget::inputMethodEvent(event);
}

void EditGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  value_label_clicked_ = false;
  if (current.isValid())
    ShowHint(current.column());
}

void EditGrid::ShowHint(int col) {
  std::string hint = cells_.ColHint(col);
  if (show_hints_ && hint_panel_ && !hint.empty())
    hint_panel_(hint);
}

} // namespace plat
