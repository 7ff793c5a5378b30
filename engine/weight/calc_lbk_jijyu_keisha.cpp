#include "engine/core/engine_run.h"
#include "engine/weight/div_blk.h"

namespace eng {

int calc_lbk_jijyu_keisha(int, blk_pc_set&, double, int) {
  // Still empty: will append the pieces of an L-shaped block with an inclined front wall.
  note_not_computed("L型ブロック(前壁傾斜)の重量");
  return 0;
}

} // namespace eng
