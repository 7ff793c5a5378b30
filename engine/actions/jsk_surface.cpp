#include "engine/actions/jsk_surface.h"

#include "engine/actions/calc_doatsu.h"
#include "engine/core/engine_run.h"

namespace eng {

int calc_jsk_surface(int row, int state) {
  // Not built yet: the case keeps no loaded segment.
  note_not_computed("地表面形状");
  doatsu_tbl[row][state].jsk = jsk_rec{};
  return 0;
}

} // namespace eng
