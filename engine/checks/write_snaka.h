// Fill pull-out trace, report and figures.
#pragma once

#include <string>

namespace eng {

// Writes the trace file "中詰め抜け出し.TXT" (empty without a checked point). Returns 0; a file
// that cannot be written ends the run naming it.
int write_snaka_txt();

// Writes "%02dSNAKA.PDT" (report-number entry 17), then its figures. Returns 1 without writing
// when no case was checked, else 0; a file that cannot be written ends the run naming it.
int write_snaka_pdt();

// Writes the figure set "%02dSNAKA.PZA", one figure per checked case and point.
int write_snaka_pza();

// "SNAKA%02d%1d.PZK" of case c and study point j.
std::string snaka_figure_name(int c, int j);

} // namespace eng
