#include "tests/support/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/cp932.h"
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
  namespace fs = std::filesystem;
  // The programs are linked, not copied: a sanitizer build's are some 90 MB, copied and written
  // back to the disk thousands of times a run. No test writes over a program of its folder (one
  // removed or replaced by a rename leaves the build's alone); the shipped data files, which tests
  // change, are copies. Where no link can be made (another file system), a copy as well.
  const fs::path bin(QLV_BIN_DIR);
  for (auto it = fs::recursive_directory_iterator(bin); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path to = path() / fs::relative(it->path(), bin);
    if (it->is_directory()) {
      fs::create_directories(to);
      continue;
    }
    std::error_code ec;
    if (it->is_regular_file() &&
        (it->status().permissions() & fs::perms::owner_exec) != fs::perms::none)
      fs::create_hard_link(it->path(), to, ec);
    if (!fs::exists(to))
      fs::copy(it->path(), to, fs::copy_options::overwrite_existing);
  }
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

std::optional<std::vector<std::string>> read_lines_utf8(const std::filesystem::path& p) {
  auto lines = plat::read_lines(p);
  if (!lines)
    return std::nullopt;
  for (auto& l : *lines) {
    auto u = plat::cp932_to_utf8(l);
    if (!u)
      return std::nullopt;
    l = std::move(*u);
  }
  return lines;
}

std::string read_text(const std::filesystem::path& p) {
  // Read at the size the file says in one piece (the walks read every output of thousands of
  // runs); whatever lies past it, or a file that tells no size, is read to its end as a stream.
  std::ifstream f(p, std::ios::binary | std::ios::ate);
  std::string out;
  const std::streamoff size = f ? static_cast<std::streamoff>(f.tellg()) : 0;
  if (size > 0 && f.seekg(0)) {
    out.resize(static_cast<std::size_t>(size));
    f.read(out.data(), size);
    out.resize(static_cast<std::size_t>(f.gcount()));
  } else if (f) {
    f.seekg(0);
  }
  if (f && f.peek() != std::ifstream::traits_type::eof()) {
    std::ostringstream s;
    s << f.rdbuf();
    out += s.str();
  }
  return out;
}

void write_text(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary);
  f << bytes;
}

std::string cp932_file(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines)
    out += plat::sj(l) + "\r\n";
  return out;
}

void block_atomic_write(const std::filesystem::path& target) {
  std::filesystem::create_directories(plat::atomic_temp_path(target) / "in-use");
}

} // namespace qlv_test
