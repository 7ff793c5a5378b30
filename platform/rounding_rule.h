// The one rounding rule of the system (JIS Z 8401 rule A or B, down, up, first-dropped-digit
// rules): the engine's marume, the main program's RoundValue and the input boxes' display all
// round by it.
#pragma once

namespace plat {

// The two programs take ordinary rounding (mode 0) slightly differently; the difference shows
// only for quotients within about 1e-14 of a half or of the half band's edges. They also differ
// in what a mode outside 0-4 and 9 does.
enum class RoundingForm {
  // Bias exponent floor(log10 a) (0 when a = 0), integer part a truncated; unknown modes give 0.
  main_program,
  // Bias exponent log10 a truncated toward zero (no bias when a = 0), integer part
  // floor(a + bias); unknown modes act as mode 4.
  engine,
};

// The whole count of units that the magnitude a >= 0 of a quotient rounds to by mode (0
// ordinary, 1 down, 2 up, 3 and 4 by the first dropped digit; any other mode acts as 4).
// rule_sw: 0 rule A (half to even within 0.4999..0.5001), any other value rule B. The bias
// that lifts a quotient lying a hair below a half is at most a tenth of a unit, so that a whole
// count stays itself however often it is rounded.
double rounded_count(double a, int mode, int rule_sw, RoundingForm form);

// Rounds the magnitude of value / unit by mode and gives it back the sign, times the unit.
// unit_sw: 1 turns a unit of 0.001 into 0.01 for the call. Mode 9 returns value unchanged.
double round_by_rule(double value, double unit, int mode, int rule_sw, int unit_sw,
                     RoundingForm form);

// Rule A to a count of decimals (the trial-wedge calculation's form): x scaled by 10^digits,
// bias exponent offset 15 instead of 14, the integer divided back by 10^digits.
double round_decimals_rule_a(double x, int digits);

} // namespace plat
