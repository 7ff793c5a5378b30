// A set of files replaced together under a real stop signal: a signal sent to the process between
// two renames waits until the whole set is in place, and then ends the program as it would have.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_set.h"
#include "platform/text_file.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

int signal_to_send = 0;

// Sent to the whole process after the first rename, as a signal from outside would arrive; the
// renames go on once a thread has taken it (however long a loaded machine takes to run that
// thread), so the signal is sure to come between two renames.
void signal_after_first_rename(int renamed) {
  if (renamed != 0)
    return;
  ::kill(::getpid(), signal_to_send);
  for (int waited_ms = 0; !plat::stop_signal_noted_in_set() && waited_ms < 60000; ++waited_ms)
    ::usleep(1000);
}

// The same in a process whose only thread holds the signals: it stays pending until the renames
// are done, so there is nothing to wait for.
void signal_held_after_first_rename(int renamed) {
  if (renamed == 0)
    ::kill(::getpid(), signal_to_send);
}

TEST(FileSet, AStopSignalBetweenRenamesWaitsForTheWholeSet) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    qlv_test::TempDir dir;
    const std::vector<fs::path> paths = {dir.path() / "P.TJ2", dir.path() / "P.TB2",
                                         dir.path() / "P.TK2", dir.path() / "P.TD2"};
    for (const fs::path& p : paths)
      qlv_test::write_text(p, "old " + p.extension().string());
    std::vector<std::string> fresh;
    for (const fs::path& p : paths)
      fresh.push_back("new " + p.extension().string());

    signal_to_send = sig;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // A second thread that does not block the signals, as every Qt program has: blocking in
      // the writing thread alone would let the signal end the process there.
      int idle[2];
      if (::pipe(idle) != 0)
        _exit(3);
      std::thread other([&] {
        char c;
        (void)::read(idle[0], &c, 1);
      });
      other.detach();
      std::vector<plat::FileContent> files;
      for (size_t k = 0; k < paths.size(); ++k)
        files.push_back({paths[k], fresh[k]});
      const int failed = plat::write_files_atomic(files, signal_after_first_rename);
      _exit(failed < 0 ? 0 : 2); // reached only when the signal was lost
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status) << ": the signal was lost";
    EXPECT_EQ(WTERMSIG(status), sig);
    for (size_t k = 0; k < paths.size(); ++k) {
      EXPECT_EQ(qlv_test::read_text(paths[k]), fresh[k]) << paths[k];
      EXPECT_FALSE(fs::exists(plat::atomic_temp_path(paths[k]))) << paths[k];
    }
  }
}

// A program that ignores a signal or handles it itself keeps doing so after a set is written.
TEST(FileSet, TheProgramsOwnDispositionsComeBack) {
  static volatile std::sig_atomic_t handled = 0;
  struct sigaction own {};
  own.sa_handler = [](int) { handled = handled + 1; };
  struct sigaction old_term {
  }, old_hup{};
  ASSERT_EQ(sigaction(SIGTERM, &own, &old_term), 0);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGHUP, &ignore, &old_hup), 0);

  qlv_test::TempDir dir;
  signal_to_send = SIGTERM;
  const int failed = plat::write_files_atomic({{dir.path() / "a", "1"}, {dir.path() / "b", "2"}},
                                              signal_held_after_first_rename);
  EXPECT_EQ(failed, -1);
  EXPECT_EQ(handled, 1) << "the signal that came during the renames reaches the program's handler";
  signal_to_send = SIGHUP;
  EXPECT_EQ(plat::write_files_atomic({{dir.path() / "a", "3"}, {dir.path() / "b", "4"}},
                                     signal_held_after_first_rename),
            -1);
  struct sigaction now {};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, own.sa_handler);
  sigaction(SIGHUP, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  EXPECT_EQ(qlv_test::read_text(dir.path() / "b"), "4");
  sigaction(SIGTERM, &old_term, nullptr);
  sigaction(SIGHUP, &old_hup, nullptr);
}

} // namespace
