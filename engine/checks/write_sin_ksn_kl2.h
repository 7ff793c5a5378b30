// Detail-design exchange files beside the data file.
#pragma once

namespace eng {

// Writes the data path of "DT_PATH" followed by ".SIN"; a missing "DT_PATH" ends the run.
void write_sin_file();

// Writes the data path followed by ".KSN" (only called when ksn_export is 1).
void write_ksn_file();

// Prepares the values of the L-shaped block export (only called when kl2_export is 1).
void prep_kl2();

// Writes the data path followed by ".KL2" (only called when kl2_export is 1).
void write_kl2_file();

} // namespace eng
