/*
 * Lays out and draws a tab control whose buttons wrap into rows above one stack of pages. A tab's
 * place in tabs_ is also its page's index in the stack, so addTab appends to both and neither may
 * be reordered alone. Clicks and program calls meet in setCurrentIndex, which brings current_, the
 * checked button and the visible page into step before it calls CurrentChanged. New tabs, resizes
 * and font or style changes go through LayoutTabs, so buttons and pages keep to the same row
 * heights.
 */
#include "platform/qt/row_tabs.h"

#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabBar>
#include <algorithm>

namespace plat {

namespace {

// Blank room around a caption inside its tab (pixels).
constexpr int kTabHPad = 8;
constexpr int kTabVPad = 8;

} // namespace

RowTab::RowTab(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setCheckable(true);
  // Exclusivity works among siblings, so the tabs of one control must share their parent.
  setAutoExclusive(true);
  setAutoDefault(false);
  // The Tab key can reach a tab, but a click leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
}

QSize RowTab::sizeHint() const {
  const QFontMetrics fm = fontMetrics();
  return {fm.horizontalAdvance(text()) + 2 * kTabHPad, fm.height() + kTabVPad};
}

void RowTab::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTab opt;
  opt.initFrom(this);
  opt.shape = QTabBar::RoundedNorth;
  opt.text = text();
  opt.rect = rect();
  opt.position = QStyleOptionTab::Middle;
  if (isChecked())
    opt.state |= QStyle::State_Selected;
  else
    opt.rect.adjust(0, 2, 0, 0); // the tabs behind stand a little lower
  if (hasFocus())
    opt.state |= QStyle::State_HasFocus;
  style()->drawControl(QStyle::CE_TabBarTab, &opt, &p, this);
}

// At least one tab per row: per_row_ is a divisor in the row arithmetic below.
RowTabs::RowTabs(int tabs_per_row, QWidget* parent)
    : QWidget(parent), per_row_(std::max(1, tabs_per_row)) {
  pages_ = new QStackedWidget(this);
}

int RowTabs::addTab(QWidget* page, const QString& caption) {
  const int index = count();
  auto* tab = new RowTab(caption, this);
  connect(tab, &QAbstractButton::clicked, this, [this, index] { setCurrentIndex(index); });
  tabs_.push_back(tab);
  pages_->addWidget(page);
  // The first page becomes current here, not through setCurrentIndex, so CurrentChanged is not
  // called for it.
  if (current_ < 0) {
    current_ = index;
    tab->setChecked(true);
    pages_->setCurrentIndex(index);
  }
  LayoutTabs();
  // Qt keeps a child added to a window already on show hidden until it is shown itself.
  tab->show();
  return index;
}

QWidget* RowTabs::widget(int index) const {
  return pages_->widget(index);
}

void RowTabs::setCurrentIndex(int index) {
  if (index < 0 || index >= count() || index == current_) {
    if (index == current_ && index >= 0)
      tabs_[index]->setChecked(true); // a click on the tab on show keeps it on
    return;
  }
  current_ = index;
  tabs_[index]->setChecked(true);
  pages_->setCurrentIndex(index);
  // Called last, so a handler that asks for currentIndex() gets the new one.
  if (CurrentChanged)
    CurrentChanged(index);
}

void RowTabs::setTabEnabled(int index, bool enabled) {
  if (index >= 0 && index < count())
    tabs_[index]->setEnabled(enabled);
}

bool RowTabs::isTabEnabled(int index) const {
  return index >= 0 && index < count() && tabs_[index]->isEnabled();
}

QString RowTabs::tabText(int index) const {
  return index >= 0 && index < count() ? tabs_[index]->text() : QString();
}

RowTab* RowTabs::tabButton(int index) const {
  return index >= 0 && index < count() ? tabs_[index] : nullptr;
}

int RowTabs::TabRowHeight() const {
  return fontMetrics().height() + kTabVPad;
}

int RowTabs::TabRowsHeight() const {
  // Rounds up: 7 tabs at 3 per row give (7 + 2) / 3 = 3 rows. Without tabs one row's height is
  // still kept.
  const int rows = (count() + per_row_ - 1) / per_row_;
  return std::max(1, rows) * TabRowHeight();
}

QRect RowTabs::PageRect() const {
  return QRect(0, TabRowsHeight(), width(), height() - TabRowsHeight()).adjusted(2, 2, -2, -2);
}

QSize RowTabs::sizeHint() const {
  int tab_w = 0;
  for (const RowTab* t : tabs_)
    tab_w = std::max(tab_w, t->sizeHint().width());
  const QSize page = pages_->sizeHint();
  // Tabs share the width equally, so the widest caption sets the width of every column. The 4
  // pixels are the insets of PageRect, 2 on each side.
  return {std::max(tab_w * per_row_, page.width() + 4), TabRowsHeight() + page.height() + 4};
}

void RowTabs::LayoutTabs() {
  const int h = TabRowHeight();
  const int n = count();
  for (int i = 0; i < n; ++i) {
    const int row = i / per_row_, col = i % per_row_;
    // Equal shares; the last tab of a full row takes the pixels left over.
    const int left = width() * col / per_row_;
    // One tab's right edge is the next one's left, so rounding leaves no gap: a width of 100 at 3
    // per row gives edges 0, 33, 66 and 100.
    const int right = width() * (col + 1) / per_row_;
    tabs_[i]->setGeometry(left, row * h, right - left, h);
  }
  pages_->setGeometry(PageRect());
}

void RowTabs::resizeEvent(QResizeEvent*) {
  LayoutTabs();
}

void RowTabs::changeEvent(QEvent* event) {
  // The row height comes from the font, so the rows and the top of the pages move with it.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    LayoutTabs();
  QWidget::changeEvent(event);
}

void RowTabs::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = QRect(0, TabRowsHeight(), width(), height() - TabRowsHeight());
  frame.shape = QTabBar::RoundedNorth;
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
}

} // namespace plat
