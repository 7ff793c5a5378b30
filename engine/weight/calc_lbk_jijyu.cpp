#include "engine/weight/div_blk.h"

namespace eng {

int calc_lbk_jijyu(int, blk_pc_set&, double, int) {
  // Still empty: will append the L-shaped block's concrete and backfill pieces.
  return 0;
}

} // namespace eng
