// Earth pressure of the normal and receding-wave states, and the steps every computed case
// shares: intensities, reduction, forces, their components, arms and moments.
#pragma once

#include "engine/actions/calc_doatsu.h"

namespace eng {

// Surcharge at the wall and surcharge count of study point i (sur_q_wall, sur_multi and the
// point's sur_cnt) for data set ds.
void set_sur_at_wall(int i, int ds);

// sur_w_rule 1 or 2: every layer takes the lowest surcharge of its point, or of the last point.
void apply_sur_w_rule();

// Coefficients, failure angles and surcharges of every study point, states 0 and 2.
int calc_doatsu_normal(int row, int state);
// Intensities from overburden, surcharge and coefficient.
int calc_doatsu_kyodo(int row, int state, doatsu_rec& rec);
// The reduction factor on the intensities.
int reduce_doatsu_kyodo(int row, int state, doatsu_rec& rec);
// Forces of the intensity triangles, vertical arms and moments.
int calc_doatsu_force(int row, int state, doatsu_rec& rec);
// Horizontal components by cos(ψ+δ), when the intensity acts along the wall friction.
int calc_doatsu_ph(int row, int state, doatsu_rec& rec);
// Vertical components, horizontal arms and moments.
int calc_doatsu_pv(int row, int state, doatsu_rec& rec);

} // namespace eng
