// Graph report of the tide-level trial: per study point and surcharge variant the sliding and
// overturning results of both states against the tide level.
#pragma once

namespace eng {

// "%02dTRIALG.PDT" and "%02dTRIALG.PZA" (report-number entry 24) from the first tide_trial_n
// records of the trial area. A file that cannot be written ends the run.
void write_trialg_pdt();

} // namespace eng
