// Domains of the numbers a user enters, judged before a value reaches the calculation: a value
// outside its domain cannot describe a wall and would end in a result that reads as sound. A text
// without a leading number reads as 0 before it gets here, so that 0 is judged like a typed one.
#pragma once

#include <cmath>

namespace qlv {

// Unit weights, lengths per metre, partial and safety factors: finite and above 0.
inline bool IsPositiveValue(double v) {
  return std::isfinite(v) && v > 0;
}

// Seismic coefficients, and values whose 0 has a meaning of its own ("not set", a switch):
// finite and at least 0.
inline bool IsNonNegativeValue(double v) {
  return std::isfinite(v) && v >= 0;
}

} // namespace qlv
