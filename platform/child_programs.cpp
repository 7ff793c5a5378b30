/*
 * Cuts a trailing extension off a command name, looks the rest up without case in the folder, and
 * checks that path for a regular file.
 */
#include "platform/child_programs.h"

#include <system_error>

#include "platform/file_lookup.h"

namespace plat {

std::filesystem::path child_program_path(const std::filesystem::path& dir, std::string_view name) {
  std::string_view base = name;
  if (base.size() > 4) {
    std::string_view ext = base.substr(base.size() - 4);
    // Or-ing 0x20 lowers an ASCII letter: 'E' (0x45) becomes 0x65.
    if (ext[0] == '.' && (ext[1] | 0x20) == 'e' && (ext[2] | 0x20) == 'x' && (ext[3] | 0x20) == 'e')
      base = base.substr(0, base.size() - 4);
  }
  return find_nocase(dir, base);
}

bool child_program_present(const std::filesystem::path& dir, std::string_view name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(child_program_path(dir, name), ec);
}

} // namespace plat
