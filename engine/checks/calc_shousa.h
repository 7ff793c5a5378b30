// Sliding, overturning, eccentricity and the anchor method.
#pragma once

namespace eng {

// Checks sliding and overturning of every active case. Returns 0.
int calc_shousa();

} // namespace eng
