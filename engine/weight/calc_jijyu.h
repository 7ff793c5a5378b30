// Self-weight stage: pieces, weights and centroids of the related blocks, and the weight of the
// wall above every study point per tide row and partial-factor case (tables in jijyu_tables.h).
#pragma once

#include "engine/weight/jijyu_tables.h"
#include "report_files/check_files.h" // kKanrenCheckFile: how the related blocks nest

namespace eng {

// The stage: clears the self-weight and buoyancy tables, decides jijyu_tide_free, checks the
// related blocks, forms and weighs the pieces, sums them per study point and sets the flags.
// Returns 0.
int calc_jijyu();

// 1 when no related block's weight depends on the water level.
int decide_jijyu_tide_free();

// Fills kanren_blk_tbl, writes the check file and returns 1 (OK) or 0 (OUT).
int check_kanren_blk();

// Appends the pieces of all related blocks, in label order, cut at the level: self weight or
// buoyancy (mode), for tide row t. The pieces depend on the row and the level alone, which is
// what lets buoyancy sets of one level share them.
void set_blk_pc(blk_pc_set& set, double level, int mode, int t);

// Fills jijyu_pc[t] with the pieces of all related blocks, in label order, cut at the R.W.L.
// of tide row t.
void set_jijyu_pc(int t);

// Completes a piece after its routine filled the members: member volumes, weights and moments,
// the sums, the centroid and the weight per metre of wall.
void calc_pc_weight(blk_pc_rec& pc);
void calc_pc_weights(blk_pc_set& set);

// jijyu_same and kh_same of all four tide rows.
void set_jijyu_flags();

} // namespace eng
