// Base reaction and bearing capacity.
#pragma once

namespace eng {

// Computes base reaction and bearing capacity of every active case; sets neg_reaction on a negative
// reaction. Returns 0.
int calc_shiji();

} // namespace eng
