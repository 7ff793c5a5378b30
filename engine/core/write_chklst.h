// The input check list %02dCHKLST.PDT with its templates.
#pragma once

namespace eng {

// Writes the input check list of everything read (report-number entry 0). Returns 0.
int write_chklst();

} // namespace eng
