#include "engine/input/engine_reset.h"

#include <new>

#include "engine/core/engine_run.h"
#include "engine/core/pass_files.h"
#include "engine/core/tables.h"
#include "engine/input/check_relations.h"

namespace eng {

void reset_engine_data() {
  // The record is several hundred KB: rebuild it in place instead of assigning a temporary.
  // Value-initialisation zero-fills every table before the vector is constructed.
  g.~EngineData();
  ::new (static_cast<void*>(&g)) EngineData();
  clear_not_computed();
  clear_pass_files();
  noted_relations() = relation_notes{}; // the readers note only the lines they read
}

} // namespace eng
