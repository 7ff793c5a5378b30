// Result exchange file VNQRES.DAT: per active case the sliding and overturning results of every
// study point (both methods, without and with the surcharge on the wall), the fill pull-out
// check, the values before the anchor tension, the base reaction and the bearing capacity of
// every ground section. The main program's result viewer and summary read it back.
#pragma once

namespace eng {

inline constexpr const char* kResDatName = "VNQRES.DAT";

// Writes "VNQRES.DAT" in the current folder from the result tables. Returns 0; a file that
// cannot be written ends the run with a message (completion code -1).
int write_res_dat();

} // namespace eng
