#include "engine/weight/div_blk.h"

#include "engine/core/engine_run.h"

namespace eng {

int div_cel_blk(int, const blk_rec&, blk_pc_set&, double, int, int, int) {
  // Still empty: will append the cellular block's body piece and its fill pieces.
  note_not_computed("セルラーブロックの重量");
  return 0;
}

} // namespace eng
