// A program started on a pseudo-terminal of its own, as a user starts it from a terminal: its
// standard input, output and error are the terminal, which is its controlling terminal. The test
// reads what it shows and types into it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qlv_test {

class PtySession {
public:
  // Starts argv[0] (a path) in folder with exactly the environment env ("NAME=value" entries).
  PtySession(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::filesystem::path& folder);
  ~PtySession(); // a program still running is killed
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  bool started() const { return pid_ > 0; }
  // Reads what the program shows until text appears after what an earlier wait found (true), or
  // until the program closes the terminal or timeout_seconds pass (false).
  bool wait_for(const std::string& text, int timeout_seconds);
  // Reads what the program shows for up to timeout_ms; false once it has closed the terminal.
  bool read_more(int timeout_ms) { return read_some(timeout_ms) != Read::closed; }
  // Types bytes as a user would ("y\n"; "\x04" alone is Ctrl+D, the end of the input).
  void type(const std::string& bytes);
  // Reads until the program has ended and returns its exit code: -1 when a signal ended it or
  // when it ran past timeout_seconds (it is killed then).
  int wait_exit(int timeout_seconds);
  // Everything shown so far (the terminal's line ends are CR LF).
  const std::string& shown() const { return shown_; }

private:
  enum class Read { data, nothing, closed };
  Read read_some(int timeout_ms);

  int master_ = -1;
  pid_t pid_ = -1;
  std::string shown_;
  std::size_t found_ = 0; // where the next wait_for starts looking
};

} // namespace qlv_test
