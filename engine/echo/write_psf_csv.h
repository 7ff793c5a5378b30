// The partial-factor check file "PSF.CSV".
#pragma once

namespace eng {

// Writes psf_tbl and psf_mu as the 34 lines of "PSF.CSV" in the current folder; a file that
// cannot be written is a fatal error.
void write_psf_csv();

} // namespace eng
