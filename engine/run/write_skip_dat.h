// "VNQSKIP.DAT": the checks whose ratio a result table holds as 0.000 because the check was not
// made, each with the reason in the engine's words. The result exchange file keeps its layout,
// in which such a check reads as a ratio of 0; the main program reads this file beside it.
//
// One line per check not made, CP932, CR LF:
//   table, case, step, point, variant, method, check, "reason"
// table 0: VNQRES.DAT, its group C4 (methods 0 and 1) or C7 (method 2), step 0;
//       1: TR_RES.CSV, the tide-level trial, case 0 (L.W.L. normal) or 1 (L.W.L. seismic), step
//          the trial step from 0, method 0.
// case the load case (3 x tide row + state); point the study point from 0; variant 0 without,
// 1 with the surcharge on the wall; method 0 the safety-factor method, 1 the partial-factor
// method, 2 the safety-factor method before the anchor tension; check 0 sliding, 1 overturning.
// Only checks a table shows are listed: the variant with the surcharge where the study point has
// it, overturning by a safety factor (not the eccentricity of the road and river standard), the
// values before the anchor tension while the anchor method is on. Without any, the file is not
// there.
#pragma once

namespace eng {

inline constexpr const char* kSkipDatName = "VNQSKIP.DAT";

// Writes the file in the current folder, or removes one left there when every check was made.
// Returns 0; a file that cannot be written ends the run with a message.
int write_skip_dat();

} // namespace eng
