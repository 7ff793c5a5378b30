#include "platform/file_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <system_error>
#include <utility>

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

namespace {

// readdir rather than directory_iterator: a lookup runs for every optional file the engine
// reads, and a path object per entry cost more than the scan itself.
bool list_folder(const std::string& folder, std::vector<std::string>& names) {
  DIR* d = opendir(folder.c_str());
  if (d == nullptr)
    return false;
  while (const dirent* e = readdir(d))
    names.emplace_back(e->d_name);
  closedir(d);
  return true;
}

std::string folder_spelling(const std::filesystem::path& dir) {
  return dir.empty() ? std::string(".") : dir.native();
}

// The names of one folder, however the program spells its path ("." or the same folder named
// from the root): the folder is known by its device and node.
struct KeptFolder {
  dev_t dev = 0;
  ino_t ino = 0;
  bool listed = false;
  std::vector<std::string> names;
};

struct Kept {
  std::vector<KeptFolder> folders;
  std::vector<std::pair<std::string, std::size_t>> spellings; // spelling, index into folders
};

std::unique_ptr<Kept> kept;

// The kept folder a spelling names, found with one stat per spelling; null where no folder is
// (not remembered: the folder may come later).
KeptFolder* kept_folder(const std::string& spelling) {
  for (const auto& [s, index] : kept->spellings)
    if (s == spelling)
      return &kept->folders[index];
  struct stat st {};
  if (::stat(spelling.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return nullptr;
  std::size_t index = 0;
  while (index < kept->folders.size() &&
         (kept->folders[index].dev != st.st_dev || kept->folders[index].ino != st.st_ino))
    ++index;
  if (index == kept->folders.size())
    kept->folders.push_back({st.st_dev, st.st_ino, false, {}});
  kept->spellings.emplace_back(spelling, index);
  return &kept->folders[index];
}

// The kept names of the folder, listed at the first need; null where it cannot be listed.
const std::vector<std::string>* kept_names(const std::string& spelling) {
  KeptFolder* f = kept_folder(spelling);
  if (f == nullptr)
    return nullptr;
  if (!f->listed)
    f->listed = list_folder(spelling, f->names);
  return f->listed ? &f->names : nullptr;
}

// The listing a change at path touches, where one is kept.
std::vector<std::string>* listing_of(const std::filesystem::path& path) {
  if (!kept)
    return nullptr;
  KeptFolder* f = kept_folder(folder_spelling(path.parent_path()));
  return f != nullptr && f->listed ? &f->names : nullptr;
}

} // namespace

std::filesystem::path find_nocase(const std::filesystem::path& dir, std::string_view name) {
  std::filesystem::path exact = dir / std::string(name);
  const std::string folder = folder_spelling(dir);
  if (kept) {
    // A folder that cannot be listed leaves the exact name, as the scan below does.
    const std::vector<std::string>* names = kept_names(folder);
    if (names == nullptr || std::find(names->begin(), names->end(), name) != names->end())
      return exact;
    for (const std::string& n : *names)
      if (equal_nocase(n, name))
        return dir / n;
    return exact;
  }
  std::error_code ec;
  if (std::filesystem::exists(exact, ec))
    return exact;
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

bool remove_file(const std::filesystem::path& path) {
  std::error_code ec;
  const bool removed = std::filesystem::remove(path, ec);
  // Nothing there is gone as well.
  if (!ec)
    note_file_gone(path);
  return removed;
}

void remove_nocase(const std::filesystem::path& dir, std::string_view name) {
  remove_file(find_nocase(dir, name));
}

std::vector<std::string> folder_names(const std::filesystem::path& dir) {
  const std::string folder = folder_spelling(dir);
  if (kept) {
    const std::vector<std::string>* names = kept_names(folder);
    return names != nullptr ? *names : std::vector<std::string>{};
  }
  std::vector<std::string> names;
  list_folder(folder, names);
  return names;
}

std::filesystem::path aside_name(const std::filesystem::path& file, std::string_view tag) {
  const std::string stem = file.filename().string() + "." + std::string(tag);
  std::filesystem::path name = file.parent_path() / stem;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n)
    name = file.parent_path() / (stem + std::to_string(n));
  return name;
}

KeptListings::KeptListings() {
  kept = std::make_unique<Kept>();
}

KeptListings::~KeptListings() {
  kept.reset();
}

void note_file_made(const std::filesystem::path& path) {
  std::vector<std::string>* names = listing_of(path);
  if (names == nullptr)
    return;
  const std::string name = path.filename().native();
  if (std::find(names->begin(), names->end(), name) == names->end())
    names->push_back(name);
}

void note_file_gone(const std::filesystem::path& path) {
  std::vector<std::string>* names = listing_of(path);
  if (names == nullptr)
    return;
  const auto at = std::find(names->begin(), names->end(), path.filename().native());
  if (at != names->end())
    names->erase(at);
}

bool known_missing(const std::filesystem::path& path) {
  if (!kept)
    return false;
  const std::vector<std::string>* names = kept_names(folder_spelling(path.parent_path()));
  return names != nullptr &&
         std::find(names->begin(), names->end(), path.filename().native()) == names->end();
}

void forget_listings() {
  if (kept)
    *kept = Kept{};
}

} // namespace plat
