#include "engine/core/read_blk.h"

namespace eng {

void read_blk() {
  // Still empty: will read the 20 block slots, the label numbers and the block shapes.
}

} // namespace eng
