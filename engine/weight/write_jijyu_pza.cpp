#include "engine/weight/write_jijyu_pza.h"

namespace eng {

void write_jijyu_pza() {
  // Still empty: will draw the block divisions of every reported tide row.
}

} // namespace eng
