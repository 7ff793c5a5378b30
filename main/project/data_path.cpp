#include "main/project/data_path.h"

namespace qlv {

bool Untitled(const Project& prj) {
  // A set without a path has no name to save under, whatever its title says.
  return prj.PrjTitle == kUntitled || prj.PrjPath.empty();
}

std::string DataPathBase(const Project& prj) {
  return Untitled(prj) ? prj.WorkDir + "/untitled" : prj.PrjPath;
}

} // namespace qlv
