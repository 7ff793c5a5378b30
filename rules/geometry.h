// Plane geometry routines of the engine: segment crossings, feet and distances, angles and the
// polygon area. The trial-wedge calculation links them too, so nothing here knows about an
// engine run. Points are passed as separate x and y values; polygons as x[], y[] and a vertex
// count, closed implicitly (vertex n-1 joins vertex 0).
#pragma once

#include <span>

namespace eng {

// A length, squared length or cross product below this counts as zero.
inline constexpr double kGeomTiny = 1e-10;
// Coordinates closer than this count as equal (range_position, mean_of_vertices).
inline constexpr double kGeomSame = 0.0001;

// (P2 - P1) . (P4 - P3)
double dot2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4);

// Cross product of P1->P2 and P3->P4: (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3).
double cross2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4);

// Crossing of segment P1P2 with segment P3P4, written to (x, y). Returns -1 for parallel
// segments (outputs untouched); else 0 when the crossing lies on both segments, plus 1 when it
// lies beyond P1P2 and plus 2 when it lies beyond P3P4.
int cross_segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, double& x, double& y);

// The same crossing and codes, the point formed as the weighted sum (1 - t)·P1 + t·P2 rather than
// P1 + t·(P2 - P1): the two differ in the last bits, and the L-shaped block's outline rounds such
// points afterwards, where a value at a half would round the other way.
int cross_segment_weighted(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double& x, double& y);

// Foot of the perpendicular from Q on the line P1P2, written to (x, y). Returns 0 when it lies
// within the segment, 1 outside, -1 when P1 and P2 coincide (outputs untouched).
int foot_on_line(double x1, double y1, double x2, double y2, double qx, double qy, double& x,
                 double& y);

// Signed distance of Q from the line P1P2, positive to the left of P1->P2; the distance P1 to Q
// when P1 and P2 coincide.
double dist_to_line(double x1, double y1, double x2, double y2, double qx, double qy);

// The point on the line P1P2 at distance |P1P2| + d from P1, as the weighted sum
// (1 - k)·P1 + k·P2 (see cross_segment_weighted). Returns -1 when P1 and P2 coincide (outputs
// untouched), else 0.
int extend_segment_weighted(double x1, double y1, double x2, double y2, double d, double& x,
                            double& y);

// P2 moved by d along the left normal of P1->P2. Returns -1 when P1 and P2 coincide (outputs
// untouched), else 0.
int offset_at_end(double x1, double y1, double x2, double y2, double d, double& x, double& y);

// Counter-clockwise angle from the ray P0->P1 to the ray P0->P2 in [0, 2 pi); 0 when either ray
// is shorter than kGeomTiny.
double angle_between_rays(double x0, double y0, double x1, double y1, double x2, double y2);

// Area of the polygon of n vertices (either orientation), by the shoelace rule. Also writes
// terms[i] = (x[i-1] - x[i+1]) * y[i], twice_area, and the plain mean of the vertices in
// (cx, cy) ((0, 0) when the area is 0). For n < 3 returns 0 and writes only cx = cy = 0.
// terms may be empty when the caller does not want them; otherwise it and x, y must hold at
// least n entries (std::out_of_range otherwise: a fault of the caller, not of its data).
double polygon_area(std::span<const double> x, std::span<const double> y, int n, double& cx,
                    double& cy, std::span<double> terms, double& twice_area);

// Mean point of the polygon's vertices, leaving out every vertex whose two neighbours both lie
// at its level (the middles of level runs). Returns 0. When no vertex remains (n < 1, or every
// vertex on one level) the mean is (0, 0).
int mean_of_vertices(std::span<const double> x, std::span<const double> y, int n, double& mx,
                     double& my);

// Position of v relative to the interval from a to b: 1 at a, 3 at b (within kGeomSame, a
// first), else 0 below a, 2 between, 4 above b.
int range_position(double a, double b, double v);

} // namespace eng
