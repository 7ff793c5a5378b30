// Base reaction and bearing capacity.
#pragma once

#include "engine/core/result_tables.h"

namespace eng {

// Computes base reaction and bearing capacity of every active case; sets neg_reaction where a
// bearing check is cancelled. Returns 0.
int calc_shiji();

// Clears the base-reaction and bearing records of the active cases. Returns 0.
int clear_shiji();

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
