// One engine per program folder: a second QLVCAL started while one runs says which folder is
// busy and ends with exit code 1, touching nothing; one engine per project: an engine of another
// folder computing the same project says so and ends with exit code 1; an engine whose main program
// has gone while a question was open ends as on the answer that stops the run; an engine that died
// leaves the folder free. The running engine shows its windows on Qt's "minimal" platform, where a
// question waits for an answer that never comes, as a box on a screen nobody looks at would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "main/project/project.h"
#include "platform/messages.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kQuestion = "<Warning> 主働崩壊角計算式の適用範囲を超えました。";

// The caisson sample with a seismic coefficient beyond the earth-pressure formulas' range: the
// engine asks whether to go on with a coefficient of 0.0.
void write_asking_inputs(const fs::path& program, const fs::path& data) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", [](qlv::Project& p) {
    p.JknKh[0] = p.JknKh[2] = 1.0; // θ = atan 1.0 = 45° beyond φ
  });
  ASSERT_NE(s.sample, nullptr);
  ASSERT_NE(s.project, nullptr);
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv_test::write_run_inputs(s, program, data, msg));
}

// The environment of an engine with its window: the display platform "minimal", no preset
// answer.
std::vector<std::string> window_environment() {
  return qlv_test::program_environment({"QT_QPA_PLATFORM=minimal", "QLV_ENGINE_ANSWER"});
}

// Starts QLVCAL of folder in folder with env; standard error goes to err_file.
pid_t spawn_engine(const fs::path& folder, std::vector<std::string> env, const fs::path& err_file) {
  std::vector<char*> envp;
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string exe = (folder / "QLVCAL").string();
  char* argv[] = {exe.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Processor time of a running process in clock ticks; -1 when it has ended (or is a zombie).
long cpu_ticks(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(f, line))
    return -1;
  // Fields after the command in parentheses: state, then 11 more up to utime and stime.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string state, skip;
  rest >> state;
  if (state == "Z" || state == "X")
    return -1;
  for (int i = 0; i < 10; ++i)
    rest >> skip;
  long utime = 0, stime = 0;
  rest >> utime >> stime;
  return utime + stime;
}

// True once the engine sits still (no processor time for a second, as in an open message box);
// false when it ends or keeps working for a minute.
bool waits(pid_t pid) {
  long before = cpu_ticks(pid);
  for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(1s);
    const long now = cpu_ticks(pid);
    if (now < 0 || before < 0)
      return false;
    if (now == before)
      return true;
    before = now;
  }
  return false;
}

// The exit status of a child within the time; nullopt-like -2 when it is still running.
int wait_status(pid_t pid, std::chrono::seconds limit) {
  for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(100ms)) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid)
      return status;
    if (r < 0)
      return -1;
  }
  return -2;
}

// Every file of the folder with its size and time of last change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> snapshot(const fs::path& d) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> out;
  for (const auto& e : fs::directory_iterator(d))
    out[e.path().filename().string()] = {e.is_regular_file() ? e.file_size() : 0,
                                         e.last_write_time()};
  return out;
}

// A process of the test that must not outlive it, whatever way the test ends.
struct Ended {
  pid_t pid = -1;
  ~Ended() {
    if (pid > 0 && kill(pid, SIGKILL) == 0)
      waitpid(pid, nullptr, 0);
  }
};

// Orphans of the test's children come to the test, which can then wait for them.
struct Subreaper {
  Subreaper() { ok = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0; }
  ~Subreaper() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
  bool ok = false;
};

TEST(EngineFolder, OneEngineAtATimeAndNoneWaitsForAGoneMainProgram) {
  Subreaper reaper;
  ASSERT_TRUE(reaper.ok);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data, logs;
  const fs::path folder = program.path();
  write_asking_inputs(folder, data.path());

  // The main program stand-in: it starts the engine, reports its id and waits until killed.
  int id_pipe[2];
  ASSERT_EQ(pipe(id_pipe), 0);
  const std::vector<std::string> env = window_environment();
  const pid_t starter = fork();
  ASSERT_GE(starter, 0);
  Ended starter_guard{starter};
  if (starter == 0) {
    ::close(id_pipe[0]);
    const pid_t engine = spawn_engine(folder, env, logs.path() / "first.err");
    (void)!::write(id_pipe[1], &engine, sizeof engine);
    for (;;)
      pause();
  }
  ::close(id_pipe[1]);
  pid_t first = -1;
  ASSERT_EQ(::read(id_pipe[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
  ::close(id_pipe[0]);
  ASSERT_GT(first, 0);
  Ended first_guard{first};
  ASSERT_TRUE(waits(first)) << "the engine did not wait on its question:\n"
                            << qlv_test::read_text(logs.path() / "first.err");

  // A second engine in the busy folder.
  const auto before = snapshot(folder);
  const qlv_test::ProgramEnd second =
      qlv_test::run_program_limited(folder, "QLVCAL", {}, {"QLV_ENGINE_ANSWER"}, -1, 120);
  EXPECT_EQ(second.signal, 0) << second.err;
  EXPECT_EQ(second.exit_code, 1) << second.err;
  EXPECT_NE(second.err.find("<error> プログラムフォルダ (" + folder.string() +
                            ") では別の計算 (QLVCAL) が実行中です。\n"
                            "その計算が終わってから、もう一度計算してください。"),
            std::string::npos)
      << second.err;
  EXPECT_EQ(second.err.find(kQuestion), std::string::npos) << second.err;
  EXPECT_TRUE(snapshot(folder) == before) << "the second engine changed the folder";
  EXPECT_FALSE(fs::exists(folder / "mode.flg"));

  // The main program goes while the question is open: the engine ends as on "No".
  ASSERT_EQ(kill(starter, SIGKILL), 0);
  ASSERT_EQ(wait_status(starter, 10s) & 0x7f, SIGKILL);
  starter_guard.pid = -1;
  const int status = wait_status(first, 30s);
  ASSERT_NE(status, -2) << "the engine still waits for its gone main program";
  first_guard.pid = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(qlv_test::read_text(folder / "mode.flg"), "-1\r\n");
  EXPECT_NE(qlv_test::read_text(logs.path() / "first.err")
                .find("計算を起動したプログラムが終了したため、処理を中止します。"),
            std::string::npos)
      << qlv_test::read_text(logs.path() / "first.err");

  // An engine killed while it holds the folder leaves it free for the next one.
  const pid_t killed = spawn_engine(folder, env, logs.path() / "killed.err");
  ASSERT_GT(killed, 0);
  Ended killed_guard{killed};
  ASSERT_TRUE(waits(killed)) << qlv_test::read_text(logs.path() / "killed.err");
  ASSERT_EQ(kill(killed, SIGKILL), 0);
  ASSERT_EQ(wait_status(killed, 10s) & 0x7f, SIGKILL);
  killed_guard.pid = -1;
  const qlv_test::ProgramEnd next =
      qlv_test::run_program_limited(folder, "QLVCAL", {}, {"QLV_ENGINE_ANSWER"}, -1, 120);
  EXPECT_EQ(next.exit_code, 1) << next.err;
  EXPECT_NE(next.err.find(kQuestion), std::string::npos) << next.err;
  EXPECT_EQ(next.err.find("実行中です"), std::string::npos) << next.err;
  EXPECT_EQ(qlv_test::read_text(folder / "mode.flg"), "-1\r\n");
}

// A run that a stop signal ends (Ctrl+C at a terminal, a closed terminal, kill) ends by it, and
// takes its lock files along: the folder's and the one beside the project.
TEST(EngineFolder, AStopSignalEndsTheRunAndRemovesItsLocks) {
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data, logs;
  write_asking_inputs(program.path(), data.path());
  std::string data_path = qlv_test::read_text(program.path() / "DT_PATH");
  data_path.erase(data_path.find_last_not_of("\r\n") + 1);
  const fs::path locks[] = {program.path() / "QLVCAL.lock", data_path + ".QLVCAL.lock"};
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    const pid_t engine = spawn_engine(program.path(), window_environment(), logs.path() / "e.err");
    ASSERT_GT(engine, 0);
    Ended guard{engine};
    ASSERT_TRUE(waits(engine)) << qlv_test::read_text(logs.path() / "e.err");
    for (const fs::path& l : locks)
      ASSERT_TRUE(fs::exists(l)) << l << " is not where the engine holds its lock";
    ASSERT_EQ(kill(engine, sig), 0);
    const int status = wait_status(engine, 30s);
    ASSERT_NE(status, -2) << "the engine did not end";
    guard.pid = -1;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    for (const fs::path& l : locks)
      EXPECT_FALSE(fs::exists(l)) << l << " stays after the run";
  }
}

// Engines of two program folders computing the same project would write the same exports beside
// it; the same project from another folder is refused, another project is not.
TEST(EngineFolder, OneEngineAtATimePerProject) {
  qlv_test::ProgramFolder first_folder, second_folder;
  qlv_test::TempDir data, other_data, logs;
  write_asking_inputs(first_folder.path(), data.path());
  const pid_t first =
      spawn_engine(first_folder.path(), window_environment(), logs.path() / "first.err");
  ASSERT_GT(first, 0);
  Ended first_guard{first};
  ASSERT_TRUE(waits(first)) << qlv_test::read_text(logs.path() / "first.err");

  // The same project from the second folder.
  write_asking_inputs(second_folder.path(), data.path());
  const std::string data_path = qlv_test::read_text(second_folder.path() / "DT_PATH");
  ASSERT_FALSE(data_path.empty());
  const auto data_before = snapshot(data.path());
  const qlv_test::ProgramEnd same = qlv_test::run_program_limited(
      second_folder.path(), "QLVCAL", {}, {"QLV_ENGINE_ANSWER"}, -1, 120);
  EXPECT_EQ(same.exit_code, 1) << same.err;
  EXPECT_NE(same.err.find("<error> データ (" + data_path.substr(0, data_path.size() - 2) +
                          ") は別の計算 (QLVCAL) が計算中です。\n"
                          "その計算が終わってから、もう一度計算してください。"),
            std::string::npos)
      << same.err;
  EXPECT_EQ(same.err.find(kQuestion), std::string::npos) << "it computed:\n" << same.err;
  EXPECT_EQ(qlv_test::read_text(second_folder.path() / "mode.flg"), "-1\r\n");
  EXPECT_TRUE(snapshot(data.path()) == data_before) << "it wrote beside the project";

  // Another project from the second folder runs up to its question (stopped by "No").
  write_asking_inputs(second_folder.path(), other_data.path());
  const qlv_test::ProgramEnd other = qlv_test::run_program_limited(
      second_folder.path(), "QLVCAL", {}, {"QLV_ENGINE_ANSWER"}, -1, 120);
  EXPECT_NE(other.err.find(kQuestion), std::string::npos) << other.err;
  EXPECT_EQ(other.err.find("計算中です"), std::string::npos) << other.err;

  // Once the first has ended, the project is free again.
  ASSERT_EQ(kill(first, SIGKILL), 0);
  ASSERT_EQ(wait_status(first, 10s) & 0x7f, SIGKILL);
  first_guard.pid = -1;
  write_asking_inputs(second_folder.path(), data.path());
  const qlv_test::ProgramEnd after = qlv_test::run_program_limited(
      second_folder.path(), "QLVCAL", {}, {"QLV_ENGINE_ANSWER"}, -1, 120);
  EXPECT_NE(after.err.find(kQuestion), std::string::npos) << after.err;
  EXPECT_EQ(after.err.find("計算中です"), std::string::npos) << after.err;
}

} // namespace
