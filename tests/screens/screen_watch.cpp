/*
 * An application-wide event filter collects top-level windows as they are shown, and a zero-delay
 * timer then measures each one from the event loop. Since that loop may be the nested one of a
 * modal exec(), a window is measured and closed while its opener still waits. Show events fill
 * pending_, Measure moves them to seen_, and Take hands seen_ over and empties it. A QApplication
 * must exist before a watch is made.
 */
#include "tests/screens/screen_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <typeinfo>
#include <utility>

#include "tests/support/window_sources.h"

namespace qlv_test {

// typeid on a polymorphic object gives its dynamic type, so a class without a meta-object of its
// own is still named as itself; o must not be null.
std::string type_name(const QObject* o) {
  return demangled(typeid(*o));
}

namespace {

// The margins the desktop draws around w: the platform's, and at least a window manager's frame
// for a window that has one.
QMargins frame_margins(const QWidget* w) {
  const QRect g = w->geometry(), f = w->frameGeometry();
  QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
             f.bottom() - g.bottom());
  const bool framed = !(w->windowFlags() & Qt::FramelessWindowHint) &&
                      w->windowType() != Qt::SplashScreen && w->windowType() != Qt::ToolTip;
  // Each side takes the larger value: platform borders of 2 become 8, 31, 8, 8, so a client area
  // 1010 wide counts as 1026.
  if (framed)
    m = QMargins(std::max(m.left(), kWindowFrame.left()), std::max(m.top(), kWindowFrame.top()),
                 std::max(m.right(), kWindowFrame.right()),
                 std::max(m.bottom(), kWindowFrame.bottom()));
  return m;
}

bool is_measured(const QWidget* w) {
  if (!w->isWindow())
    return false;
  switch (w->windowType()) {
  case Qt::Popup:
  case Qt::ToolTip:
  case Qt::Desktop:
    return false;
  default:
    return true;
  }
}

// Closes a modal window as its close box would; a message box without an escape answer by its
// first button.
void close_modal(QWidget* w) {
  // Without an escape button a message box ignores a close request, so its opener would stay
  // blocked; a click ends it.
  if (auto* box = qobject_cast<QMessageBox*>(w); box && !box->escapeButton()) {
    const auto buttons = box->buttons();
    if (!buttons.isEmpty())
      buttons.front()->click();
    return;
  }
  if (auto* d = qobject_cast<QDialog*>(w))
    d->reject();
  else
    w->close();
}

} // namespace

QRect outer_frame(const QWidget* w) {
  return w->geometry().marginsAdded(frame_margins(w));
}

ScreenWatch::ScreenWatch() {
  qApp->installEventFilter(this);
}

ScreenWatch::~ScreenWatch() {
  qApp->removeEventFilter(this);
}

std::vector<ShownWindow> ScreenWatch::Take() {
  // Runs the timers still waiting, so that windows just shown are counted.
  QApplication::processEvents();
  return std::exchange(seen_, {});
}

bool ScreenWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (is_measured(w)) {
      pending_.emplace_back(w);
      // Once the window is laid out and placed.
      QTimer::singleShot(0, this, [this] { Measure(); });
    }
  }
  return QObject::eventFilter(watched, event);
}

void ScreenWatch::Measure() {
  const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
  // Taken out first, because on_shown or a closing window may run events that show more windows
  // and enter Measure again.
  std::vector<QPointer<QWidget>> now = std::exchange(pending_, {});
  for (const QPointer<QWidget>& p : now) {
    if (!p || !p->isVisible())
      continue;
    QWidget* w = p;
    ShownWindow s;
    s.type = type_name(w);
    s.title = w->windowTitle().toStdString();
    s.frame = outer_frame(w);
    const QMargins m = frame_margins(w);
    s.least = w->minimumSize().grownBy(m);
    std::string& why = s.problem;
    auto size = [](QSize z) {
      return std::to_string(z.width()) + "x" + std::to_string(z.height());
    };
    if (s.frame.width() > avail.width() || s.frame.height() > avail.height())
      why = "its frame of " + size(s.frame.size()) + " is larger than the available " +
            size(avail.size());
    else if (s.least.width() > avail.width() || s.least.height() > avail.height())
      why = "it cannot be made smaller than " + size(s.least);
    else if (!avail.contains(w->geometry()))
      why = "it is placed at (" + std::to_string(w->x()) + ", " + std::to_string(w->y()) +
            "), reaching out of the available area";
    // Recorded before on_shown, so that windows opened from it come later in the list.
    seen_.push_back(s);
    if (on_shown)
      on_shown(w);
    // on_shown may have closed or destroyed the window, hence the fresh look through the guarded
    // pointer.
    if (p && p->isVisible() && p->isModal())
      close_modal(p);
  }
}

} // namespace qlv_test
