// Cellular fill pull-out check.
#pragma once

#include "engine/checks/check_not_made.h"
#include "engine/core/result_tables.h"

namespace eng {

// Clears the fill pull-out tables of the study points in use (every run).
void clear_snaka();

// Checks the fill pull-out of cellular blocks (only called when snaka_sw is 1). Returns 0; a
// cellular block that does not sit on the stack of its study point ends the run.
int calc_snaka();

// Steps of the check, open for the tests.
// Class of a layer against a water level: 0 above, 1 crossing, 2 submerged.
int judge_wl_range(double top, double bot, double wl);
// Inserts a pressure level, keeping the list descending (after equal levels).
void insert_snaka_level(snaka_pt_rec& p, double level, int kind);
void calc_snaka_load(snaka_pt_rec& p);
void calc_snaka_pressure(snaka_pt_rec& p);
void calc_snaka_mf(snaka_pt_rec& p, int j);

// Why the safety factor F (snaka_fs_not_made) or the design ratio (snaka_ratio_not_made) of
// surcharge variant l was not computed: without an overturning moment (characteristic Ph, or the
// action γa·Ph) nothing pulls the fill out, and the value stands at 0.
NotMade snaka_fs_not_made(const snaka_pt_rec& p, int l);
NotMade snaka_ratio_not_made(const snaka_pt_rec& p, int l);

// Verdicts of surcharge variant l: the safety factor and the design ratio.
bool snaka_fs_ok(const snaka_pt_rec& p, int l);
bool snaka_ratio_ok(const snaka_pt_rec& p, int l);

} // namespace eng
