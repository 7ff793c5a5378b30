#include "engine/checks/calc_shiji.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_shiji() {
  // Still empty: will compute the base reaction and the bearing capacity, clearing and filling
  // only the cases and ground sections in use (grow_table.h).
  note_not_computed("支持力の検討");
  return 0;
}

} // namespace eng
