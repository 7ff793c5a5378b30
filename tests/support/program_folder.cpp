#include "tests/support/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/text_file.h"
#include "tests/support/program_end.h"

namespace qlv_test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "qlvtest-XXXXXX").string();
  if (!mkdtemp(tmpl.data()))
    throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

ProgramFolder::ProgramFolder() {
  std::filesystem::copy(QLV_BIN_DIR, path(),
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
}

ScopedCwd::ScopedCwd(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
  std::error_code ec;
  std::filesystem::current_path(old_, ec);
}

RunResult run_program(const std::filesystem::path& folder, const std::string& program,
                      const std::vector<std::string>& args, const std::vector<std::string>& env) {
  const ProgramEnd end = run_program_limited(folder, program, args, env);
  RunResult res;
  res.exit_code = end.exit_code;
  res.err = end.err;
  return res;
}

std::string read_text(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void write_text(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary);
  f << bytes;
}

void block_atomic_write(const std::filesystem::path& target) {
  std::filesystem::create_directories(plat::atomic_temp_path(target) / "in-use");
}

} // namespace qlv_test
