// A program of the program folder run as a user's session would: with the environment changed
// and a file-size limit, telling an exit from the signal that ended it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qlv_test {

struct ProgramEnd {
  int exit_code = -1;     // -1 when it did not exit by itself
  int signal = 0;         // the signal that ended it, 0 when it exited
  bool timed_out = false; // still running at the time limit, then killed (signal SIGKILL)
  std::string err;        // standard error
  std::string out;        // standard output
};

// Runs a program of the program folder in that folder, without a shell, off screen. env adds
// "NAME=value" entries over the inherited ones (a later entry replaces an earlier one of that
// name) and removes those given as "NAME" alone. A file_size_limit of 0 or more (bytes) is set for
// the program alone, as `ulimit -f` would. A program still running after timeout_seconds (when
// above 0) is killed, so a hang fails the test instead of stopping the suite.
// The environment such a program runs with: the inherited one, off screen, with env applied as
// above.
std::vector<std::string> program_environment(const std::vector<std::string>& env = {});

ProgramEnd run_program_limited(const std::filesystem::path& folder, const std::string& program,
                               const std::vector<std::string>& args = {},
                               const std::vector<std::string>& env = {},
                               long long file_size_limit = -1, int timeout_seconds = 0);

} // namespace qlv_test
