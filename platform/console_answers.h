// Questions asked without a window: answered by QLV_ENGINE_ANSWER when it is set, else asked on
// the terminal the program was started from, else given the answer that stops the run, with a
// line saying what is missing and how a user can answer. The variable takes the words the
// terminal takes for はい, いいえ and キャンセル (tools/run_words.sh holds a copy of the list for
// the start script, which refuses any other value before it builds).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"

namespace plat {

// The environment variable that answers every question of a run without a window.
inline constexpr const char* kAnswerVariable = "QLV_ENGINE_ANSWER";

// Where a question can be asked in place of a box: lines read from the user, text shown to them.
class AnswerTerminal {
public:
  virtual ~AnswerTerminal() = default;
  virtual bool present() const = 0;
  // What keeps the questions from being asked here, for the line that says how to answer
  // ("its error output does not go to a terminal"); "" when present.
  virtual std::string why_absent() const = 0;
  virtual void write(const std::string& utf8) = 0;
  // Drops what was typed before a question was put, so that keys pressed earlier (Returns while
  // a build scrolls) never answer it.
  virtual void discard_typed_ahead() = 0;
  // One line without its line end; nullopt at the end of the input.
  virtual std::optional<std::string> read_line() = 0;
};

// A message as a terminal shows it: the windows' line ends (CR LF) and a lone CR as a newline,
// since a CR on a terminal goes back to the start of the line and the next text overwrites it.
std::string terminal_text(std::string_view text);

// Standard input and standard error, present when both are a terminal. Lines are read a byte at
// a time, so that the next program started on the same terminal gets what was typed after the
// answer.
AnswerTerminal& standard_terminal();

// The words the terminal takes for a button, as they read after the terminal's normalising
// (lower case, full-width letters as ASCII): its letter, its English word, the box's word and the
// box's button text ("y", "yes", "はい", "はい(y)").
std::vector<std::string> answer_words(qlv::MsgAnswer answer);

// The answer a value of QLV_ENGINE_ANSWER names: はい, いいえ or キャンセル in any of the words the
// terminal takes for them, in any case; nullopt for any other value. An empty value, or blanks
// alone, counts as unset (see answer_variable_unset).
std::optional<qlv::MsgAnswer> variable_answer(const std::string& value);
bool answer_variable_unset(const std::string& value);

// The answer that stops the run: No to a yes/no question, Cancel where there is a Cancel.
constexpr qlv::MsgAnswer stopping_answer(qlv::MsgButtons buttons) {
  switch (buttons) {
  case qlv::MsgButtons::Ok:
    return qlv::MsgAnswer::Ok;
  case qlv::MsgButtons::YesNo:
    return qlv::MsgAnswer::No;
  case qlv::MsgButtons::OkCancel:
  case qlv::MsgButtons::YesNoCancel:
    break;
  }
  return qlv::MsgAnswer::Cancel;
}

// The button of the set at index (0 the first) in the order a box shows them; the first, which
// a box presses on Return when it names no default, for an index out of the set.
qlv::MsgAnswer button_at(qlv::MsgButtons buttons, int index);

// Asks on the terminal (the question's text is shown already) with the buttons' words, their
// letters and the default, which Return takes; what was typed before each prompt is dropped. An
// answer not understood is asked again, up to three times in all; then, and at the end of the
// input, the answer that stops the run.
qlv::MsgAnswer ask_on_terminal(AnswerTerminal& terminal, qlv::MsgButtons buttons,
                               qlv::MsgAnswer default_answer);

// The answer of a question shown as text: OK to an OK box; else the answer QLV_ENGINE_ANSWER
// names (yes, no, cancel; one the buttons lack: the answer that stops); else, when it is unset or
// names none of them (which is said), asked on the terminal when it is present; else the answer
// that stops the run and a line telling what is missing and how to answer. Said on the
// terminal's stream ("  -> Yes").
qlv::MsgAnswer console_answer(AnswerTerminal& terminal, qlv::MsgButtons buttons,
                              qlv::MsgAnswer default_answer);

} // namespace plat

namespace qlv {

// Messages and questions as text on standard error (on the terminal's stream); questions take
// plat::console_answer.
class ConsoleMessages : public UserMessages {
public:
  explicit ConsoleMessages(plat::AnswerTerminal& terminal = plat::standard_terminal())
      : terminal_(terminal) {}
  void Show(const std::string& text, const std::string& caption, MsgIcon icon) override;
  MsgAnswer Ask(const std::string& text, const std::string& caption, MsgButtons buttons,
                MsgIcon icon = MsgIcon::Question,
                std::optional<MsgAnswer> default_button = std::nullopt) override;

private:
  plat::AnswerTerminal& terminal_;
};

} // namespace qlv
