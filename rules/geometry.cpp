/*
 * Computes crossings, perpendicular feet, distances, shifted points, angles and polygon sums from
 * plain coordinates, keeping no state between calls. Crossings, feet and distances rest on dot2d
 * and cross2d, whose products are divided by a length or by another product. Lines too short or
 * too parallel for that division are caught first, so a return code of -1 means that the output
 * point was not written.
 */
#include "rules/geometry.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace eng {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The test n > 0 comes first: a negative n cast to size_t would become a huge count and throw.
void require_count(std::span<const double> a, int n, const char* what) {
  if (n > 0 && a.size() < static_cast<size_t>(n))
    throw std::out_of_range(std::string(what) + ": fewer entries than vertices");
}

} // namespace

double dot2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4) {
  return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

double cross2d(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4) {
  // Positive when P3->P4 turns counter-clockwise from P1->P2; dist_to_line takes its sign from
  // this.
  return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

namespace {

// The crossing of P1P2 and P3P4 from the segment whose parameter is smaller in magnitude (less
// error): P1 + t·(P2 - P1), or the weighted sum (1 - t)·P1 + t·P2.
int crossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
             double& x, double& y, bool weighted) {
  const double k = cross2d(x1, y1, x2, y2, x3, y3, x4, y4);
  // k grows with both lengths, so a segment of zero length also ends here, before the divisions by
  // k.
  if (std::abs(k) < kGeomTiny)
    return -1;
  // P1 (0,0), P2 (4,0), P3 (1,-1), P4 (1,1) give k = 8, t = 2/8 = 0.25 and u = -4/-8 = 0.5; t is
  // the smaller, so the point (1,0) is formed on P1P2.
  const double t = cross2d(x1, y1, x3, y3, x3, y3, x4, y4) / k;
  const double u = cross2d(x3, y3, x1, y1, x1, y1, x2, y2) / (-k);
  const bool on_first = std::abs(u) >= std::abs(t);
  const double f = on_first ? t : u;
  const double ax = on_first ? x1 : x3, ay = on_first ? y1 : y3;
  const double bx = on_first ? x2 : x4, by = on_first ? y2 : y4;
  if (weighted) {
    x = (1 - f) * ax + f * bx;
    y = (1 - f) * ay + f * by;
  } else {
    x = ax + f * (bx - ax);
    y = ay + f * (by - ay);
  }
  int code = 0;
  // The limits are exact: an end point (0 or 1) still counts as on the segment. A crossing beyond
  // both segments gives 3.
  if (t < 0.0 || t > 1.0)
    code += 1;
  if (u < 0.0 || u > 1.0)
    code += 2;
  return code;
}

} // namespace

int cross_segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, double& x, double& y) {
  return crossing(x1, y1, x2, y2, x3, y3, x4, y4, x, y, false);
}

int cross_segment_weighted(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double& x, double& y) {
  return crossing(x1, y1, x2, y2, x3, y3, x4, y4, x, y, true);
}

int foot_on_line(double x1, double y1, double x2, double y2, double qx, double qy, double& x,
                 double& y) {
  double r = dot2d(x1, y1, x2, y2, x1, y1, x2, y2);
  // r is a squared length, so points closer than 1e-5 already count as coincident here, against
  // 1e-10 in dist_to_line.
  if (std::abs(r) < kGeomTiny)
    return -1;
  double g = dot2d(x1, y1, x2, y2, x1, y1, qx, qy) / r;
  x = x1 + g * (x2 - x1);
  y = y1 + g * (y2 - y1);
  return (g < 0.0 || g > 1.0) ? 1 : 0;
}

double dist_to_line(double x1, double y1, double x2, double y2, double qx, double qy) {
  double len = std::hypot(x2 - x1, y2 - y1);
  if (len >= kGeomTiny)
    return cross2d(x1, y1, x2, y2, x1, y1, qx, qy) / len;
  return std::hypot(qx - x1, qy - y1);
}

int extend_segment_weighted(double x1, double y1, double x2, double y2, double d, double& x,
                            double& y) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len < kGeomTiny)
    return -1;
  // A negative d shortens the segment: length 4 with d = -1 gives k = 0.75.
  const double k = (len + d) / len;
  x = (1 - k) * x1 + k * x2;
  y = (1 - k) * y1 + k * y2;
  return 0;
}

int offset_at_end(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
  double len = std::hypot(x2 - x1, y2 - y1);
  if (len < kGeomTiny)
    return -1;
  double f = d / len;
  x = x2 - f * (y2 - y1);
  y = y2 + f * (x2 - x1);
  return 0;
}

double angle_between_rays(double x0, double y0, double x1, double y1, double x2, double y2) {
  if (std::hypot(x1 - x0, y1 - y0) < kGeomTiny || std::hypot(x2 - x0, y2 - y0) < kGeomTiny)
    return 0.0;
  double a = std::atan2(y1 - y0, x1 - x0);
  double b = std::atan2(y2 - y0, x2 - x0);
  if (a < 0.0)
    a += kTwoPi;
  if (b < 0.0)
    b += kTwoPi;
  double r = b - a;
  // Directions of 350° and 10° differ by -340°, which the added turn makes 20°; with the rays
  // swapped the result is 340°.
  if (r < 0.0)
    r += kTwoPi;
  return r;
}

double polygon_area(std::span<const double> x, std::span<const double> y, int n, double& cx,
                    double& cy, std::span<double> terms, double& twice_area) {
  cx = 0.0;
  cy = 0.0;
  if (n < 3)
    return 0.0;
  require_count(x, n, "polygon_area x");
  require_count(y, n, "polygon_area y");
  if (!terms.empty() && terms.size() < static_cast<size_t>(n))
    throw std::out_of_range("polygon_area terms: fewer entries than vertices");
  double s = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 0; i < n; ++i) {
    int prev = (i + n - 1) % n, next = (i + 1) % n;
    double term = (x[prev] - x[next]) * y[i];
    if (!terms.empty())
      terms[i] = term;
    // s is twice the signed area, positive for counter-clockwise vertices. The terms keep that
    // sign, while twice_area and the result drop it.
    s += term;
    sx += x[i];
    sy += y[i];
  }
  twice_area = std::abs(s);
  if (s != 0.0) {
    cx = sx / n;
    cy = sy / n;
  }
  return std::abs(s) / 2.0;
}

int mean_of_vertices(std::span<const double> x, std::span<const double> y, int n, double& mx,
                     double& my) {
  mx = 0.0;
  my = 0.0;
  if (n < 1)
    return 0;
  require_count(x, n, "mean_of_vertices x");
  require_count(y, n, "mean_of_vertices y");
  double sx = 0.0, sy = 0.0;
  int used = 0;
  for (int i = 0; i < n; ++i) {
    int prev = (i + n - 1) % n, next = (i + 1) % n;
    // In (0,0), (1,0), (4,0), (4,3), (0,3) the vertex (1,0) is left out, so the mean is (2, 1.5)
    // and a point added along a level edge does not shift it.
    if (std::abs(y[prev] - y[i]) < kGeomSame && std::abs(y[i] - y[next]) < kGeomSame)
      continue;
    sx += x[i];
    sy += y[i];
    ++used;
  }
  if (used > 0) {
    mx = sx / used;
    my = sy / used;
  }
  return 0;
}

int range_position(double a, double b, double v) {
  // The ends are tested before the order, so with a = 2 a value of 1.99995 gives 1, not 0. The
  // later tests expect a <= b.
  if (std::abs(v - a) < kGeomSame)
    return 1;
  if (std::abs(v - b) < kGeomSame)
    return 3;
  if (v < a)
    return 0;
  if (v <= b)
    return 2;
  return 4;
}

} // namespace eng
