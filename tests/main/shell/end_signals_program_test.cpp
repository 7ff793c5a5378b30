// QLV_VU07 itself, started as from a terminal: closing the terminal (SIGHUP), Ctrl+C in it
// (SIGINT) or ending the session (SIGTERM) with nothing unsaved ends it the way its end command
// does (the catalogue folder is written at the end, exit code 0), not by the signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// True when the process has a handler of its own for sig (the "SigCgt" mask of its status).
bool catches(pid_t pid, int sig) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0)
      return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
  return false;
}

TEST(MainProgramSignals, HangUpInterruptAndTerminateEndThroughTheEndCommand) {
  const int end_signals[] = {SIGHUP, SIGINT, SIGTERM};
  auto catches_all = [&](pid_t pid) {
    for (int s : end_signals)
      if (!catches(pid, s))
        return false;
    return true;
  };
  for (int sig : end_signals) {
    SCOPED_TRACE(sig);
    qlv_test::ProgramFolder folder;
    qlv_test::TempDir home;
    const std::string exe = (folder.path() / "QLV_VU07").string();
    std::vector<std::string> env_s = qlv_test::program_environment(
        {"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + home.path().string()});
    std::vector<char*> envp;
    for (std::string& e : env_s)
      envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    const std::string dir = folder.path().string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0)
        _exit(127);
      execve(exe.c_str(), argv, envp.data());
      _exit(127);
    }
    // The signal is sent once the window is up and the program listens for it, a second on end:
    // while the start writes a set of files it holds these signals for a moment too.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
    int status = 0;
    pid_t ended = 0;
    Clock::time_point caught_since = Clock::time_point::max();
    while (Clock::now() < deadline && (ended = waitpid(pid, &status, WNOHANG)) == 0) {
      if (!catches_all(pid))
        caught_since = Clock::time_point::max();
      else if (caught_since == Clock::time_point::max())
        caught_since = Clock::now();
      else if (Clock::now() - caught_since >= std::chrono::seconds(1))
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(ended, 0) << "QLV_VU07 ended before the signal";
    if (!catches_all(pid)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "QLV_VU07 does not catch the signals";
    }
    ASSERT_EQ(kill(pid, sig), 0);
    while (Clock::now() < deadline && (ended = waitpid(pid, &status, WNOHANG)) == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "QLV_VU07 still running after the signal";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "SHDTPATH"));
  }
}

} // namespace
