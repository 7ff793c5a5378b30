/*
 * Narrows the range t0..t1 edge by edge and writes the coordinates only once part of the segment
 * is known to remain.
 */
#include "platform/segment_clip.h"

#include <algorithm>

namespace plat {

// Liang-Barsky: the segment's parameter range inside each of the four edges.
bool clip_segment(const ClipBox& c, double& x1, double& y1, double& x2, double& y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - c.left, c.right - x1, y1 - c.top, c.bottom - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0)
        return false;
      continue;
    }
    // For x from -5 to 15 in a box from 0 to 10, t0 becomes 5/20 = 0.25 and t1 becomes 15/20 =
    // 0.75.
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1)
    return false;
  const double ax = x1, ay = y1;
  x1 = ax + t0 * dx;
  y1 = ay + t0 * dy;
  x2 = ax + t1 * dx;
  y2 = ay + t1 * dy;
  return true;
}

} // namespace plat
