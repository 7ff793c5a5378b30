// Reader of the given earth pressures VNQDAP.CAL.
#pragma once

namespace eng {

// Reads "VNQDAP.CAL" into dap_in_tbl (only called when doatsu_input is not 0); a missing file ends
// the run.
void read_dap();

} // namespace eng
