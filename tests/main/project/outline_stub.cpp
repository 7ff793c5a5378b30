// This test program does not link the cross-section view; its outline routine is replaced by a
// recorder of the slots asked for.
#include "tests/main/project/project_files_fixture.h"

namespace qlv {

bool CalcBlkOutline(Project&, int slot) {
  qlv_test::OutlineCalls().push_back(slot);
  return true;
}

} // namespace qlv
