// The external-force table that the stability, eccentric-load and bearing reports share.
#pragma once

#include "engine/core/result_tables.h"
#include "platform/text_file.h"

namespace eng {

// Writes, into a report that another writer has opened, the load components of one study point
// of case 3 x tide_row + state with surcharge variant sur_var: V and H of factor variant
// var_force, MV and MH of var_moment, then the sums and, when it acts, the anchor force.
// row is the study point's row of shousa_tbl. Returns 0.
int write_gairyoku_ichiran(plat::LineWriter& file, int var_force, int var_moment, int tide_row,
                           int state, int sur_var, int point, const shousa_row_rec& row);

} // namespace eng
