// Reader of the wall-block calculation-input file VNQBLK.CAL.
#pragma once

namespace eng {

// Reads "VNQBLK.CAL" into blk_tbl, blk_no and shb_tbl; a missing file ends the run.
void read_blk();

} // namespace eng
