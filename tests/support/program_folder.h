// A fresh temporary copy of the program folder for a test, removed afterwards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qlv_test {

// An empty temporary folder, removed when the object goes.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

// A temporary copy of build/bin (programs and shipped data).
class ProgramFolder : public TempDir {
public:
  ProgramFolder();
};

// Makes dir the current folder for the life of the object.
class ScopedCwd {
public:
  explicit ScopedCwd(const std::filesystem::path& dir);
  ~ScopedCwd();

private:
  std::filesystem::path old_;
};

struct RunResult {
  int exit_code = -1;
  std::string err; // standard error
};

// Runs a program of the program folder in that folder, without a shell.
RunResult run_program(const std::filesystem::path& folder, const std::string& program,
                      const std::vector<std::string>& args = {},
                      const std::vector<std::string>& env = {});

std::string read_text(const std::filesystem::path& p);
void write_text(const std::filesystem::path& p, const std::string& bytes);
// The CP932 bytes of UTF-8 lines, each ended by CR LF, as the programs' text files are.
std::string cp932_file(const std::vector<std::string>& lines);
// The lines of a CP932 file in UTF-8; nullopt when unreadable or not valid CP932.
std::optional<std::vector<std::string>> read_lines_utf8(const std::filesystem::path& p);

// Makes every later write of target through the atomic writers fail, for root as well: a
// directory holds the place of the temporary file they write beside it.
void block_atomic_write(const std::filesystem::path& target);

} // namespace qlv_test
