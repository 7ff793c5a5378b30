// Eccentric-load exchange file VNQHSK.DAT: per active case and base-reaction row the loads and
// base-reaction values that the main program's eccentric inclined load check completes.
#pragma once

namespace eng {

inline constexpr const char* kHskDatName = "VNQHSK.DAT";

// Writes "VNQHSK.DAT" in the current folder from the eccentric-load records. Returns 0; a file
// that cannot be written ends the run with a message (completion code -1).
int write_hsk_dat();

} // namespace eng
