// The partial-factor check file "PSF.CSV".
#pragma once

namespace eng {

// Writes psf_tbl and psf_mu as "PSF.CSV".
void write_psf_csv();

} // namespace eng
