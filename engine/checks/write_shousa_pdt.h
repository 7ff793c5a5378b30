// Stability reports.
#pragma once

namespace eng {

// Writes the partial-factor stability report "%02dSHOUSA.PDT" (entry 13).
void write_shousa_pf_pdt();

// Writes the safety-factor stability report "%02dSHOUSA.PDT" (entry 14).
void write_shousa_sf_pdt();

} // namespace eng
