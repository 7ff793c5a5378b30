/*
 * Works out which stretches of the ground surface carry surcharge in one load case and stores them
 * in doatsu_tbl[row][state].jsk. calc_jsk_surface drives it: trace_wall_top follows the block
 * outlines from the start of the surcharge to the first action point of the last study point,
 * extend_ground_surface continues the line landward and gives the vertices their intensity, and
 * the loaded pieces are then collected. A trace that fails leaves a count of 0, and the extension
 * then starts at that action point. The arrays x, y and w run in parallel and hold at most
 * kJskPtMax points.
 */
#include "engine/actions/jsk_surface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/actions/calc_doatsu.h"
#include "engine/core/blk_vertex.h"
#include "engine/core/engine_run.h"
#include "engine/core/knt_name.h"
#include "platform/numtext.h"
#include "rules/geometry.h"

namespace eng {

namespace {

// Marks a vertex from which no surcharge runs to the next one. It is compared exactly, so it must
// be stored unchanged.
constexpr double kNoLoad = -1.0;

enum class Cannot { overflow, no_end };

// Reached only by a wall top of more than about 120 vertices (with the embankment's points and
// the ranges' breaks) or a walk going round: names the point and what to change.
[[noreturn]] void cannot_build(Cannot why = Cannot::overflow) {
  const int last = std::clamp(g.knt_cnt, 1, kKntMax) - 1;
  const knt_rec& k = g.knt_tbl[last];
  fatal(plat::fmt(
      "地表面形状を作成できません。\n最後の検討点%sの地表面形状（上載荷重の開始位置から"
      "関連ブロックの上面をたどって第1土圧作用点 (%.6g, %.6g) に至り、背後の地表面に"
      "続く線）%s",
      knt_name_utf8(last).c_str(), k.dap_x[0], k.dap_y[0],
      why == Cannot::overflow
          ? plat::fmt<"が %d 点を超えます。関連ブロックの上面か盛土形状の構成点を"
                      "減らして下さい。">(kJskPtMax)
                .c_str()
          : "の終わりが見つかりません。関連ブロックの配置と土圧作用点を確認して下さい。"));
}

// The tolerance applies to x and y separately, not to the distance.
bool same(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) < 0.0001 && std::fabs(ay - by) < 0.0001;
}

struct pt {
  double x = 0.0, y = 0.0;
};

// A point on a block's outline, with the block and the index of the next vertex of its edge.
struct cand {
  pt p;
  int blk = 0;
  int nv = 0;
};

struct cand_list {
  int n = 0;
  cand c[kJskPtMax];
  void add(const cand& v) {
    if (n >= kJskPtMax)
      cannot_build();
    c[n++] = v;
  }
};

// The related blocks in slot order with their vertex ranges and outlines.
struct rel_blk {
  // first and end are vertex numbers of the block, end being one past the last, so at() subtracts
  // first to index the outline.
  int b, first, end;
  BlockOutline o;
  pt at(int k) const {
    const auto i = static_cast<std::size_t>(k - first);
    return {o.x[i], o.y[i]};
  }
};

std::vector<rel_blk> related_blocks() {
  std::vector<rel_blk> out;
  for (BlockOutline& o : related_block_outlines()) {
    // Both bounds are taken before o is moved from.
    const int first = o.first, end = o.first + static_cast<int>(o.x.size());
    out.push_back({o.block, first, end, std::move(o)});
  }
  return out;
}

pt vertex(int b, int k) {
  pt v;
  get_blk_vertex(b, k, v.x, v.y);
  return v;
}

// Calls f(A, B, index of B) for every edge of a block, the last vertex joining the first.
template <class F> void each_edge(const rel_blk& r, F f) {
  for (int k = r.first; k < r.end; ++k) {
    const int kb = k + 1 < r.end ? k + 1 : r.first;
    f(r.at(k), r.at(kb), kb);
  }
}

// Needs at least one study point, or the index becomes -1; trace_wall_top and calc_jsk_surface
// return early when there is none.
pt target_point() {
  const knt_rec& k = g.knt_tbl[doatsu_knt_cnt() - 1];
  return {k.dap_x[0], k.dap_y[0]};
}

const rel_blk* find_rel(const std::vector<rel_blk>& rel, int b) {
  for (const rel_blk& r : rel)
    if (r.b == b)
      return &r;
  return nullptr;
}

// Refers to the caller's count and arrays, so an insertion shows there at once. Intensities are
// not part of it: whoever inserts after w is filled must shift w too.
struct profile {
  int& n;
  double* x;
  double* y;
  void insert(int at, pt p) {
    if (n >= kJskPtMax)
      cannot_build();
    for (int k = n; k > at; --k) {
      x[k] = x[k - 1];
      y[k] = y[k - 1];
    }
    x[at] = p.x;
    y[at] = p.y;
    ++n;
  }
  void append(pt p) { insert(n, p); }
};

// Candidates where the step C->V of the walk meets another related block.
void crossing_candidates(const std::vector<rel_blk>& rel, int b, pt c, pt v, cand_list& out) {
  for (const rel_blk& r : rel) {
    if (r.b == b)
      continue;
    each_edge(r, [&](pt a, pt bb, int kb) {
      // An edge that ends at V is skipped because the next edge of that closed outline starts
      // there and supplies the candidate, with the vertex to walk to.
      if (same(c.x, c.y, a.x, a.y) || same(c.x, c.y, bb.x, bb.y) || same(v.x, v.y, bb.x, bb.y))
        return;
      if (same(v.x, v.y, a.x, a.y)) {
        out.add({v, r.b, kb});
        return;
      }
      pt i;
      const int res = cross_segment(c.x, c.y, v.x, v.y, a.x, a.y, bb.x, bb.y, i.x, i.y);
      // A meeting point counts only at the start of the other edge or at the end of the step; one
      // inside both is passed over.
      const bool at_a = same(i.x, i.y, a.x, a.y), at_v = same(i.x, i.y, v.x, v.y);
      if ((res == 0 && (at_a || at_v)) || (res == 1 && at_v) || (res == 2 && at_a))
        out.add({i, r.b, kb});
    });
  }
}

// The nearest candidate; of equally near ones, the one turning most to the left of the way in.
const cand& choose_candidate(const cand_list& cl, pt c) {
  double dmin = 999.9;
  for (int k = 0; k < cl.n; ++k)
    dmin = std::min(dmin, std::hypot(cl.c[k].p.x - c.x, cl.c[k].p.y - c.y));
  int best = 0;
  double best_th = 0.0;
  for (int k = 0; k < cl.n; ++k) {
    const cand& q = cl.c[k];
    if (std::fabs(std::hypot(q.p.x - c.x, q.p.y - c.y) - dmin) >= 0.0001)
      continue;
    const pt nb = vertex(q.blk, q.nv);
    // The angle grows to the left. Coming in along +x, a next edge straight down gives π/2,
    // straight on π and straight up 3π/2, so the upward edge is chosen.
    double th = 2.0 * std::numbers::pi -
                (std::atan2(c.y - q.p.y, c.x - q.p.x) - std::atan2(nb.y - q.p.y, nb.x - q.p.x));
    if (th < 0.0)
      th += 2.0 * std::numbers::pi;
    if (th > 2.0 * std::numbers::pi)
      th -= 2.0 * std::numbers::pi;
    // Of equal angles the later candidate wins.
    if (th >= best_th) {
      best_th = th;
      best = k;
    }
  }
  return cl.c[best];
}

// Drops vertices level with both neighbours and keeps the two ends. Neighbours are read from
// copies of the input, so one removal does not affect the next test: heights 2, 2, 2, 3 become 2,
// 2, 3.
void drop_level_interior(int& n, double x[], double y[]) {
  if (n < 3)
    return;
  std::vector<double> ox(x, x + n), oy(y, y + n);
  int m = 1;
  for (int k = 1; k + 1 < n; ++k) {
    if (std::fabs(oy[k] - oy[k - 1]) < 0.0001 && std::fabs(oy[k] - oy[k + 1]) < 0.0001)
      continue;
    x[m] = ox[k];
    y[m] = oy[k];
    ++m;
  }
  x[m] = ox[n - 1];
  y[m] = oy[n - 1];
  n = m + 1;
}

} // namespace

// Finds where the vertical line at the start of a surcharge range meets the top of the related
// blocks. Ranges in use are tried in order until one gives candidates. Returns -1 with zeroed
// outputs when no vertex lies landward of the first range's start or no range gives a candidate.
int find_wall_top_start(int& block, int& next_vertex, double& x, double& y) {
  block = next_vertex = 0;
  x = y = 0.0;
  const std::vector<rel_blk> rel = related_blocks();
  bool landward = false;
  for (const rel_blk& r : rel)
    for (int k = r.first; k < r.end; ++k)
      landward = landward || r.at(k).x > g.jskajyu_x1[0];
  if (!landward)
    return -1;
  cand_list cl;
  double xl = 0.0;
  for (int rg = 0; rg < kSurRangeMax && cl.n == 0; ++rg) {
    if (jskajyu_on[rg] != 1)
      continue;
    xl = g.jskajyu_x1[rg];
    for (const rel_blk& r : rel)
      each_edge(r, [&](pt a, pt b, int kb) {
        if (std::fabs(a.x - b.x) < 0.0001)
          return;
        // Only edges running landward count. A vertex on the line is taken from the edge that
        // starts there; the edge ending there is skipped below, so the vertex is not added twice.
        if (std::fabs(a.x - xl) < 0.0001 && a.x < b.x) {
          cl.add({a, r.b, kb});
          return;
        }
        if (std::fabs(b.x - xl) < 0.0001)
          return;
        pt i;
        if (cross_segment(xl, 100.0, xl, -100.0, a.x, a.y, b.x, b.y, i.x, i.y) == 0 && a.x < b.x)
          cl.add({i, r.b, kb});
      });
  }
  if (cl.n == 0)
    return -1;
  double top = cl.c[0].p.y;
  for (int k = 1; k < cl.n; ++k)
    top = std::max(top, cl.c[k].p.y);
  int best = -1;
  double best_angle = 0.0;
  for (int k = 0; k < cl.n; ++k) {
    const cand& c = cl.c[k];
    if (std::fabs(c.p.y - top) >= 0.0001)
      continue;
    const pt b = vertex(c.blk, c.nv);
    // Several edges can share the highest point; the largest angle decides which outline the walk
    // follows, and the first of equal angles stays.
    const double a = angle_between_rays(c.p.x, c.p.y, xl, 100.0, b.x, b.y);
    if (best < 0 || a > best_angle) {
      best = k;
      best_angle = a;
    }
  }
  block = cl.c[best].blk;
  next_vertex = cl.c[best].nv;
  x = cl.c[best].p.x;
  y = cl.c[best].p.y;
  return 0;
}

// Walks vertex by vertex from C towards V and changes to another block wherever
// crossing_candidates finds one. Returns -1 with a count of 0 when there is no study point, no
// start, or the surcharge already begins at the target's x.
int trace_wall_top(int /*point*/, int& count, double x[], double y[]) {
  count = 0;
  if (doatsu_knt_cnt() == 0)
    return -1;
  const pt t = target_point();
  int b = 0, nv = 0;
  pt c;
  if (std::fabs(g.jskajyu_x1[0] - t.x) < 0.0001 || find_wall_top_start(b, nv, c.x, c.y) != 0)
    return -1;
  const std::vector<rel_blk> rel = related_blocks();
  int vertices = 0;
  for (const rel_blk& r : rel)
    vertices += r.end - r.first;
  // A degenerate outline would walk on for ever.
  long steps_left = 4L * vertices + 16;

  profile pr{count, x, y};
  pr.append(c);
  bool done = same(c.x, c.y, t.x, t.y);
  while (!done) {
    const rel_blk* r = find_rel(rel, b);
    if (r == nullptr)
      cannot_build(Cannot::no_end);
    const int cnt = r->end - r->first;
    bool restart = false;
    for (int step = 0; step <= cnt && !done && !restart; ++step) {
      // The budget is shared by all blocks and is not renewed on a restart, so a walk going round
      // between blocks still ends. Two blocks of four vertices allow 4 x 8 + 16 = 48 steps.
      if (--steps_left < 0)
        cannot_build(Cannot::no_end);
      int k = nv + step;
      if (k >= r->end)
        k -= cnt;
      const pt v = r->at(k);
      // A step without length has no direction, so C goes back to the vertex before nv, wrapping
      // round to the last.
      if (same(c.x, c.y, v.x, v.y))
        c = r->at(nv - 1 >= r->first ? nv - 1 : r->end - 1);
      cand_list cl;
      crossing_candidates(rel, b, c, v, cl);
      const double cv = std::hypot(v.x - c.x, v.y - c.y), ct = std::hypot(t.x - c.x, t.y - c.y),
                   vt = std::hypot(t.x - v.x, t.y - v.y);
      // The target lies on the step when the two part lengths add up to the whole, as 2 + 3 = 5.
      // This is tested before any candidate is used, so reaching the target wins over changing
      // block.
      if (std::fabs(cv - ct - vt) < 0.00001) {
        pr.append(t);
        done = true;
        break;
      }
      const cand* chosen = cl.n > 0 ? &choose_candidate(cl, c) : nullptr;
      pr.append(chosen != nullptr ? chosen->p : v);
      const pt l{x[count - 1], y[count - 1]};
      if (same(l.x, l.y, t.x, t.y)) {
        // A point straight below the target is replaced by the target itself.
        done = true;
      } else if (std::fabs(l.x - t.x) < 0.0001 && l.y <= t.y) {
        x[count - 1] = t.x;
        y[count - 1] = t.y;
        done = true;
      } else if (count >= 2 && l.x < x[count - 2]) {
        // The outline turns back seaward: the walk ends at the last landward point.
        --count;
        done = true;
      } else if (chosen != nullptr) {
        // The restart looks up the new block and counts its steps from nv again.
        c = chosen->p;
        b = chosen->blk;
        nv = chosen->nv;
        restart = true;
      } else {
        c = v;
      }
    }
  }
  drop_level_interior(count, x, y);
  return 0;
}

// Continues the line with the embankment points or, without an embankment, along the backfill
// slope, then fills w. Needs at least one study point and arrays of kJskPtMax entries.
void extend_ground_surface(int /*point*/, int& count, double x[], double y[], double w[], int row,
                           int state) {
  const pt t = target_point();
  const int ds = doatsu_case_ds(row, state);
  profile pr{count, x, y};
  const int mcnt = std::clamp(g.moritsuchi_cnt, 0, kMoriPtMax);
  if (g.moritsuchi_sw == 1 && mcnt > 0) {
    // Only the points after the one where the traced line ends are added; if none matches, nothing
    // is. With no traced line, the target stands in for the first embankment point.
    int from = mcnt;
    if (count == 0) {
      pr.append(t);
      from = 1;
    } else {
      for (int p = 0; p < mcnt; ++p)
        if (same(g.moritsuchi_x[p], g.moritsuchi_y[p], x[count - 1], y[count - 1])) {
          from = p + 1;
          break;
        }
    }
    for (int p = from; p < mcnt; ++p)
      pr.append({g.moritsuchi_x[p], g.moritsuchi_y[p]});
  } else {
    const double tb = std::tan(g.haimen_dat.beta * std::numbers::pi / 180.0);
    // A traced line starting landward of the target is discarded.
    if (count == 0 || x[0] > t.x) {
      count = 0;
      pr.append(t);
    }
    const pt l{x[count - 1], y[count - 1]};
    // The slope runs on to x = 9999: from (10, 2) with a tangent of 0.1 it reaches y = 2 + 0.1 x
    // 9989 = 1000.9.
    pr.append({9999.0, l.y + tb * (9999.0 - l.x)});
  }

  for (int k = 0; k < count; ++k) {
    w[k] = kNoLoad;
    // The first range holding the vertex wins. A vertex at the start of a range is loaded, one at
    // its end is not.
    for (int r = 0; r < kSurRangeMax; ++r)
      if (g.jskajyu_x1[r] - 0.0001 <= x[k] && x[k] < g.jskajyu_x2[r]) {
        w[k] = g.jskajyu_q[r][ds];
        break;
      }
  }

  // Break points: the starts of the ranges in use take their intensity, their ends none.
  for (int pass = 0; pass < 2; ++pass)
    for (int r = 0; r < kSurRangeMax; ++r) {
      if (jskajyu_on[r] != 1)
        continue;
      // Starts go in before ends. Where one range ends at 10 and another starts at 10, the vertex
      // already exists in the second pass, the strict comparison below finds nothing to split, and
      // the starting intensity survives.
      const double bx = pass == 0 ? g.jskajyu_x1[r] : g.jskajyu_x2[r];
      for (int s = 0; s + 1 < count; ++s) {
        if (std::fabs(x[s + 1] - x[s]) < 0.0001) {
          w[s] = kNoLoad;
          continue;
        }
        if (!(x[s] < bx && bx < x[s + 1]))
          continue;
        // Height on the straight line between the neighbours: from (0, 1) to (10, 3), a break at 4
        // gets 1.8.
        const double by = y[s] + (y[s + 1] - y[s]) * (bx - x[s]) / (x[s + 1] - x[s]);
        pr.insert(s + 1, {bx, by});
        // insert has shifted x and y and raised count; w follows here, so that the intensities
        // stay with their vertices.
        for (int k = count - 1; k > s + 1; --k)
          w[k] = w[k - 1];
        w[s + 1] = pass == 0 ? g.jskajyu_q[r][ds] : kNoLoad;
        break;
      }
    }
}

int calc_jsk_surface(int row, int state) {
  jsk_rec& j = doatsu_tbl[row][state].jsk;
  // Cleared before the early return, so no segments of an earlier calculation remain.
  j = jsk_rec{};
  if (doatsu_knt_cnt() == 0)
    return 0;
  double x[kJskPtMax] = {}, y[kJskPtMax] = {}, w[kJskPtMax] = {};
  int n = 0;
  const int last = doatsu_knt_cnt() - 1;
  // The return value is not needed: a failed trace leaves n at 0, which the extension handles.
  trace_wall_top(last, n, x, y);
  extend_ground_surface(last, n, x, y, w, row, state);

  bool open = false;
  double sx = 0.0, sy = 0.0, sw = 0.0;
  for (int i = 0; i + 1 < n; ++i) {
    if (x[i] == x[i + 1] || w[i] == kNoLoad)
      continue;
    if (!open) {
      open = true;
      sx = x[i];
      sy = y[i];
      sw = w[i];
    }
    // Looks one vertex ahead before closing a segment. Points at x 0, 5 and 8, all at height 2,
    // with 10 on the first two, give a single segment from 0 to 8.
    const double next_y = i + 2 < n ? y[i + 2] : 999.0;
    // A level run of one intensity stays one segment.
    if (i + 2 < n && next_y == sy && w[i + 1] == sw)
      continue;
    j.sx.push_back(sx);
    j.sy.push_back(sy);
    j.ex.push_back(x[i + 1]);
    j.ey.push_back(y[i + 1]);
    j.ww.push_back(sw);
    open = false;
  }
  j.np = static_cast<int>(j.ww.size());
  return 0;
}

} // namespace eng
