// Result CSV files of the checks.
#pragma once

namespace eng {

// Writes "各ケースの外力.CSV".
void write_case_gairyoku_csv();

// Writes "検討点毎の結果.CSV".
void write_knt_keka_csv();

} // namespace eng
