// Tide-level trial and the case state that the driver keeps around it.
#pragma once

#include "engine/core/tables.h"

namespace eng {

// Everything the tide-level trial changes: the case block and the anchor switch.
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

// Sets the trial's case switches (L.W.L. normal and seismic only, no anchor method) and, when
// tide_trial_sw is 1, runs the stage chain once per tide level from L.W.L. to H.W.L. and writes
// the trial tables and graphs. The driver restores the case block afterwards in every case.
void run_tide_trial();

} // namespace eng
