// What a box or a grid cell keeps of a typed value, said before anything goes on with it.
//
// A box or cell that keeps fewer decimals than the user typed says so as it is left
// (kept_decimals_notice). A command (a button or toolbar button clicked, a menu opened, a
// keyboard shortcut, the window's close box) first commits the box or cell being typed in, as
// leaving it would, so that what the command computes and saves is what the box then shows, and
// says its notice before the command goes on. A notice of a leave by a mouse press waits until the
// press ends, since a message box shown under the press would take its click: a click on a button
// is then made after the notice. A notice of a leave for a menu or another window is said when the
// box has the focus again, or before the next command.
#pragma once

#include <string>

class QObject;
class QWidget;

namespace qlv {
class UserMessages;
}

namespace plat {

// While one lives, the notices go to msg and the commands commit first. The main window holds one
// for the program (its dialogs too), the trial-wedge form one for its own. One made while another
// lives takes the notices until it ends.
class KeptDecimalsNotice {
public:
  explicit KeptDecimalsNotice(qlv::UserMessages& msg);
  ~KeptDecimalsNotice();
  KeptDecimalsNotice(const KeptDecimalsNotice&) = delete;
  KeptDecimalsNotice& operator=(const KeptDecimalsNotice&) = delete;

private:
  qlv::UserMessages* before_;
  QObject* guard_ = nullptr;
};

// How a box or cell was left, for when its notice is said.
enum class LeftBy {
  Key,      // Tab, Return, or a commit before a command: said at once, or by the command
  Press,    // a mouse press elsewhere: said as the press ends, before its click
  Elsewhere // a menu or another window took the focus: said on coming back, or at a command
};

// The boxes' and the grid's part: the notice of what `from` keeps, which shows `kept`. Nothing
// without a KeptDecimalsNotice alive, or for an empty notice.
void NoteKeptDecimals(const std::string& notice, QWidget* from, const std::string& kept,
                      LeftBy how);

// A box has the focus again: the notice of its leave for a menu or another window, said now
// (after the entry) while it still shows `shown`, the value the notice names.
void TellKeptOnReturn(QWidget* box, const std::string& shown);

// How the last focus change of the program came about (a press, a key, a popup), as the notices
// need it where a leave is seen after the focus has moved (a grid cell's editor).
LeftBy LastLeave();

} // namespace plat
