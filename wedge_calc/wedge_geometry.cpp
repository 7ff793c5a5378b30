#include "wedge_calc/wedge_geometry.h"

#include <cmath>

#include "engine/core/geometry.h"
#include "engine/core/marume.h"

namespace wedge {

int cross_segment_w(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& x, double& y) {
  x = 0;
  y = 0;
  double d1 = eng::cross2d(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(d1) < 1e-10)
    return -1;
  double d2 = eng::cross2d(x3, y3, x4, y4, x1, y1, x2, y2);
  double t = eng::cross2d(x1, y1, x3, y3, x3, y3, x4, y4) / d1;
  double u = eng::cross2d(x3, y3, x1, y1, x1, y1, x2, y2) / d2;
  if (std::fabs(u) < std::fabs(t)) {
    x = (1 - u) * x3 + u * x4;
    y = (1 - u) * y3 + u * y4;
  } else {
    x = (1 - t) * x1 + t * x2;
    y = (1 - t) * y1 + t * y2;
  }
  int result = 0;
  if (t < 0 || t > 1)
    result += 1;
  if (u < 0 || u > 1)
    result += 2;
  return result;
}

double polygon_term_w(const double* x, const double* y, int n, int i) {
  int prev = i == 0 ? n - 1 : i - 1;
  int next = i == n - 1 ? 0 : i + 1;
  return eng::marume_keta((x[prev] - x[next]) * y[i], 6);
}

double polygon_area_w(const double* x, const double* y, int n) {
  if (n < 3)
    return 0;
  double sum = 0;
  for (int i = 0; i < n; ++i)
    sum += polygon_term_w(x, y, n, i);
  return std::fabs(sum) / 2;
}

} // namespace wedge
