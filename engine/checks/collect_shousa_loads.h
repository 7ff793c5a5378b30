// Stability load table.
#pragma once

namespace eng {

// Gathers every load of each active case per study point into shousa_tbl. Returns 0.
int collect_shousa_loads();

} // namespace eng
