// Seismic-coefficient trial.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/checks/trial_capture.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "rules/kh_trial_steps.h"

namespace eng {

// What one step keeps of the seismic case of one tide row.
struct kh_trial_rec {
  double kh;
  CheckCapture chk[kKntMax][kSurVarMax];
  ReactionCapture reaction[kSurVarMax];
  SlipCircleLoads bishop[kSurVarMax];
  AnchorCapture anchor; // the step's anchor, the same for every tide row
};

// The trial areas, one array of step records per tide row 0 to 2; they keep the last trial's
// steps until the process ends.
extern std::array<std::vector<kh_trial_rec>, kTideUsed> Kh_TRS;

// Runs the stage chain once per seismic coefficient from kh_trial_from to kh_trial_to, writes the
// trial table and "VNQKHBSP.DAT", restores the design coefficients (only called when kh_trial_sw is
// 1). Settings that cannot make a trial end the run with a message.
void run_kh_trial();

// Copies the current seismic-state results into record `step` of every tide row whose seismic
// case is active.
void store_kh_trial_step(int step, double kh);

// The table beside the project data (data path of "DT_PATH" + "_KhTrl.CSV"), then
// write_khbsp_dat. A file that cannot be written ends the run.
void write_kh_trial_csv();
void write_khbsp_dat();

} // namespace eng
