// The read-only display grid of the result windows over QTableWidget. Its cells are a
// plat::DisplayCells; the heading rows sit in a table of their own above the data, so they stay
// in view while the data scroll, and its columns follow the data's horizontal scrolling. The
// fixed columns (the label column) stay in view whatever the horizontal scroll, in a view of
// their own at the left; the other columns scroll beside it.
#pragma once

#include <QFont>
#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "platform/display_cells.h"

namespace plat {

// The font of the result tables: the base font a little smaller and condensed, so that a value's
// digits fit the narrow columns the forms lay out.
QFont ResultGridFont(const QFont& base);

class DisplayGrid : public QWidget {
public:
  explicit DisplayGrid(QWidget* parent = nullptr);

  // The cell logic; changes show at the next Redraw(true).
  DisplayCells& Cells() { return cells_; }
  const DisplayCells& Cells() const { return cells_; }
  // Shows a copy of cells at once (unless redrawing is off).
  void SetCells(const DisplayCells& cells);
  // Off while filling; on shows the cells as they are now.
  void SetRedraw(bool on);
  // 2 vertical, 3 both; 0 none.
  void SetScrollBars(int code);
  // Scrolls sideways by whole columns unless switched to pixels (for a grid kept in step with
  // another that scrolls by pixels).
  void SetPixelScroll(bool on);
  // First data column in view, and a notice whenever the data scroll.
  int LeftCol() const;
  std::function<void()> Scrolled;

  QTableWidget* Head() const { return head_; }
  QTableWidget* Body() const { return body_; }
  // The views laid over the fixed columns of the headings and of the data.
  QTableView* FrozenHead() const { return frozen_head_; }
  QTableView* FrozenBody() const { return frozen_body_; }

protected:
  // The frozen views follow the size of the tables' viewports (a scroll bar coming or going).
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Render();
  void LayOutFrozen();

  DisplayCells cells_;
  QTableWidget* head_;
  QTableWidget* body_;
  QTableView* frozen_head_;
  QTableView* frozen_body_;
  bool redraw_ = true;
  bool laying_out_ = false;
};

} // namespace plat
