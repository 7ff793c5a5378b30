// Seismic-coefficient trial.
#pragma once

namespace eng {

// Runs the stage chain once per seismic coefficient from kh_trial_from to kh_trial_to, writes the
// trial table and "VNQKHBSP.DAT", restores the design coefficients (only called when kh_trial_sw is
// 1).
void run_kh_trial();

} // namespace eng
