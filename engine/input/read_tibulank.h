// Reader of the anchor catalogue TIBULANK.DAT.
#pragma once

namespace eng {

// Reads "TIBULANK.DAT" into tibulank and derives the allowable loads per state; a missing file ends
// the run. Returns 0.
int read_tibulank();

} // namespace eng
