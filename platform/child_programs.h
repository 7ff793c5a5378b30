// Child programs of the program folder: found by name without regard to case, started by path
// with an argument list (never through a shell), in a given working folder.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The file of the program folder that a command name ("QLVCAL.EXE", "VerRenew.exe") means: a
// trailing ".EXE" in any case is dropped and the rest found without case. The path is returned
// also when no such file exists, so it can be named in a message.
std::filesystem::path child_program_path(const std::filesystem::path& dir, std::string_view name);

// True when child_program_path names an existing regular file.
bool child_program_present(const std::filesystem::path& dir, std::string_view name);

enum class ChildState { Running, Exited, Crashed };

struct ChildStatus {
  ChildState state = ChildState::Running;
  int exit_code = 0; // Exited: the code; Crashed: the signal number
};

class ChildPrograms {
public:
  virtual ~ChildPrograms() = default;
  // Starts program (a full path) with args, each passed unchanged as one argument, in
  // work_dir. A handle of 0 or more, or -1 when it could not be started.
  virtual int Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                    const std::filesystem::path& work_dir) = 0;
  // Looks at the child without blocking.
  virtual ChildStatus Poll(int handle) = 0;
  // Forgets a child that has ended.
  virtual void Release(int handle) = 0;
};

// Test double: each Start takes the next scripted child (a default one exits with 0 at once).
class FakeChildPrograms : public ChildPrograms {
public:
  struct Script {
    bool starts = true;
    int polls_running = 0; // polls that still see it running
    ChildStatus end{ChildState::Exited, 0};
  };
  struct Call {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::filesystem::path work_dir;
  };

  int Start(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& work_dir) override {
    calls.push_back({program, args, work_dir});
    Script s;
    if (!scripts.empty()) {
      s = scripts.front();
      scripts.pop_front();
    }
    if (!s.starts)
      return -1;
    running.push_back(s);
    return static_cast<int>(running.size()) - 1;
  }
  ChildStatus Poll(int handle) override {
    ++polls;
    Script& s = running.at(static_cast<size_t>(handle));
    if (s.polls_running > 0) {
      --s.polls_running;
      return {ChildState::Running, 0};
    }
    return s.end;
  }
  void Release(int handle) override { released.push_back(handle); }

  std::deque<Script> scripts;
  std::vector<Call> calls;
  std::vector<Script> running;
  std::vector<int> released;
  int polls = 0;
};

} // namespace plat
