// Buoyancy stage.
#pragma once

#include "engine/weight/jijyu_tables.h"

namespace eng {

// Computes the buoyancy per study point, tide row and factor case. Returns 0.
int calc_furyoku();

// The buoyancy piece of a caisson cut at the level: through its footings while its outline
// reaches above the level, else as a whole.
void div_ksn_furyoku(int blk, const blk_rec& r, blk_pc_set& set, double level, int t);

// The buoyancy piece of a caisson reaching above the level d: body, footings and footing
// haunches below d. -1 (no piece) when d does not lie above the caisson's base.
int div_ksn_footing_furyoku(int blk, blk_pc_set& set, double d);

// Study-point sums of the buoyancy sets of every tide row and case, without class factors.
void sum_knt_furyoku();

// furyoku_diff of every tide row: 1 when the design R.W.L. differs from the characteristic
// one, 2 for a receding-wave case whose factor equals the normal case's.
void set_furyoku_flags();

} // namespace eng
