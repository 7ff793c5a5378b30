// The text box and the option group of the input pages.
#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/qt/kept_decimals.h"

class QCheckBox;
class QValidator;

namespace qlv {
class UserMessages;
}

namespace plat {

// A validator that holds what the user types in a line editor to `bytes` CP932 bytes (a
// double-byte character counts two) and refuses characters without a CP932 form.
QValidator* NewByteLimit(int bytes, QObject* parent);
// A validator for a line editor of numbers: the full-width characters of a number turn into
// their ASCII forms as they are typed (half_width_number_text); with bytes > 0 the ASCII text is
// held to that many bytes.
QValidator* NewNumberInput(int bytes, QObject* parent);

// A text box: its whole text is selected on entry (after the mouse press that entered it), and
// also by the first click into a box that already had the focus while the user has not yet typed
// or clicked in it, so a value typed after that click replaces the shown one; a leave pattern
// ("0.000") rewrites a text that reads as a number when the box is left; a limit in CP932 bytes
// holds for what the user types, not for texts set by code. A box of numbers shows the ASCII form
// of what the user types in full-width characters, and keeps it; without a leave pattern or rule,
// leaving it shows the value its store reads by the leading-number rule, unrounded, in the form
// of the last number the program put into it where that form holds the value exactly
// (shown_number_text). A text that begins with no number stays as typed.
class TextBox : public QLineEdit {
public:
  explicit TextBox(QWidget* parent = nullptr);
  void SetLeavePattern(std::string pattern) { pattern_ = std::move(pattern); }
  void SetByteLimit(int bytes);
  // The box takes numbers (NewNumberInput); its byte limit, if any, counts the ASCII text.
  void SetTakesNumbers();
  // A rule that rewrites the text when the box is left, in place of the leave pattern.
  void SetLeaveRule(std::function<std::string(const std::string&)> rule) {
    rule_ = std::move(rule);
  }
  // Tip hooks: entering and leaving the box.
  std::function<void()> Entered;
  std::function<void()> Left;
  // What typed text the box holds is committed as a leave would commit it, the focus staying:
  // what a command does first (KeptDecimalsNotice).
  void CommitTyped();

protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void SetInputRule();
  void NoteShownForm(const std::string& text);
  // The leave's rewrite of the text, its hook and its notice.
  void Leave(LeftBy how);

  // Entered and not yet worked in: the next click selects the whole text.
  bool untouched_ = false;
  std::string pattern_;
  int bytes_ = 0;
  bool numbers_ = false;
  std::function<std::string(const std::string&)> rule_;
  // The form of the last number the program showed ("0.000"), for a box without a pattern.
  std::string shown_;
  bool leaving_ = false;
};

// Option buttons of one group by their index. The handler runs whenever the choice changes, by a
// click or by code; a choice forced inside a handler runs its own handler at once.
class OptionGroup {
public:
  void Add(int index, QRadioButton* button);
  QRadioButton* Button(int index) const;
  // Sets the button on; the others of the group go off.
  void SetChecked(int index);
  // The index of the button on, or -1.
  int Checked() const;
  // Turns every button off (a stored value that names none of them).
  void ClearAll();
  std::function<void(int index)> Clicked;

private:
  std::map<int, QRadioButton*> buttons_;
};

// A check box of a page core's state (platform/check_state.h): kCheckNeither half ticked, which
// the user's click leaves for good (ShowCheck makes the box leave it).
void ShowCheck(QCheckBox* c, int state);
int ReadCheck(const QCheckBox* c);

} // namespace plat
