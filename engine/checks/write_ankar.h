// Anchor report and CSV.
#pragma once

namespace eng {

// Writes "%02dANKAR.PDT" (report-number entry 13). Returns 1 when the report only says that the
// check with anchors is cancelled, else 0; a file that cannot be written ends the run naming it.
int write_ankar_pdt();

// Writes "必要アンカー張力.CSV". Returns 0.
int write_ankar_csv();

// Removes a "必要アンカー張力.CSV" of an earlier run, which would read as this run's.
void remove_ankar_csv();

} // namespace eng
