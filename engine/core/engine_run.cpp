#include "engine/core/engine_run.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/data_path.h"
#include "engine/core/engine_file.h"
#include "engine/core/pass_files.h"
#include "engine/core/trial_questions.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/instance_lock.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {
namespace {

ConsoleUi console_ui;
EngineUi* current_ui = nullptr;
ExitHook exit_hook = nullptr;
constexpr char kModeFlgName[] = "mode.flg";
constexpr char kModeFlgFailure[] = "完了コードファイル (%s) に書き込み出来ません。";
std::vector<std::string> not_computed_list;
pid_t starter_pid = 0;
constexpr char kStarterGone[] = "計算を起動したプログラムが終了したため、処理を中止します。";
// The lock file of the program folder, held for the whole run and removed at its end.
constexpr char kFolderLockName[] = "QLVCAL.lock";
constexpr char kFolderBusy[] = "プログラムフォルダ (%s) では別の計算 (QLVCAL) が実行中です。\n"
                               "その計算が終わってから、もう一度計算してください。";
plat::FileInstanceLock* folder_lock = nullptr;
// The lock file beside the project, held for the whole run as well.
constexpr char kProjectLockSuffix[] = ".QLVCAL.lock";
constexpr char kProjectBusy[] = "データ (%s) は別の計算 (QLVCAL) が計算中です。\n"
                                "その計算が終わってから、もう一度計算してください。";
plat::FileInstanceLock* project_lock = nullptr;

// The signals that stop a run from outside and that a handler may catch (Ctrl+C, Ctrl+\, a
// closed terminal, kill): the run ends by them as before, but its lock files go with it.
constexpr int kCaughtStops[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Only what is safe in a handler: the locks' stat, unlink and close, then the signal again with
// its default action, so the run still ends by it.
extern "C" void release_locks_and_stop(int sig) {
  if (project_lock)
    project_lock->Release();
  if (folder_lock)
    folder_lock->Release();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  ::raise(sig);
}

void release_locks_on_stop_signals() {
  struct sigaction release {};
  release.sa_handler = release_locks_and_stop;
  sigfillset(&release.sa_mask);
  for (int sig : kCaughtStops) {
    struct sigaction old {};
    // A signal the starter had ignored stays ignored (nohup).
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
      ::sigaction(sig, &release, nullptr);
  }
}

} // namespace

std::string progress_line_text(const std::string& painted) {
  // The window's texts are padded to fixed widths ("処理FILE [%-8s]"), which a line read at a
  // terminal does without.
  std::string out;
  for (size_t i = 0; i < painted.size(); ++i) {
    const char c = painted[i];
    if (c == ' ') {
      const size_t next = painted.find_first_not_of(' ', i);
      if (next == std::string::npos || painted[next] == ']' || (!out.empty() && out.back() == '['))
        continue;
    }
    out += c;
  }
  return out;
}

void ConsoleUi::paint_text(int x, int y, const std::string& cp932) {
  // A window keeps what was painted where; a terminal shows each line that comes into view once,
  // and neither the place nor the blanks that clear it.
  std::string& shown = shown_[{x, y}];
  std::string text = progress_line_text(plat::sj_to_utf8_lossy(cp932));
  if (text == shown)
    return;
  shown = text;
  if (!text.empty())
    std::fprintf(stderr, "%s\n", text.c_str());
}

Answer ConsoleUi::message(const std::string& text, const std::string& caption, Buttons buttons) {
  return styled_message(text, caption, buttons, BoxStyle{});
}

Answer ConsoleUi::styled_message(const std::string& text, const std::string& caption,
                                 Buttons buttons, const BoxStyle& style) {
  terminal_.write("<" + caption + "> " + text + "\n");
  const auto port_buttons = static_cast<qlv::MsgButtons>(buttons);
  return static_cast<Answer>(plat::console_answer(
      terminal_, port_buttons, plat::button_at(port_buttons, style.default_button)));
}

void set_engine_ui(EngineUi* ui) {
  current_ui = ui;
}

EngineUi& engine_ui() {
  return current_ui ? *current_ui : console_ui;
}

namespace {

// A question whose asker has gone is answered by nobody: the run ends as on its stopping answer.
Answer answered(Answer answer, Buttons buttons) {
  if (buttons != Buttons::Ok && starter_gone()) {
    std::fprintf(stderr, "%s\n", kStarterGone);
    exit_with_mode_flg(-1);
  }
  return answer;
}

} // namespace

Answer message_box(const std::string& text, const std::string& caption, Buttons buttons) {
  return answered(engine_ui().message(text, caption, buttons), buttons);
}

Answer message_box(const std::string& text, const std::string& caption, Buttons buttons,
                   const BoxStyle& style) {
  return answered(engine_ui().styled_message(text, caption, buttons, style), buttons);
}

void watch_starter() {
  starter_pid = ::getppid();
}

// A parent that ends hands its children on to another process, so the parent's id changes.
bool starter_gone() {
  return starter_pid > 1 && ::getppid() != starter_pid;
}

bool hold_program_folder() {
  static plat::FileInstanceLock lock(kFolderLockName);
  if (!lock.TryLock()) {
    std::error_code ec;
    const std::string folder = std::filesystem::current_path(ec).string();
    message_box(plat::fmt(kFolderBusy, folder.c_str()), "error");
    return false;
  }
  folder_lock = &lock;
  release_locks_on_stop_signals();
  return true;
}

void hold_project_data() {
  // Every run writes beside the data: a path it cannot use is refused before the calculation, not
  // after it.
  stop_on_bad_data_path();
  const std::optional<std::string> data_path = read_data_path();
  if (!data_path)
    return;
  static plat::FileInstanceLock lock(data_path_file(*data_path, kProjectLockSuffix));
  if (!lock.TryLock())
    fatal(plat::fmt(kProjectBusy, data_path->c_str()));
  project_lock = &lock;
}

void exit_with_mode_flg(int code) {
  // A stop inside a trial that said nothing of it (an answer that stops the run) names its step
  // and the table kept of the steps before it.
  if (code != 0) {
    const std::string note = trial_stop_note();
    if (!note.empty())
      message_box(note.substr(note.find_first_not_of('\n')), "Warning");
  }
  flush_pass_files();
  int exit_code = code == 0 ? 0 : 1;
  // A normal end that cannot leave its completion code is no normal end; after a failure the
  // failure's own message has been shown.
  if (!plat::write_file_bytes(plat::here(kModeFlgName), plat::fmt<"%d\r\n">(code)) && code == 0) {
    message_box(file_write_failure_text(kModeFlgFailure, kModeFlgName, errno), "error");
    exit_code = 1;
  }
  if (project_lock)
    project_lock->Release();
  if (folder_lock)
    folder_lock->Release();
  if (exit_hook)
    exit_hook(exit_code);
  std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
  std::exit(exit_code); // the leak check runs at exit
#else
  // Everything the run leaves is written, flushed and let go above; freeing the tables, kept
  // formats and texts one by one at exit would only cost time the system spends anyway.
  std::_Exit(exit_code);
#endif
}

void fatal(const std::string& text, const std::string& caption, const BoxStyle& style) {
  message_box(text + trial_stop_note(), caption, Buttons::Ok, style);
  exit_with_mode_flg(-1);
}

void stop_not_finite(std::string_view name) {
  fatal("「" + std::string(name) +
        "」の値が有限の数値になりません。\n計算条件を確認してください。");
}

namespace {

void stop_nonfinite(const char* format, const char* conversion) {
  const std::string item = plat::nonfinite_item(format, conversion);
  fatal(plat::nonfinite_message(item));
}

} // namespace

void stop_on_nonfinite_output() {
  plat::set_nonfinite_hook(stop_nonfinite);
  // No report or result file of the engine holds the exponent form: its readers hold every typed
  // value to what the reports print, and a result past 15 digits (a ratio over a load near
  // nought) is written whole.
  plat::set_long_fixed(plat::FixedForm::as_printf);
}

void note_not_computed(const std::string& what) {
  for (const std::string& w : not_computed_list)
    if (w == what)
      return;
  not_computed_list.push_back(what);
}

const std::vector<std::string>& not_computed() {
  return not_computed_list;
}

void clear_not_computed() {
  not_computed_list.clear();
}

void set_exit_hook(ExitHook hook) {
  exit_hook = hook;
}

void throw_engine_exit(int exit_code) {
  throw EngineExit{exit_code};
}

} // namespace eng
