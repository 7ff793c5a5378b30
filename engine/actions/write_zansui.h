// Residual water pressure report and check dump.
#pragma once

namespace eng {

// Writes "検討点毎の残留水圧.CSV".
void write_zansui_csv();

// Writes "%02dZANSUI.PDT" (report-number entry 4).
void write_zansui_pdt();

} // namespace eng
