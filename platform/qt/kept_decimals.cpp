#include "platform/qt/kept_decimals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/messages.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"

namespace plat {

namespace {

qlv::UserMessages* told_to = nullptr;

// The notice that waits: for the end of a press, or for the box to have the focus again.
struct Untold {
  std::string notice;
  QPointer<QWidget> from;
  std::string kept;
  LeftBy how = LeftBy::Key;
};
Untold untold;
// A command's commit is going on: its notices wait for the command to say them.
bool committing = false;
// A notice is being said: the message box's own events are no command.
bool telling = false;
LeftBy last_leave = LeftBy::Key;

// Says the notice that waits, once.
bool TellUntold() {
  if (untold.notice.empty() || !told_to || telling)
    return false;
  const std::string text = std::move(untold.notice);
  untold = {};
  telling = true;
  told_to->Info(text);
  telling = false;
  return true;
}

// Commits without saying: the caller says the notice where it must come. focus: the box or the
// cell's editor, the program's focus by default.
void CommitFocused(QWidget* focus = QApplication::focusWidget()) {
  if (!focus || telling)
    return;
  committing = true;
  if (auto* box = dynamic_cast<TextBox*>(focus)) {
    box->CommitTyped();
  } else {
    // A cell's editor lies in the grid's viewport.
    for (QWidget* w = focus->parentWidget(); w; w = w->parentWidget())
      if (auto* grid = dynamic_cast<EditGrid*>(w)) {
        if (grid->Editing())
          grid->CommitEdit();
        break;
      }
  }
  committing = false;
}

// What a command does first: commits the box or grid cell that holds the focus, as leaving it
// would, and says the notices that wait.
void CommitTypedBeforeCommand() {
  CommitFocused();
  TellUntold();
}

// Watches the program's events for the commands and the leaves.
class CommandGuard : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (telling)
      return false;
    switch (event->type()) {
    case QEvent::FocusOut:
      switch (static_cast<QFocusEvent*>(event)->reason()) {
      case Qt::MouseFocusReason:
        last_leave = LeftBy::Press;
        break;
      case Qt::PopupFocusReason:
      case Qt::ActiveWindowFocusReason:
        last_leave = LeftBy::Elsewhere;
        break;
      default:
        last_leave = LeftBy::Key;
        break;
      }
      return false;
    case QEvent::MouseButtonPress:
      // A menu opens on the press: what it then runs is a command.
      if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
        CommitFocused(bar->window()->focusWidget());
        TellUntold();
      }
      return false;
    case QEvent::Shortcut:
      CommitTypedBeforeCommand();
      return false;
    case QEvent::Close:
      // The close box, or a close of the window's own: a command too, on what the window last
      // had the focus in, whichever window is active.
      if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->isVisible()) {
        CommitFocused(w->focusWidget());
        TellUntold();
      }
      return false;
    case QEvent::MouseButtonRelease:
      return Released(watched, static_cast<QMouseEvent*>(event));
    default:
      return false;
    }
  }

private:
  // The end of a press: a click on a button runs after the notice, one the press waited with or
  // one the commit of the box typed in gives; any other release says a waiting notice.
  static bool Released(QObject* watched, QMouseEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // A menu holds the mouse: what waits is said after it.
    if (!widget || QApplication::activePopupWidget())
      return false;
    QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(widget);
    const bool clicks = button && button->isDown() && button->isEnabled() &&
                        button->rect().contains(event->position().toPoint());
    if (!clicks) {
      TellUntold();
      return false;
    }
    // What the button's window last had the focus in, whether or not it is the active window.
    CommitFocused(button->window()->focusWidget());
    if (untold.notice.empty())
      return false;
    // The message box would take the release, and the button would stay unclicked: the click is
    // made once the notice is closed.
    button->setDown(false);
    TellUntold();
    if (button && button->isEnabled() && button->isVisible())
      button->click();
    return true;
  }
};

} // namespace

KeptDecimalsNotice::KeptDecimalsNotice(qlv::UserMessages& msg) : before_(told_to) {
  told_to = &msg;
  // One watch for the program: a notice made while another lives only takes the messages.
  if (QCoreApplication* app = QCoreApplication::instance(); app && !before_) {
    guard_ = new CommandGuard(app);
    app->installEventFilter(guard_);
  }
}

KeptDecimalsNotice::~KeptDecimalsNotice() {
  told_to = before_;
  delete guard_;
  if (!told_to)
    untold = {};
}

void NoteKeptDecimals(const std::string& notice, QWidget* from, const std::string& kept,
                      LeftBy how) {
  if (notice.empty() || !told_to)
    return;
  if (committing || how != LeftBy::Key) {
    untold = {notice, from, kept, how};
    return;
  }
  untold = {};
  telling = true;
  told_to->Info(notice);
  telling = false;
}

void TellKeptOnReturn(QWidget* box, const std::string& shown) {
  if (!box || untold.from != box || untold.how != LeftBy::Elsewhere)
    return;
  if (shown != untold.kept) {
    untold = {};
    return;
  }
  // After the entry is done: the message box takes the focus away again.
  QTimer::singleShot(0, box, [] { TellUntold(); });
}

LeftBy LastLeave() {
  return last_leave;
}

} // namespace plat
