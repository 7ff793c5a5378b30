/*
 * Basic plane geometry: the crossing of two lines, a point on a segment's extension, a
 * perpendicular offset and a direction angle. The point routines return -1 and leave x and y
 * unchanged when the input is degenerate (parallel lines or a segment of almost no length).
 */
#include "main/section/plane_geometry.h"

#include <cmath>

namespace qlv {

namespace {

// The constants of the original routine, kept so that angles match to the last digit.
constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;

constexpr double kDegenerate = 1e-10;

} // namespace

double SegmentCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4) {
  return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double& x, double& y) {
  const double d = SegmentCross(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(d) < kDegenerate)
    return -1;
  // t is the position along the first segment and u along the second, 0 at the start and 1 at the
  // end.
  const double t = SegmentCross(x1, y1, x3, y3, x3, y3, x4, y4) / d;
  const double u =
      SegmentCross(x3, y3, x1, y1, x1, y1, x2, y2) / SegmentCross(x3, y3, x4, y4, x1, y1, x2, y2);
  // The parameter nearer zero loses the least precision.
  if (std::fabs(u) < std::fabs(t)) {
    x = (1 - u) * x3 + u * x4;
    y = (1 - u) * y3 + u * y4;
  } else {
    x = (1 - t) * x1 + t * x2;
    y = (1 - t) * y1 + t * y2;
  }
  // The crossing of the infinite lines is delivered even outside the segments. (0,0)-(2,0) against
  // (3,-1)-(3,1) gives t 1.5 and u 0.5, so point (3,0) with code 1.
  int code = 0;
  if (t < 0 || t > 1)
    code += 1;
  if (u < 0 || u > 1)
    code += 2;
  return code;
}

int ExtendSegment(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len < kDegenerate)
    return -1;
  const double k = (len + d) / len;
  x = (1 - k) * x1 + k * x2;
  y = (1 - k) * y1 + k * y2;
  return 0;
}

int PerpendicularPoint(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len < kDegenerate)
    return -1;
  const double k = d / len;
  // Positive d goes to the left of the direction 1 to 2: (0,0)-(4,0) with d 2 gives (4,2).
  x = x2 + k * (y1 - y2);
  y = y2 + k * (x2 - x1);
  return 0;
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
  // atan covers only half the circle, so the rest is turned by pi: x -1, y 1 gives -pi/4, then 3/4
  // pi.
  return r > 0 ? r - kPi : r + kPi;
}

} // namespace qlv
