#include "engine/core/tables.h"

#include <new>

#include "engine/core/check_relations.h"
#include "engine/core/engine_run.h"
#include "engine/core/pass_files.h"

namespace eng {

EngineData g;

void reset_engine_data() {
  // The record is several hundred KB: rebuild it in place instead of assigning a temporary.
  // Value-initialisation zero-fills every table before the vector is constructed.
  g.~EngineData();
  ::new (static_cast<void*>(&g)) EngineData();
  clear_not_computed();
  clear_pass_files();
  noted_relations() = relation_notes{}; // the readers note only the lines they read
}

void clear_shb_tables() {
  for (shb_rec& s : g.shb_tbl)
    s = shb_rec{};
}

} // namespace eng
