// Eccentric-load report part.
#pragma once

namespace eng {

// Writes "%02dHENSIN.PPP" (entry 15), completed later by the main program.
void write_hensin_ppp();

} // namespace eng
