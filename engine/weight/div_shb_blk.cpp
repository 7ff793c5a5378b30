#include "engine/weight/div_blk.h"

namespace eng {

void div_shb_blk(int, blk_pc_set&, double, int) {
  // Still empty: will append the upright wave-absorbing block's piece.
}

void div_shs_blk(int, blk_pc_set&, double, int) {
  // Still empty: will append the layered wave-absorbing block's piece.
}

} // namespace eng
