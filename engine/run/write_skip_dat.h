// "VNQSKIP.DAT": the checks whose value a result table holds as a number although the check was
// not made (a ratio of 0.000, a negative base reaction), each with the reason in the engine's
// words. The result exchange files keep their layouts; the main program reads this file beside
// them.
//
// One line per check not made, CP932, CR LF:
//   table, case, step, point, variant, method, check, "reason"
// table 0: VNQRES.DAT, step 0: its group C4 (checks 0 and 1, methods 0 and 1), C7 (checks 0 and
//          1, method 2) or C6 (check 2, methods 0 and 1);
//       1: TR_RES.CSV, the tide-level trial, case 0 (L.W.L. normal) or 1 (L.W.L. seismic), step
//          the trial step from 0, method 0: its sliding and overturning (checks 0 and 1) or its
//          base reaction (check 3, point 0: the reaction belongs to no study point).
// case the load case (3 x tide row + state); point the study point from 0; variant 0 without,
// 1 with the surcharge on the wall; method 0 the safety-factor method, 1 the partial-factor
// method, 2 the safety-factor method before the anchor tension; check 0 sliding, 1 overturning,
// 2 the fill pull-out (method 0 its safety factor F, 1 its ratio), 3 the bearing check of a base
// reaction that came out negative (P1, P2 and b not a reaction the ground can take).
// Only checks a table shows are listed: the variant with the surcharge where the study point or
// the trial table has it, overturning by a safety factor (not the eccentricity of the road and
// river standard), the values before the anchor tension while the anchor method is on, the fill
// pull-out at the points checked. Without any, the file is not there.
#pragma once

namespace eng {

inline constexpr const char* kSkipDatName = "VNQSKIP.DAT";

// Writes the file in the current folder, or removes one left there when every check was made.
// Returns 0; a file that cannot be written ends the run with a message.
int write_skip_dat();

} // namespace eng
