// Base reaction and bearing capacity.
#pragma once

#include "engine/core/result_tables.h"

namespace eng {

// Computes base reaction and bearing capacity of every active case; sets neg_reaction where a
// bearing check is cancelled. Returns 0.
int calc_shiji();

// Clears the base-reaction and bearing records of the active cases. Returns 0.
int clear_shiji();

// What the base reaction takes beyond the sums of the stability row (factor variant n, surcharge
// variant k): the anchor's components, zero unless the anchor method stored them, and the passive
// resistance's moment where the bearing takes it. The base reaction adds them; the reports that
// print its values name them.
struct ReactionTerms {
  double sum_v, sum_h, sum_mv, sum_mh; // the row's sums (V and H turned to the base)
  bool anchor;                         // the anchor's forces are part of the check
  double tv, th, tv_m, th_m;           // its components and their moments
  bool passive;                        // the passive resistance's moment is taken
  double rm;                           // that moment, 0 when not taken
  double v() const { return sum_v + tv; }
  double h() const { return sum_h - th; }
  double mv() const { return sum_mv + tv_m + rm; }
  double mh() const { return sum_mh - th_m; }
  bool beyond_sums() const { return anchor || passive; }
};
ReactionTerms reaction_terms(const shousa_row_rec& row, const uragome_rec& ura, int n, int k);

// Base reaction at study point j of surcharge variant k from factor variant n of the stability
// row (the tide row and state are not used; mirror 1 exchanges the reversed codes). Returns 0, or
// -1 where the reaction cancels the bearing check (rules/bearing_cancel.h: negative, or the
// resultant at an edge), setting the bit of its cause in neg_reaction.
int calc_hanryoku(int tide, int state, int mirror, int k, int j, int n, hanryoku_rec& out,
                  const shousa_row_rec& row, const uragome_rec& ura);

// Text of the question about a resultant behind the heel, formatted with x and B.
inline constexpr const char* kHeelQuestion =
    "偏心位置が底面幅より後に位置します。\nこのまま偏心方向を逆にして計算する場合[はい]を、\n"
    "等分布として計算する場合は[いいえ]を選択し、設計条件を変更して再計算して下さい。\n"
    "  X=%1.3f , B=%1.3f";

} // namespace eng
