// Surcharge on the wall report and check dump.
#pragma once

namespace eng {

// Writes "検討点毎の上載荷重.CSV".
void write_jskajyu_csv();

// Writes "%02dJSKAJYU.PDT" (report-number entry 11).
void write_jskajyu_pdt();

} // namespace eng
