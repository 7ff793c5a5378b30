// The engine's rounding routine: the system's rounding rule with the run's rounding-rule option
// (g.marume_rule_sw) and unit switch (g.marume_sw).
#pragma once

namespace eng {

// value rounded to a multiple of unit by mode (0 ordinary by the project's rule A/B, 1 down,
// 2 up, 3 and 4 by the first dropped digit, 9 none; any other mode acts as 4). With the unit
// switch on, a unit of 0.001 becomes 0.01.
double marume(double value, double unit, int mode);

// The same rule with the unit used as given, whatever the unit switch says.
double marume_fixed_unit(double value, double unit, int mode);

// value rounded to digits decimals, always by rule A (half to even within a band of 0.0001
// around the half), whatever the project option; for the trial-wedge calculation.
double marume_keta(double value, int digits);

} // namespace eng
