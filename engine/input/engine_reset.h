// Back to the state at process start, for a process that runs the engine's steps more than once
// (the tests). Here rather than beside the tables: it clears the readers' notes as well.
#pragma once

namespace eng {

// Back to the state at process start (every table and count zero, texts empty), in place.
void reset_engine_data();

} // namespace eng
