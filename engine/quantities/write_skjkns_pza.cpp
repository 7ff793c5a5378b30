#include "engine/quantities/write_skjkns_pza.h"

namespace eng {

int write_skjkns_pza(blk_fig_names& /*names*/) {
  // Still empty: will draw the block shape figures; until then there is none.
  return -1;
}

} // namespace eng
