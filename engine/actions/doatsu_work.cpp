#include "engine/actions/doatsu_work.h"

namespace eng {

void alloc_doatsu_work() {
  // Still empty: will allocate the work areas once their records exist.
}

} // namespace eng
