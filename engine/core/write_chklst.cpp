#include "engine/core/write_chklst.h"

namespace eng {

int write_chklst() {
  // Still empty: will write CHKLIST.TMP, CHKCNT.TMP, the templates and the report.
  return 0;
}

} // namespace eng
