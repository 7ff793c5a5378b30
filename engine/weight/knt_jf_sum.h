// Study-point weight sums: the pieces of a piece set counted at every study point with their
// design weights, inertia forces and moments, for one partial-factor case.
#pragma once

#include "engine/weight/jijyu_tables.h"

namespace eng {

// The related-block table of the incremental sums: first[k][b] == k when block b is counted
// at study point k.
using kanren_tbl = int[kKntMax][kBlkMax];

// Independent sums: every study point sums the pieces of all blocks related to it. c is the
// partial-factor case 0 to 12, or -1 for no factors (buoyancy); deduct 1 leaves out the fill
// pieces marked for the pull-out check. Writes study points 0 to knt_cnt - 1 of recs.
void sum_knt_jf_indep(const blk_pc_set& set, knt_jf_recs& recs, int c, int deduct);

// Incremental sums: every block counted once, at the first study point it is related to; each
// point's totals are carried down to the next one with transfer moments.
void sum_knt_jf_incr(const blk_pc_set& set, knt_jf_recs& recs, const kanren_tbl& first, int c,
                     int deduct);

// The self-weight sums of the stage, by the method kanren_blk_ok chooses.
void sum_knt_jijyu();

// Text of the stop for a block without a weight class under the partial-factor method.
inline constexpr const char* kNoPsfClassText =
    "ブロック%cの部分係数（重量区分）が選択されていません。";

} // namespace eng
