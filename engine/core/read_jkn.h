// Reader of the conditions calculation-input file VNQJKN.CAL.
#pragma once

namespace eng {

// Reads "VNQJKN.CAL" into the design-condition tables; a missing file ends the run. Returns 0.
int read_jkn();
// Once the blocks and study points are read: the switches of the slope-stability export, which
// a study point that counts an L-shaped block writes, held to their codes.
void judge_slope_export_codes();

} // namespace eng
