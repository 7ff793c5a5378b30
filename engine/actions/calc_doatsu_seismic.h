// Earth pressure of a seismic load case: apparent seismic coefficients, Mononobe-Okabe
// coefficients and the surcharge conversion iterated with the failure angles.
#pragma once

namespace eng {

// The seismic counterpart of calc_doatsu_normal. Returns 0; a surcharge conversion that does
// not settle within 50 passes ends the run.
int calc_doatsu_seismic(int row, int state);

// Seismic coefficient at end (0 top, 1 bottom) of layer of study point for the surcharge q:
// kh_doatsu above the residual water level r, below it the given or apparent one. store 1 lets
// the merged-layer method record the merged layer it used.
double calc_kh_mikake(int point, int layer, int end, double q, int store, double r);

// Apparent seismic coefficients below the residual water level: from the water over the level
// and the overburden, and from the middle of the merged layer holding the layer top.
double kh_mikake_niken(int point, int layer, int end, double q, double r);
double kh_mikake_arayoko(int point, int layer, int end, double q, int store);

} // namespace eng
