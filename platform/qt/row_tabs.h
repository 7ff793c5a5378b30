// A tab control whose tabs stand in rows of a fixed count, each tab of the row's equal share of
// the control's width, the pages below them. QTabBar keeps every tab in one scrolling row; the
// dialogs drawn with many tabs in rows need them all in view.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

class QStackedWidget;

namespace plat {

// One tab of a RowTabs: a checkable button drawn as a tab.
class RowTab : public QPushButton {
public:
  explicit RowTab(const QString& caption, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent* event) override;
};

class RowTabs : public QWidget {
public:
  explicit RowTabs(int tabs_per_row, QWidget* parent = nullptr);

  // Adds a page under a new tab; the first page added becomes the current one.
  int addTab(QWidget* page, const QString& caption);
  int count() const { return static_cast<int>(tabs_.size()); }
  QWidget* widget(int index) const;
  int currentIndex() const { return current_; }
  // Shows the page of index (a disabled tab too, as the program may choose it).
  void setCurrentIndex(int index);
  // A disabled tab cannot be chosen by the user.
  void setTabEnabled(int index, bool enabled);
  bool isTabEnabled(int index) const;
  QString tabText(int index) const;
  RowTab* tabButton(int index) const;

  // Height of one row of tabs for the font at hand, and of all the rows.
  int TabRowHeight() const;
  int TabRowsHeight() const;
  // The pages' area: below the rows, inside the frame.
  QRect PageRect() const;

  // Called after the current tab changed, with the new index.
  std::function<void(int index)> CurrentChanged;

  QSize sizeHint() const override;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void LayoutTabs();

  int per_row_;
  int current_ = -1;
  std::vector<RowTab*> tabs_;
  QStackedWidget* pages_ = nullptr;
};

} // namespace plat
