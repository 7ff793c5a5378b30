#include "tests/support/program_end.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace qlv_test {

ProgramEnd run_program_limited(const std::filesystem::path& folder, const std::string& program,
                               const std::vector<std::string>& args,
                               const std::vector<std::string>& env, long long file_size_limit) {
  ProgramEnd res;
  std::string exe = (folder / program).string();
  std::vector<std::string> argv_s{exe};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_s;
  auto name_of = [](const std::string& e) { return e.substr(0, e.find('=')); };
  auto set_env = [&](const std::string& entry) {
    const std::string name = name_of(entry);
    std::erase_if(env_s, [&](const std::string& e) { return name_of(e) == name; });
    if (entry.find('=') != std::string::npos)
      env_s.push_back(entry);
  };
  for (char** e = environ; *e; ++e)
    env_s.emplace_back(*e);
  set_env("QT_QPA_PLATFORM=offscreen");
  for (auto& e : env)
    set_env(e);
  std::vector<char*> envp;
  for (auto& e : env_s)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  // Everything the child needs is ready before the fork: it only opens, changes folder, sets its
  // limit and execs. Standard error comes through a pipe, which a file-size limit does not bind.
  const std::string folder_s = folder.string();
  int pipe_fd[2];
  if (pipe2(pipe_fd, O_CLOEXEC) != 0)
    return res;
  const pid_t pid = fork();
  if (pid < 0) {
    ::close(pipe_fd[0]);
    ::close(pipe_fd[1]);
    return res;
  }
  if (pid == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    if (in < 0 || dup2(pipe_fd[1], 2) < 0 || dup2(in, 0) < 0 || chdir(folder_s.c_str()) != 0)
      _exit(127);
    if (file_size_limit >= 0) {
      const rlimit rl{static_cast<rlim_t>(file_size_limit), static_cast<rlim_t>(file_size_limit)};
      if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
        _exit(127);
    }
    execve(exe.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  ::close(pipe_fd[1]);
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(pipe_fd[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    res.err.append(buf, static_cast<size_t>(n));
  }
  ::close(pipe_fd[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  res.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  res.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return res;
}

} // namespace qlv_test
