#include "main/project/plane_geometry.h"

#include <cmath>

#include "platform/pi.h"
#include "rules/geometry.h"

namespace qlv {

namespace {

constexpr double kHalfPi = 1.570796326794895;

} // namespace

// The cross product and the perpendicular point are the engine's own. The meeting and
// extension points are weighted sums (1 - t)·p1 + t·p2 here, not p1 + t·(p2 - p1) as in the
// engine: the two differ in the last bits, and the L-shaped block rounds such points afterwards,
// where a value at a half would otherwise round the other way.

double SegmentCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4) {
  return eng::cross2d(x1, y1, x2, y2, x3, y3, x4, y4);
}

int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double& x, double& y) {
  const double d = SegmentCross(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(d) < eng::kGeomTiny)
    return -1;
  const double t = SegmentCross(x1, y1, x3, y3, x3, y3, x4, y4) / d;
  const double u =
      SegmentCross(x3, y3, x1, y1, x1, y1, x2, y2) / SegmentCross(x3, y3, x4, y4, x1, y1, x2, y2);
  // The point comes from the segment whose parameter is smaller in magnitude: less error.
  if (std::fabs(u) < std::fabs(t)) {
    x = (1 - u) * x3 + u * x4;
    y = (1 - u) * y3 + u * y4;
  } else {
    x = (1 - t) * x1 + t * x2;
    y = (1 - t) * y1 + t * y2;
  }
  int code = 0;
  if (t < 0 || t > 1)
    code += 1;
  if (u < 0 || u > 1)
    code += 2;
  return code;
}

int ExtendSegment(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len < eng::kGeomTiny)
    return -1;
  const double k = (len + d) / len;
  x = (1 - k) * x1 + k * x2;
  y = (1 - k) * y1 + k * y2;
  return 0;
}

int PerpendicularPoint(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
  return eng::offset_at_end(x1, y1, x2, y2, d, x, y);
}

double funAtn2(double x, double y, UserMessages& msg) {
  if (std::fabs(x) <= 0.001 && std::fabs(y) <= 0.001) {
    msg.Warning("in Function funAtn2 データが不正か座標が近すぎます");
    return -100;
  }
  double r;
  if (std::fabs(y) > std::fabs(x)) {
    r = kHalfPi - std::atan(x / y);
    if (y >= 0)
      return r;
  } else {
    r = std::atan(y / x);
    if (x >= 0)
      return r;
  }
  return r > 0 ? r - plat::kPiMainProgram : r + plat::kPiMainProgram;
}

} // namespace qlv
