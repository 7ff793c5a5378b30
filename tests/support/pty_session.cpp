/*
 * Starts a program on a pseudo-terminal and drives it from the master side. The constructor opens
 * the terminal and forks; read_some is the one place that reads, appending to the shown text, and
 * both wait_for and wait_exit loop over it against a deadline. found_ carries the search position
 * from one wait to the next. wait_exit reaps the program and clears pid_, which leaves the
 * destructor only the master to close.
 */
#include "tests/support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace qlv_test {

PtySession::PtySession(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                       const std::filesystem::path& folder) {
  // O_NOCTTY keeps the terminal from becoming the test's own controlling terminal, and O_CLOEXEC
  // keeps the master out of the started program. On an early return pid_ stays -1, so started() is
  // false, and the destructor closes a master that was opened.
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
    return;
  const char* name = ::ptsname(master_);
  if (name == nullptr)
    return;
  // Everything the child needs is made before the fork.
  const std::string slave_name = name;
  const std::string folder_s = folder.string();
  // Copies, because execve takes pointers to non-const characters.
  std::vector<std::string> argv_s = argv, env_s = env;
  std::vector<char*> args, envp;
  for (std::string& a : argv_s)
    args.push_back(a.data());
  args.push_back(nullptr);
  for (std::string& e : env_s)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0)
    return;
  if (pid == 0) {
    // A session of its own whose controlling terminal is the slave, as a login's shell has.
    if (::setsid() < 0)
      _exit(127);
    // Opened after setsid, since TIOCSCTTY needs a session leader that has no controlling terminal
    // yet.
    const int slave = ::open(slave_name.c_str(), O_RDWR);
    if (slave < 0 || ::ioctl(slave, TIOCSCTTY, 0) != 0 || ::dup2(slave, 0) < 0 ||
        ::dup2(slave, 1) < 0 || ::dup2(slave, 2) < 0 || ::chdir(folder_s.c_str()) != 0)
      _exit(127);
    // The program keeps the terminal as 0, 1 and 2 alone; the extra descriptor has no
    // close-on-exec flag and is closed by hand.
    if (slave > 2)
      ::close(slave);
    ::execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  pid_ = pid;
}

PtySession::~PtySession() {
  // Skipped after wait_exit, which has reaped the program already.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (master_ >= 0)
    ::close(master_);
}

PtySession::Read PtySession::read_some(int timeout_ms) {
  if (master_ < 0)
    return Read::closed;
  pollfd p{master_, POLLIN, 0};
  const int r = ::poll(&p, 1, timeout_ms);
  // An interrupted call counts as data although nothing was added: the callers then loop and work
  // out the time left anew.
  if (r < 0)
    return errno == EINTR ? Read::data : Read::closed;
  if (r == 0)
    return Read::nothing;
  char buf[4096];
  const ssize_t n = ::read(master_, buf, sizeof buf);
  if (n < 0 && errno == EINTR)
    return Read::data;
  if (n <= 0) // EIO on Linux once every holder of the terminal has closed it
    return Read::closed;
  shown_.append(buf, static_cast<std::size_t>(n));
  return Read::data;
}

bool PtySession::wait_for(const std::string& text, int timeout_seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
  for (;;) {
    // The search comes before the deadline test, so text already read is found even with a timeout
    // of 0. With "ok ok" shown, a first wait for "ok" sets found_ to 2, and the second finds the
    // one at 3 and sets it to 5.
    const std::size_t at = shown_.find(text, found_);
    if (at != std::string::npos) {
      found_ = at + text.size();
      return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // read_some gets all the time left, so "nothing" means that the deadline has passed.
    if (left <= 0 || read_some(static_cast<int>(left)) != Read::data)
      return false;
  }
}

void PtySession::type(const std::string& bytes) {
  std::size_t done = 0;
  while (master_ >= 0 && done < bytes.size()) {
    // A write may take only part of the bytes; the loop goes on from done, and gives up without a
    // report on an error.
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    done += static_cast<std::size_t>(n);
  }
}

int PtySession::wait_exit(int timeout_seconds) {
  if (pid_ <= 0)
    return -1;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
  // Everything shown is read before the program is reaped: the terminal closes when the program
  // and every child of it have ended.
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      ::kill(pid_, SIGKILL);
      // The killed program is still reaped below, where its signal gives -1.
      break;
    }
    // Both "data" and "nothing" go round again; the deadline test above ends the loop.
    if (read_some(static_cast<int>(left)) == Read::closed)
      break;
  }
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Once reaped, the process id may be given to another process, so the destructor must not signal
  // it. A second call returns -1 at once.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace qlv_test
