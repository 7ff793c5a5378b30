// Receding-wave force report and check dump.
#pragma once

namespace eng {

// Writes "検討点毎の波圧・揚圧力.CSV".
void write_haatsu_csv();

// Writes "%02dHAATSU.PDT" (report-number entry 5) with its figures.
void write_haatsu_pdt();

} // namespace eng
