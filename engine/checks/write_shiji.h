// Bearing-capacity CSV and report.
#pragma once

namespace eng {

// Writes "各ケースの支持力.CSV".
void write_shiji_csv();

// Writes "%02dSHIJI.PDT" with "%02dSHIJI.PZA" (entry 18).
void write_shiji_pdt();

} // namespace eng
