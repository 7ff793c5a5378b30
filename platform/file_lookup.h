// File names of the program folder are matched without regard to case.
#pragma once

#include <filesystem>
#include <string_view>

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

// The name a file is kept aside under, beside it, where no program of the system writes: its
// name, "." and tag ("NAME.TK2.中断"), numbered on ("NAME.TK2.中断2") where that name is taken.
std::filesystem::path aside_name(const std::filesystem::path& file, std::string_view tag);

} // namespace plat
