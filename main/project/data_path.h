// The names of a data set that the calculation and the exports build their file names from.
#pragma once

#include <filesystem>
#include <string>

#include "main/project/project.h"

namespace qlv {

// The title of a data set that has not been saved yet.
inline constexpr const char* kUntitled = "無題";

// True while the data set has no name of its own: its title is "無題" or it has no path.
bool Untitled(const Project& prj);

// Base of the per-data-set files of a calculation: the project path, or the program folder's
// "untitled" while the set has no name.
std::string DataPathBase(const Project& prj);

// The folder the user's projects are kept in, where the project dialogs start without a recent
// file and the partial-factor file dialogs start: the one the start script keeps, which outlives
// the program folder it makes (QLV_PROJECT_DIR), else "DATA" in the program folder.
std::filesystem::path ProjectFolder(const std::filesystem::path& work_dir);

} // namespace qlv
