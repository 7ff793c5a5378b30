#include "engine/weight/div_blk.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_lbk_jijyu(int, blk_pc_set&, double, int) {
  // Still empty: will append the L-shaped block's concrete and backfill pieces.
  note_not_computed("L型ブロックの重量");
  return 0;
}

} // namespace eng
