#include "platform/qt/input_box.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QValidator>

#include "platform/check_state.h"
#include "platform/cp932.h"
#include "platform/input_numbers.h"
#include "platform/messages.h"
#include "platform/qt/qt_ports.h"

namespace plat {

namespace {

// Refuses an edit that would take the text beyond the limit (0: none); in a box of numbers the
// full-width characters of a number become ASCII first, one character for one, so the cursor
// stays where it is. Code's setText is not validated.
class ByteLimit : public QValidator {
public:
  ByteLimit(int bytes, bool numbers, QObject* parent)
      : QValidator(parent), bytes_(bytes), numbers_(numbers) {}
  State validate(QString& input, int&) const override {
    std::string utf8 = from_qstring(input);
    if (numbers_) {
      utf8 = half_width_number_text(utf8);
      input = to_qstring(utf8);
    }
    if (!has_cp932_form(utf8) || (bytes_ > 0 && byte_len_cp932(utf8) > bytes_))
      return Invalid;
    return Acceptable;
  }

private:
  int bytes_;
  bool numbers_;
};

} // namespace

QValidator* NewByteLimit(int bytes, QObject* parent) {
  return new ByteLimit(bytes, false, parent);
}

QValidator* NewNumberInput(int bytes, QObject* parent) {
  return new ByteLimit(bytes, true, parent);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  // A text wider than the box shows its start, so a sign and the leading digits stay in sight
  // ("-1E+308" would show only "E+308"). Only a text set by the program: the user's own typing
  // (which marks the box modified) keeps the cursor where it is.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!hasFocus() && !isModified())
      setCursorPosition(0);
    if (!isModified() && !leaving_)
      NoteShownForm(from_qstring(t));
  });
}

// The fixed form of a number the program shows ("2.500" gives "0.000"); the exponent form and a
// text that is no number leave the form as it was.
void TextBox::NoteShownForm(const std::string& text) {
  if (!numbers_ || !reads_as_number(text) || text.find_first_of("Ee") != std::string::npos)
    return;
  const size_t point = text.find('.');
  shown_ = point == std::string::npos ? "0" : "0." + std::string(text.size() - point - 1, '0');
}

void TextBox::SetByteLimit(int bytes) {
  bytes_ = bytes;
  SetInputRule();
}

void TextBox::SetTakesNumbers() {
  numbers_ = true;
  SetInputRule();
  NoteShownForm(from_qstring(text()));
}

void TextBox::SetInputRule() {
  if (const QValidator* old = validator())
    delete old;
  setValidator(numbers_ ? NewNumberInput(bytes_, this) : NewByteLimit(bytes_, this));
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  untouched_ = true;
  // Selecting after the event loop turns lets the mouse press that entered the box pass first.
  QTimer::singleShot(0, this, [this] { selectAll(); });
  if (Entered)
    Entered();
  TellKeptOnReturn(this, from_qstring(text()));
}

// What the input method commits reaches the box in ASCII already, so the validator has nothing
// to rewrite (a rewrite there would reset the input method and the box's undo history).
void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty())
    untouched_ = false;
  if (!numbers_ || event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent ascii(event->preeditString(), event->attributes());
  ascii.setCommitString(to_qstring(half_width_number_text(from_qstring(event->commitString()))),
                        event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&ascii);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  const bool select = untouched_ && event->button() == Qt::LeftButton;
  QLineEdit::mousePressEvent(event);
  untouched_ = false;
  if (select)
    selectAll();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  untouched_ = false;
  QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  switch (event->reason()) {
  case Qt::MouseFocusReason:
    Leave(LeftBy::Press);
    break;
  // A menu or another window taking the focus is no leave by the user.
  case Qt::PopupFocusReason:
  case Qt::ActiveWindowFocusReason:
    Leave(LeftBy::Elsewhere);
    break;
  default:
    Leave(LeftBy::Key);
    break;
  }
}

void TextBox::CommitTyped() {
  if (!isModified())
    return;
  Leave(LeftBy::Key);
  // Committed: a later leave has nothing more to tell.
  setModified(false);
}

void TextBox::Leave(LeftBy how) {
  const bool typed = isModified();
  const std::string text = from_qstring(this->text());
  std::string shown = text;
  if (rule_)
    shown = rule_(text);
  else if (!pattern_.empty() && (numbers_ ? begins_with_number(text) : reads_as_number(text)))
    shown = format_number(leading_number(text), pattern_);
  else if (numbers_ && begins_with_number(text))
    shown = shown_number_text(leading_number(text), shown_);
  // A text longer than the box takes would be cut: the shortest form, else the text as typed.
  if (maxLength() < static_cast<int>(to_qstring(shown).size()))
    shown =
        numbers_ && begins_with_number(text) ? shown_number_text(leading_number(text), "") : text;
  if (maxLength() < static_cast<int>(to_qstring(shown).size()))
    shown = text;
  if (shown != text) {
    leaving_ = true;
    setText(to_qstring(shown));
    leaving_ = false;
    // What the box now shows is what the user's text meant: whatever keeps the typed text takes
    // it as the user's own.
    emit textEdited(this->text());
  }
  setCursorPosition(0);
  if (Left)
    Left();
  // After Left, which may show the value in a form of its own.
  if (typed) {
    const std::string kept = from_qstring(this->text());
    NoteKeptDecimals(kept_decimals_notice(text, kept), this, kept, how);
  }
}

void OptionGroup::Add(int index, QRadioButton* button) {
  buttons_[index] = button;
  // Buttons of one group share no parent frame here, so they are not auto-exclusive by Qt.
  button->setAutoExclusive(false);
  QObject::connect(button, &QRadioButton::toggled, button, [this, index, button](bool on) {
    if (!on) {
      // A click on the button already on keeps it on, as option buttons do; a button turned off
      // because another came on leaves that one on.
      if (Checked() < 0) {
        button->blockSignals(true);
        button->setChecked(true);
        button->blockSignals(false);
      }
      return;
    }
    for (auto& [i, b] : buttons_)
      if (i != index && b->isChecked())
        b->setChecked(false);
    if (Clicked)
      Clicked(index);
  });
}

QRadioButton* OptionGroup::Button(int index) const {
  auto it = buttons_.find(index);
  return it == buttons_.end() ? nullptr : it->second;
}

void OptionGroup::SetChecked(int index) {
  if (auto* b = Button(index))
    b->setChecked(true);
}

int OptionGroup::Checked() const {
  for (const auto& [i, b] : buttons_)
    if (b->isChecked())
      return i;
  return -1;
}

void OptionGroup::ClearAll() {
  for (auto& [i, b] : buttons_) {
    b->blockSignals(true);
    b->setChecked(false);
    b->blockSignals(false);
  }
}

void ShowCheck(QCheckBox* c, int state) {
  c->setTristate(state == kCheckNeither);
  c->setCheckState(state == kCheckNeither ? Qt::PartiallyChecked
                   : state != 0           ? Qt::Checked
                                          : Qt::Unchecked);
  if (state == kCheckNeither && !c->property("leaves_neither").toBool()) {
    c->setProperty("leaves_neither", true);
    QObject::connect(c, &QCheckBox::clicked, c, [c] { c->setTristate(false); });
  }
}

int ReadCheck(const QCheckBox* c) {
  switch (c->checkState()) {
  case Qt::PartiallyChecked:
    return kCheckNeither;
  case Qt::Checked:
    return 1;
  case Qt::Unchecked:
    break;
  }
  return 0;
}

} // namespace plat
