#include "rules/water_cut.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/numtext.h"
#include "rules/block_members.h"
#include "rules/design_rwl.h"
#include "rules/geometry.h"
#include "rules/relations/blocks.h"
#include "rules/relations/levels.h"
#include "rules/tide_trial_steps.h"

namespace eng {
namespace {

constexpr double kSame = 0.0001; // coordinates this close count as equal
constexpr double kOnLine = 1e-9; // signed distance of a vertex that lies on the cut line

bool same_point(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) < kSame && std::fabs(ay - by) < kSame;
}

// Whether vertex (vx, vy) belongs to the given side of the cut line P1P2.
bool keeps_vertex(double vx, double vy, double x1, double y1, double x2, double y2, int side) {
  if (same_point(vx, vy, x1, y1) || same_point(vx, vy, x2, y2))
    return true;
  double xlo = std::fmin(x1, x2), xhi = std::fmax(x1, x2);
  bool at_end_x = std::fabs(vx - x1) < kSame || std::fabs(vx - x2) < kSame;
  bool between = vx - xlo >= kSame && xhi - vx >= kSame;
  if (between || at_end_x) {
    double s = dist_to_line(x1, y1, x2, y2, vx, vy);
    return side == 0 ? s < kOnLine : s > -kOnLine;
  }
  // Beyond the line's ends: compare with the level of the nearer end.
  double ey = std::fabs(vx - x1) <= std::fabs(vx - x2) ? y1 : y2;
  if (std::fabs(vy - ey) < kSame)
    return true;
  return side == 0 ? vy < ey : vy > ey;
}

void push(Outline& o, double x, double y) {
  o.x.push_back(x);
  o.y.push_back(y);
}

// The part a cut leaves on a side the weight divides: none above a buoyancy cut.
Outline part_of_cut(const Outline& whole, const WaterCut& cut, int side) {
  if (cut.buoyancy && side == 1)
    return {};
  return clip_outline(whole, -kWaterCutHalfWidth, cut.level, kWaterCutHalfWidth, cut.level, side);
}

// The parts are the outline itself: nothing else to divide.
bool same_parts(const std::vector<Outline>& parts, const Outline& o) {
  return parts.size() == 1 && parts[0].x == o.x && parts[0].y == o.y;
}

} // namespace

Outline clip_outline(const Outline& in, double x1, double y1, double x2, double y2, int side) {
  Outline out;
  int n = in.size();
  if (n == 0)
    return out;
  auto kept = [&](int i) { return keeps_vertex(in.x[i], in.y[i], x1, y1, x2, y2, side); };
  // The crossing of edge a-b, unless it repeats a vertex of that edge. An edge end on the other
  // side of the line does not stand in for the crossing, even when it lies within the tolerance
  // of it: otherwise a level a hair off a horizontal edge would lose the whole part.
  auto crossing = [&](int a, int b) {
    double cx = 0.0, cy = 0.0;
    int r = cross_segment(in.x[a], in.y[a], in.x[b], in.y[b], x1, y1, x2, y2, cx, cy);
    if (r == 0 || r == 2) {
      if (r == 2 && !same_point(cx, cy, x1, y1) && !same_point(cx, cy, x2, y2))
        return;
      if ((kept(a) && same_point(cx, cy, in.x[a], in.y[a])) ||
          (kept(b) && same_point(cx, cy, in.x[b], in.y[b])))
        return;
      push(out, cx, cy);
    }
  };
  if (kept(0))
    push(out, in.x[0], in.y[0]);
  for (int i = 1; i < n; ++i) {
    crossing(i - 1, i);
    if (kept(i))
      push(out, in.x[i], in.y[i]);
  }
  crossing(n - 1, 0);
  return out;
}

std::vector<Outline> cut_parts(const Outline& in, double level, int side) {
  const int n = in.size();
  const auto at = [n](int i) { return static_cast<std::size_t>((i % n + n) % n); };
  // Within kSame of the level, as clip_outline lets a vertex stand in for a crossing, and its
  // rounding.
  const auto on = [&](int i) { return std::fabs(in.y[at(i)] - level) <= kSame + kOnLine; };
  // The runs away from the level: a vertex on it, those off it, the next vertex on it.
  int first = -1;
  for (int i = 0; i < n && first < 0; ++i)
    if (on(i) && !on(i + 1))
      first = i;
  if (first < 0) {
    for (int i = 0; i < n; ++i)
      if (!on(i))
        return {in};
    return {};
  }
  struct Run {
    int from, to; // from < to, indices taken modulo n
  };
  std::vector<Run> runs;
  for (int i = first; i < first + n;) {
    if (!on(i) || on(i + 1)) {
      ++i;
      continue;
    }
    int j = i + 1;
    while (!on(j))
      ++j;
    runs.push_back({i, j});
    i = j;
  }
  // A part runs away from the level and back, then along the level to the start of its next run:
  // the nearest start beyond the run's end along the level (leftward above it, rightward below,
  // as a clockwise outline runs there) that no other run's end lies before; else a start at the
  // end itself, where the part touches the level in one point.
  const double dir = side == 1 ? -1.0 : 1.0;
  const auto x_of = [&](int i) { return in.x[at(i)]; };
  const int m = static_cast<int>(runs.size());
  std::vector<int> next(static_cast<std::size_t>(m), -1);
  for (int r = 0; r < m; ++r) {
    const double e = x_of(runs[static_cast<std::size_t>(r)].to);
    int beyond = -1, same = -1;
    for (int q = 0; q < m; ++q) {
      const double d = (x_of(runs[static_cast<std::size_t>(q)].from) - e) * dir;
      if (d >= kSame &&
          (beyond < 0 || d < (x_of(runs[static_cast<std::size_t>(beyond)].from) - e) * dir))
        beyond = q;
      else if (std::fabs(d) < kSame && same < 0)
        same = q;
    }
    if (beyond >= 0) {
      const double reach = (x_of(runs[static_cast<std::size_t>(beyond)].from) - e) * dir;
      for (int q = 0; q < m && beyond >= 0; ++q) {
        const double d = (x_of(runs[static_cast<std::size_t>(q)].to) - e) * dir;
        if (q != r && d >= kSame && d <= reach - kSame)
          beyond = -1;
      }
    }
    next[static_cast<std::size_t>(r)] = beyond >= 0 ? beyond : same;
  }
  std::vector<Outline> parts;
  std::vector<bool> used(static_cast<std::size_t>(m), false);
  for (int start = 0; start < m; ++start) {
    if (used[static_cast<std::size_t>(start)])
      continue;
    Outline part;
    int r = start;
    do {
      if (r < 0 || used[static_cast<std::size_t>(r)])
        return {in}; // the runs do not close into parts
      used[static_cast<std::size_t>(r)] = true;
      const Run& run = runs[static_cast<std::size_t>(r)];
      // A vertex a hair off the level stood in for the crossing (clip_outline): the part meets the
      // level at its foot.
      const auto foot = [&](int i) {
        if (std::fabs(in.y[at(i)] - level) >= kOnLine)
          push(part, in.x[at(i)], level);
      };
      foot(run.from);
      for (int i = run.from; i <= run.to; ++i)
        push(part, in.x[at(i)], in.y[at(i)]);
      foot(run.to);
      r = next[static_cast<std::size_t>(r)];
    } while (r != start);
    parts.push_back(std::move(part));
  }
  return parts;
}

std::optional<BlkDvStop> divide_cut(const Outline& clipped, double level, int side,
                                    BlkDvResult& out, int direction) {
  std::optional<BlkDvStop> stop = blk_dv(clipped.x, clipped.y, clipped.size(), out, direction);
  if (!stop && !negative_piece(out))
    return stop;
  // An outline that divides, beyond the capacities, stops so.
  if (stop && stop->capacity && blk_dv_count(clipped.x, clipped.y, clipped.size(), direction))
    return stop;
  const std::vector<Outline> parts = cut_parts(clipped, level, side);
  if (same_parts(parts, clipped))
    return stop;
  thread_local BlkDvResult all, one;
  all.piece_count = all.line_count = 0;
  for (const Outline& part : parts) {
    if (std::optional<BlkDvStop> s = blk_dv(part.x, part.y, part.size(), one, direction))
      return s->capacity ? s : stop;
    if (negative_piece(one))
      return stop;
    if (std::optional<BlkDvStop> over = check_dv_pieces(all.piece_count + one.piece_count))
      return over;
    if (std::optional<BlkDvStop> over = check_dv_lines(all.line_count + one.line_count))
      return over;
    for (int i = 0; i < one.piece_count; ++i, ++all.piece_count) {
      const auto a = static_cast<std::size_t>(all.piece_count), o = static_cast<std::size_t>(i);
      all.cx[a] = one.cx[o], all.cy[a] = one.cy[o], all.w[a] = one.w[o], all.h[a] = one.h[o];
      all.kind[a] = one.kind[o];
    }
    for (int i = 0; i < one.line_count; ++i, ++all.line_count) {
      const auto a = static_cast<std::size_t>(all.line_count), o = static_cast<std::size_t>(i);
      all.lx1[a] = one.lx1[o], all.ly1[a] = one.ly1[o], all.lx2[a] = one.lx2[o];
      all.ly2[a] = one.ly2[o];
    }
  }
  out = all;
  return std::nullopt;
}

std::optional<BlkDvCount> count_cut(const Outline& clipped, double level, int side, int direction) {
  const std::optional<BlkDvCount> whole =
      blk_dv_count(clipped.x, clipped.y, clipped.size(), direction);
  if (whole && !whole->fits())
    return whole;
  thread_local BlkDvResult r;
  const std::optional<BlkDvStop> stop = divide_cut(clipped, level, side, r, direction);
  if (!stop)
    return BlkDvCount{r.piece_count, r.line_count};
  if (!stop->capacity)
    return std::nullopt;
  // The parts together beyond the capacities.
  BlkDvCount sum;
  for (const Outline& part : cut_parts(clipped, level, side)) {
    const std::optional<BlkDvCount> c = blk_dv_count(part.x, part.y, part.size(), direction);
    if (!c)
      return std::nullopt;
    sum.pieces += c->pieces;
    sum.lines += c->lines;
  }
  return sum;
}

bool self_weight_cut(double wet, double sat) {
  return std::fabs(wet - sat) >= kSame;
}

std::vector<WaterCut> water_cuts(const WaterLevelsView& v, bool self_weight) {
  std::vector<WaterCut> out;
  const auto add = [&out](const WaterCut& c) {
    for (const WaterCut& o : out)
      if (o.level == c.level && (o.buoyancy == c.buoyancy || !o.buoyancy))
        return; // the same parts as a cut before
    out.push_back(c);
  };
  // The self weight at the row's residual water level; the buoyancy at each case's design level,
  // where the residual water level lies above the wall base.
  const auto row_cuts = [&](int t, double tide, double rwl, bool trial) {
    if (self_weight)
      add({rwl, false, t, tide, trial});
    if (!v.wall_base || !(rwl > *v.wall_base && std::fabs(rwl - *v.wall_base) >= kSame))
      return;
    for (int c = 0; c < kRwlFactorCases; ++c)
      add({design_rwl(rwl, tide,
                      v.rwl_factor[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)],
                      v.rwl_method, v.rule_sw, v.unit_sw),
           true, t, tide, trial});
  };
  for (int t = 0; t < kTideUsed; ++t)
    if (v.case_sw && tide_row_on(v.case_sw, t))
      row_cuts(t, v.tide[static_cast<std::size_t>(t)], v.rwl[static_cast<std::size_t>(t)], false);
  // The trial computes L.W.L. alone at each step's tide and its residual water level.
  if (v.trial.on)
    for (double tide : tide_trial_levels(v.trial.lwl, v.trial.hwl, v.trial.pitch, nullptr))
      row_cuts(0, tide, tide_trial_rwl(tide, v.trial.hwl, v.trial.rule_sw), true);
  return out;
}

std::optional<DivisionMisfit> division_misfit(const Outline& whole, int direction, bool self_weight,
                                              const std::vector<WaterCut>& cuts) {
  if (!self_weight)
    if (const std::optional<BlkDvCount> c = blk_dv_count(whole.x, whole.y, whole.size(), direction);
        c && !c->fits())
      return DivisionMisfit{std::nullopt, false, false, *c};
  for (const WaterCut& cut : cuts) {
    BlkDvCount sum;
    for (int side : {1, 0}) {
      const Outline part = part_of_cut(whole, cut, side);
      if (part.size() == 0)
        continue;
      const std::optional<BlkDvCount> c = count_cut(part, cut.level, side, direction);
      if (!c)
        break;
      if (!c->fits())
        return DivisionMisfit{cut, side == 1, false, *c};
      sum.pieces += c->pieces;
      sum.lines += c->lines;
      if (side == 0 && !cut.buoyancy && !sum.fits())
        return DivisionMisfit{cut, false, true, sum};
    }
  }
  return std::nullopt;
}

std::optional<CutDivisionFault> cut_division_fault(const Outline& whole, int direction,
                                                   const std::vector<WaterCut>& cuts) {
  thread_local BlkDvResult r;
  for (const WaterCut& cut : cuts)
    for (int side : {1, 0}) {
      const Outline part = part_of_cut(whole, cut, side);
      if (part.size() == 0)
        continue;
      const std::optional<BlkDvStop> stop = divide_cut(part, cut.level, side, r, direction);
      if (stop && !stop->capacity)
        return CutDivisionFault{cut, side == 1, false};
      if (!stop && negative_piece(r))
        return CutDivisionFault{cut, side == 1, true};
    }
  return std::nullopt;
}

std::string cut_division_fault_text(const CutDivisionFault& f) {
  return "外形線" + division_part_text(DivisionMisfit{f.cut, f.above, false, {}}) + " が " +
         (f.negative ? kNinNegativePiece : kNinNarrow);
}

std::string division_part_text(const DivisionMisfit& m) {
  if (!m.cut)
    return "";
  const WaterCut& cut = *m.cut;
  return plat::fmt(
      "（%s%s %.6g で切った%sの部分%s）",
      cut.trial ? plat::fmt("L.W.L.からH.W.L.までの検討の潮位 %.6g の", cut.tide).c_str() : "",
      cut.buoyancy ? "浮力の水位" : "残留水位", cut.level,
      m.both    ? "上と下"
      : m.above ? "上"
                : "下",
      m.both ? "の合計" : "");
}

} // namespace eng
