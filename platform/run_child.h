// Running a program to its end: started by path with an argument list (never through a shell)
// in a given working folder, the caller blocked until it has ended.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plat {

// Starts program (a full path) with argv (argv[0] the name it sees), each argument passed
// unchanged, in work_dir, and waits for it. Its exit code, or -1 when it could not be started or
// ended by a signal.
int run_and_wait(const std::filesystem::path& program, const std::vector<std::string>& argv,
                 const std::filesystem::path& work_dir);

// Test seam: when set, run_and_wait calls it in place of starting anything.
using RunAndWaitHook = int (*)(const std::filesystem::path& program,
                               const std::vector<std::string>& argv,
                               const std::filesystem::path& work_dir);
void set_run_and_wait_hook(RunAndWaitHook hook); // nullptr restores the real start

} // namespace plat
