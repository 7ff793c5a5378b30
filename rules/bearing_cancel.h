// Whether the engine made the bearing check of a base reaction. It cancels the check where the
// reaction comes out negative: an edge pressure below 0, a loaded width below 0 (the resultant
// beyond the base under a lifting force), or both pressures 0 (the resultant at an edge, written
// as 0 in place of an unbounded pressure). The result files hold no mark of it, only the reaction
// as the engine left it, so whatever prints or takes these values reads the state by this one
// rule: the base reaction P1, P2, b of "VNQRES.DAT" and items 10, 11 and 7 (p1, p2, b') of a
// record of "VNQHSK.DAT", which the eccentric-load report part, its CSV block, the eccentric-load
// windows, the straight-line slip and the summary print or take.
#pragma once

namespace eng {

// Why, in the engine's words: the same text wherever a not-made bearing check is shown.
inline constexpr const char* kBearingCancelledReason =
    "支持力検討はキャンセルしています(底面反力値がマイナス)";

inline bool bearing_cancelled(double p1, double p2, double b) {
  return p1 < 0 || p2 < 0 || b < 0 || (p1 == 0 && p2 == 0);
}

} // namespace eng
