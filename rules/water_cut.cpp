#include "rules/water_cut.h"

#include <cmath>

#include "platform/numtext.h"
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
  const auto misfit = [direction](const Outline& part) -> std::optional<BlkDvCount> {
    if (part.size() == 0)
      return std::nullopt;
    const std::optional<BlkDvCount> c = blk_dv_count(part.x, part.y, part.size(), direction);
    if (c && !c->fits())
      return c;
    return std::nullopt;
  };
  if (!self_weight)
    if (const std::optional<BlkDvCount> c = misfit(whole))
      return DivisionMisfit{std::nullopt, false, false, *c};
  for (const WaterCut& cut : cuts) {
    BlkDvCount sum;
    for (int side : {1, 0}) {
      if (cut.buoyancy && side == 1)
        continue;
      const Outline part =
          clip_outline(whole, -kWaterCutHalfWidth, cut.level, kWaterCutHalfWidth, cut.level, side);
      if (const std::optional<BlkDvCount> c = misfit(part))
        return DivisionMisfit{cut, side == 1, false, *c};
      if (part.size() == 0)
        continue;
      const std::optional<BlkDvCount> c = blk_dv_count(part.x, part.y, part.size(), direction);
      if (!c)
        break;
      sum.pieces += c->pieces;
      sum.lines += c->lines;
      if (side == 0 && !cut.buoyancy && !sum.fits())
        return DivisionMisfit{cut, false, true, sum};
    }
  }
  return std::nullopt;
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
