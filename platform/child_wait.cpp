/*
 * Runs one child to its end through the ChildPrograms interface, giving the window a turn after
 * each poll. For one handle the order is Start, Poll until the state is no longer Running, then
 * Release. What was changed on the window is undone before an error message is shown, and a failed
 * start leaves early with only the disabling to undo.
 */
#include "platform/child_wait.h"

#include <string.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace qlv {
namespace {

// "シグナル 9 (SIGKILL) で終了": a bare number would read as the child's own exit code.
std::string signal_end_text(int sig) {
  // Null for a number without a known abbreviation; the text then carries the number alone.
  const char* abbrev = ::sigabbrev_np(sig);
  return "シグナル " + std::to_string(sig) + (abbrev ? std::string(" (SIG") + abbrev + ")" : "") +
         " で終了";
}

} // namespace

ChildResult RunChildProgram(const ChildCommand& cmd, const ChildWaitOptions& opt,
                            const std::filesystem::path& work_dir, plat::ChildPrograms& children,
                            ChildWaitWindow* window, UserMessages& msg) {
  ChildResult r;
  const std::filesystem::path program = plat::child_program_path(work_dir, cmd.name);
  const std::string shown = program.filename().string();
  // True only with a window, so the later calls under it need no null test of their own.
  const bool disable = window && opt.disable_window;
  if (disable)
    window->SetEnabled(false);

  const int handle = children.Start(program, cmd.args, work_dir);
  if (handle < 0) {
    if (disable)
      window->SetEnabled(true);
    msg.Error(shown + "を起動できません。\r\n" + program.string());
    return r;
  }
  r.started = true;
  const bool waiting = disable && !opt.waiting_for.empty();
  if (window) {
    window->SetChildRunning(true);
    if (waiting)
      window->ShowWaiting(opt.waiting_for);
    window->ProcessEvents();
  }
  for (;;) {
    const plat::ChildStatus st = children.Poll(handle);
    if (window)
      window->ProcessEvents();
    if (st.state != plat::ChildState::Running) {
      r.crashed = st.state == plat::ChildState::Crashed;
      r.exit_code = st.exit_code;
      break;
    }
    // A wait "without pause" still yields a millisecond, so it does not keep a core busy.
    const int pause = std::max(opt.pause_ms, 1);
    if (window)
      window->Pause(pause);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  }
  children.Release(handle);
  if (window) {
    window->SetChildRunning(false);
    if (waiting)
      window->ShowWaiting("");
    if (disable) {
      window->SetEnabled(true);
      window->Focus();
    }
  }
  // The crash is tested first because exit_code then holds a signal number: signal 1 would
  // otherwise pass as the ordinary code 1.
  if (opt.rule == ChildEndRule::ZeroOrOne && (r.crashed || (r.exit_code != 0 && r.exit_code != 1)))
    msg.Error(
        shown + "が異常終了しました。(" +
        (r.crashed ? signal_end_text(r.exit_code) : "終了コード " + std::to_string(r.exit_code)) +
        ")");
  return r;
}

} // namespace qlv
