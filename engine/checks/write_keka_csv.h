// Result CSV files of the stability checks: every load component per case, variant and study
// point, and the per-point summary that the main program opens for the user.
#pragma once

#include "engine/core/result_tables.h"
#include "platform/text_file.h"

namespace eng {

// Writes "各ケースの外力.CSV". Returns 0; a file that cannot be written ends the run naming
// it.
int write_case_gairyoku_csv();

// The force row (horizontal and vertical loads, sliding) and the moment row (overturning) of
// study point j in case c, factor variant k, surcharge variant l. Each returns 1 when variant k
// has no such row (no force row for overturning, no moment row for sliding), else 0.
int write_gairyoku_force_row(plat::LineWriter& file, int c, int j, int k, int l,
                             const shousa_row_rec& row, const shousa_chk_rec& chk);
int write_gairyoku_moment_row(plat::LineWriter& file, int c, int j, int k, int l,
                              const shousa_row_rec& row, const shousa_chk_rec& chk);

// The eccentric-inclined-load design values of one surcharge variant: the loading width and
// intensities of the method in force. Returns 0.
int write_hsk_design_rows(plat::LineWriter& file, const hsk_rec& hsk,
                          const hsk_reaction_rec& reaction);

// Writes "検討点毎の結果.CSV". Returns as write_case_gairyoku_csv.
int write_knt_keka_csv();

} // namespace eng
