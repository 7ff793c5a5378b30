#include "engine/weight/div_blk.h"

#include "engine/core/engine_run.h"

namespace eng {

void div_shb_blk(int, blk_pc_set&, double, int) {
  // Still empty: will append the upright wave-absorbing block's piece.
  note_not_computed("直立消波ブロックの重量");
}

void div_shs_blk(int, blk_pc_set&, double, int) {
  // Still empty: will append the layered wave-absorbing block's piece.
  note_not_computed("積層消波ブロックの重量");
}

} // namespace eng
