// The steps of a seismic-coefficient trial. The main program's trial dialog refuses what the
// engine would refuse, so both ask this one routine.
#pragma once

#include <string>
#include <vector>

namespace eng {

// Most steps a trial may take; settings that need more are refused before the first step.
inline constexpr int kTrialStepMax = 10000;

// The seismic coefficients of a trial from `from` to `to` by `step`, in step order, the last one
// clamped to the end. Empty when the settings cannot make a trial: a first or last coefficient
// that no design seismic coefficient takes, a step of 0, fewer than one step, an end the steps
// never reach or more than kTrialStepMax steps; `problem` then holds the message (UTF-8).
std::vector<double> kh_trial_steps(double from, double to, double step, std::string* problem);

} // namespace eng
