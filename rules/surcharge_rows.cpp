/*
 * Tells blank surcharge rows from filled ones by magnitude, so negative entries count too.
 */
#include "rules/surcharge_rows.h"

#include <cmath>

namespace eng {

bool surcharge_row_typed(double x1, double x2) {
  return std::fabs(x1) >= kSurchargeRowTol || std::fabs(x2) >= kSurchargeRowTol;
}

bool surcharge_row_in_use(double x1, double x2, double q) {
  // With both ends 0, q = -5 still gives true.
  return surcharge_row_typed(x1, x2) || std::fabs(q) >= kSurchargeRowTol;
}

} // namespace eng
