/*
 * Runs one program as a child process and gathers its exit code, the signal that ended it and both
 * output streams. run_program_limited takes the environment from program_environment, readies
 * every string, forks, and lets the child redirect its streams and exec. The parent polls the two
 * pipes until both have closed, killing the child at the time limit, and reaps it last. Draining
 * the pipes before waiting keeps a program with much output from blocking on a full one.
 */
#include "tests/support/program_end.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace qlv_test {

std::vector<std::string> program_environment(const std::vector<std::string>& env) {
  std::vector<std::string> env_s;
  auto name_of = [](const std::string& e) { return e.substr(0, e.find('=')); };
  auto set_env = [&](const std::string& entry) {
    const std::string name = name_of(entry);
    // Entries of that name go first, whatever the form: "A=1" followed by "A=2" leaves "A=2", and
    // a further bare "A" leaves none.
    std::erase_if(env_s, [&](const std::string& e) { return name_of(e) == name; });
    if (entry.find('=') != std::string::npos)
      env_s.push_back(entry);
  };
  for (char** e = environ; *e; ++e)
    env_s.emplace_back(*e);
  // Set before env is applied, so a caller can replace this entry or remove it.
  set_env("QT_QPA_PLATFORM=offscreen");
  for (auto& e : env)
    set_env(e);
  return env_s;
}

ProgramEnd run_program_limited(const std::filesystem::path& folder, const std::string& program,
                               const std::vector<std::string>& args,
                               const std::vector<std::string>& env, long long file_size_limit,
                               int timeout_seconds) {
  ProgramEnd res;
  std::string exe = (folder / program).string();
  std::vector<std::string> argv_s{exe};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s)
    argv.push_back(a.data());
  // execve needs a null pointer at the end. The pointers lead into argv_s, which must not change
  // from here on.
  argv.push_back(nullptr);

  std::vector<std::string> env_s = program_environment(env);
  std::vector<char*> envp;
  for (auto& e : env_s)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  // Everything the child needs is ready before the fork: it only opens, changes folder, sets its
  // limit and execs. Standard error and output come through pipes, which a file-size limit does
  // not bind.
  const std::string folder_s = folder.string();
  int err_pipe[2];
  int out_pipe[2];
  // Close-on-exec drops the pipe's own descriptors at execve; the copies dup2 makes do not carry
  // the flag and stay open as 1 and 2.
  if (pipe2(err_pipe, O_CLOEXEC) != 0)
    return res;
  if (pipe2(out_pipe, O_CLOEXEC) != 0) {
    ::close(err_pipe[0]);
    ::close(err_pipe[1]);
    // The result keeps its defaults: exit code -1, signal 0, not timed out.
    return res;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    for (int fd : {err_pipe[0], err_pipe[1], out_pipe[0], out_pipe[1]})
      ::close(fd);
    return res;
  }
  if (pid == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    if (in < 0 || dup2(err_pipe[1], 2) < 0 || dup2(out_pipe[1], 1) < 0 || dup2(in, 0) < 0 ||
        chdir(folder_s.c_str()) != 0)
      _exit(127);
    if (file_size_limit >= 0) {
      // The hard limit is lowered with the soft one, so an unprivileged program cannot raise it
      // again.
      const rlimit rl{static_cast<rlim_t>(file_size_limit), static_cast<rlim_t>(file_size_limit)};
      if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
        _exit(127);
    }
    execve(exe.c_str(), argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  ::close(err_pipe[1]);
  ::close(out_pipe[1]);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
  pollfd fds[2] = {{err_pipe[0], POLLIN, 0}, {out_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&res.err, &res.out};
  for (int open_pipes = 2; open_pipes > 0;) {
    int wait_ms = -1;
    // Without a time limit, or once the child has been killed, poll waits until a pipe has data or
    // closes.
    if (timeout_seconds > 0 && !res.timed_out) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait_ms = left > 0 ? static_cast<int>(left) : 0;
    }
    const int r = ::poll(fds, 2, wait_ms);
    if (r < 0 && errno == EINTR)
      continue;
    if (r == 0) {
      // Killed, its pipes close and the loop ends.
      res.timed_out = true;
      ::kill(pid, SIGKILL);
      continue;
    }
    if (r < 0)
      break;
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read: a closed pipe may report POLLHUP without POLLIN, and the read
      // then returns 0.
      if (fds[i].fd < 0 || fds[i].revents == 0)
        continue;
      char buf[4096];
      const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0) {
        ::close(fds[i].fd);
        // poll passes over a negative descriptor, so the other pipe can be drained alone.
        fds[i].fd = -1;
        --open_pipes;
        continue;
      }
      sinks[i]->append(buf, static_cast<std::size_t>(n));
    }
  }
  for (const pollfd& p : fds)
    if (p.fd >= 0)
      ::close(p.fd);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // An exit with 3 gives exit_code 3 and signal 0; a SIGKILL gives -1 and 9.
  res.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  res.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return res;
}

} // namespace qlv_test
