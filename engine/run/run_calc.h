// The calculation driver: one pass over inputs, trials, the stage chain and every report.
#pragma once

#include <functional>

namespace eng {

// The whole calculation of one engine run. Returns 0 after a complete run; every fatal error on
// the way ends the process inside the routine that meets it.
int run_calc();

// The eleven stages of the calculation chain in their order, without progress lines: one pass
// of a trial step, with g.trial_pass set while it runs. Each stage is announced to the step
// recorder like the driver's own steps.
void run_stage_chain();

// Test seam. When set, run_calc (and run_stage_chain) tells the recorder the name of every step
// before it takes it: the routine's own name for a call ("read_jkn", "calc_jijyu",
// "write_keka_pdt(1)", "show_progress(3)", ...), and for the driver's own work "wall_top_lv",
// "sec_prefix", "export_flags", "psf_tbl_col0", "case_flags", "knt_xy", "case_kh_ds",
// "remove_stale_reports", "save_case_block", "restore_case_block", "neg_reaction", "end_message". A
// step whose condition is false is not announced. The recorder may change the tables before the
// step and answers whether the step is taken; Skip leaves it out.
enum class StepAction { Take, Skip };
using StepRecorder = std::function<StepAction(const char* step)>;
void set_step_recorder(StepRecorder recorder); // an empty function removes it

} // namespace eng
