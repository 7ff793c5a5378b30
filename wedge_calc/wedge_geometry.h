// The trial-wedge calculation's own segment crossing and polygon area. The area sums terms
// rounded to 6 decimals, so the report can print the very terms the search added.
#pragma once

namespace wedge {

// Crossing of the segments P1P2 and P3P4, written to (x, y), which are set to 0 first. -1 for
// parallel segments; else 0 on both segments, plus 1 beyond P1P2, plus 2 beyond P3P4 (end points
// count as on). The point comes from the segment with the smaller |parameter|.
int cross_segment_w(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& x, double& y);

// Shoelace term of vertex i of a closed polygon, (x[i-1] - x[i+1]) * y[i] with the neighbours
// taken cyclically, rounded to 6 decimals. x and y hold at least n entries, 0 <= i < n.
double polygon_term_w(const double* x, const double* y, int n, int i);

// Area of the polygon of n vertices from the rounded terms; 0 when n < 3.
double polygon_area_w(const double* x, const double* y, int n);

} // namespace wedge
