// Self-weight report.
#pragma once

namespace eng {

// Writes "%02dJIJYU.PDT" (report-number entry 8) with its figures.
void write_jijyu_pdt();

} // namespace eng
