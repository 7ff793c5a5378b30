// Result summary report, table form.
#pragma once

namespace eng {

// Writes the result summary "%02dKEKA.PDT" (presentation 1, partial factors) or "%02dKEKB.PDT"
// (0, safety factors) in table form (report number of entry 26): one page of form templates per
// active case. Returns 0; a file that cannot be written ends the run with a message (completion
// code -1).
int write_keka_table_pdt(int presentation);

} // namespace eng
