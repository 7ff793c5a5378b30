// Earth pressure of a seismic load case: apparent seismic coefficients, Mononobe-Okabe
// coefficients and the surcharge conversion iterated with the failure angles.
#pragma once

namespace eng {

// The seismic counterpart of calc_doatsu_normal. Returns 0.
int calc_doatsu_seismic(int row, int state);

} // namespace eng
