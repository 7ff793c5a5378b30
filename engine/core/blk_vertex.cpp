#include "engine/core/blk_vertex.h"

namespace eng {

void find_wall_base_level() {
  // Still empty: will walk the outline of every used related block.
}

} // namespace eng
