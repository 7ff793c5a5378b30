#include "rules/block_outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "rules/geometry.h"

namespace eng {

namespace {

constexpr int kCaissonChamberPts = 14;
constexpr int kCellularChamberPts = 8; // faces and haunch lines, four points each
constexpr int kLbkInclined = 3, kLbkFootingLevel = 1;
constexpr double kTol = 0.0001;

struct Points {
  DerivedOutline& d;
  void add(double x, double y) {
    d.x.push_back(x);
    d.y.push_back(y);
  }
  // Point k, the list growing to hold it (points between stay 0 until set).
  void put(std::size_t k, double x, double y) {
    if (d.x.size() <= k) {
      d.x.resize(k + 1);
      d.y.resize(k + 1);
    }
    d.x[k] = x;
    d.y[k] = y;
  }
};

struct Pt {
  double x = 0, y = 0;
};

double dist(Pt p, Pt q) {
  return std::hypot(q.x - p.x, q.y - p.y);
}

// The meeting point of the lines a1-a2 and b1-b2 (horizontal lines are given as segments from
// x = -100 to x = 100). A line whose two points coincide is taken through its first point and
// the fallback point instead, so every result is a defined number.
Pt meet(Pt a1, Pt a2, Pt b1, Pt b2, Pt a_alt, Pt b_alt) {
  if (dist(a1, a2) < kTol)
    a2 = a_alt;
  if (dist(b1, b2) < kTol)
    b2 = b_alt;
  Pt r = a1;
  cross_segment_weighted(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, r.x, r.y);
  return r;
}

// Shapes 1, 2 and 4: a footing in front of the wall (level top for shape 1, sloping for the
// others; shape 4 stores zero footing dimensions, so its first points coincide).
DerivedOutline lbk_footing_shape(const LbkOutlineSizes& s) {
  DerivedOutline d;
  Points p{d};
  const double X = s.x, Y = s.y;
  const double H = s.dim_h[0], Tt = s.dim_h[1], Hf = s.dim_h[2], Ha = s.dim_h[3];
  const double L = s.dim_l[0], Tz = s.dim_l[1], Lf = s.dim_l[2], La = s.dim_l[3];
  const double Sh = s.dim_s[0], Sa = s.dim_s[1];

  p.add(X, Y);
  p.add(X, Y + Ha);
  if (s.shape == kLbkFootingLevel) {
    p.add(X + La - Sa, Y + Ha);
    p.add(X + La, Y + Ha + Sa);
  } else {
    p.add(X + La, Y + Ha + Sa);
  }
  p.add(X + La, Y + H);
  p.add(X + La + Tz, Y + H);
  p.add(X + La + Tz + Lf, Y + H);
  p.add(X + La + L, Y + Tt + Hf);
  p.add(X + La + L, Y + Tt);
  p.add(X + La + L, Y);
  p.add(X + La, Y);
  const int outline = static_cast<int>(d.x.size());

  // Inner lines: the back face of the front wall, the haunch, the top of the base slab.
  p.add(X + La + Tz, Y + H);
  p.add(X + La + Tz, Y + Tt + Sh);
  p.add(X + La + Tz + Sh, Y + Tt);
  p.add(X + La + L, Y + Tt);

  // Backfill layers from the lowest up; a layer without all three unit weights is not drawn and
  // does not lift the layers above it.
  int lines = 0;
  double top = Y + Tt;
  for (auto j = s.layers.rbegin(); j != s.layers.rend(); ++j) {
    if (!(j->gamma_sat > kTol && j->gamma_wet > kTol && j->gamma_sub > kTol))
      continue;
    const double upper = top + j->t;
    p.add(X + La + Tz, upper);
    p.add(X + La + L, upper);
    p.add(X + La + L, upper - j->t);
    top = upper;
    ++lines;
  }
  d.counts = {outline, lines};
  return d;
}

// Shape 3: an inclined front wall without footing; the back face of the wall runs parallel to the
// front face, and its haunch is the back face moved by Sh into the counterfort.
std::optional<DerivedOutline> lbk_inclined_shape(const LbkOutlineSizes& s,
                                                 const std::function<double(double)>& round_point) {
  const double X = s.x, Y = s.y;
  const double H = s.dim_h[0], Tt = s.dim_h[1], Ha = s.dim_h[2], Fb = s.dim_h[3];
  const double L = s.dim_l[0], Tz = s.dim_l[1], Lz = s.dim_l[2], Fa = s.dim_l[3];
  const double Sh = s.dim_s[0];
  // A front face without height has no inclination to build the wall on.
  if (!(std::fabs(H - Ha) >= kTol))
    return std::nullopt;

  Pt v[17];
  v[0] = {X, Y};
  v[1] = {X, Y + Ha};
  v[2] = {v[1].x + Lz, Y + H};
  const double th = std::atan(Lz / (H - Ha));
  const double c = std::cos(th), sn = std::sin(th);
  v[3] = {c * Tz + v[2].x, v[2].y - sn * Tz};
  v[4] = {c * Sh + v[3].x, v[3].y - sn * Sh};
  v[5] = {X + L, v[4].y};
  v[6] = {v[5].x, Y + Tt + Sh};
  v[7] = {v[6].x, v[6].y - Sh};
  v[8] = {v[7].x, Y};

  // Unit vector down the face and the unit normal into the wall: they stand in for the offset
  // and extension points wherever those have no length.
  const double len = std::hypot(v[2].x - v[1].x, v[2].y - v[1].y);
  const Pt down{(v[1].x - v[2].x) / len, (v[1].y - v[2].y) / len};
  auto along = [&](Pt p) { return Pt{p.x + down.x, p.y + down.y}; };

  Pt p = {v[1].x + Tz * c, v[1].y - Tz * sn};
  offset_at_end(v[2].x, v[2].y, v[1].x, v[1].y, Tz, p.x, p.y);
  Pt q = along(p);
  extend_segment_weighted(v[3].x, v[3].y, p.x, p.y, 1.0, q.x, q.y);
  const double y_haunch = Y + Tt + Sh, y_slab = Y + Tt;
  v[9] = meet(v[3], q, Pt{-100, y_haunch}, Pt{100, y_haunch}, along(v[3]), {});

  // With the crest corner at the haunch height V9 falls on V3 and the offset has no segment to
  // stand on; the normal gives the same point.
  Pt p2 = {v[9].x + Sh * c, v[9].y - Sh * sn};
  if (dist(v[3], v[9]) >= kTol)
    offset_at_end(v[3].x, v[3].y, v[9].x, v[9].y, Sh, p2.x, p2.y);
  Pt q2 = along(p2);
  if (dist(p2, v[4]) >= kTol)
    extend_segment_weighted(v[4].x, v[4].y, p2.x, p2.y, 1.0, q2.x, q2.y);
  v[10] = meet(v[4], q2, Pt{-100, y_slab}, Pt{100, y_slab}, along(v[4]), {});

  v[11] = meet(v[3], v[9], v[7], v[10], along(v[3]), Pt{-100, y_slab});
  v[12] = meet(v[6], v[9], v[4], v[10], Pt{-100, y_haunch}, along(v[4]));
  v[13] = meet(v[1], v[2], v[3], Pt{X, v[3].y}, {}, Pt{v[3].x + 1, v[3].y});
  v[14] = meet(v[3], v[11], v[4], Pt{X, v[4].y}, along(v[3]), Pt{v[4].x + 1, v[4].y});
  v[15] = {v[5].x - Fa, v[5].y};
  v[16] = {v[5].x, v[5].y - Fb};

  // The constructed points are rounded; V5 and V15 keep the unrounded height of V4.
  for (int k : {3, 4, 9, 10, 11, 12, 13, 14}) {
    v[k].x = round_point(v[k].x);
    v[k].y = round_point(v[k].y);
  }
  DerivedOutline d;
  Points pts{d};
  for (const Pt& k : v)
    pts.add(k.x, k.y);
  d.counts = {9};
  return d;
}

} // namespace

DerivedOutline rect_outline(double x, double y, double b, double h) {
  DerivedOutline d;
  d.first = 10;
  d.x = {x, x, x + b, x + b};
  d.y = {y, y + h, y + h, y};
  return d;
}

DerivedOutline sho_outline(double x, double y, double b, double h, double slope) {
  DerivedOutline d;
  const double top_x = x + h * slope;
  d.x = {x, top_x, top_x + b, x + b};
  d.y = {y, y + h, y + h, y};
  return d;
}

DerivedOutline shb_outline(double x, double y, double b, int mirror, const double (&ol_x)[4],
                           const double (&ol_y)[4]) {
  DerivedOutline d;
  d.x.resize(4);
  d.y.resize(4);
  for (int k = 0; k < 4; ++k) {
    const auto at = static_cast<std::size_t>(mirror == 0 ? k : 3 - k);
    d.x[at] = mirror == 0 ? x + ol_x[k] : (b - ol_x[k]) + x;
    d.y[at] = y + ol_y[k];
  }
  return d;
}

std::optional<DerivedOutline> ksn_outline(const KsnSizes& s, double x, double y) {
  const int n = s.n_x;
  const Footing t = s.footing;
  if (n < 1 || n > 8 || !footing_known(t))
    return std::nullopt;
  const bool sea_footing = footing_on_sea_side(t);
  const bool land_footing = footing_on_land_side(t);
  const bool flat = footing_horizontal(t);
  const double x0 = x, y0 = y;
  const double lf = s.foot_l, hf = s.foot_h, fh = s.foot_haunch;
  const double xs = x0 + (sea_footing ? lf : 0.0); // sea-side face of the body
  const double xl = xs + s.b;                      // land-side face
  const double yt = y0 + s.h;                      // top

  DerivedOutline d;
  Points list{d};
  list.add(x0, y0);
  if (sea_footing && flat) {
    list.add(x0, y0 + hf);
    list.add(x0 + lf - fh, y0 + hf);
    list.add(x0 + lf, y0 + hf + fh);
  } else if (sea_footing) {
    list.add(x0, y0 + hf);
    list.add(x0 + lf, y0 + hf + fh);
  }
  list.add(xs, yt);
  list.add(xl, yt);
  if (land_footing && flat) {
    list.add(xl, y0 + hf + fh);
    list.add(xl + fh, y0 + hf);
    list.add(xl + lf, y0 + hf);
    list.add(xl + lf, y0);
  } else if (land_footing) {
    list.add(xl, y0 + hf + fh);
    list.add(xl + lf, y0 + hf);
    list.add(xl + lf, y0);
  }
  list.add(xl, y0);
  if (sea_footing)
    list.add(x0 + lf, y0);
  const auto c = d.x.size();
  const auto at = [c](int k) { return c + static_cast<std::size_t>(k); };

  const double w = s.haunch;
  if (s.caisson) {
    const double ys = y0 + s.slab; // top of the bottom slab
    const double v = s.haunch_b;
    const double e = s.band_top, h = s.band_h, g = s.band_haunch;
    double a = xs + s.side_x;
    for (int i = 0; i < n; ++i) {
      const double b = a + s.cell_x[i];
      // Band thickness: the side-wall value next to a side wall, the partition value elsewhere.
      const double tl = i == 0 ? s.band_side : s.band_part;
      const double tr = i == n - 1 ? s.band_side : s.band_part;
      const int k = kCaissonChamberPts * i;
      list.put(at(k + 0), a, yt);
      list.put(at(k + 1), a, yt - e);
      list.put(at(k + 2), a + tl, yt - e);
      list.put(at(k + 3), a + tl, yt - e - h);
      list.put(at(k + 4), a, yt - e - h - g);
      list.put(at(k + 5), a, ys + v);
      list.put(at(k + 6), a + w, ys);
      list.put(at(k + 7), b - w, ys);
      list.put(at(k + 8), b, ys + v);
      list.put(at(k + 9), b, yt - e - h - g);
      list.put(at(k + 10), b - tr, yt - e - h);
      list.put(at(k + 11), b - tr, yt - e);
      list.put(at(k + 12), b, yt - e);
      list.put(at(k + 13), b, yt);
      a = b + s.part_x;
    }
  } else {
    double a = s.side_opt == 2 ? xs : xs + s.side_x; // 2: no sea-side wall
    for (int i = 0; i < n; ++i) {
      const double b = a + s.cell_x[i];
      const int f = 4 * i;
      list.put(at(f + 0), a, yt);
      list.put(at(f + 1), a, y0);
      list.put(at(f + 2), b, yt);
      list.put(at(f + 3), b, y0);
      const int m = 4 * n + 4 * i;
      list.put(at(m + 0), a + w, yt);
      list.put(at(m + 1), a + w, y0);
      list.put(at(m + 2), b - w, yt);
      list.put(at(m + 3), b - w, y0);
      a = b + s.part_x;
    }
  }
  d.counts = {static_cast<int>(c), static_cast<int>(d.x.size())};
  return d;
}

std::optional<DerivedOutline> lbk_outline(const LbkOutlineSizes& s,
                                          const std::function<double(double)>& round_point) {
  if (s.shape == kLbkInclined)
    return lbk_inclined_shape(s, round_point);
  return lbk_footing_shape(s);
}

std::optional<OutlineMisfit> outline_misfit(const DerivedOutline& stored,
                                            const DerivedOutline& derived, bool single) {
  // Two roundings apart at most: the file's text of the derived value, and this one's.
  const double rel = single ? std::ldexp(1.0, -22) : 1e-12;
  const auto agrees = [rel](double a, double b) {
    return std::fabs(a - b) <= rel * std::max(1.0, std::fabs(b));
  };
  if (stored.counts != derived.counts)
    return OutlineMisfit{};
  for (std::size_t k = 0; k < derived.x.size(); ++k) {
    const double sx = k < stored.x.size() ? stored.x[k] : 0.0;
    const double sy = k < stored.y.size() ? stored.y[k] : 0.0;
    if (!agrees(sx, derived.x[k]) || !agrees(sy, derived.y[k]))
      return OutlineMisfit{static_cast<int>(k), sx, sy, derived.x[k], derived.y[k]};
  }
  return std::nullopt;
}

} // namespace eng
