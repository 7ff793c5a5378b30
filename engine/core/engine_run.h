// How the engine talks to the user and how it ends: its window and message boxes sit behind a
// small interface, and every end of a run goes through exit_with_mode_flg.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console_answers.h"

namespace eng {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Look of a message box beyond its buttons: the icon and which button (0 the first) is the
// default one (-1: the platform's choice).
enum class Icon { None, Warning };
struct BoxStyle {
  Icon icon = Icon::None;
  int default_button = -1;
};

// The engine's progress window and message boxes. The program installs a Qt one when a display
// is there and the console one otherwise; tests install a recorder.
class EngineUi {
public:
  virtual ~EngineUi() = default;
  // Paints one text (CP932 bytes) at client position (x, y) of the progress window.
  virtual void paint_text(int x, int y, const std::string& cp932) = 0;
  // A message box without owner window; texts are UTF-8.
  virtual Answer message(const std::string& text, const std::string& caption, Buttons buttons) = 0;
  // The same with an icon and a default button; a UI that cannot show them answers as above.
  virtual Answer styled_message(const std::string& text, const std::string& caption,
                                Buttons buttons, const BoxStyle& /*style*/) {
    return message(text, caption, buttons);
  }
};

// The engine's buttons and answers are the message port's, in the same order.
static_assert(static_cast<int>(qlv::MsgButtons::YesNoCancel) ==
                  static_cast<int>(Buttons::YesNoCancel) &&
              static_cast<int>(qlv::MsgButtons::OkCancel) == static_cast<int>(Buttons::OkCancel) &&
              static_cast<int>(qlv::MsgAnswer::No) == static_cast<int>(Answer::No) &&
              static_cast<int>(qlv::MsgAnswer::Cancel) == static_cast<int>(Answer::Cancel));

// The answer that stops the run: No to a yes/no question, Cancel where there is a Cancel.
constexpr Answer stopping_answer(Buttons buttons) {
  return static_cast<Answer>(plat::stopping_answer(static_cast<qlv::MsgButtons>(buttons)));
}

// A progress text as a terminal shows it: without the blanks that pad it (trailing, and inside
// its brackets). UTF-8.
std::string progress_line_text(const std::string& painted);

// Writes progress lines to standard error, each text once as it comes into view, without its
// place or padding (a text of blanks, which clears a line of the window, writes nothing), and
// messages to the terminal's stream (standard error too); questions take plat::console_answer on
// that terminal: QLV_ENGINE_ANSWER when it names an answer, else asked there when the run was
// started from a terminal (Return takes the box's default), else the answer that stops the run.
class ConsoleUi : public EngineUi {
public:
  explicit ConsoleUi(plat::AnswerTerminal& terminal = plat::standard_terminal())
      : terminal_(terminal) {}
  void paint_text(int x, int y, const std::string& cp932) override;
  Answer message(const std::string& text, const std::string& caption, Buttons buttons) override;
  Answer styled_message(const std::string& text, const std::string& caption, Buttons buttons,
                        const BoxStyle& style) override;

private:
  plat::AnswerTerminal& terminal_;
  std::map<std::pair<int, int>, std::string> shown_; // the text last painted at each place
};

void set_engine_ui(EngineUi* ui); // nullptr restores the console one
EngineUi& engine_ui();

Answer message_box(const std::string& text, const std::string& caption,
                   Buttons buttons = Buttons::Ok);
Answer message_box(const std::string& text, const std::string& caption, Buttons buttons,
                   const BoxStyle& style);

// Remembers the process that started the engine (the main program). Once it has gone, a message
// box closes by itself (a question by its stopping answer) and a question ends the run through
// exit_with_mode_flg(-1): nobody is left to answer, and the run must not hold its folder for ever.
void watch_starter();
bool starter_gone(); // false until watch_starter was called

// Takes the lock of the current folder (the program folder) for the rest of the run: a second
// engine there would mix its files with this one's. False, after a message naming the folder,
// when another engine holds it; the caller then ends with exit code 1 and touches nothing.
// exit_with_mode_flg lets the lock go after the completion code is written. From then on a run
// that a stop signal ends (SIGINT, SIGTERM, SIGHUP, SIGQUIT) removes its lock files as it goes.
bool hold_program_folder();

// Takes the lock of the project that "DT_PATH" names (the file of the data path followed by
// ".QLVCAL.lock", beside the project) for the rest of the run: an engine of another program
// folder computing the same project would write the same exports beside it. When another engine
// holds it the run ends through fatal with a message naming the data path. Without a readable
// "DT_PATH", or where no lock file can be made, nothing is held (the writers say what is wrong);
// a "DT_PATH" that begins with a byte-order mark ends the run at once.
void hold_project_data();

// Writes "mode.flg" (code as "%d" and CR LF) in the current folder and ends the process with
// exit code 0 for code 0 and 1 otherwise. A normal end whose "mode.flg" cannot be written says so
// and ends with exit code 1; after a failure, an unwritable "mode.flg" changes nothing else.
[[noreturn]] void exit_with_mode_flg(int code);

// A fatal error: the message box, then exit_with_mode_flg(-1). Inside a trial the message names
// the step and the table kept of the steps before it (trial_stop_note). The stops that once ended
// the process without a completion code (polygon division overflow, the earth-pressure stops, the
// fill pull-out iteration limit) end here too, so "mode.flg" never keeps an earlier run's code.
[[noreturn]] void fatal(const std::string& text, const std::string& caption = "error",
                        const BoxStyle& style = {});

// The one check that no engine file holds "nan" or "inf", text that no reader of the system
// accepts: writers pass every computed value through it before formatting (calculation stages
// may too). A value that is not finite is a fatal error naming the quantity (UTF-8), so the run
// never ends normally with such a file. Returns the value for use inline.
[[noreturn]] void stop_not_finite(std::string_view name);
inline double require_finite(double value, std::string_view name) {
  if (!std::isfinite(value)) [[unlikely]]
    stop_not_finite(name);
  return value;
}

// The same rule at the shared formatter: once installed, a number that is not finite reaching
// plat::fmt stops the run, naming the item by the text before it in the format (UTF-8), so no
// writer of the program can pass one to a file. The engine's and the wedge calculation's entry
// points install it; the main program does not. It also has plat::fmt write a fixed text past 15
// digits whole, never in the exponent form.
void stop_on_nonfinite_output();

// Parts of the calculation this build does not compute yet. A run that reached one of them must
// not end with the message of a complete calculation, since its results hold zeros in their place.
void note_not_computed(const std::string& what); // UTF-8; each text listed once
const std::vector<std::string>& not_computed();
void clear_not_computed();

// Test seam: called by exit_with_mode_flg in place of the process exit, after "mode.flg" is
// written. A hook used by tests throws EngineExit; it must not return.
struct EngineExit {
  int exit_code;
};
using ExitHook = void (*)(int exit_code);
void set_exit_hook(ExitHook hook);     // nullptr restores the process exit
void throw_engine_exit(int exit_code); // a ready hook that throws EngineExit

} // namespace eng
