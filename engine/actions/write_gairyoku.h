// Other external forces report and check dump.
#pragma once

namespace eng {

// Writes "検討点毎の他外力.CSV". Returns 0.
int write_gairyoku_csv();

// Writes "%02dGAIRYOKU.PDT" (report-number entry 12). Returns 1, writing nothing, when no case
// has an entry; else 0.
int write_gairyoku_pdt();

} // namespace eng
