// "VNQSKIP.DAT", which the engine writes beside its result files and the main program reads: the
// checks whose value a result table holds as a number although the check was not made (a ratio
// of 0.000, a negative base reaction), each with the reason in the engine's words. Without the
// file every check was made.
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
#pragma once

namespace lay::skip_dat {

inline constexpr const char* kName = "VNQSKIP.DAT";

inline constexpr int kTableRes = 0;
inline constexpr int kTableTrial = 1;

inline constexpr int kSafety = 0;
inline constexpr int kPartial = 1;
inline constexpr int kBeforeAnchor = 2;

inline constexpr int kSlide = 0;
inline constexpr int kOver = 1;
inline constexpr int kPullOut = 2;
inline constexpr int kBearing = 3;

} // namespace lay::skip_dat
