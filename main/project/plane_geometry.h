// Plane geometry routines shared by the block outlines, the drawing of chambers, the input
// check and the exports. Points are coordinate pairs in any one unit; every routine is a pure
// function of its arguments except funAtn2, which may warn.
#pragma once

#include "platform/messages.h"

namespace qlv {

// Cross product of the directions p1 -> p2 and p3 -> p4.
double SegmentCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4);

// Meeting point of the lines through segment p1-p2 and segment p3-p4, into (x, y).
// -1 when the lines are parallel (outputs untouched); otherwise 0, plus 1 when the point lies
// beyond segment 1, plus 2 when it lies beyond segment 2 (ends count as on the segment).
int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double& x, double& y);

// The point on the line from p1 through p2 at distance |p1 p2| + d from p1 (beyond p2 for d > 0).
// -1 for a segment without length (outputs untouched), else 0.
int ExtendSegment(double x1, double y1, double x2, double y2, double d, double& x, double& y);

// The point at distance d from p2, at right angles to p1 -> p2 turned left (y up).
// -1 for a segment without length (outputs untouched), else 0.
int PerpendicularPoint(double x1, double y1, double x2, double y2, double d, double& x, double& y);

// Angle of the vector (x, y) in radians, in (-pi, pi]. A vector shorter than 0.001 in both
// coordinates gets a warning and -100.
double funAtn2(double x, double y, UserMessages& msg);

} // namespace qlv
