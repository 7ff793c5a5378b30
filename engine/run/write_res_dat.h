// Result exchange file VNQRES.DAT.
#pragma once

namespace eng {

// Writes "VNQRES.DAT" from the check results. Returns 0.
int write_res_dat();

} // namespace eng
