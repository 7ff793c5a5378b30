// Reader of the conditions calculation-input file VNQJKN.CAL.
#pragma once

namespace eng {

// Reads "VNQJKN.CAL" into the design-condition tables; a missing file ends the run. Returns 0.
int read_jkn();

} // namespace eng
