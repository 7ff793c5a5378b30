// Residual water pressure report and check dump.
#pragma once

#include <string>

namespace eng {

// Writes "検討点毎の残留水圧.CSV".
void write_zansui_csv();

// Writes "%02dZANSUI.PDT" (report-number entry 4) after its figures "%02dZANSUI.PZA".
void write_zansui_pdt();

// The checks whose flag is 0, in the order sliding, overturning, bearing, mean, joined by "、"
// (CP932); empty when every flag is set.
std::string list_unit_psf_checks(int slide, int over, int mean, int bearing);

} // namespace eng
