// Result summary report, figure form.
#pragma once

namespace eng {

// Writes the result summary "%02dKEKA.PDT" (presentation 1, partial factors) or "%02dKEKB.PDT"
// (0, safety factors) with its figure set "%02dKEKA.PZA" / "%02dKEKB.PZA" (report number of
// entry 25): one drawn sheet per active case. Returns 0; a file that cannot be written ends the
// run with a message (completion code -1).
int write_keka_pdt(int presentation);

} // namespace eng
