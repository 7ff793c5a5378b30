#include "main/project/data_path.h"

namespace qlv {

bool Untitled(const Project& prj) {
  return prj.PrjTitle == kUntitled;
}

std::string DataPathBase(const Project& prj) {
  return Untitled(prj) ? prj.WorkDir + "/untitled" : prj.PrjPath;
}

} // namespace qlv
