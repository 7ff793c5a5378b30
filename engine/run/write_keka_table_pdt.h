// Result summary report, table form.
#pragma once

namespace eng {

// Writes the result summary "%02dKEKA.PDT" (presentation 1) or "%02dKEKB.PDT" (0) in table form
// (entry 26). Returns 0.
int write_keka_table_pdt(int presentation);

} // namespace eng
