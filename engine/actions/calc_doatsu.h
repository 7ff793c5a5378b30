// Earth-pressure stage.
#pragma once

namespace eng {

// Computes the earth pressure of every active case. Returns 0.
int calc_doatsu();

} // namespace eng
