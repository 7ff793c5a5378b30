// Geometry of the per-case slope-stability export: the centre of the search and the merging of
// the terrain points.
#pragma once

#include <vector>

#include "main/slope_export/sdw_layout.h"

namespace qlv {

// Centre of the circle through P, M = ((px + qx)/2, qy) and Q; false (cx, cy unchanged) when
// the three points are collinear (P and Q at one level).
bool CalcSlipCentre(double px, double py, double qx, double qy, double& cx, double& cy);

// Points closer than 0.0001 in both coordinates become one: the later gets the number -1 and
// the segments that named it name the earlier one (never a point numbered -1); a segment whose
// ends then meet gets kind -1.
void MergeTerrainPoints(std::vector<SdwPoint>& points, std::vector<SdwSegment>& segments);

} // namespace qlv
