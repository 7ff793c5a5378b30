#include "engine/weight/write_jijyu_pza.h"

#include "engine/core/engine_run.h"

namespace eng {

void write_jijyu_pza() {
  // Still empty: will draw the block divisions of every reported tide row. Until then the
  // self-weight report names figures that no figure set holds.
  note_not_computed("自重・浮力の図");
}

} // namespace eng
