// The layout checker of the widget tests: walks every visible widget of a window and finds
// captions and values that do not fit the room they are drawn in, controls that overlap a
// sibling, and controls cut off by their parent, measured with the fonts they are drawn in.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QAbstractItemView;
class QWidget;
class QPoint;

namespace qlv_test {

// A pair of sibling controls laid one over the other on purpose. Each side names a widget by its
// objectName, its class name, or the text it shows; "*" matches any widget.
struct AllowedOverlap {
  std::string first;
  std::string second;
  std::string reason;
};

// A grid or list whose columns are wider than its view on purpose: it scrolls sideways, in every
// state or only in the state `when` tells (for example while it shows more columns than any
// width of its window holds). `name` as in AllowedOverlap.
struct AllowedSideways {
  std::string name;
  std::string reason;
  std::function<bool(const QAbstractItemView&)> when;
};

struct LayoutOptions {
  std::vector<AllowedOverlap> overlaps;
  // Widgets (by objectName, class name or text; `second` unused) left out with everything in
  // them, for example a control another change replaces; with the reason.
  std::vector<AllowedOverlap> skip;
  // Controls laid partly under another on purpose (by objectName, class name or text; `second`
  // unused): a click reaches them at one of their ends instead of their centre.
  std::vector<AllowedOverlap> covered;
  // Controls an area covers wholly on purpose while it is shown (`second` unused): no click is
  // asked of them.
  std::vector<AllowedOverlap> out_of_reach;
  // Grids and lists that scroll sideways on purpose; every other one shows all its columns (its
  // whole lines) within its width.
  std::vector<AllowedSideways> sideways;
  // Pixels a child may stand out of its parent before it counts as cut off.
  int clip_tolerance = 0;
  // Line edits and combo boxes: the value they show fits their box.
  bool check_edits = true;
  // Each column of an editable grid has its editor opened (and closed again with Escape), and
  // the value or list items it shows must fit it.
  bool open_cell_editors = true;
};

struct LayoutFailure {
  std::string window;  // the top-level window's title (or class)
  std::string widget;  // objectName, or class and text
  std::string text;    // the text that does not fit (or the other widget of an overlap)
  std::string problem; // what is wrong, with the sizes

  std::string Describe() const;
};

// Every failure of the visible widgets under top (top included).
std::vector<LayoutFailure> check_layout(QWidget* top, const LayoutOptions& options = {});

// Reports each failure as a non-fatal GoogleTest failure; returns how many there were.
int expect_layout_ok(QWidget* top, const LayoutOptions& options = {},
                     const std::string& where = {});

// A user's click at pos of w, sent to the window as the system sends it, so that it reaches
// whatever lies on top there. False when the window is not shown.
bool click_at(QWidget* w, QPoint pos);

// The widget tests' application (offscreen), set up as the programs set theirs up: Qt's Japanese
// texts and the application font.
void layout_app();

} // namespace qlv_test
