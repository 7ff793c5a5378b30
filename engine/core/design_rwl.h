// The design residual water level of a partial-factor case, shared by the buoyancy and the
// residual water pressure.
#pragma once

namespace eng {

// The characteristic R.W.L. rwl of a tide row with tide level tide, moved by the residual-water-
// level factor gamma under the rule of "SETZANSU.DAT" line 2: 0 rwl x gamma; 1 (gamma - 1) x
// |rwl| + rwl; any other value (rwl - tide) x gamma + tide. Rounded to 0.001, mode 0.
double design_rwl(double rwl, double tide, double gamma, int method);

} // namespace eng
