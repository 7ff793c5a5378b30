/*
 * Defines the one shared record and resets its block-shape entries, leaving shb_cnt unchanged.
 */
#include "engine/core/tables.h"

namespace eng {

EngineData g;

void clear_shb_tables() {
  for (shb_rec& s : g.shb_tbl)
    s = shb_rec{};
}

} // namespace eng
