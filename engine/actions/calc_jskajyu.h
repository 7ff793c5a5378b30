// Surcharge on the wall stage.
#pragma once

namespace eng {

// Computes the surcharge on the wall per active case and factor variant. Returns 0.
int calc_jskajyu();

} // namespace eng
