// Other external forces report and check dump.
#pragma once

namespace eng {

// Writes "検討点毎の他外力.CSV".
void write_gairyoku_csv();

// Writes "%02dGAIRYOKU.PDT" (report-number entry 12).
void write_gairyoku_pdt();

} // namespace eng
