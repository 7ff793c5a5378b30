// Cellular fill pull-out check.
#pragma once

namespace eng {

// Clears the fill pull-out tables of the study points in use (every run).
void clear_snaka();

// Checks the fill pull-out of cellular blocks (only called when snaka_sw is 1). Returns 0.
int calc_snaka();

} // namespace eng
