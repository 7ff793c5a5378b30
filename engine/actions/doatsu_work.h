// Work areas of the earth-pressure stage.
#pragma once

namespace eng {

// Allocates and clears the work areas d and ardsB (knt_cnt + 1 records each); a failure ends the
// run.
void alloc_doatsu_work();

} // namespace eng
