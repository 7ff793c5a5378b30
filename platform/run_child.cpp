/*
 * Runs a program and blocks until it ends, or hands the call to the hook if one is set; either way
 * the remembered folder listings are dropped afterwards, even on failure.
 */
#include "platform/run_child.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/file_lookup.h"

extern char** environ;

namespace plat {
namespace {

RunAndWaitHook g_hook = nullptr;

int start_and_wait(const std::filesystem::path& program, const std::vector<std::string>& argv,
                   const std::filesystem::path& work_dir) {
  if (g_hook)
    return g_hook(program, argv, work_dir);
  // The pointers borrow argv's strings, which outlive the spawn; the list must end in a null
  // pointer.
  std::vector<char*> args;
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0)
    return -1;
  // Changes folder in the child alone; the caller's own working folder stays as it is.
  int rc = posix_spawn_file_actions_addchdir_np(&actions, work_dir.c_str());
  pid_t pid = 0;
  if (rc == 0)
    rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0)
    return -1;
  int status = 0;
  // A signal handled in the caller can interrupt the wait, which then starts over.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR)
      return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

void set_run_and_wait_hook(RunAndWaitHook hook) {
  g_hook = hook;
}

int run_and_wait(const std::filesystem::path& program, const std::vector<std::string>& argv,
                 const std::filesystem::path& work_dir) {
  const int code = start_and_wait(program, argv, work_dir);
  // The child may have made or removed any file: the names kept of the folders no longer hold.
  forget_listings();
  return code;
}

} // namespace plat
