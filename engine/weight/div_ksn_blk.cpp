#include "engine/weight/div_blk.h"

#include "engine/core/engine_run.h"

namespace eng {

int div_ksn_blk(int, const blk_rec&, blk_pc_set&, double, int, int) {
  // Still empty: will append the caisson's concrete piece and its fill-layer pieces.
  note_not_computed("ケーソンの重量");
  return 0;
}

} // namespace eng
