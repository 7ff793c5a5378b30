/*
 * Hands the segment routines straight to the engine's geometry, with its return codes and output
 * references. Only the vector's angle is worked out here, from an arctangent moved to the right
 * quadrant.
 */
#include "main/project/plane_geometry.h"

#include <cmath>

#include "platform/pi.h"
#include "rules/geometry.h"

namespace qlv {

namespace {

constexpr double kHalfPi = 1.570796326794895;

} // namespace

// The cross product and the perpendicular point are the engine's own; the meeting and extension
// points are the weighted sums the block outlines take (rules/geometry.h).

double SegmentCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4) {
  return eng::cross2d(x1, y1, x2, y2, x3, y3, x4, y4);
}

int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double& x, double& y) {
  return eng::cross_segment_weighted(x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

int ExtendSegment(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
  return eng::extend_segment_weighted(x1, y1, x2, y2, d, x, y);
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
  // Dividing by the larger coordinate keeps the ratio within 1 and the divisor away from zero.
  if (std::fabs(y) > std::fabs(x)) {
    r = kHalfPi - std::atan(x / y);
    if (y >= 0)
      return r;
  } else {
    r = std::atan(y / x);
    if (x >= 0)
      return r;
  }
  // The ratio is the same for a vector and its opposite, so half a turn corrects it: (1, -2) gives
  // 2.034, then -1.107.
  return r > 0 ? r - plat::kPiMainProgram : r + plat::kPiMainProgram;
}

} // namespace qlv
