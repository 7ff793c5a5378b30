// Hydrodynamic pressure stage.
#pragma once

namespace eng {

// Computes the hydrodynamic pressure of every tide row whose seismic case is on, when dosui_sw
// is 1. Returns 0.
int calc_dosui();

} // namespace eng
