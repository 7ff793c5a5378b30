// Starting a child program of the program folder and waiting for it while the window's events
// keep running.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/child_programs.h"
#include "platform/messages.h"

namespace qlv {

// What the main window offers the wait.
class ChildWaitWindow {
public:
  virtual ~ChildWaitWindow() = default;
  virtual void SetEnabled(bool on) = 0;
  virtual void Focus() = 0;
  // While a child runs the window refuses to close: the wait runs inside one of its commands.
  virtual void SetChildRunning(bool running) = 0;
  virtual void ProcessEvents() = 0;
  virtual void Pause(int ms) = 0;
  // The window's status line while the child runs, the window disabled: what it waits for; ""
  // when the wait ends, giving back what the line said before. A window without one ignores it.
  virtual void ShowWaiting(const std::string& /*text*/) {}
};

// When a wait ends. The system's own programs end with 0 (finished) or 1 (no result); the
// updater with any code (3: end the main program).
enum class ChildEndRule { ZeroOrOne, AnyCode };

struct ChildCommand {
  std::string name;              // as the system names it: "QLVCAL.EXE", "VerRenew.exe"
  std::vector<std::string> args; // each handed over unchanged
};

struct ChildWaitOptions {
  ChildEndRule rule = ChildEndRule::ZeroOrOne;
  int pause_ms = 0;           // pause between polls
  bool disable_window = true; // the main window takes no input while the child runs
  std::string waiting_for;    // the status line of a disabled window while the child runs
};

struct ChildResult {
  bool started = false;
  bool crashed = false;
  int exit_code = -1; // the last code read (the signal number after a crash)
};

// Starts the command's program, found without case in work_dir (".EXE" dropped), with work_dir
// as its working folder, and polls it until it ends, processing the window's events between
// polls. window may be null (the update check before any window exists).
//
// A program that cannot be started gives "<program>を起動できません。" with its path. Under the
// rule ZeroOrOne, a child that ends with another code or crashes gives
// "<program>が異常終了しました。(終了コード <n>)", ended by a signal
// "<program>が異常終了しました。(シグナル <n> (SIG<name>) で終了)". In every case a window
// disabled for the wait is enabled again and focused.
ChildResult RunChildProgram(const ChildCommand& cmd, const ChildWaitOptions& opt,
                            const std::filesystem::path& work_dir, plat::ChildPrograms& children,
                            ChildWaitWindow* window, UserMessages& msg);

} // namespace qlv
