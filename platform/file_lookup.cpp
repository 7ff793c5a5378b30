#include "platform/file_lookup.h"

#include <dirent.h>

#include <system_error>

namespace plat {

bool equal_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z')
      x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z')
      y = static_cast<char>(y - 'a' + 'A');
    if (x != y)
      return false;
  }
  return true;
}

std::filesystem::path find_nocase(const std::filesystem::path& dir, std::string_view name) {
  std::filesystem::path exact = dir / std::string(name);
  std::error_code ec;
  if (std::filesystem::exists(exact, ec))
    return exact;
  // readdir rather than directory_iterator: a lookup runs for every optional file the engine
  // reads, and a path object per entry cost more than the scan itself.
  const std::string folder = dir.empty() ? std::string(".") : dir.string();
  DIR* d = opendir(folder.c_str());
  if (d == nullptr)
    return exact;
  std::filesystem::path found = exact;
  while (const dirent* e = readdir(d)) {
    if (equal_nocase(e->d_name, name)) {
      found = dir / e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

std::filesystem::path here(std::string_view name) {
  return find_nocase(".", name);
}

bool exists_nocase(const std::filesystem::path& dir, std::string_view name) {
  std::error_code ec;
  return std::filesystem::exists(find_nocase(dir, name), ec);
}

bool path_missing(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found;
}

void remove_nocase(const std::filesystem::path& dir, std::string_view name) {
  std::error_code ec;
  std::filesystem::remove(find_nocase(dir, name), ec);
}

std::filesystem::path aside_name(const std::filesystem::path& file, std::string_view tag) {
  const std::string stem = file.filename().string() + "." + std::string(tag);
  std::filesystem::path name = file.parent_path() / stem;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n)
    name = file.parent_path() / (stem + std::to_string(n));
  return name;
}

} // namespace plat
