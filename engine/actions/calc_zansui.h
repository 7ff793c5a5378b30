// Residual water pressure stage.
#pragma once

namespace eng {

// Computes the residual water pressure per active tide row and factor case (nothing when zansui_sw
// is 1). Returns 0.
int calc_zansui();

} // namespace eng
