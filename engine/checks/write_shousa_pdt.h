// Stability reports: sliding and overturning per load case and study point, by partial factors
// (entry 13) or by safety factors (entry 14).
#pragma once

#include "engine/core/result_tables.h"
#include "platform/text_file.h"

namespace eng {

// Writes the partial-factor stability report "%02dSHOUSA.PDT" (entry 13). Returns 0; a file
// that cannot be written ends the run naming it.
int write_shousa_pf_pdt();
// The body of that report. Returns 0.
int write_shousa_pf_body(plat::LineWriter& file);

// Writes the safety-factor stability report "%02dSHOUSA.PDT" (entry 14). Returns as above.
int write_shousa_sf_pdt();

// One study point's block of the safety-factor report: sur_count surcharge variants in the case,
// state_head 1 when the state heading is due, full 0 for the extra block that shows the
// surcharge taken for the bearing capacity. Returns 1 when the checks were left out for lack of
// horizontal force, else 0.
int write_shousa_sf_block(plat::LineWriter& file, int tide_row, int state, int sur_var,
                          int sur_count, int point, int state_head, const shousa_row_rec& row,
                          const shousa_chk_rec& checks, int full);

} // namespace eng
