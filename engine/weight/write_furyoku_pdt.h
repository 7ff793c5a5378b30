// Buoyancy report.
#pragma once

namespace eng {

// Writes "%02dFURYOKU.PDT" (report-number entry 9) with its figures.
void write_furyoku_pdt();

} // namespace eng
