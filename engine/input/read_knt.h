// Reader of the study-point calculation-input file VNQKNT.CAL.
#pragma once

namespace eng {

// Reads "VNQKNT.CAL" into knt_tbl and the passive-resistance inputs; a missing file ends the run.
void read_knt();

} // namespace eng
