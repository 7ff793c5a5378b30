#include "main/slope_export/bishop_export.h"

#include <cmath>

#include "main/section/plane_geometry.h"

namespace qlv {

bool CalcSlipCentre(double px, double py, double qx, double qy, double& cx, double& cy) {
  // The perpendicular bisectors of PM and MQ meet at the centre.
  const double xm = (px + qx) / 2;
  const double a1x = (px + xm) / 2, a1y = (py + qy) / 2;
  const double a2x = (xm + qx) / 2, a2y = qy;
  double b1x = 0, b1y = 0, b2x = 0, b2y = 0;
  if (PerpendicularPoint(px, py, a1x, a1y, 3, b1x, b1y) != 0 ||
      PerpendicularPoint(xm, qy, a2x, a2y, 3, b2x, b2y) != 0)
    return false;
  double x = 0, y = 0;
  if (IntersectSegments(a1x, a1y, b1x, b1y, a2x, a2y, b2x, b2y, x, y) < 0)
    return false;
  if (!std::isfinite(x) || !std::isfinite(y))
    return false;
  cx = x;
  cy = y;
  return true;
}

void MergeTerrainPoints(std::vector<SdwPoint>& points, std::vector<SdwSegment>& segments) {
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    if (points[i].No == -1)
      continue; // a merged point is never a target
    for (size_t j = i + 1; j < n; ++j) {
      if (std::fabs(points[i].X - points[j].X) < 0.0001 &&
          std::fabs(points[i].Y - points[j].Y) < 0.0001) {
        points[j].No = -1;
        for (SdwSegment& s : segments) {
          if (s.From == static_cast<int>(j))
            s.From = static_cast<int>(i);
          if (s.To == static_cast<int>(j))
            s.To = static_cast<int>(i);
        }
      }
    }
  }
  for (SdwSegment& s : segments)
    if (s.From == s.To)
      s.Kind = -1;
}

} // namespace qlv
