#include "engine/checks/collect_shousa_loads.h"

#include "engine/core/engine_run.h"

namespace eng {

int collect_shousa_loads() {
  // Still empty: will gather the loads per case, study point and factor variant, clearing and
  // filling only the cases and study points in use (grow_table.h).
  note_not_computed("安定検討の荷重集計");
  return 0;
}

} // namespace eng
