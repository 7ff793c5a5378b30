// Whether the engine made the bearing check of a base reaction, decided once, here, from the
// reaction as the result files hold it: the base reaction P1, P2, b of "VNQRES.DAT" and items 10,
// 11 and 7 (p1, p2, b') of a record of "VNQHSK.DAT", each written with three decimals. The engine
// decides by it when it computes the reaction, and every report, CSV, window and later check of
// both programs reads the state of a case by it, so that no two of them can read one reaction
// apart. The files hold no mark of it, only the reaction.
//
// The check is cancelled where the reaction is negative: an edge pressure below 0, or a loaded
// width below 0 (the resultant beyond the base under a lifting force); and where both pressures
// are 0: the resultant acts at an edge of the base, where the pressure has no bound, and the engine
// writes 0 in its place.
#pragma once

namespace eng {

enum class BearingCancel {
  made,     // the reaction is one the ground takes: the bearing check was made
  negative, // a pressure or the loaded width below 0
  at_edge,  // both pressures 0: the resultant at an edge of the base
};

// The state of a reaction from its edge pressures p1, p2 and loaded width b' (kN/m², m), taken as
// the files write them: a value that writes as -0.000 is 0.
BearingCancel bearing_cancel(double p1, double p2, double b);
inline bool bearing_cancelled(double p1, double p2, double b) {
  return bearing_cancel(p1, p2, b) != BearingCancel::made;
}

// Why, in the engine's words (UTF-8), the same text wherever a cancelled check is shown: the head
// "支持力検討はキャンセルしています" and the cause in parentheses; empty for a check made. Where a
// table gives the reason two lines, the head and the cause stand apart.
inline constexpr const char* kBearingCancelHead = "支持力検討はキャンセルしています";
const char* bearing_cancel_cause(BearingCancel why);
const char* bearing_cancel_reason(BearingCancel why);

} // namespace eng
