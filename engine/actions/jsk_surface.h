// The loaded ground surface of a load case: the segments behind and on top of the wall on which
// the surcharges lie, kept in the case's earth-pressure record.
#pragma once

namespace eng {

// Builds the ground surface shape of case 3 x row + state. Returns 0.
int calc_jsk_surface(int row, int state);

} // namespace eng
