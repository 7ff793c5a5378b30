#include "engine/weight/calc_furyoku.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_furyoku() {
  // Still empty: will compute the buoyancy below each residual water level, adding pieces with
  // add_blk_pc and records only for the tide rows, cases and study points in use (grow_table.h).
  note_not_computed("浮力の算定");
  return 0;
}

} // namespace eng
