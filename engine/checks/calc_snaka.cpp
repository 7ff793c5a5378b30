#include "engine/checks/calc_snaka.h"

#include <cstring>

#include "engine/checks/result_tables.h"
#include "engine/core/engine_run.h"

namespace eng {

void clear_snaka() {
  // Every run starts from empty pull-out tables, whether the check runs or not.
  std::memset(static_cast<void*>(snaka_tbl), 0, sizeof snaka_tbl);
}

int calc_snaka() {
  // Still empty: will check the fill pull-out.
  note_not_computed("中詰め抜け出しの検討");
  return 0;
}

} // namespace eng
