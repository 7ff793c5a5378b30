// Anchor report and CSV.
#pragma once

namespace eng {

// Writes "%02dANKAR.PDT" (report-number entry 13).
void write_ankar_pdt();

// Writes "必要アンカー張力.CSV".
void write_ankar_csv();

} // namespace eng
