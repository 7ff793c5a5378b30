// When a surcharge row counts. The engine computes a row that is in use; the check before a run
// and the settlement move take a row whose range is typed. Both hold a value to 0.0001, so a
// range typed to the millimetre counts the same everywhere.
#pragma once

namespace eng {

inline constexpr double kSurchargeRowTol = 0.0001;

// The row's range is typed: its start or its end x lies the tolerance or more from 0.
bool surcharge_row_typed(double x1, double x2);
// The row is computed in a case: its range is typed, or the case's intensity q lies the tolerance
// or more from 0.
bool surcharge_row_in_use(double x1, double x2, double q);

} // namespace eng
