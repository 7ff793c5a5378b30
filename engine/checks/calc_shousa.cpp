#include "engine/checks/calc_shousa.h"

#include "engine/core/engine_run.h"

namespace eng {

int ankar_on = 0;
int ankar_sel = 0;

int calc_shousa() {
  // Still empty: will check sliding and overturning and apply the anchor method, clearing and
  // filling only the cases and study points in use (grow_table.h).
  note_not_computed("滑動・転倒の検討");
  return 0;
}

} // namespace eng
