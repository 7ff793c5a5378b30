#include "main/project/data_path.h"

#include <cstdlib>

#include "platform/file_dialogs.h"

namespace qlv {

bool Untitled(const Project& prj) {
  // A set without a path has no name to save under, whatever its title says.
  return prj.PrjTitle == kUntitled || prj.PrjPath.empty();
}

std::string DataPathBase(const Project& prj) {
  return Untitled(prj) ? prj.WorkDir + "/untitled" : prj.PrjPath;
}

std::filesystem::path ProjectFolder(const std::filesystem::path& work_dir) {
  const char* kept = std::getenv(plat::kProjectFolderVariable);
  if (kept && *kept)
    return kept;
  return work_dir / "DATA";
}

} // namespace qlv
