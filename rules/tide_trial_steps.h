// The steps of the tide-level trial. The check before a run judges the trial's own residual
// water levels, so it and the engine's trial ask this one routine for them.
#pragma once

#include <string>
#include <vector>

namespace eng {

// The tide levels of a trial from L.W.L. to H.W.L. by pitch, the last one clamped to H.W.L.
// Empty when the trial does not run (H.W.L. more than a pitch below L.W.L.) and when the
// settings cannot make a trial; `problem` then holds the message (a pitch of 0.0001 or less,
// more than kTrialStepMax steps).
std::vector<double> tide_trial_levels(double lwl, double hwl, double pitch, std::string* problem);
// A value that a rule needs above 0.0001 as its stop names it: "0.0" for 0, else as typed
// ("-1.000", "0.00005").
std::string unset_value_text(double v);
// The stop on a pitch of the trial not above 0.0001, naming it.
std::string tide_trial_pitch_text(double pitch);

// The residual water level a trial step computes with: a third of the way up to H.W.L.,
// rounded to 0.01 by the project's rounding rule (the engine's g.marume_rule_sw): the check before
// a run judges the levels the engine's steps take.
double tide_trial_rwl(double tide, double hwl, int rule_sw);

} // namespace eng
