// The design residual water level of a partial-factor case, shared by the buoyancy and the
// residual water pressure.
#pragma once

namespace eng {

// The characteristic R.W.L. rwl of a tide row with tide level tide, moved by the residual-water-
// level factor gamma under the rule of "SETZANSU.DAT" line 2: 0 rwl x gamma; 1 (gamma - 1) x
// |rwl| + rwl; any other value (rwl - tide) x gamma + tide. Rounded to 0.001, mode 0, by the
// project's rounding rule and unit switch (the engine's g.marume_rule_sw and g.marume_sw): the
// check before a run finds the same levels the engine does.
double design_rwl(double rwl, double tide, double gamma, int method, int rule_sw, int unit_sw);

} // namespace eng
