// Input-conditions report.
#pragma once

namespace eng {

// Writes "%02dSKJKN.PDT" with the condition figures, block shape figures and dimension drawings
// (entry 1). Returns 0.
int write_skjkn_pdt();

} // namespace eng
