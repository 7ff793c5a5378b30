#include "engine/actions/calc_jskajyu.h"

#include "engine/core/engine_run.h"

namespace eng {

int calc_jskajyu() {
  // Still empty: will compute the surcharge on the wall.
  note_not_computed("壁体上の上載荷重の算定");
  return 0;
}

} // namespace eng
