#include "rules/block_planes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "rules/relations/points.h"

namespace eng {
namespace {

constexpr double kTol = kRelationTol;
// How far off an edge of its own outline the side a block lies on is told.
constexpr double kSideStep = kBlockContactTol;
// How many coordinate units off a shared edge the sides of two blocks are told apart: each
// outline's edge may lie more than a unit off the other's.
constexpr double kSideUnits = 3.0;

struct P {
  double x, y;
};

P operator-(P a, P b) {
  return {a.x - b.x, a.y - b.y};
}
double dot(P a, P b) {
  return a.x * b.x + a.y * b.y;
}
double cross(P a, P b) {
  return a.x * b.y - a.y * b.x;
}
double length(P a) {
  return std::hypot(a.x, a.y);
}

// The outline's vertices, a vertex repeating the one before it (within the tolerance) left out.
std::vector<P> vertices(const BlockOutline& o) {
  std::vector<P> v;
  const std::size_t n = std::min(o.x.size(), o.y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const P p{o.x[i], o.y[i]};
    if (v.empty() || length(p - v.back()) > kTol)
      v.push_back(p);
  }
  while (v.size() > 1 && length(v.front() - v.back()) <= kTol)
    v.pop_back();
  return v;
}

double dist_point_segment(P p, P a, P b) {
  const P d = b - a;
  const double l2 = dot(d, d);
  const double t = l2 > 0 ? std::clamp(dot(p - a, d) / l2, 0.0, 1.0) : 0.0;
  return length(p - P{a.x + t * d.x, a.y + t * d.y});
}

bool proper_cross(P a, P b, P c, P d) {
  const double d1 = cross(d - c, a - c), d2 = cross(d - c, b - c);
  const double d3 = cross(b - a, c - a), d4 = cross(b - a, d - a);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double dist_segments(P a, P b, P c, P d) {
  if (proper_cross(a, b, c, d))
    return 0.0;
  return std::min({dist_point_segment(a, c, d), dist_point_segment(b, c, d),
                   dist_point_segment(c, a, b), dist_point_segment(d, a, b)});
}

// Even-odd; a point on the outline may count either way.
bool strictly_inside(const std::vector<P>& v, P p) {
  bool in = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < v[i].x + (p.y - v[i].y) * (v[j].x - v[i].x) / (v[j].y - v[i].y))
      in = !in;
  return v.size() >= 3 && in;
}

struct Segment {
  P a, b;
};

// The pieces of edges the two outlines share, within the coordinate unit: an end of an edge of
// the one lies off the edge of the other by up to half a unit in each coordinate, and so do that
// edge's ends.
std::vector<Segment> shared_segments(const std::vector<P>& a, const std::vector<P>& b,
                                     double unit) {
  std::vector<Segment> out;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const P p = a[i], q = a[(i + 1) % a.size()];
    const double la = length(q - p);
    if (!(la > kTol))
      continue;
    const P u{(q.x - p.x) / la, (q.y - p.y) / la};
    const double off = coordinate_tolerance(unit * (std::fabs(u.x) + std::fabs(u.y)));
    for (std::size_t j = 0; j < b.size(); ++j) {
      const P r = b[j], s = b[(j + 1) % b.size()];
      if (std::fabs(cross(u, r - p)) > off || std::fabs(cross(u, s - p)) > off)
        continue;
      const double tr = dot(r - p, u), ts = dot(s - p, u);
      const double lo = std::max(0.0, std::min(tr, ts)), hi = std::min(la, std::max(tr, ts));
      if (hi - lo > coordinate_tolerance(unit))
        out.push_back({{p.x + u.x * lo, p.y + u.y * lo}, {p.x + u.x * hi, p.y + u.y * hi}});
    }
  }
  return out;
}

// The upper outline lies above a shared edge that is not vertical, the lower one below it.
bool stands_on(const std::vector<P>& upper, const std::vector<P>& lower, double unit) {
  const double step = std::max(kSideStep, kSideUnits * unit);
  for (const Segment& s : shared_segments(upper, lower, unit)) {
    if (!(std::fabs(s.b.x - s.a.x) > coordinate_tolerance(unit)))
      continue;
    // Off the edge at right angles, upward.
    const double l = length(s.b - s.a);
    P n{-(s.b.y - s.a.y) / l, (s.b.x - s.a.x) / l};
    if (n.y < 0)
      n = {-n.x, -n.y};
    const P m{(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2};
    if (strictly_inside(upper, {m.x + n.x * step, m.y + n.y * step}) &&
        strictly_inside(lower, {m.x - n.x * step, m.y - n.y * step}))
      return true;
  }
  return false;
}

struct Interval {
  double lo, hi;
};

// Height of a point over the plane.
double over(const StudyPlane& plane, P p) {
  return p.y - plane.level_at(p.x);
}

// Within the plane's tolerance of it.
bool on_plane(const StudyPlane& plane, P p) {
  return std::fabs(over(plane, p)) <= plane.tolerance_at(p.x);
}

bool wholly_below(const std::vector<P>& v, const StudyPlane& plane) {
  return !v.empty() && std::all_of(v.begin(), v.end(),
                                   [&](P p) { return over(plane, p) <= plane.tolerance_at(p.x); });
}

bool reaches_above(const std::vector<P>& v, const StudyPlane& plane) {
  return std::any_of(v.begin(), v.end(),
                     [&](P p) { return over(plane, p) > plane.tolerance_at(p.x); });
}

bool reaches_below(const std::vector<P>& v, const StudyPlane& plane) {
  return std::any_of(v.begin(), v.end(),
                     [&](P p) { return over(plane, p) < -plane.tolerance_at(p.x); });
}

bool wholly_above(const std::vector<P>& v, const StudyPlane& plane) {
  return !v.empty() && !reaches_below(v, plane);
}

// Where the block meets the plane: the edges lying on it, and the span it cuts when it crosses.
struct Contacts {
  std::vector<Interval> edges, cuts;
};

Contacts contact_parts(const std::vector<P>& v, const StudyPlane& plane) {
  Contacts out;
  std::vector<double> cut;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const P p = v[i], q = v[(i + 1) % v.size()];
    const double fp = over(plane, p), fq = over(plane, q);
    if (on_plane(plane, p) && on_plane(plane, q) &&
        std::fabs(q.x - p.x) > coordinate_tolerance(plane.unit))
      out.edges.push_back({std::min(p.x, q.x), std::max(p.x, q.x)});
    if (on_plane(plane, p))
      cut.push_back(p.x);
    else if ((fp > 0) != (fq > 0) && !on_plane(plane, q))
      cut.push_back(p.x + (q.x - p.x) * fp / (fp - fq));
  }
  if (reaches_above(v, plane) && reaches_below(v, plane) && !cut.empty()) {
    const auto [lo, hi] = std::minmax_element(cut.begin(), cut.end());
    out.cuts.push_back({*lo, *hi});
  }
  return out;
}

std::vector<Interval> contacts(const std::vector<P>& v, const StudyPlane& plane) {
  Contacts c = contact_parts(v, plane);
  c.edges.insert(c.edges.end(), c.cuts.begin(), c.cuts.end());
  return c.edges;
}

// Overlapping intervals (within the unit) merged into runs, from the most seaward.
std::vector<Interval> merged_runs(std::vector<Interval> all, double unit) {
  std::sort(all.begin(), all.end(), [](Interval a, Interval b) { return a.lo < b.lo; });
  std::vector<Interval> runs;
  for (Interval c : all)
    if (!runs.empty() && c.lo <= runs.back().hi + coordinate_tolerance(unit))
      runs.back().hi = std::max(runs.back().hi, c.hi);
    else
      runs.push_back(c);
  return runs;
}

std::optional<Interval> run_holding(const std::vector<Interval>& runs, double x, double unit) {
  std::optional<Interval> held;
  for (Interval r : runs)
    if (r.lo - coordinate_tolerance(unit) <= x && x <= r.hi + coordinate_tolerance(unit))
      held = r;
  return held;
}

// Where the blocks above the plane bear on what lies below it: the spans the related blocks cut,
// and their undersides on the plane where a used block reaching below the plane carries them, or
// all of the undersides where no such block carries any (the mound carries the wall). An upper
// block overhanging the one below it bears only on that one's top.
// carriers: the blocks that may carry them.
std::vector<Interval> bearing_contacts(const std::vector<std::vector<P>>& related,
                                       const std::vector<char>& below,
                                       const std::vector<std::vector<P>>& carriers,
                                       const StudyPlane& plane) {
  std::vector<Interval> support;
  for (const std::vector<P>& w : carriers) {
    if (!reaches_below(w, plane))
      continue;
    const std::vector<Interval> c = contacts(w, plane);
    support.insert(support.end(), c.begin(), c.end());
  }
  std::vector<Interval> out, undersides;
  for (std::size_t i = 0; i < related.size(); ++i) {
    if (below[i])
      continue;
    const Contacts c = contact_parts(related[i], plane);
    out.insert(out.end(), c.cuts.begin(), c.cuts.end());
    undersides.insert(undersides.end(), c.edges.begin(), c.edges.end());
  }
  bool carried = false;
  for (Interval e : undersides)
    for (Interval s : support) {
      const Interval common{std::max(e.lo, s.lo), std::min(e.hi, s.hi)};
      if (common.hi - common.lo > coordinate_tolerance(plane.unit)) {
        out.push_back(common);
        carried = true;
      }
    }
  // No block below carries any of them: they stand on the mound.
  if (!carried)
    out.insert(out.end(), undersides.begin(), undersides.end());
  return out;
}

// The width along the plane of the gap between two runs.
double gap_width(const StudyPlane& plane, double from, double to) {
  return std::hypot(to - from, plane.level_at(to) - plane.level_at(from));
}

// The base the wall turns about: the run of bearing that holds the point, else the most seaward,
// a joint between blocks no end of it.
std::optional<Interval> turning_base(const std::vector<std::vector<P>>& related,
                                     const std::vector<char>& below,
                                     const std::vector<std::vector<P>>& carriers,
                                     const StudyPlane& plane) {
  std::vector<Interval> bearing;
  for (Interval r : merged_runs(bearing_contacts(related, below, carriers, plane), plane.unit))
    if (!bearing.empty() && joint_width(gap_width(plane, bearing.back().hi, r.lo)))
      bearing.back().hi = r.hi;
    else
      bearing.push_back(r);
  if (const std::optional<Interval> turn = run_holding(bearing, plane.x, plane.unit))
    return turn;
  if (!bearing.empty())
    return bearing.front();
  return std::nullopt;
}

// related_block_gap: the gaps between the runs where the blocks stand on the plane that no group
// bridges. touch: where each block stands on it; group: each block's group of blocks joined by
// shared edges (-1 for none).
std::vector<PlaneFindings::Gap> unbridged_gaps(const std::vector<std::vector<Interval>>& touch,
                                               const std::vector<int>& group,
                                               const StudyPlane& plane) {
  struct Stand {
    Interval at;
    int block;
  };
  std::vector<Stand> stands;
  std::vector<Interval> all;
  for (std::size_t i = 0; i < touch.size(); ++i)
    for (Interval c : touch[i]) {
      stands.push_back({c, static_cast<int>(i)});
      all.push_back(c);
    }
  const std::vector<Interval> runs = merged_runs(all, plane.unit);
  const double tol = coordinate_tolerance(plane.unit);
  std::vector<PlaneFindings::Gap> gaps;
  for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
    const double from = runs[r].hi, to = runs[r + 1].lo;
    const double width = gap_width(plane, from, to);
    if (joint_width(width))
      continue;
    bool bridged = false;
    for (const Stand& a : stands)
      for (const Stand& b : stands)
        bridged = bridged || (group[static_cast<std::size_t>(a.block)] ==
                                  group[static_cast<std::size_t>(b.block)] &&
                              a.at.hi <= from + tol && b.at.lo >= to - tol);
    if (bridged)
      continue;
    PlaneFindings::Gap g{{}, {}, from, to, width};
    for (const Stand& a : stands) {
      if (std::fabs(a.at.hi - from) <= tol)
        g.seaward.push_back(a.block);
      if (std::fabs(a.at.lo - to) <= tol)
        g.landward.push_back(a.block);
    }
    for (std::vector<int>* side : {&g.seaward, &g.landward}) {
      std::sort(side->begin(), side->end());
      side->erase(std::unique(side->begin(), side->end()), side->end());
    }
    gaps.push_back(std::move(g));
  }
  return gaps;
}

} // namespace

double StudyPlane::level_at(double at_x) const {
  return y + (at_x - x) * std::tan(incl * std::numbers::pi / 180.0);
}

double StudyPlane::tolerance_at(double at_x) const {
  double grow = 1.0;
  if (through_x && std::fabs(*through_x - x) > kTol) {
    const double t = (at_x - x) / (*through_x - x);
    grow = std::max({1.0, t, 1.0 - t});
  }
  return coordinate_tolerance(unit * (1.0 + std::fabs(std::tan(incl * std::numbers::pi / 180.0))) *
                              grow);
}

std::optional<double> uplift_heel_x(const std::vector<BlockOutline>& related,
                                    const std::vector<BlockOutline>& carriers,
                                    const StudyPlane& typed) {
  const StudyPlane plane = judged_plane(related, typed);
  std::vector<std::vector<P>> v, w;
  std::vector<char> out;
  for (const BlockOutline& o : related) {
    v.push_back(vertices(o));
    out.push_back(wholly_below(v.back(), plane) ? 1 : 0);
  }
  for (const BlockOutline& o : carriers)
    w.push_back(vertices(o));
  if (const std::optional<Interval> turn = turning_base(v, out, w, plane))
    return turn->hi;
  return std::nullopt;
}

std::optional<BlockBelow> block_below_plane(const BlockOutline& o, std::optional<double> placed_top,
                                            const StudyPlane& plane) {
  const std::vector<P> v = vertices(o);
  if (v.empty())
    return std::nullopt;
  double x0 = v.front().x, x1 = x0;
  P top = v.front();
  for (P p : v) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    if (p.y > top.y)
      top = p;
  }
  if (wholly_below(v, plane))
    return BlockBelow{top.y, plane.level_at(top.x)};
  // The plane is a straight line: its lowest level over the range is at one of its ends.
  const double level = std::min(plane.level_at(x0), plane.level_at(x1));
  if (placed_top && *placed_top - level <= std::max(plane.tolerance_at(x0), plane.tolerance_at(x1)))
    return BlockBelow{*placed_top, level};
  return std::nullopt;
}

std::optional<double> top_of_blocks(const std::vector<BlockOutline>& blocks, double x) {
  std::optional<double> top;
  for (const BlockOutline& o : blocks) {
    const std::vector<P> v = vertices(o);
    for (std::size_t i = 0; i < v.size(); ++i) {
      const P a = v[i], b = v[(i + 1) % v.size()];
      if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
        continue;
      // A vertical edge: its upper end.
      const double y = std::fabs(b.x - a.x) <= kTol ? std::max(a.y, b.y)
                                                    : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      if (!top || y > *top)
        top = y;
    }
  }
  return top;
}

PlaneFindings judge_plane(const std::vector<BlockOutline>& related,
                          const std::vector<BlockOutline>& others, const StudyPlane& typed) {
  const StudyPlane plane = judged_plane(related, typed);
  PlaneFindings f;
  const std::size_t n = related.size();
  std::vector<std::vector<P>> v(n);
  std::vector<char> out(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    v[i] = vertices(related[i]);
    if (wholly_below(v[i], plane)) {
      out[i] = 1;
      f.below.push_back(static_cast<int>(i));
    }
  }

  // Where each block meets the plane: a block standing on it is joined to it, whatever joint
  // lies between it and the study point (a tier split into blocks along the wall's width).
  std::vector<std::vector<Interval>> touch(n);
  for (std::size_t i = 0; i < n; ++i)
    if (!out[i])
      touch[i] = contacts(v[i], plane);

  // The base the wall turns about: where it bears on what lies below the plane.
  std::vector<std::vector<P>> carriers;
  for (std::size_t i = 0; i < n; ++i)
    if (out[i])
      carriers.push_back(v[i]);
  for (const BlockOutline& o : others)
    carriers.push_back(vertices(o));
  if (const std::optional<Interval> turn = turning_base(v, out, carriers, plane)) {
    f.toe_x = turn->lo;
    f.heel_x = turn->hi;
  }

  // A block standing on the plane, or on a block left out, holds its group to the plane.
  std::vector<char> grounded(n, 0);
  std::vector<std::vector<P>> w(others.size());
  std::vector<char> carries(others.size(), 0); // a related block stands on it
  for (std::size_t j = 0; j < others.size(); ++j)
    w[j] = vertices(others[j]);
  for (std::size_t i = 0; i < n; ++i) {
    if (out[i])
      continue;
    if (!touch[i].empty())
      grounded[i] = 1;
    for (std::size_t j = 0; j < others.size(); ++j)
      if (!wholly_below(w[j], plane) && stands_on(v[i], w[j], plane.unit)) {
        f.left_out.push_back({static_cast<int>(i), static_cast<int>(j)});
        carries[j] = 1;
        grounded[i] = 1;
      }
  }
  for (std::size_t j = 0; j < others.size(); ++j)
    for (std::size_t i = 0; i < n; ++i)
      if (!carries[j] && !out[i] && wholly_above(w[j], plane) && stands_on(w[j], v[i], plane.unit))
        f.resting.push_back({static_cast<int>(j), static_cast<int>(i)});

  // Every block above the plane in its group of blocks joined among themselves by shared edges,
  // a group named by its first block.
  std::vector<std::vector<char>> joined(n, std::vector<char>(n, 0));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (!out[i] && !out[j] && !shared_segments(v[i], v[j], plane.unit).empty())
        joined[i][j] = joined[j][i] = 1;
  std::vector<int> group(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    if (out[i] || group[i] >= 0)
      continue;
    group[i] = static_cast<int>(i);
    std::vector<std::size_t> next{i};
    while (!next.empty()) {
      const std::size_t u = next.back();
      next.pop_back();
      for (std::size_t j = 0; j < n; ++j)
        if (joined[u][j] && group[j] < 0) {
          group[j] = group[i];
          next.push_back(j);
        }
    }
  }
  std::vector<char> held(n, 0);
  for (std::size_t i = 0; i < n; ++i)
    if (grounded[i])
      held[static_cast<std::size_t>(group[i])] = 1;
  // The groups no block holds to the plane, in list order.
  std::vector<std::vector<int>> loose(n);
  for (std::size_t i = 0; i < n; ++i)
    if (!out[i] && !held[static_cast<std::size_t>(group[i])])
      loose[static_cast<std::size_t>(group[i])].push_back(static_cast<int>(i));
  for (std::vector<int>& g : loose)
    if (!g.empty())
      f.unjoined.push_back(std::move(g));
  f.gaps = unbridged_gaps(touch, group, plane);
  return f;
}

std::optional<std::array<int, 3>> outline_fold(const BlockOutline& o) {
  // The distinct vertices, each with its place in the outline given.
  std::vector<P> v;
  std::vector<int> at;
  const std::size_t given = std::min(o.x.size(), o.y.size());
  for (std::size_t i = 0; i < given; ++i) {
    const P p{o.x[i], o.y[i]};
    if (v.empty() || length(p - v.back()) > kTol) {
      v.push_back(p);
      at.push_back(static_cast<int>(i));
    }
  }
  while (v.size() > 1 && length(v.front() - v.back()) <= kTol) {
    v.pop_back();
    at.pop_back();
  }
  const std::size_t n = v.size();
  for (std::size_t i = 0; n >= 3 && i < n; ++i) {
    const std::size_t j = (i + 1) % n, k = (i + 2) % n;
    // The next edge turning straight back along this one.
    const P a = v[i], b = v[j], c = v[k];
    if (std::fabs(cross(b - a, c - b)) <= kTol * length(b - a) && dot(b - a, c - b) < 0)
      return std::array<int, 3>{at[i], at[j], at[k]};
  }
  return std::nullopt;
}

bool outline_crosses_itself(const BlockOutline& o) {
  const std::vector<P> v = vertices(o);
  const std::size_t n = v.size();
  if (n < 3)
    return false;
  if (outline_fold(o))
    return true;
  for (std::size_t i = 0; i < n; ++i) {
    const P a = v[i], b = v[(i + 1) % n];
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1)
        continue; // neighbours through vertex 0
      if (dist_segments(a, b, v[j], v[(j + 1) % n]) <= kTol)
        return true;
    }
  }
  return false;
}

bool inside_or_on(const BlockOutline& o, double x, double y, double unit) {
  const std::vector<P> v = vertices(o);
  const P p{x, y};
  for (std::size_t i = 0; i < v.size(); ++i) {
    const P a = v[i], b = v[(i + 1) % v.size()];
    const double l = length(b - a);
    // Half a unit off in each coordinate, the point and the edge's ends.
    const double slant = l > 0 ? (std::fabs(b.x - a.x) + std::fabs(b.y - a.y)) / l : 1.0;
    if (dist_point_segment(p, a, b) <= coordinate_tolerance(unit * slant))
      return true;
  }
  return strictly_inside(v, p);
}

bool outline_counter_clockwise(const BlockOutline& o) {
  const std::vector<P> v = vertices(o);
  double area2 = 0.0;
  for (std::size_t i = 0; i < v.size(); ++i)
    area2 += cross(v[i], v[(i + 1) % v.size()]);
  return area2 > kTol;
}

namespace {

// The block lies on the upper side of the edge from a to b (its left going landward), not below
// it.
bool block_above(const std::vector<P>& v, P a, P b) {
  const P d = b - a;
  const double l = length(d);
  const P up{-d.y / l * kSideStep, d.x / l * kSideStep};
  const P m{(a.x + b.x) / 2, (a.y + b.y) / 2};
  return strictly_inside(v, {m.x + up.x, m.y + up.y}) &&
         !strictly_inside(v, {m.x - up.x, m.y - up.y});
}

double degrees(P d) {
  return std::atan2(d.y, d.x) * 180.0 / std::numbers::pi;
}

} // namespace

std::optional<BaseEdge> base_edge(const std::vector<BlockOutline>& related, double x, double y,
                                  double unit) {
  const P at{x, y};
  std::optional<BaseEdge> lowest;
  for (const BlockOutline& o : related) {
    const std::vector<P> v = vertices(o);
    const std::size_t n = v.size();
    for (std::size_t i = 0; n >= 3 && i < n; ++i) {
      if (std::fabs(v[i].x - at.x) > coordinate_tolerance(unit) ||
          std::fabs(v[i].y - at.y) > coordinate_tolerance(unit))
        continue;
      for (const P q : {v[(i + 1) % n], v[(i + n - 1) % n]}) {
        const P d = q - at;
        if (!(d.x > coordinate_tolerance(unit)) || !block_above(v, at, q))
          continue;
        if (!lowest || degrees(d) < lowest->angle)
          lowest = BaseEdge{degrees(d), q.x, q.y};
      }
    }
  }
  return lowest;
}

namespace {

// The base that starts at (x, y) (base_line) and the vertices of its bottom edges.
struct Base {
  BaseEdge line;
  std::vector<P> on;
};

std::optional<Base> base_from(const std::vector<BlockOutline>& related, double x, double y,
                              double unit) {
  const std::optional<BaseEdge> first = base_edge(related, x, y, unit);
  if (!first)
    return std::nullopt;
  Base base{*first, {{first->x_end, first->y_end}}};
  // Every bottom edge, from its seaward end.
  std::vector<Segment> bottoms;
  for (const BlockOutline& o : related) {
    const std::vector<P> v = vertices(o);
    for (std::size_t i = 0; v.size() >= 3 && i < v.size(); ++i) {
      P a = v[i], b = v[(i + 1) % v.size()];
      if (b.x < a.x)
        std::swap(a, b);
      if (b.x - a.x > coordinate_tolerance(unit) && block_above(v, a, b))
        bottoms.push_back({a, b});
    }
  }
  const P at{x, y};
  for (;;) {
    // The line through the point and the base's end found so far, a vertex beyond that end the
    // more off it the farther (StudyPlane::tolerance_at).
    StudyPlane line{x, y, base.line.angle, unit};
    line.through_x = base.line.x_end;
    const Segment* next = nullptr;
    for (const Segment& e : bottoms)
      if (e.b.x > base.line.x_end + coordinate_tolerance(unit) &&
          e.a.x >= x - coordinate_tolerance(unit) && on_plane(line, e.a) && on_plane(line, e.b) &&
          (!next || e.b.x > next->b.x))
        next = &e;
    if (!next)
      return base;
    base.on.push_back(next->a);
    base.on.push_back(next->b);
    base.line = BaseEdge{degrees(next->b - at), next->b.x, next->b.y};
  }
}

} // namespace

std::optional<BaseEdge> base_line(const std::vector<BlockOutline>& related, double x, double y,
                                  double unit) {
  if (const std::optional<Base> base = base_from(related, x, y, unit))
    return base->line;
  return std::nullopt;
}

StudyPlane judged_plane(const std::vector<BlockOutline>& related, const StudyPlane& typed) {
  const std::optional<Base> base = base_from(related, typed.x, typed.y, typed.unit);
  if (!base || !base_inclination_matches(typed.incl, base->line.angle))
    return typed;
  // A base on the typed plane within the unit (a wall turned by the tool under its own angle)
  // is judged on it: turned, the plane would widen its tolerance beyond the base's ends.
  if (std::all_of(base->on.begin(), base->on.end(), [&](P p) { return on_plane(typed, p); }))
    return typed;
  StudyPlane turned = typed;
  turned.incl = base->line.angle;
  turned.through_x = base->line.x_end;
  return turned;
}

std::optional<double> base_edge_angle(const std::vector<BlockOutline>& related, double x, double y,
                                      double unit) {
  if (const std::optional<BaseEdge> e = base_line(related, x, y, unit))
    return e->angle;
  return std::nullopt;
}

double distance_to_block(const BlockOutline& o, double x, double y) {
  const std::vector<P> v = vertices(o);
  if (v.empty())
    return INFINITY;
  const P p{x, y};
  if (strictly_inside(v, p))
    return 0.0;
  double d = INFINITY;
  for (std::size_t i = 0; i < v.size(); ++i)
    d = std::min(d, dist_point_segment(p, v[i], v[(i + 1) % v.size()]));
  return d;
}

} // namespace eng
