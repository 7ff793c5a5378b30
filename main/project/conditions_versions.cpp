#include "main/project/conditions_versions.h"

namespace qlv {

// A group that is not read leaves its fields as they are: with the project reset before a load
// they keep the defaults of a new project. The rules that older versions need go here, per
// group.
void JknGroupNotRead(Project& prj, JknGroup group, int DatVersion, UserMessages& msg) {
  (void)prj;
  (void)group;
  (void)DatVersion;
  (void)msg;
}

} // namespace qlv
