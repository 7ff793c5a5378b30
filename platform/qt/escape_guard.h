// Esc, or the window's close box, on a dialog that holds typed values: where the user has changed
// what the dialog shows, it asks whether to throw the changes away (No keeps the dialog open), as
// the save prompt does for the project; a dialog with nothing changed closes at once. An open
// cell editor or list takes the first Esc as before, cancelling that edit. A tool's window that is
// no dialog (the trial-wedge form) is guarded alike: Esc closes it as its close box does.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/qt/qt_ports.h"

class QWidget;

namespace plat {

inline constexpr const char* kDiscardText =
    "入力した内容は反映されていません。破棄して閉じますか？";
inline constexpr const char* kDiscardCaption = "破棄確認";

// What the dialog holds is what its boxes, lists, option and check buttons and grids show: the
// guard notes it when the dialog is first shown, with everything its opener loaded, and Esc
// compares. The guard belongs to the dialog. msg: the dialog's message port; without one the
// question is a message box over the dialog. question: the question's text, kDiscardText unless
// the window keeps its values otherwise than a dialog does. A window that is disabled (it waits
// for a program it started) is closed or not by its own rule, without the question.
class EscapeGuard : public QObject {
public:
  explicit EscapeGuard(QWidget& dialog, qlv::UserMessages* msg = nullptr,
                       std::string question = kDiscardText);
  // What the dialog shows now is what it holds unchanged (after a store that keeps it open).
  void TakeAsUnchanged();
  bool Changed() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::vector<std::string> Shown() const;
  // The discard question; true on Yes.
  bool DiscardAnswered();

  QWidget& dialog_;
  QtMessages own_;
  qlv::UserMessages& msg_;
  std::string question_;
  bool noted_ = false;
  std::vector<std::string> unchanged_;
};

} // namespace plat
