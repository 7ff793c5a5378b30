// Figures of the self-weight report: "%02dJIJYU.PZA" with the division figure of every
// reported tide row.
#pragma once

namespace eng {

// Writes the figure set that the self-weight report names.
void write_jijyu_pza();

} // namespace eng
