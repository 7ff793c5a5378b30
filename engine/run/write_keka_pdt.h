// Result summary report, figure form.
#pragma once

namespace eng {

// Writes the result summary "%02dKEKA.PDT" (presentation 1) or "%02dKEKB.PDT" (0) with its figure
// set (entry 25). Returns 0.
int write_keka_pdt(int presentation);

} // namespace eng
