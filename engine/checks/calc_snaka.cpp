#include "engine/checks/calc_snaka.h"

#include <algorithm>
#include <cstring>

#include "engine/checks/result_tables.h"
#include "engine/core/engine_run.h"
#include "engine/core/tables.h"

namespace eng {

void clear_snaka() {
  // Every run starts from empty pull-out tables, whether the check runs or not; only the study
  // points in use are ever written or read, so only they are cleared.
  const int n = std::clamp(g.knt_cnt, 0, kKntMax);
  for (snaka_rec& s : snaka_tbl) {
    s.done = 0;
    std::memset(static_cast<void*>(s.pt), 0, sizeof s.pt[0] * static_cast<std::size_t>(n));
    std::memset(s.sur_n, 0, sizeof s.sur_n);
  }
}

int calc_snaka() {
  // Still empty: will check the fill pull-out, writing the study points in use only.
  note_not_computed("中詰め抜け出しの検討");
  return 0;
}

} // namespace eng
