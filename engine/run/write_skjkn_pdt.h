// Input-conditions report.
#pragma once

#include "engine/quantities/write_skjkns_pza.h"

namespace eng {

// Writes the condition figures, the block shape figures, the dimension drawings and then
// "%02dSKJKN.PDT" (entry 1). A report file that cannot be written ends the run. Returns 0.
int write_skjkn_pdt();

// The report file itself: the design conditions of the run, the list of the condition figures
// and, when names holds any, the block shape figures under their own heading.
void write_skjkn_report(const blk_fig_names& names);

} // namespace eng
