#include "engine/core/tables.h"

namespace eng {

EngineData g;

void reset_engine_data() { g = EngineData{}; }

}  // namespace eng
