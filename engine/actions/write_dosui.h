// Hydrodynamic pressure report and check dump.
#pragma once

namespace eng {

// Writes "%02dDOSUI.PDT" (report-number entry 10) with its figures.
void write_dosui_pdt();

// Writes "検討点毎の動水圧.CSV".
void write_dosui_csv();

} // namespace eng
