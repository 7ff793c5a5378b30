// Receding-wave force stage.
#pragma once

namespace eng {

// Computes the receding-wave force and uplift of every tide row whose receding-wave case is on.
// Returns 0.
int calc_haatsu();

} // namespace eng
