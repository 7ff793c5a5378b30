// File names of the program folder are matched without regard to case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Equal but for the case of ASCII letters.
bool equal_nocase(std::string_view a, std::string_view b);

// The entry of dir whose name equals name ignoring ASCII case (an exact match first);
// dir / name when there is none, so the result also serves for creating the file.
std::filesystem::path find_nocase(const std::filesystem::path& dir, std::string_view name);

// find_nocase in the current folder.
std::filesystem::path here(std::string_view name);

bool exists_nocase(const std::filesystem::path& dir, std::string_view name);

// True when nothing at all is at path, not even a broken link: a file that is there but cannot be
// read (no permission, a folder) is not missing.
bool path_missing(const std::filesystem::path& path);

// Removes the file of that name (any case); a missing file is no error.
void remove_nocase(const std::filesystem::path& dir, std::string_view name);

// Removes the file at path (no error for a missing one); true when it was removed.
bool remove_file(const std::filesystem::path& path);

// The names in dir ("." and ".." among them), in the order the system lists them.
std::vector<std::string> folder_names(const std::filesystem::path& dir);

// The name a file is kept aside under, beside it, where no program of the system writes: its
// name, "." and tag ("NAME.TK2.中断"), numbered on ("NAME.TK2.中断2") where that name is taken.
std::filesystem::path aside_name(const std::filesystem::path& file, std::string_view tag);

// While one lives, each folder is listed once and its names are kept, so that the lookups above
// ask the system nothing more. Only for a process that alone changes those folders meanwhile (the
// engine, holding its folder's lock): the files it makes, renames and removes through the
// platform's writers are noted in the kept names, and a child program it runs drops them all.
class KeptListings {
public:
  KeptListings();
  ~KeptListings();
  KeptListings(const KeptListings&) = delete;
  KeptListings& operator=(const KeptListings&) = delete;
};

// True when the kept listing of path's folder lacks its name: nothing is there, and the system
// need not be asked. False whenever no listing is kept.
bool known_missing(const std::filesystem::path& path);

// What the platform's writers tell the kept listings (nothing happens while none are kept).
void note_file_made(const std::filesystem::path& path);
void note_file_gone(const std::filesystem::path& path);
void forget_listings();

} // namespace plat
