// Tide-level trial and the case state that the driver keeps around it.
#pragma once

#include <string>
#include <vector>

#include "engine/checks/trial_capture.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/core/trial_questions.h"
#include "rules/tide_trial_steps.h"

namespace eng {

// Everything the tide-level trial changes: the case block and the anchor switch. A trial saves
// and restores only this; a table a trial must keep across its passes is saved for the cases
// and study points in use only, never whole.
struct CaseBlock {
  int case_sw[kCaseSwMax];
  int case_flags[kCaseFlagMax];
  double case_hwl, case_lwl;
  double case_tide[kTideMax], case_rwl[kTideMax];
  char case_tide_nm[kTideMax][kTideNmLen];
  double case_kh;
  int case_ds[2][kCaseMax];
  int ankar_sw;
};

CaseBlock save_case_block();
void restore_case_block(const CaseBlock& saved);

// States the trial computes: L.W.L. normal (case 0) and L.W.L. seismic (case 1).
inline constexpr int kTrialStates = 2;
// Bearing layers of the first ground section that the trial keeps: upper and lower.
inline constexpr int kTrialLayers = 2;

// Reaction b', P1', P2' and allowable bearing capacity qa of one bearing layer.
struct TrialBearing {
  double p1, p2, b, qa;
};

// What one step keeps of the L.W.L. normal and seismic cases, all characteristic values.
struct tide_trial_rec {
  double tide, rwl; // the step's tide level and the residual water level used with it
  double hwl, lwl;  // copies of case_hwl and case_lwl
  CheckCapture chk[kTrialStates][kKntMax][kSurVarMax];
  LoadCapture load[kTrialStates][kKntMax];
  ReactionCapture reaction[kTrialStates][kSurVarMax];
  TrialBearing bearing[kTrialStates][kSurVarMax][kTrialLayers]; // first ground section
};

// The trial area; it keeps the last trial's steps until the process ends (tide_trial_n of them
// are filled).
extern std::vector<tide_trial_rec> TRS;

// Sets the trial's case switches (L.W.L. normal and seismic only, no anchor method) and, when
// tide_trial_sw is 1, runs the stage chain once per tide level from L.W.L. to H.W.L. and writes
// the trial tables and graphs. The driver restores the case block afterwards in every case.
void run_tide_trial();

// Fills record `step` from the current results of cases 0 and 1.
void store_tide_trial_step(int step, double tide);

// The tables of records 0 to steps - 1: the data path of "DT_PATH" followed by "_TRH.CSV" and
// "_TRV.CSV", and "TR_RES.CSV" in the current folder. A file that cannot be written ends the run.
void write_tide_trial_csv(int steps);
// The two tables beside the project data of records 0 to steps - 1 (none without a step), as a
// stop inside the trial keeps them.
std::vector<TrialTable> tide_trial_tables(int steps, const std::string& data_path);

} // namespace eng
