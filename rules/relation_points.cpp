/*
 * Picks out the study points, ground sections, load cases and blocks that the input relations
 * apply to, and reports those that break one. Most selections over study points start from
 * computed_points, so one rule decides which points count. The checks of given tables share
 * each_table_level, which runs a judging function at the case's own residual water level and then
 * at the levels of the tide trial, merging repeated findings. rwl_design_lows walks the same trial
 * steps by itself for the design levels. Results carry indices into the caller's lists, and an
 * empty result means nothing to report.
 */
#include "rules/relation_points.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/rounding_rule.h"
#include "rules/capacities.h"
#include "rules/design_rwl.h"
#include "rules/load_cases.h"
#include "rules/relations/blocks.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "rules/tide_trial_steps.h"

namespace eng {

// The range test comes first, so a k outside the list is false whatever its number, and a count of
// 0 has no computed point.
bool point_computed(int k, int count, int no) {
  return k >= 0 && k < count && (no >= 0 || k == count - 1);
}

// Indices come out ascending. Any non-empty list yields at least its last index: numbers {3, -1,
// -1} give {0, 2}.
std::vector<int> computed_points(const std::vector<PointView>& points) {
  std::vector<int> out;
  const int n = static_cast<int>(points.size());
  for (int k = 0; k < n; ++k)
    if (point_computed(k, n, points[static_cast<std::size_t>(k)].no))
      out.push_back(k);
  return out;
}

// The complement of computed_points within the same list. Adding 1 to k, rather than taking 1 from
// the size, leaves an empty list with nothing to visit.
std::vector<int> deleted_points(const std::vector<PointView>& points) {
  std::vector<int> out;
  for (int k = 0; k + 1 < static_cast<int>(points.size()); ++k)
    if (points[static_cast<std::size_t>(k)].no < 0)
      out.push_back(k);
  return out;
}

// The last point is the reference level, so it is left out of the comparison although
// computed_points returns it.
std::vector<int> points_below_last(const std::vector<PointView>& points) {
  std::vector<int> out;
  if (points.empty())
    return out;
  const double base = points.back().y;
  for (int k : computed_points(points))
    if (k + 1 < static_cast<int>(points.size()) &&
        !study_point_not_below_base(points[static_cast<std::size_t>(k)].y, base))
      out.push_back(k);
  return out;
}

// Relies on points_below_last being empty: while one point lies below the last, no index is
// returned at all, not even those that are in order.
std::vector<int> base_width_points(int kijun, int base_width_sw,
                                   const std::vector<PointView>& points) {
  std::vector<int> out;
  if (base_width_sw == 1 || !points_below_last(points).empty())
    return out;
  const int n = static_cast<int>(points.size());
  for (int k = 0; k < n; ++k)
    if (base_width_required(kijun, k, n))
      out.push_back(k);
  return out;
}

// The two optionals mean different things. An empty result is no finding; a BaseWidthMiss whose
// edge is empty is a finding with no width to suggest. Callers must test both.
std::optional<BaseWidthMiss> base_width_miss(const std::vector<BlockOutline>& related, double x,
                                             const PointView& point) {
  if (related.empty() || corner_base_width(related, point.y))
    return std::nullopt;
  // The edge the message offers is that of the corners' tolerance, as the engine takes them.
  return BaseWidthMiss{base_edge(related, x, point.y, 0.0)};
}

std::vector<int> passive_fill_points(int method, const std::vector<PointView>& points) {
  std::vector<int> out;
  if (method == 1)
    for (int k : computed_points(points))
      if (points[static_cast<std::size_t>(k)].passive_sw == 2)
        out.push_back(k);
  return out;
}

// Under method 2 this comes down to whether the list has any point, since the last one is always
// computed. For a method other than 1 or 2 passive_fill_points returns nothing, which makes the
// answer false.
bool passive_resistance_computed(int method, const std::vector<PointView>& points) {
  if (method == 2)
    return !computed_points(points).empty();
  return !passive_fill_points(method, points).empty();
}

std::vector<BackfillLayer> backfill_layers(int haimen_sw, const std::vector<PointView>& points) {
  if (haimen_sw == 1)
    return {{-1, 0}};
  std::vector<BackfillLayer> out;
  for (int k : computed_points(points)) {
    const int n = points[static_cast<std::size_t>(k)].action_points;
    // n action points bound n - 1 layers: 4 points give layers 0, 1 and 2. The clamp turns 0
    // points, which would make -1, into no layer and caps the count at kLayMax.
    for (int j = 0; j < std::clamp(n - 1, 0, kLayMax); ++j)
      out.push_back({k, j});
  }
  return out;
}

CrownBreaches crown_breaches(double crown, const std::vector<PointView>& points,
                             std::optional<double> base) {
  CrownBreaches out;
  const std::vector<int> computed = computed_points(points);
  for (int k : computed)
    if (!crown_not_below(crown, points[static_cast<std::size_t>(k)].y))
      out.points.push_back(k);
  // The base is judged only when no point is computed, which happens only for an empty list;
  // otherwise the last point already stands for it.
  out.base = computed.empty() && base && !crown_not_below(crown, *base);
  return out;
}

// Returns a reference into v, so v must outlive its use.
const CohesionView& cohesion_of(const GroundView& v) {
  return uses_scp_cohesion(v.kind) ? v.scp : v.clay;
}

// Takes the last point even if it is not registered, in line with point_computed. An empty
// optional keeps "no point" apart from a level of 0.
std::optional<double> ground_base_level(const std::vector<PointView>& points) {
  if (points.empty())
    return std::nullopt;
  return points.back().y;
}

// A negative section count reads as 0 and one above kJibMax as kJibMax, so the result can serve as
// a loop bound.
int ground_sections_read(int jib_cnt, const std::vector<PointView>& points) {
  return points.empty() ? 0 : std::clamp(jib_cnt, 0, kJibMax);
}

// An unknown kind leaves every flag false. Within the known range the first pair is read in both
// states; the other two depend on the kind. Plain sand, for example, reads only the submerged
// value of the second pair but both of the third.
GroundGammaValuesRead ground_gamma_values_read(int kind, double d3) {
  using namespace ground_kind;
  GroundGammaValuesRead r;
  if (kind < sand || kind > rock)
    return r;
  const bool sandy = kind == sand || kind == sand_over_clay || kind == sand_over_scp;
  const bool layer = kind == sand_over_clay || kind == sand_over_scp;
  r.value[0][0] = r.value[0][1] = true;
  r.value[1][0] = layer;
  r.value[1][1] = sandy;
  r.value[2][0] = sandy || (kind == clay && !forced_overburden_taken(d3));
  r.value[2][1] = sandy || kind == clay;
  return r;
}

GroundGammasRead ground_gammas_judged(int kind, double d3, const double air[3],
                                      const double sub[3]) {
  const GroundGammaValuesRead v = ground_gamma_values_read(kind, d3);
  // A weight within the relation tolerance of 0 counts as not typed.
  const auto typed = [](double g) { return std::fabs(g) >= kRelationTol; };
  GroundGammasRead r;
  for (int i = 0; i < 3; ++i) {
    const bool a = v.value[i][0], s = v.value[i][1];
    // A pair of which neither value is read is not judged, even with both typed. For plain sand's
    // second pair only the submerged value is read, so the pair is judged just when air[1] is
    // typed.
    r.pair[i] = (a && s) || (a && typed(sub[i])) || (s && typed(air[i]));
  }
  return r;
}

// Sections without clay are skipped, so s keeps the section's place in the input list. The
// cohesion view is copied into each entry, which therefore stays valid after the sections are
// gone.
std::vector<ClayRead> clays_read(const std::vector<GroundView>& sections,
                                 const std::vector<PointView>& points) {
  std::vector<ClayRead> out;
  const std::optional<double> y0 = ground_base_level(points);
  if (!y0)
    return out;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const GroundView& v = sections[s];
    if (!clay_read(v.kind))
      continue;
    const CohesionView& h = cohesion_of(v);
    const double top = clay_top_level(v.kind, *y0, v.ds, v.dn);
    out.push_back({static_cast<int>(s), uses_scp_cohesion(v.kind), h, top,
                   clay_cohesion(h.c0, h.k, h.level, top)});
  }
  return out;
}

std::vector<ClayRead> cohesion_sign_breaches(const std::vector<ClayRead>& clays) {
  std::vector<ClayRead> out;
  for (const ClayRead& y : clays)
    if (!cohesion_not_negative(y.c))
      out.push_back(y);
  return out;
}

// The sign is tested on the unrounded cohesion and usability on the rounded one. A negative value
// is left to cohesion_sign_breaches, so no section is reported by both.
std::vector<PortBreach> port_cohesion_breaches(int kijun, int rule_sw, int unit_sw,
                                               const std::vector<ClayRead>& clays) {
  std::vector<PortBreach> out;
  for (const ClayRead& y : clays) {
    // The engine's rounding, as the bearing check applies it.
    const double c =
        plat::round_by_rule(y.c, 0.001, 0, rule_sw, unit_sw, plat::RoundingForm::engine);
    if (cohesion_not_negative(y.c) && !port_cohesion_usable(kijun, c))
      out.push_back({y, c});
  }
  return out;
}

// Both conditions must hold, a kind that uses a sandy φ and a formula that takes it from the
// table; otherwise rows left in the table are ignored.
int fai_rows_read(int kind, int phi_formula, int rows) {
  if (!sandy_phi_used(kind) || !phi_from_fai_table(phi_formula))
    return 0;
  return std::clamp(rows, 0, kFaiMax);
}

namespace {

int layers_at(const ActionPointsView& p, double rwl) {
  return layers_with_rwl(p.y, std::clamp(p.n, 0, kLayMax), rwl);
}

// The row count and the length of the interval list are separate inputs, so both bound k. A
// missing row, or a table with -1 points, counts as 0 intervals. k must not be negative.
int intervals_of(const GivenTableView& t, int k) {
  return k < t.points && static_cast<std::size_t>(k) < t.intervals.size()
             ? t.intervals[static_cast<std::size_t>(k)]
             : 0;
}

// The gap of case c at point k under the residual water level rwl, if any.
std::optional<GivenCoverGap> cover_gap(bool intensities, int c, int k, const GivenTableView& t,
                                       const ActionPointsView& p, double rwl) {
  GivenCoverGap out;
  out.case_no = c;
  out.point = k;
  out.layers = layers_at(p, rwl);
  // A point without layers needs no intensities, so even a missing row is no gap there. Forces
  // skip this test and are judged on the row alone.
  if (intensities && out.layers == 0)
    return std::nullopt;
  out.no_row = k >= t.points;
  out.intervals = intervals_of(t, k);
  // With 3 layers and 2 intervals, intensities give a gap while forces give none.
  if (out.no_row || (intensities && out.intervals < out.layers))
    return out;
  return std::nullopt;
}

// The intervals of case c at point k beyond its layers under rwl, if any.
std::optional<GivenCoverGap> extra_gap(int c, int k, const GivenTableView& t,
                                       const ActionPointsView& p, double rwl) {
  GivenCoverGap out;
  out.case_no = c;
  out.point = k;
  out.layers = layers_at(p, rwl);
  out.intervals = intervals_of(t, k);
  // Needs an existing row and at least one layer, so it never reports the same table, point and
  // level as cover_gap: one wants more intervals than layers, the other fewer or no row.
  if (k < t.points && out.layers > 0 && out.intervals > out.layers)
    return out;
  return std::nullopt;
}

// The given tables of the computed cases against every point, at the case's residual water
// level, and for cases 0 and 1 under the trial at every step's: judge(c, k, rwl) gives the
// findings at one level, place(f) what each is about (an interval, or the table). Per case, point
// and place, the case's own finding, or else the first step's with the count of the steps.
template <class T, class Judge, class Place>
std::vector<T> each_table_level(const int* case_sw, const double* case_rwl, int tables,
                                const std::vector<ActionPointsView>& points,
                                const TideTrialView& trial, Judge judge, Place place) {
  std::vector<T> out;
  // A trial its settings cannot make is another row's stop.
  const std::vector<double> steps =
      trial.on ? tide_trial_levels(trial.lwl, trial.hwl, trial.pitch, nullptr)
               : std::vector<double>{};
  // Bounded by both the tables supplied and kCaseMax, so the judges can index tables by c without
  // a check of their own.
  for (int c = 0; c < std::min(tables, kCaseMax); ++c) {
    const bool written = case_on(case_sw, c);
    // The trial takes these two cases even when their switches are off, so a case that is not
    // written can still yield findings.
    const bool stepped = c < 2 && !steps.empty(); // L.W.L. normal and seismic
    if (!written && !stepped)
      continue;
    for (int k = 0; k < static_cast<int>(points.size()); ++k) {
      std::vector<T> here;
      if (written)
        here = judge(c, k, case_rwl[c / 3]);
      if (stepped) {
        std::vector<T> first;
        // Runs parallel to first: count[i] is the number of steps that meet first[i]. This holds
        // because a judge returns at most one finding per place at one level.
        std::vector<int> count;
        for (double tide : steps) {
          const double rwl = tide_trial_rwl(tide, trial.hwl, trial.rule_sw);
          for (T f : judge(c, k, rwl)) {
            const auto same = [&](const T& e) { return place(e) == place(f); };
            // A place the case's own level already reports is dropped here. The step findings must
            // stay out of here until the loop over the steps ends, or later steps would be skipped
            // instead of counted.
            if (std::any_of(here.begin(), here.end(), same))
              continue;
            const auto at = std::find_if(first.begin(), first.end(), same);
            if (at != first.end()) {
              ++count[static_cast<std::size_t>(at - first.begin())];
              continue;
            }
            // Only the first step's levels are kept. If steps 2 and 3 of 5 meet a gap, the finding
            // carries the tide of step 2, steps 5 and misfit 2.
            f.trial = true;
            f.tide = tide;
            f.rwl = rwl;
            f.steps = static_cast<int>(steps.size());
            first.push_back(f);
            count.push_back(1);
          }
        }
        for (std::size_t i = 0; i < first.size(); ++i) {
          first[i].misfit = count[i];
          here.push_back(first[i]);
        }
      }
      out.insert(out.end(), here.begin(), here.end());
    }
  }
  return out;
}

// Adapts a judge with at most one finding to the list that each_table_level iterates over.
template <class T> std::vector<T> as_list(const std::optional<T>& f) {
  return f ? std::vector<T>{*f} : std::vector<T>{};
}

// each_table_level over a gap of the table as a whole: gap(c, k, table, points, rwl).
template <class Gap>
std::vector<GivenCoverGap>
table_gaps(const int* case_sw, const double* case_rwl, const std::vector<GivenTableView>& tables,
           const std::vector<ActionPointsView>& points, const TideTrialView& trial, Gap gap) {
  return each_table_level<GivenCoverGap>(
      case_sw, case_rwl, static_cast<int>(tables.size()), points, trial,
      [&](int c, int k, double rwl) {
        return as_list(gap(c, k, tables[static_cast<std::size_t>(c)],
                           points[static_cast<std::size_t>(k)], rwl));
      },
      [](const GivenCoverGap&) { return 0; });
}

} // namespace

std::vector<GivenCoverGap> given_cover_gaps(int doatsu_input, const int* case_sw,
                                            const double* case_rwl,
                                            const std::vector<GivenTableView>& tables,
                                            const std::vector<ActionPointsView>& points,
                                            const TideTrialView& trial) {
  // Any other input mode uses neither kind of table, so there is nothing to cover.
  if (doatsu_input != 1 && doatsu_input != 2)
    return {};
  const bool intensities = doatsu_input == 1;
  return table_gaps(case_sw, case_rwl, tables, points, trial,
                    [intensities](int c, int k, const GivenTableView& t, const ActionPointsView& p,
                                  double rwl) { return cover_gap(intensities, c, k, t, p, rwl); });
}

std::vector<GivenCoverGap> given_extra_intervals(int doatsu_input, const int* case_sw,
                                                 const double* case_rwl,
                                                 const std::vector<GivenTableView>& tables,
                                                 const std::vector<ActionPointsView>& points,
                                                 const TideTrialView& trial) {
  if (doatsu_input != 1)
    return {};
  return table_gaps(case_sw, case_rwl, tables, points, trial, extra_gap);
}

std::vector<GivenLevelMisfit> given_level_misfits(int doatsu_input, const int* case_sw,
                                                  const double* case_rwl,
                                                  const std::vector<GivenTableView>& tables,
                                                  const std::vector<ActionPointsView>& points,
                                                  const TideTrialView& trial) {
  if (doatsu_input != 1)
    return {};
  const auto judge = [&](int c, int k, double rwl) {
    std::vector<GivenLevelMisfit> out;
    const GivenTableView& t = tables[static_cast<std::size_t>(c)];
    const ActionPointsView& p = points[static_cast<std::size_t>(k)];
    // A missing table or row, or a row without levels, is passed over here; missing rows and
    // intervals are for given_cover_gaps to report.
    if (t.points < 0 || k >= t.points || static_cast<std::size_t>(k) >= t.levels.size())
      return out;
    const std::vector<std::array<double, 2>>& given = t.levels[static_cast<std::size_t>(k)];
    const std::vector<double> lv = layer_levels(p.y, std::clamp(p.n, 0, kLayMax), rwl);
    // One more level than layers, hence the - 1: 4 levels make 3 layers, and with 2 given
    // intervals only intervals 0 and 1 are compared. An empty level list makes n negative and the
    // loop does not run.
    const int n = std::min(
        {intervals_of(t, k), static_cast<int>(lv.size()) - 1, static_cast<int>(given.size())});
    for (int j = 0; j < n; ++j) {
      const std::size_t u = static_cast<std::size_t>(j);
      if (!given_interval_fits(given[u][0], given[u][1], lv[u], lv[u + 1]))
        out.push_back({c, k, j, given[u][0], given[u][1], lv[u], lv[u + 1]});
    }
    return out;
  };
  // The place is the interval, so each misfitting interval of a point is kept and counted
  // separately.
  return each_table_level<GivenLevelMisfit>(case_sw, case_rwl, static_cast<int>(tables.size()),
                                            points, trial, judge,
                                            [](const GivenLevelMisfit& m) { return m.interval; });
}

std::vector<RwlDesignLow> rwl_design_lows(const RwlDesignView& v) {
  std::vector<RwlDesignLow> out;
  if (v.psf_method != 1 || !v.case_sw || !v.tide || !v.rwl)
    return out;
  // Without a wall base every level counts as read; with one, the level must clear it by more than
  // the tolerance.
  const auto read = [&](double rwl) { return !v.base || rwl > *v.base + kRelationTol; };
  const auto low = [&](int t, int col, double tide, double rwl) -> std::optional<RwlDesignLow> {
    // A tide row without factors takes 1.0. The column indexes the row directly, so a supplied row
    // must reach the highest column asked for.
    const double gamma = v.gamma[t] ? v.gamma[t][col] : 1.0;
    const double design = design_rwl(rwl, tide, gamma, v.rule, v.trial.rule_sw, v.unit_sw);
    if (!read(rwl) || !design_rwl_below(rwl, design))
      return std::nullopt;
    return RwlDesignLow{t, col, tide, rwl, gamma, design};
  };
  for (int t = 0; t < kTideUsed; ++t)
    for (int s = 0; s < kJotaiMax; ++s) {
      if (!case_on(v.case_sw, t, s))
        continue;
      for (int check = 0; check < 4; ++check)
        if (const auto l = low(t, 1 + 4 * s + check, v.tide[t], v.rwl[t]))
          out.push_back(*l);
    }
  const std::vector<double> steps =
      v.trial.on ? tide_trial_levels(v.trial.lwl, v.trial.hwl, v.trial.pitch, nullptr)
                 : std::vector<double>{};
  // The trial computes tide row 0's normal and seismic cases at every step.
  for (int col = 1; col <= 8 && !steps.empty(); ++col) {
    std::optional<RwlDesignLow> first;
    int misfit = 0;
    for (double tide : steps)
      if (const auto l = low(0, col, tide, tide_trial_rwl(tide, v.trial.hwl, v.trial.rule_sw)))
        if (misfit++ == 0)
          first = l;
    if (!first)
      continue;
    first->trial = true;
    first->steps = static_cast<int>(steps.size());
    first->misfit = misfit;
    out.push_back(*first);
  }
  return out;
}

// The two lists run in parallel by slot, and slots beyond the shorter one are ignored. Kinds {2,
// -1, 0} with switches {1, 1, 0} give related {0} and others {2}: the empty slot 1 goes to
// neither, whatever its switch.
PlaneBlocks plane_blocks(const std::vector<int>& kinds, const std::vector<int>& related_sw) {
  PlaneBlocks out;
  for (std::size_t slot = 0; slot < kinds.size() && slot < related_sw.size(); ++slot)
    if (kinds[slot] >= 0)
      (related_sw[slot] == 1 ? out.related : out.others).push_back(static_cast<int>(slot));
  return out;
}

} // namespace eng
