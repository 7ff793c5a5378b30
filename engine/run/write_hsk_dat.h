// Eccentric-load exchange file VNQHSK.DAT.
#pragma once

namespace eng {

// Writes "VNQHSK.DAT" from the eccentric-load records. Returns 0.
int write_hsk_dat();

} // namespace eng
