/*
 * Wraps the engine's segment crossing and sums polygon areas from terms rounded one by one; the
 * rounding must stay in polygon_term_w, which polygon_area_w and the report share.
 */
#include "wedge_calc/wedge_geometry.h"

#include <cmath>

#include "platform/rounding_rule.h"
#include "rules/geometry.h"

namespace wedge {

int cross_segment_w(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& x, double& y) {
  // The engine's crossing, with the outputs cleared first so parallel segments give (0, 0).
  x = 0;
  y = 0;
  return eng::cross_segment(x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

double polygon_term_w(const double* x, const double* y, int n, int i) {
  int prev = i == 0 ? n - 1 : i - 1;
  int next = i == n - 1 ? 0 : i + 1;
  return plat::round_decimals_rule_a((x[prev] - x[next]) * y[i], 6);
}

double polygon_area_w(const double* x, const double* y, int n) {
  if (n < 3)
    return 0;
  double sum = 0;
  for (int i = 0; i < n; ++i)
    sum += polygon_term_w(x, y, n, i);
  // The sign only tells which way the vertices run: for the square (0,0), (1,0), (1,1), (0,1) the
  // terms are 0, 0, 1, 1 and the area is 1.
  return std::fabs(sum) / 2;
}

} // namespace wedge
