// The engine's rounding routine: the system's rounding rule with the run's rounding-rule option
// (g.marume_rule_sw) and unit switch (g.marume_sw).
#pragma once

namespace eng {

// The rounding modes, by their numbers in the rule, so that a call says what it does.
enum class Round : int {
  ordinary = 0,            // to the nearest multiple by the project's rule A or B
  down = 1,                // toward zero (a quotient within 0.001 below a multiple counts as it)
  up = 2,                  // away from zero (one within 0.001 above a multiple counts as it)
  first_digit_further = 3, // by the first dropped digit, half up when more digits follow
  first_digit = 4,         // by the first dropped digit alone
  none = 9,                // the value unchanged
};

// value rounded to a multiple of unit by mode (0 ordinary by the project's rule A/B, 1 down,
// 2 up, 3 and 4 by the first dropped digit, 9 none; any other mode acts as 4). With the unit
// switch on, a unit of 0.001 becomes 0.01. The int form takes a mode given by a file.
double marume(double value, double unit, int mode);
inline double marume(double value, double unit, Round mode) {
  return marume(value, unit, static_cast<int>(mode));
}

// The same rule with the unit used as given, whatever the unit switch says.
double marume_fixed_unit(double value, double unit, int mode);
inline double marume_fixed_unit(double value, double unit, Round mode) {
  return marume_fixed_unit(value, unit, static_cast<int>(mode));
}

} // namespace eng
