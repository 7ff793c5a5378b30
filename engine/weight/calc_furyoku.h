// Buoyancy stage.
#pragma once

namespace eng {

// Computes the buoyancy per study point, tide row and factor case. Returns 0.
int calc_furyoku();

} // namespace eng
