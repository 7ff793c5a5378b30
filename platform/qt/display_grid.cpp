#include "platform/qt/display_grid.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/qt/qt_ports.h"

namespace plat {
namespace {

constexpr int kRowHeightPx = 18;
constexpr int kDefaultWidthTwips = 960;
const QColor kFixedBack(192, 192, 192);

// A table whose viewport leaves room at its left for the fixed columns' view, so that the
// scrolled columns start beside the fixed ones instead of sliding under them. The room is the
// table's own row header, kept as wide as the fixed columns and covered by their view. A table
// of headings follows the horizontal position of the data table it heads.
class GridTable : public QTableWidget {
public:
  using QTableWidget::QTableWidget;

  void SetLeftRoom(int width) {
    verticalHeader()->setFixedWidth(width);
    verticalHeader()->setVisible(width > 0);
  }
  void SetFollower(GridTable* follower) {
    follower_ = follower;
    follower->leader_ = this;
  }

protected:
  void scrollContentsBy(int dx, int dy) override {
    QTableWidget::scrollContentsBy(dx, dy);
    if (dx)
      StartAtColumn();
  }
  void updateGeometries() override {
    QTableWidget::updateGeometries();
    StartAtColumn();
  }

private:
  // Scrolled by whole columns, the view starts at the left edge of the column the scroll value
  // names, at the far right too (where the table view would end flush with the last column and
  // cut the first one in view).
  void StartAtColumn() {
    QHeaderView* h = horizontalHeader();
    if (leader_) {
      Follow(leader_->horizontalHeader()->offset());
      return;
    }
    if (horizontalScrollMode() == ScrollPerItem) {
      int skip = horizontalScrollBar()->value();
      for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (h->isSectionHidden(logical) || skip-- > 0)
          continue;
        if (h->offset() != h->sectionPosition(logical)) {
          h->setOffset(h->sectionPosition(logical));
          viewport()->update();
        }
        break;
      }
    }
    if (follower_)
      follower_->Follow(h->offset());
  }
  void Follow(int offset) {
    if (horizontalHeader()->offset() != offset) {
      horizontalHeader()->setOffset(offset);
      viewport()->update();
    }
  }

  GridTable* follower_ = nullptr;
  GridTable* leader_ = nullptr;
};

// A merged block scrolled part-way out of view is drawn in the part that shows: its text,
// centred in the whole block, would otherwise be cut at the view's edge into a stray fragment of a
// glyph. A text wider than that part starts at its left and ends in "…".
class BlockDelegate : public QStyledItemDelegate {
public:
  explicit BlockDelegate(QTableView* view) : QStyledItemDelegate(view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (view_->columnSpan(index.row(), index.column()) <= 1)
      return QStyledItemDelegate::paint(painter, option, index);
    const QRect port = view_->viewport()->rect();
    QStyleOptionViewItem o(option);
    o.rect.setLeft(std::max(o.rect.left(), port.left()));
    o.rect.setRight(std::min(o.rect.right(), port.right()));
    if (o.rect.width() <= 0)
      return;
    if (o.rect != option.rect) {
      initStyleOption(&o, index);
      const int margin =
          view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
      if (o.fontMetrics.horizontalAdvance(o.text) > o.rect.width() - 2 * margin) {
        o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        o.textElideMode = Qt::ElideRight;
      }
      view_->style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, view_);
      return;
    }
    QStyledItemDelegate::paint(painter, o, index);
  }

private:
  QTableView* view_;
};

GridTable* MakeTable(QWidget* parent) {
  auto* t = new GridTable(parent);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->verticalHeader()->setDefaultSectionSize(kRowHeightPx);
  t->verticalHeader()->setMinimumSectionSize(kRowHeightPx);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->setFocusPolicy(Qt::NoFocus);
  t->setWordWrap(false);
  // The columns are as wide as the form made them; a long number shows whole, not elided.
  t->setTextElideMode(Qt::ElideNone);
  t->setFont(ResultGridFont(t->font()));
  // Whole columns, as the grid control scrolls: the column beside the fixed ones is never cut.
  t->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  t->setItemDelegate(new BlockDelegate(t));
  return t;
}

// A view over the fixed columns of a table, laid on its left edge: it shares the table's cells
// and follows its vertical scrolling, never the horizontal one.
QTableView* MakeFrozen(QTableWidget* t) {
  auto* v = new QTableView(t);
  v->setModel(t->model());
  v->horizontalHeader()->hide();
  v->verticalHeader()->hide();
  v->verticalHeader()->setDefaultSectionSize(kRowHeightPx);
  v->verticalHeader()->setMinimumSectionSize(kRowHeightPx);
  v->setFocusPolicy(Qt::NoFocus);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->setSelectionMode(QAbstractItemView::NoSelection);
  v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v->setVerticalScrollMode(t->verticalScrollMode());
  v->setFrameShape(QFrame::NoFrame);
  v->setWordWrap(false);
  v->setTextElideMode(Qt::ElideNone);
  v->setFont(t->font());
  t->viewport()->stackUnder(v);
  QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, v->verticalScrollBar(),
                   &QScrollBar::setValue);
  v->hide();
  return v;
}

bool LooksNumeric(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first != std::string::npos &&
         (std::isdigit(static_cast<unsigned char>(s[first])) || s[first] == '-' || s[first] == '.');
}

Qt::Alignment AlignmentOf(int code, const std::string& text) {
  if (code == kAlignCentre)
    return Qt::AlignCenter;
  if (code == kAlignRight)
    return Qt::AlignRight | Qt::AlignVCenter;
  return (LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

// Drawn a little condensed, "9999.999" fits the 840-twip columns the tables are laid out with.
// (The fixed-pitch Gothic would fit too, but at this size its point reads as a comma.)
QFont ResultGridFont(const QFont& base) {
  QFont f = base;
  f.setPointSizeF(8.25);
  f.setStretch(90);
  return f;
}

DisplayGrid::DisplayGrid(QWidget* parent) : QWidget(parent) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  head_ = MakeTable(this);
  head_->setObjectName("head");
  head_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  head_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  body_ = MakeTable(this);
  body_->setObjectName("body");
  lay->addWidget(head_);
  lay->addWidget(body_, 1);
  frozen_head_ = MakeFrozen(head_);
  frozen_head_->setObjectName("frozen_head");
  frozen_body_ = MakeFrozen(body_);
  frozen_body_->setObjectName("frozen_body");
  head_->viewport()->installEventFilter(this);
  body_->viewport()->installEventFilter(this);
  static_cast<GridTable*>(body_)->SetFollower(static_cast<GridTable*>(head_));
  connect(body_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
    if (Scrolled)
      Scrolled();
  });
  connect(body_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
    if (Scrolled)
      Scrolled();
  });
  SetScrollBars(2);
}

void DisplayGrid::SetCells(const DisplayCells& cells) {
  cells_ = cells;
  if (redraw_)
    Render();
}

void DisplayGrid::SetRedraw(bool on) {
  redraw_ = on;
  if (on)
    Render();
}

void DisplayGrid::SetScrollBars(int code) {
  body_->setVerticalScrollBarPolicy(code == 2 || code == 3 ? Qt::ScrollBarAsNeeded
                                                           : Qt::ScrollBarAlwaysOff);
  body_->setHorizontalScrollBarPolicy(code == 1 || code == 3 ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
}

void DisplayGrid::SetPixelScroll(bool on) {
  const auto mode = on ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem;
  head_->setHorizontalScrollMode(mode);
  body_->setHorizontalScrollMode(mode);
}

int DisplayGrid::LeftCol() const {
  return std::max(body_->columnAt(0), 0);
}

bool DisplayGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && !laying_out_)
    LayOutFrozen();
  return QWidget::eventFilter(watched, event);
}

void DisplayGrid::LayOutFrozen() {
  laying_out_ = true;
  const int fixed = std::min(cells_.FixedCols(), cells_.Cols());
  int width = 0;
  for (int c = 0; c < fixed; ++c)
    width += cells_.ColWidth(c) < 0 ? kDefaultWidthTwips / kTwipsPerPixel
                                    : cells_.ColWidth(c) / kTwipsPerPixel;
  for (auto [t, v] : {std::pair{head_, frozen_head_}, std::pair{body_, frozen_body_}}) {
    for (int c = 0; c < t->columnCount(); ++c) {
      const int w = cells_.ColWidth(c) < 0 ? kDefaultWidthTwips : cells_.ColWidth(c);
      v->setColumnWidth(c, w / kTwipsPerPixel);
      v->setColumnHidden(c, c >= fixed);
      // The fixed columns show in their own view only.
      t->setColumnHidden(c, c < fixed || w <= 0);
    }
    const int fw = t->frameWidth();
    const int w = std::min(width, std::max(0, t->width() - 2 * fw));
    static_cast<GridTable*>(t)->SetLeftRoom(w);
    v->setGeometry(fw, fw, w, t->viewport()->height());
    v->setVisible(w > 0 && t->rowCount() > 0);
    v->verticalScrollBar()->setValue(t->verticalScrollBar()->value());
  }
  laying_out_ = false;
}

void DisplayGrid::Render() {
  const int fixed = std::min(cells_.FixedRows(), cells_.Rows());
  const int rows = cells_.Rows(), cols = cells_.Cols();
  for (QTableView* v : {frozen_head_, frozen_body_})
    v->clearSpans();
  for (QTableWidget* t : {head_, body_}) {
    t->clearSpans();
    t->clearContents();
    t->setColumnCount(cols);
  }
  head_->setRowCount(fixed);
  body_->setRowCount(rows - fixed);
  // The row headers only make room for the fixed columns: they carry no numbers.
  head_->setVerticalHeaderLabels(QStringList(fixed, QString()));
  body_->setVerticalHeaderLabels(QStringList(rows - fixed, QString()));
  for (int c = 0; c < cols; ++c) {
    const int w = cells_.ColWidth(c) < 0 ? kDefaultWidthTwips : cells_.ColWidth(c);
    head_->setColumnWidth(c, w / kTwipsPerPixel);
    body_->setColumnWidth(c, w / kTwipsPerPixel);
  }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const std::string& text = cells_.Text(r, c);
      const bool heading = r < fixed || c < cells_.FixedCols();
      auto* item = new QTableWidgetItem(to_qstring(text));
      item->setTextAlignment(
          AlignmentOf(heading ? cells_.FixedAlignment(c) : cells_.ColAlignment(c), text));
      if (auto fore = cells_.ForeColor(r, c))
        item->setForeground(QColor(fore->r, fore->g, fore->b));
      if (auto back = cells_.BackColor(r, c))
        item->setBackground(QColor(back->r, back->g, back->b));
      else if (heading)
        item->setBackground(kFixedBack);
      if (r < fixed)
        head_->setItem(r, c, item);
      else
        body_->setItem(r - fixed, c, item);
    }
  // A block crossing from the headings into the data is cut in two. The views over the fixed
  // columns repeat the blocks that start there.
  const int fixed_cols = cells_.FixedCols();
  for (const CellSpan& s : cells_.Merges()) {
    const int top = s.row, bottom = s.row + s.rows;
    if (top < fixed && std::min(bottom, fixed) - top > 0 &&
        (std::min(bottom, fixed) - top > 1 || s.cols > 1)) {
      head_->setSpan(top, s.col, std::min(bottom, fixed) - top, s.cols);
      if (s.col < fixed_cols)
        frozen_head_->setSpan(top, s.col, std::min(bottom, fixed) - top, s.cols);
    }
    const int btop = std::max(top, fixed);
    if (bottom - btop > 1 || (bottom - btop == 1 && s.cols > 1)) {
      body_->setSpan(btop - fixed, s.col, bottom - btop, s.cols);
      if (s.col < fixed_cols)
        frozen_body_->setSpan(btop - fixed, s.col, bottom - btop, s.cols);
    }
  }
  head_->setFixedHeight(fixed * kRowHeightPx + 2 * head_->frameWidth());
  head_->setVisible(fixed > 0);
  LayOutFrozen();
}

} // namespace plat
