// Stability load table.
#pragma once

namespace eng {

// Factor column of variant k (0 characteristic, 1 sliding, 2 overturning, 3 mean value,
// 4 bearing) in state p: 0 for k = 0, else 4p + k.
int psf_col(int k, int state);

// Clears the stability records of the cases and study points in use; judgements start as OUT.
void clear_shousa();

// Gathers every load of each active case per study point into shousa_tbl. Returns 0.
int collect_shousa_loads();

} // namespace eng
