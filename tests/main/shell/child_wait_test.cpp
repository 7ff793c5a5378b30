// The child-program wait: the end rules and messages on the doubles, then real child processes
// under the main window.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "main/shell/ui/main_window.h"
#include "platform/child_wait.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/fake_view.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {
namespace fs = std::filesystem;
using plat::ChildState;
using qlv::ChildEndRule;

TEST(ChildWait, EndRulesMessagesTheWindowAndItsStatusLine) {
  struct Case {
    const char* name;
    ChildEndRule rule;
    bool disable;
    plat::FakeChildPrograms::Script script;
    std::string message; // "" none
    std::vector<std::string> window;
  };
  const std::vector<std::string> waited = {"disable", "child on", "child off", "enable", "focus"};
  const Case cases[] = {
      {"0 ends the engine wait",
       ChildEndRule::ZeroOrOne,
       true,
       {true, 3, {ChildState::Exited, 0}},
       "",
       waited},
      {"1 ends the engine wait",
       ChildEndRule::ZeroOrOne,
       true,
       {true, 3, {ChildState::Exited, 1}},
       "",
       waited},
      {"another code is reported",
       ChildEndRule::ZeroOrOne,
       true,
       {true, 0, {ChildState::Exited, 7}},
       "QLVCALが異常終了しました。(終了コード 7)",
       waited},
      {"a crash is reported",
       ChildEndRule::ZeroOrOne,
       true,
       {true, 2, {ChildState::Crashed, 9}},
       "QLVCALが異常終了しました。(シグナル 9 (SIGKILL) で終了)",
       waited},
      {"a program that does not start",
       ChildEndRule::ZeroOrOne,
       true,
       {false, 0, {ChildState::Exited, 0}},
       "QLVCALを起動できません。",
       {"disable", "enable"}},
      {"the updater rule ends on any code",
       ChildEndRule::AnyCode,
       false,
       {true, 1, {ChildState::Exited, 7}},
       "",
       {"child on", "child off"}},
      {"the updater rule takes a crash silently",
       ChildEndRule::AnyCode,
       false,
       {true, 1, {ChildState::Crashed, 9}},
       "",
       {"child on", "child off"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::TempDir dir;
    qlv_test::write_text(dir.path() / "QLVCAL", "");
    plat::FakeChildPrograms children;
    children.scripts.push_back(c.script);
    qlv_test::FakeMainWindowView view;
    qlv::MessageRecorder msg;
    const qlv::ChildResult r =
        qlv::RunChildProgram({"qlvcal.exe", {}}, {c.rule, 0, c.disable, "待っています"}, dir.path(),
                             children, &view, msg);
    EXPECT_EQ(view.calls, c.window);
    EXPECT_EQ(r.started, c.script.starts);
    if (c.script.starts) {
      EXPECT_EQ(r.exit_code, c.script.end.exit_code);
      EXPECT_EQ(children.polls, c.script.polls_running + 1);
      EXPECT_EQ(children.released, std::vector<int>{0});
    }
    ASSERT_EQ(children.calls.size(), 1u);
    EXPECT_EQ(children.calls[0].program, dir.path() / "QLVCAL");
    EXPECT_EQ(children.calls[0].work_dir, dir.path());
    if (c.message.empty()) {
      EXPECT_TRUE(msg.entries.empty());
    } else {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text.substr(0, c.message.size()), c.message);
      EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Error);
    }
    // A disabled window's status line says what it waits for while the child runs, and is given
    // back at the end however the child ends; a window left enabled keeps its line.
    const std::vector<std::string> waiting = {"待っています", ""};
    EXPECT_EQ(view.waiting, c.disable && c.script.starts ? waiting : std::vector<std::string>{});
  }
}

// Real processes: the stub child in a program folder, waited for under the main window.
class ChildWaitProcess : public ::testing::Test {
protected:
  void SetUp() override {
    qlv_test::qt_app();
    fs::copy_file(QLV_CHILD_STUB, dir_.path() / "QLVCAL");
    fs::permissions(dir_.path() / "QLVCAL", fs::perms::owner_all, fs::perm_options::add);
    sh_ = std::make_unique<qlv::MainShell>(
        dir_.path(), qlv::ShellPorts{settings_, children_, shell_, msg_, dialogs_});
    window_ = std::make_unique<qlv::Form1>(*sh_);
    window_->show();
  }
  qlv::ChildResult Run(std::vector<std::string> args, ChildEndRule rule = ChildEndRule::ZeroOrOne,
                       const char* program = "QLVCAL.EXE") {
    return qlv::RunChildProgram({program, std::move(args)}, {rule, 0, true, ""}, dir_.path(),
                                children_, window_.get(), msg_);
  }

  qlv_test::TempDir dir_;
  plat::MemorySettings settings_;
  plat::QtChildPrograms children_;
  plat::RecordingShell shell_;
  qlv::MessageRecorder msg_;
  plat::FakeFileDialogs dialogs_;
  std::unique_ptr<qlv::MainShell> sh_;
  std::unique_ptr<qlv::Form1> window_;
};

TEST_F(ChildWaitProcess, WindowIsDisabledWhileTheChildRunsAndEnabledAfter) {
  for (const char* code : {"0", "1"}) {
    SCOPED_TRACE(code);
    int samples = 0, disabled = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      ++samples;
      disabled += window_->isEnabled() ? 0 : 1;
    });
    timer.start(20);
    const qlv::ChildResult r = Run({"sleep", "400", "code", code});
    timer.stop();
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.exit_code, std::atoi(code));
    EXPECT_GT(samples, 3);
    EXPECT_EQ(disabled, samples);
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_TRUE(window_->isActiveWindow());
    EXPECT_TRUE(msg_.entries.empty());
  }
}

TEST_F(ChildWaitProcess, CloseIsRefusedWhileTheChildRuns) {
  bool closed = true;
  QTimer::singleShot(100, [&] { closed = window_->close(); });
  Run({"sleep", "400"});
  EXPECT_FALSE(closed);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(ChildWaitProcess, OtherEndsAreReportedAndLeaveTheWindowEnabled) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* program;
    std::string message;
  };
  const Case cases[] = {
      {"code 7", {"code", "7"}, "QLVCAL.EXE", "QLVCALが異常終了しました。(終了コード 7)"},
      {"killed", {"kill"}, "QLVCAL.EXE", "QLVCALが異常終了しました。(シグナル 9 (SIGKILL) で終了)"},
      {"missing program",
       {},
       "TWQ_DAT.EXE",
       "TWQ_DATを起動できません。\r\n" + (dir_.path() / "TWQ_DAT").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    msg_.entries.clear();
    Run(c.args, ChildEndRule::ZeroOrOne, c.program);
    ASSERT_EQ(msg_.entries.size(), 1u);
    EXPECT_EQ(msg_.entries[0].text, c.message);
    EXPECT_TRUE(window_->isEnabled());
  }
}

// Ctrl+C in the terminal reaches its whole foreground process group: the main program (which
// acts on it once the wait is over) and, were it in that group, the child. The child finishes
// its work all the same, and the window closes after it.
TEST_F(ChildWaitProcess, CtrlCReachesTheProgramButNotTheChild) {
  // This test process stands for the terminal's foreground group on its own, so the signal to the
  // group reaches nothing outside the test.
  const pid_t group_before = ::getpgrp();
  const bool own_group = group_before == ::getpid();
  ASSERT_TRUE(own_group || ::setpgid(0, 0) == 0);
  window_->EndOnSignals();
  // The close asks the save question of a set never saved; No closes without writing anything.
  msg_.answers = {qlv::MsgAnswer::No};
  QTimer::singleShot(200, [] { ::kill(0, SIGINT); });
  const qlv::ChildResult r = Run({"sleep", "2000", "code", "1"});
  const bool visible_after_wait = window_->isVisible();
  const bool no_message_after_wait = msg_.entries.empty();
  QApplication::processEvents();
  if (!own_group)
    ::setpgid(0, group_before);
  EXPECT_FALSE(r.crashed);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(no_message_after_wait);
  EXPECT_TRUE(visible_after_wait);
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(ChildWaitProcess, UpdaterRuleEndsOnAnyCode) {
  const qlv::ChildResult r = Run({"code", "5"}, ChildEndRule::AnyCode);
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_TRUE(msg_.entries.empty());
}

TEST_F(ChildWaitProcess, ArgumentsArriveUnchangedAndTheFolderIsTheProgramFolder) {
  const std::vector<std::string> args = {"a b", "\"quoted\" 'single'", "$HOME;ls|x", "", "*"};
  std::vector<std::string> call = {"echo", "echo.txt"};
  call.insert(call.end(), args.begin(), args.end());
  const qlv::ChildResult r = Run(call);
  EXPECT_EQ(r.exit_code, 0);
  // Written by a relative name: the child runs in the program folder.
  std::string want;
  for (const std::string& a : args)
    want += a + "\n";
  EXPECT_EQ(qlv_test::read_text(dir_.path() / "echo.txt"), want);
}

} // namespace
