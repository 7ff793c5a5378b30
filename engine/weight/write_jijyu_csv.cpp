#include "engine/weight/write_jijyu_csv.h"

namespace eng {

void write_blk_jijyu_csv() {
  // Still empty: will write the per-block weight and buoyancy dumps.
}

void write_knt_jijyu_csv() {
  // Still empty: will write the per-study-point dumps.
}

} // namespace eng
