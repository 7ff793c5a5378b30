/*
 * Judges whether typed figures of a wall design agree with one another, decides which figures a
 * calculation reads, and works out small derived values for those checks. The functions keep no
 * state between calls: each takes plain numbers, arrays or small structs and returns a bool, an
 * optional or a small result. Comparisons mostly go through kRelationTol, with kLengthSumTol and
 * kSumNoise for added lengths. Larger chains build on helpers: overlap_of cuts two outlines into
 * bands for blocks_overlap, and wave_values must fill a WaveValues before the wave checks can read
 * it. Index arguments, case switches and block or ground kinds choose the branch.
 */
#include "rules/kh_trial_steps.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/passive.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "rules/relations/waves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/pi.h"
#include "platform/rounding_rule.h"
#include "rules/geometry.h"
#include "rules/load_cases.h"
#include "rules/tide_trial_steps.h"

namespace eng {

// Equal levels pass, and HWL may even lie below LWL by less than kRelationTol.
bool tide_trial_ordered(double lwl, double hwl) {
  return hwl > lwl - kRelationTol;
}

bool crown_not_below(double crown, double level) {
  return crown > level - kRelationTol;
}

bool load_row_has_height(double top, double bottom) {
  return top - bottom >= kRelationTol;
}

bool passive_fill_has_height(double top, double plane_y) {
  return top - plane_y >= kRelationTol;
}

// The seismic side asks for state 1 and the other side for state 0 or 2; a tide trial turns both
// on whatever the case switches say.
bool passive_state_computed(bool seismic, const int* case_sw, int tide_trial_sw) {
  return tide_trial_sw == 1 ||
         (seismic ? state_on(case_sw, 1) : state_on(case_sw, 0) || state_on(case_sw, 2));
}

// Tides of the switched-on rows come first, in row order, then the trial levels between
// case_tide[0] and case_tide[1]. A level found both ways stays in twice, which does no harm to
// callers that only look for one matching tide.
std::vector<double> passive_tides(const double* case_tide, const int* case_sw, int tide_trial_sw,
                                  double pitch) {
  std::vector<double> out;
  for (int t = 0; t < 3; ++t)
    if (tide_row_on(case_sw, t))
      out.push_back(case_tide[t]);
  if (tide_trial_sw == 1) {
    std::string problem;
    // The problem text is dropped here; only the levels count.
    for (double tide : tide_trial_levels(case_tide[0], case_tide[1], pitch, &problem))
      out.push_back(tide);
  }
  return out;
}

// Places a tide against a layer from y up to zt, without a tolerance. With y = -5 and zt = -2, a
// tide of -1 is submerged, -3 is converted or submerged by sub_sw, and -5 itself is dry because
// the test is strict.
PassiveWater passive_water(double tide, double y, double zt, int sub_sw) {
  if (tide > zt)
    return PassiveWater::submerged;
  if (tide > y)
    return sub_sw == 0 ? PassiveWater::converted : PassiveWater::submerged;
  return PassiveWater::dry;
}

// One tide that leaves the layer dry or converted is enough for gamma to be read. An empty list of
// tides reads nothing.
bool passive_gamma_read(const std::vector<double>& tides, double y, double zt, int sub_sw) {
  for (double tide : tides)
    if (passive_water(tide, y, zt, sub_sw) != PassiveWater::submerged)
      return true;
  return false;
}

// Passes 0 as the switch so that a tide inside the layer shows as converted; the answer is
// therefore whether any tide cuts the layer, whatever sub_sw the input holds.
bool passive_fill_cut(const std::vector<double>& tides, double y, double zt) {
  for (double tide : tides)
    if (passive_water(tide, y, zt, 0) == PassiveWater::converted)
      return true;
  return false;
}

// Negative values count as missing too, not just zero.
bool passive_sub_missing(double gamma_sub) {
  return !(gamma_sub > kRelationTol);
}

bool passive_delta_within_phi(double phi, double delta) {
  return std::fabs(delta) <= phi + kRelationTol;
}

bool block_gamma_sound(double gamma, double gamma_sub) {
  return gamma - gamma_sub >= kRelationTol;
}

// A layer with both weights zero passes as void; without that exception the difference of 0 would
// fail block_gamma_sound.
bool fill_gamma_sound(double gamma_sat, double gamma_sub) {
  const bool void_layer =
      std::fabs(gamma_sat) < kRelationTol && std::fabs(gamma_sub) < kRelationTol;
  return void_layer || block_gamma_sound(gamma_sat, gamma_sub);
}

double coordinate_unit(int marume_sw) {
  return marume_sw == 1 ? 0.01 : 0.001;
}

// The tolerance never drops under kRelationTol, however fine the unit, and kSumNoise on top keeps
// a difference of exactly one unit from failing through binary rounding.
double coordinate_tolerance(double units) {
  return std::max(units, kRelationTol) + kSumNoise;
}

bool action_point_not_below(double ap_y, double plane_y, double tolerance) {
  return ap_y >= plane_y - tolerance;
}

bool study_point_at_toe(double x, double toe_x, double unit) {
  return std::fabs(x - toe_x) <= coordinate_tolerance(unit);
}

bool study_point_not_below_base(double y, double base_y) {
  return !(y < base_y - kRelationTol);
}

bool base_inclination_matches(double incl, double edge) {
  return std::fabs(incl - edge) <= rel::kBaseInclinationTol;
}

// A gamma of zero or less passes here, since there is nothing to compare; dry_weight_missing is
// the check that catches a zero gamma beside a given gamma_sub.
bool unit_weight_sound(double gamma, double gamma_sub) {
  return !(gamma > 0) || block_gamma_sound(gamma, gamma_sub);
}

bool dry_weight_missing(double gamma, double gamma_sub) {
  return std::fabs(gamma) < kRelationTol && gamma_sub >= kRelationTol;
}

// The higher of bottom and level is where the part above the level starts. For top 3, bottom -2
// and level 1 that part is 2 high; a level over the top makes it negative and gives false.
bool reaches_above(double top, double bottom, double level) {
  return top - std::max(bottom, level) >= kRelationTol;
}

// Buoyancy is the difference of the two weights, and the allowed deviation from gamma_w is a share
// of gamma_w itself, widened by kRelationTol.
bool buoyancy_near_water(double gamma, double gamma_sub, double gamma_w) {
  return std::fabs((gamma - gamma_sub) - gamma_w) <= kBuoyancyTol * gamma_w + kRelationTol;
}

// A zero gamma_sub is accepted while gamma_sat is no heavier than gamma_w plus the same share of
// it; beyond that the submerged weight ought to be above zero.
bool fill_sub_missing(double gamma_sat, double gamma_sub, double gamma_w) {
  return std::fabs(gamma_sub) < kRelationTol && gamma_sat - gamma_w > kBuoyancyTol * gamma_w;
}

bool reaches_below(double top, double bottom, double level) {
  return std::min(top, level) - bottom >= kRelationTol;
}

// The number closing each result is how many pairs are filled, so it has to change along with the
// list before it.
BlockGammaPairs block_gamma_pairs(int kind) {
  switch (kind) {
  case blk_kind::polygon:
  case blk_kind::rect: // buoyancy from the saturated weight; the wet one weighs above water
    return {{{2, "飽和"}, {0, "湿潤"}}, 2};
  case blk_kind::caisson:
  case blk_kind::cellular:
  case blk_kind::l_shaped:
  case blk_kind::layered_absorbing:
    return {{{0, "水上"}}, 1};
  default:
    return {};
  }
}

BlockWeights block_weights(int kind) {
  switch (kind) {
  case blk_kind::polygon:
  case blk_kind::rect:
    return {GammaArray::nin, FillLayers::none, false};
  case blk_kind::caisson:
    return {GammaArray::ksn, FillLayers::ksn, false};
  case blk_kind::cellular:
    return {GammaArray::ksn, FillLayers::ksn, true};
  case blk_kind::l_shaped:
    return {GammaArray::lbk, FillLayers::lbk, true};
  case blk_kind::layered_absorbing:
    return {GammaArray::shb, FillLayers::none, false};
  default:
    return {};
  }
}

// other forces
bool gai_moments_given(int msw) {
  return msw == 1;
}

// A tide trial computes cases 0 and 1 even when their own switches are off.
bool gai_case_computed(int c, const int* case_sw, int tide_trial_sw) {
  return case_on(case_sw, c) || (tide_trial_sw == 1 && c < 2);
}

// Typed moments count only while msw is 1; with another value, left-over moments do not make a row
// count as filled.
bool gai_has_values(double v, double h, int msw, double mv, double mh) {
  return std::fabs(v) > kRelationTol || std::fabs(h) > kRelationTol ||
         (gai_moments_given(msw) && (std::fabs(mv) > kRelationTol || std::fabs(mh) > kRelationTol));
}

// True where moments are to be typed and a point away from the origin is given, yet both moments
// are zero.
bool gai_moment_lost(double x, double y, int msw, double mv, double mh) {
  return gai_moments_given(msw) && (std::fabs(x) > kRelationTol || std::fabs(y) > kRelationTol) &&
         std::fabs(mv) <= kRelationTol && std::fabs(mh) <= kRelationTol;
}

// A point at the origin cannot be told from one left blank, so a force there is reported unless
// its moments are given.
bool gai_point_missing(double v, double h, double x, double y, int msw, double mv, double mh) {
  const bool force = std::fabs(v) > kRelationTol || std::fabs(h) > kRelationTol;
  const bool point = std::fabs(x) > kRelationTol || std::fabs(y) > kRelationTol;
  const bool moments =
      gai_moments_given(msw) && (std::fabs(mv) > kRelationTol || std::fabs(mh) > kRelationTol);
  return force && !point && !moments;
}

bool gai_factor_left_out(double f) {
  return std::fabs(f) < kRelationTol;
}

// Expects ap_y from the top down and returns the index of the point above the level. With points
// 3, 1, -2 a level of 0 gives 1. A level equal to a point splits no interval and gives -1, as do
// levels outside the points.
int rwl_crossing(const double* ap_y, int n, double rwl) {
  for (int j = 0; j + 1 < n; ++j)
    if (ap_y[j] > rwl && rwl > ap_y[j + 1])
      return j;
  return -1;
}

// A level inside an interval needs a place of its own in the list. With fewer than most points
// there is room; a full list fits only when the level splits nothing.
bool rwl_boundary_fits(const double* ap_y, int n, int most, double rwl) {
  return n < most || rwl_crossing(ap_y, n, rwl) < 0;
}

// Tries the RWL belonging to each trial tide, counts those that do not fit and keeps the tide and
// RWL of the first one.
TrialRwlMisfit trial_rwl_misfit(const double* ap_y, int n, int most, double lwl, double hwl,
                                double pitch, int rule_sw) {
  TrialRwlMisfit m;
  std::string problem;
  const std::vector<double> levels = tide_trial_levels(lwl, hwl, pitch, &problem);
  m.steps = static_cast<int>(levels.size());
  for (double tide : levels) {
    const double rwl = tide_trial_rwl(tide, hwl, rule_sw);
    if (rwl_boundary_fits(ap_y, n, most, rwl))
      continue;
    // The post-increment compares the count before this misfit, so the pair is stored once and
    // later misfits only raise the count.
    if (m.misfit++ == 0) {
      m.tide = tide;
      m.rwl = rwl;
    }
  }
  return m;
}

// n points bound n - 1 layers, and a level strictly inside one splits it in two. Points 3, 1, -2
// give 3 layers with a level of 0 but 2 with a level of 1. Fewer than two points bound no layer.
int layers_with_rwl(const double* ap_y, int n, double rwl) {
  if (n < 2)
    return 0;
  return rwl_crossing(ap_y, n, rwl) >= 0 ? n : n - 1;
}

// Rows that only touch share no height: 5 to 3 and 3 to 1 give 3 - 3 = 0, which is under the
// tolerance.
bool load_rows_overlap(double top_a, double bot_a, double top_b, double bot_b) {
  return std::min(top_a, top_b) - std::max(bot_a, bot_b) >= kRelationTol;
}

bool load_row_above_crown(double top, double crown) {
  return top - crown >= kRelationTol;
}

// One-sided: fill lower than the chamber passes here, whereas fill_fills_chamber demands equality
// within its tolerance.
bool fill_fits_chamber(double layers, double fill_h) {
  return layers <= fill_h + kLengthSumTol + kSumNoise;
}

bool fill_fills_chamber(double layers, double fill_h, double tol) {
  return std::fabs(layers - fill_h) <= tol + kSumNoise;
}

// n chambers have n - 1 partitions between them. A width of 20 with two sides of 0.5 and four
// chambers parted by 0.2 leaves 20 - 1 - 0.6 = 18.4.
double chamber_net_width(double b, int sides, double side, int n, double part) {
  return b - sides * side - (n - 1) * part;
}

bool chambers_fill_width(double net, double sum, double tol) {
  return std::fabs(net - sum) <= tol + kSumNoise;
}

bool walls_sized(double side, double part) {
  return side >= 0 && part >= 0;
}

// Returns both widths along with the verdict, so a caller can show the figures that disagree.
ChamberSum chamber_sum(const double* cells, int n, double outer, int sides, double side,
                       double part) {
  ChamberSum c;
  c.net = chamber_net_width(outer, sides, side, n, part);
  for (int i = 0; i < n; ++i)
    c.sum += cells[i];
  // With no chambers the partition count would be -1 and net would grow by one partition, and
  // negative walls make net meaningless; in both cases the sum is not judged.
  c.off = n > 0 && walls_sized(side, part) && !chambers_fill_width(c.net, c.sum);
  return c;
}

bool action_points_ordered(double upper_y, double next_y) {
  return next_y <= upper_y + kRelationTol;
}

// The kinds listed are placed by their bottom level, so the top is that level plus the height;
// other kinds get no value rather than a guess.
std::optional<double> placed_block_top(int kind, double place_y, double height) {
  switch (kind) {
  case blk_kind::caisson:
  case blk_kind::cellular:
  case blk_kind::upright_absorbing:
  case blk_kind::l_shaped:
  case blk_kind::layered_absorbing:
    return place_y + height;
  default:
    return std::nullopt;
  }
}

bool outline_crossing_judged(int kind) {
  return kind == blk_kind::polygon || kind == blk_kind::rect;
}

// For an l_shaped block exactly one of this check and lbk_section_judged applies, depending on the
// shape.
bool lbk_height_judged(int kind, int shape) {
  return kind == blk_kind::l_shaped && shape != kLbkInclinedFront;
}

bool lbk_height_sound(double h, double tt) {
  return !(h < tt - kRelationTol);
}

bool outline_winding_judged(int kind) {
  return kind == blk_kind::polygon || kind == blk_kind::rect;
}

bool outline_division_judged(int kind, bool related) {
  return kind == blk_kind::polygon && related;
}

bool lbk_section_judged(int kind, int shape) {
  return kind == blk_kind::l_shaped && shape == kLbkInclinedFront;
}

// The row count is capped by the array's capacity, so a returned index can be used on the array
// even if the typed count is larger.
std::optional<int> shape_row(int kind, int index, int rows, int capacity) {
  if (kind != blk_kind::layered_absorbing || index < 0 || index >= std::min(rows, capacity))
    return std::nullopt;
  return index;
}

// An upright_absorbing block needs no row and yields index 0 with the flag set; a
// layered_absorbing block yields its own row, or nothing when that row is out of range.
std::optional<AbsorbingSource> absorbing_source(int kind, int index, int rows, int capacity) {
  if (kind == blk_kind::upright_absorbing)
    return AbsorbingSource{true, 0};
  if (const std::optional<int> row = shape_row(kind, index, rows, capacity))
    return AbsorbingSource{false, *row};
  return std::nullopt;
}

bool sho_volume_fits(double v, double b, double h, double l) {
  return v <= b * h * l + kRelationTol;
}

namespace {

// Half a unit of the last decimal a figure is written with, up to six decimals.
double rounding_of(double v) {
  // 12.5 is not whole at p = 1 but gives 125 at p = 10, so the result is 0.05; a whole number
  // gives 0.5. A value that never comes out whole ends with p = 1000000.
  double p = 1;
  for (int d = 0; d < 6; ++d, p *= 10)
    if (std::fabs(v * p - std::nearbyint(v * p)) < 1e-6)
      return 0.5 / p;
  return 0.5 / p;
}

} // namespace

// Finds the x range of the outline's part at or below top from the vertices there and the points
// where edges pass that level. An edge from (0, 0) to (4, 4) with top 1 contributes x = 0 and x =
// 1.
XRange shape_width_below(const double* x, const double* y, int n, double top) {
  std::vector<double> xs;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if (y[i] <= top + kLengthSumTol)
      xs.push_back(x[i]);
    // An edge that passes the top gives the outline's x there.
    if ((y[i] - top) * (y[j] - top) < 0)
      xs.push_back(x[i] + (x[j] - x[i]) * (top - y[i]) / (y[j] - y[i]));
  }
  // An outline wholly above top has no part below it, so its full width is taken; only an empty
  // outline reaches the default range.
  if (xs.empty())
    xs.assign(x, x + n);
  if (xs.empty())
    return {};
  const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
  return {*lo, *hi};
}

bool shape_centroid_within(double gx, const XRange& r) {
  return gx >= r.left - kLengthSumTol && gx <= r.right + kLengthSumTol;
}

// Walks the rows from the bottom, adds up dv and compares the sum with each v. With dv of 1.25,
// 2.25, 3.25 and v of 1.25, 3.95, 6.75, row 1 misses the sum 3.5 and row 2 agrees again, so row 1
// is a running_sum fault. Were the last v and total_v both 7.20, the same row would be a
// layer_volume fault.
std::optional<ShbLayerFault> shb_layer_fault(const double* h, const double* dv, const double* v,
                                             int n, double total_v) {
  constexpr double kNoise = 1e-9;
  double sum = 0, sum_rounding = 0;
  // The first row of the run of rows whose V the ΔV added up do not give, and the sum there.
  std::optional<ShbLayerFault> off;
  for (int k = 0; k < n; ++k) {
    // A row repeating the height before it is sound where it adds no volume: the volume cut at
    // that height is the same by either row.
    const bool repeats =
        k > 0 && std::fabs(h[k] - h[k - 1]) <= kNoise && std::fabs(dv[k]) <= kNoise;
    // The first height may be zero, later ones must rise. A height fault returns at once, ahead of
    // a volume mismatch noted in an earlier row.
    if (h[k] <= (k == 0 ? -kRelationTol : h[k - 1]) && !repeats)
      return ShbLayerFault{ShbLayerFault::height, k, sum};
    sum += dv[k];
    // Each dv carries its own rounding, so the allowed deviation grows row by row: three volumes
    // written to two decimals allow 0.015 before the rounding of v is added.
    sum_rounding += rounding_of(dv[k]);
    const bool agrees = std::fabs(v[k] - sum) <= sum_rounding + rounding_of(v[k]) + kNoise;
    // The ΔV that add up again below: a V of the run is off, not a layer's ΔV.
    if (off && agrees)
      return off;
    // Only the first row of a run is kept; later rows of the same run miss the sum for the same
    // reason.
    if (!off && !agrees)
      off = ShbLayerFault{ShbLayerFault::running_sum, k, sum};
  }
  // The n == 0 test has to come first, since v[n - 1] would read before the array.
  const bool total_agrees = n == 0 || std::fabs(v[n - 1] - total_v) <=
                                          rounding_of(v[n - 1]) + rounding_of(total_v) + kNoise;
  // Reached when the mismatch lasted to the last row; total_v then decides whether the dv or the v
  // of that first row is at fault.
  if (off) {
    // From a row down every V misses the ΔV added up, and the last V is the shape's: the ΔV of
    // that row is off, and the V the calculation reads stand.
    if (total_agrees)
      off->what = ShbLayerFault::layer_volume;
    return off;
  }
  // Here every v agrees with the sum of dv, so total_v alone stands apart.
  if (!total_agrees)
    return ShbLayerFault{ShbLayerFault::total, n - 1, sum};
  return std::nullopt;
}

bool overturning_factor_read(int column, const FactorUse& u, bool other_checks) {
  // The sliding factor is read in every computed state: where the column is computed at all.
  return safety_factor_used(dom::sf_turn, column, u) ||
         (other_checks && safety_factor_used(dom::sf_slide, column, u));
}

bool weight_length_within(double w_len, double m_len) {
  return w_len <= m_len + kRelationTol;
}

// The negated comparison turns away a NaN volume as well as one near zero, so the division never
// meets either.
std::optional<double> weight_per_section(double w, double b, double h, double l) {
  const double volume = b * h * l;
  if (!(std::fabs(volume) >= kRelationTol))
    return std::nullopt;
  return w / volume;
}

bool weight_per_section_sound(double v) {
  return v <= kBlockGammaMax + kRelationTol;
}

// A length of zero for m_len means the block's own l is taken instead.
double ksn_per_metre_length(double l, double m_len) {
  return std::fabs(m_len) >= kRelationTol ? m_len : l;
}

// gx runs from the block's left edge, or from its right edge when mirrored. With x = 2, b = 10 and
// gx = 4 the centroid lies at 6, or at 8 when mirrored.
PlacedPoint layered_centroid(double x, double y, double b, double gx, double gy, int mirror) {
  return {mirror == 0 ? x + gx : x + (b - gx), y + gy};
}

// Height left for fill above the slab. With the inclined front the haunch line lowers the top by
// (tz + sh) times the sine of the lean: h = 5, ha = 1, lz = 3, tz + sh = 1 and tt = 0.5 give 5 -
// 0.6 - 0.5 = 3.9. This equals z4 less tt in lbk_inclined_section, so the two must change
// together.
double lbk_fill_space(int shape, double h, double tt, double ha, double lz, double tz, double sh) {
  if (shape != kLbkInclinedFront)
    return h - tt;
  const double theta = std::atan2(lz, h - ha);
  return h - (tz + sh) * std::sin(theta) - tt;
}

// The weight stage forms its members from these points: each expression is the one it takes.
LbkInclinedSection lbk_inclined_section(const LbkInclinedDims& d) {
  // Worked case: h = 5, ha = 1, lz = 3 give a cosine of 0.8, a sine of 0.6 and a tangent of 0.75.
  // With tz = sh = tt = 0.5, point 3 is (3.4, 4.7), point 4 is (3.8, 4.4), x11 is 0.25 and point
  // 14 is (3.175, 4.4).
  LbkInclinedSection s;
  const double th = std::atan2(d.lz, d.h - d.ha);
  s.c = std::cos(th);
  s.s = std::sin(th);
  s.tn = std::tan(th);
  // A deduction needs both its sides; with one of them 0 the counterfort reaches the heel.
  if (d.fa > 0.0 && d.fb > 0.0)
    s.fa = d.fa, s.fb = d.fb;
  s.x3 = d.lz + d.tz * s.c;
  s.z3 = d.h - d.tz * s.s;
  s.x4 = d.lz + (d.tz + d.sh) * s.c;
  s.z4 = d.h - (d.tz + d.sh) * s.s;
  // Follows the back face from point 3 down to the slab's top, where each unit of height moves x
  // by the tangent.
  s.x11 = s.x3 - (s.z3 - d.tt) * s.tn;
  // Point 14 lies on the back face at the height of point 4, because sh times tangent times cosine
  // equals sh times sine.
  s.x14 = s.x3 - d.sh * s.tn * s.s;
  s.z14 = s.z3 - d.sh * s.tn * s.c;
  // Records the figure and the bound it broke, then returns a copy of the section with its points
  // filled in. The first fault found wins, and the lean is tested first because the later figures
  // rest on its tangent.
  auto fault = [&s](LbkInclinedFault f, double value, double bound) {
    s.fault = f, s.value = value, s.bound = bound;
    return s;
  };
  // A face level with its foot (H = Ha) leans a right angle, whose cosine rounds above 0.
  if (!(std::fabs(th) < plat::kPiExact / 2))
    return fault(LbkInclinedFault::no_lean, d.ha, d.h);
  if (d.ha < d.tt - kRelationTol)
    return fault(LbkInclinedFault::foot_below_slab, d.ha, d.tt);
  if (s.x11 < 0.0)
    return fault(LbkInclinedFault::back_face_seaward, s.x11, 0.0);
  if (s.z4 <= d.tt)
    return fault(LbkInclinedFault::haunch_in_slab, s.z4, d.tt);
  // s.fa is zero unless both deduction sides were positive, so the bound is then the full depth
  // d.l.
  if (s.x14 > d.l - s.fa)
    return fault(LbkInclinedFault::back_face_behind, s.x14, d.l - s.fa);
  return s;
}

// Turns a fault into its message and the labels for value and bound, in the order
// lbk_inclined_section stored them. A new fault needs a case here, or it falls through to no words
// at all.
std::optional<LbkInclinedWords> lbk_inclined_words(const LbkInclinedSection& s) {
  switch (s.fault) {
  case LbkInclinedFault::none:
    break;
  case LbkInclinedFault::no_lean:
    return LbkInclinedWords{"Ha:前壁鉛直部高がH：全高以上で、前壁が傾斜しません", "Ha", "H", 7};
  case LbkInclinedFault::foot_below_slab:
    return LbkInclinedWords{
        "Ha:前壁鉛直部高がTt：底版厚より小さく、前壁の傾斜部が底版の中から始まります", "Ha", "Tt",
        7};
  case LbkInclinedFault::back_face_seaward:
    return LbkInclinedWords{"Lz:前壁水平距離、Ha:前壁鉛直部高、Tz：前壁厚では、前壁の背面が底版"
                            "の上面で前壁の前面より海側に出ます",
                            "底版上面での前壁背面のX", "前壁前面のX", 6};
  case LbkInclinedFault::haunch_in_slab:
    return LbkInclinedWords{"Tz：前壁厚、Sh：ﾊﾝﾁ幅、Lz:前壁水平距離では、ハンチ線の上端が底版の"
                            "上面より上にありません",
                            "ハンチ線上端の高さ", "Tt", 8};
  case LbkInclinedFault::back_face_behind:
    return LbkInclinedWords{"Lz:前壁水平距離、Tz：前壁厚、Sh：ﾊﾝﾁ幅では、扶壁天端での前壁背面"
                            "がL：全奥行－Fa：扶壁控除長さより陸側にあります",
                            "扶壁天端での前壁背面のX", "L－Fa", s.fa > 0.0 ? 9 : 0};
  }
  return std::nullopt;
}

bool lbk_fill_fits(double layers, double space) {
  return std::fabs(layers - space) <= kLbkFillTol + kSumNoise;
}

// The block has to weigh more than the water of its own volume; equal weight fails.
bool sho_weight_sound(double w, double v, double gamma_w) {
  return w - gamma_w * v >= kRelationTol;
}

bool embankment_layer_has_depth(double top, double bottom) {
  return bottom <= top + kRelationTol;
}

bool rwl_not_below_tide(double rwl, double tide) {
  return rwl > tide - kRelationTol;
}

bool design_rwl_below(double rwl, double design) {
  return design <= rwl - kRelationTol;
}

bool tide_trial_steps_fit(double lwl, double hwl, double pitch) {
  if (!(pitch > kRelationTol))
    return true;
  const double steps = std::trunc((hwl - lwl) / pitch) + 2.0;
  return steps <= kTrialStepMax;
}

// Copies the points and puts the RWL in after the point above it: 3, 1, -2 with a level of 0
// become 3, 1, 0, -2, keeping the descending order. A negative n gives an empty list.
std::vector<double> layer_levels(const double* ap_y, int n, double rwl) {
  std::vector<double> lv(ap_y, ap_y + std::max(n, 0));
  const int j = rwl_crossing(ap_y, n, rwl);
  if (j >= 0)
    lv.insert(lv.begin() + j + 1, rwl);
  return lv;
}

bool given_interval_fits(double up, double low, double layer_up, double layer_low) {
  return std::fabs(up - layer_up) <= kLengthSumTol + kSumNoise &&
         std::fabs(low - layer_low) <= kLengthSumTol + kSumNoise;
}

// Cases run three states to a tide, so 7 is tide 2 with state 1. Numbers outside 0 to 8 would
// index past the name tables and are printed as plain numbers.
std::string given_table_caption(int c) {
  if (c < 0 || c > 8)
    return "ケース " + std::to_string(c);
  return std::string(kTideNames[c / 3]) + " " + kCaseStateNames[c % 3];
}

namespace {

struct Pt {
  double x, y;
};

// The shorter of the two lists bounds the vertices, so an outline with unequal x and y counts is
// never read past its end.
std::size_t size_of(const BlockOutline& o) {
  return std::min(o.x.size(), o.y.size());
}

Pt at(const BlockOutline& o, std::size_t i) {
  return {o.x[i], o.y[i]};
}

// Cross product of O->A and O->B.
double cross(Pt o, Pt a, Pt b) {
  return cross2d(o.x, o.y, a.x, a.y, o.x, o.y, b.x, b.y);
}

// Proper crossing of the open segments ab and cd (not at an end, not collinear).
bool segments_cross(Pt a, Pt b, Pt c, Pt d, Pt* at_point = nullptr) {
  const double d1 = cross(c, d, a), d2 = cross(c, d, b);
  const double d3 = cross(a, b, c), d4 = cross(a, b, d);
  // Strict signs leave out edges that touch at an end or lie along each other; those give a cross
  // product of zero.
  if (!(((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))))
    return false;
  if (at_point) {
    // d1 and d2 have opposite signs here, so the divisor cannot be zero. With d1 = 2 and d2 = -6
    // the crossing lies a quarter of the way from a to b.
    const double t = d1 / (d1 - d2);
    *at_point = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  }
  return true;
}

// The x where the outline's edges cross the level y, sorted: the intervals inside it are
// [xs[0], xs[1]], [xs[2], xs[3]], ...
std::vector<double> crossings(const BlockOutline& o, double y) {
  std::vector<double> xs;
  const std::size_t n = size_of(o);
  for (std::size_t i = 0; i < n; ++i) {
    const Pt a = at(o, i), b = at(o, (i + 1) % n);
    // An edge counts only when the level is strictly between its ends, which also rules out level
    // edges and a zero divisor. The pairing of the result holds for levels that meet no vertex, so
    // callers must pick y between vertices.
    if ((a.y < y && y < b.y) || (b.y < y && y < a.y))
      xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Each piece of a level the inside intervals of both outlines share, as f(from, to).
template <class F>
void each_common_piece(const std::vector<double>& a, const std::vector<double>& b, F&& f) {
  // Steps of two visit only the inside intervals, not the gaps between them. Intervals 0 to 4 and
  // 3 to 6 share the piece 3 to 4; touching intervals share none.
  for (std::size_t i = 0; i + 1 < a.size(); i += 2)
    for (std::size_t j = 0; j + 1 < b.size(); j += 2) {
      const double lo = std::max(a[i], b[j]), hi = std::min(a[i + 1], b[j + 1]);
      if (hi > lo)
        f(lo, hi);
    }
}

double common_length(const std::vector<double>& a, const std::vector<double>& b) {
  double len = 0.0;
  each_common_piece(a, b, [&](double lo, double hi) { len += hi - lo; });
  return len;
}

// The area two outlines share and the box that holds it.
struct Overlap {
  double area = 0.0;
  // The box starts inside out so that the first piece sets it. Without common area it stays that
  // way, and blocks_overlap tests the area before it uses the box.
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
};

// Between two neighbouring levels of the list (every vertex and every crossing of the two
// outlines) the edges keep their order, so the common width varies linearly and its value at the
// middle level times the height is the exact area of the band; its pieces just inside the
// band's ends give the band's part of the box.
Overlap overlap_of(const BlockOutline& a, const BlockOutline& b) {
  Overlap out;
  const std::size_t na = size_of(a), nb = size_of(b);
  // Fewer than three points enclose no area.
  if (na < 3 || nb < 3)
    return out;
  auto box = [](const BlockOutline& o, std::size_t n) {
    const auto [x0, x1] = std::minmax_element(o.x.begin(), o.x.begin() + n);
    const auto [y0, y1] = std::minmax_element(o.y.begin(), o.y.begin() + n);
    return std::array<double, 4>{*x0, *x1, *y0, *y1};
  };
  const auto ba = box(a, na), bb = box(b, nb);
  if (ba[1] <= bb[0] || bb[1] <= ba[0] || ba[3] <= bb[2] || bb[3] <= ba[2])
    return out; // apart, or side by side

  std::vector<double> levels;
  for (std::size_t i = 0; i < na; ++i)
    levels.push_back(a.y[i]);
  for (std::size_t j = 0; j < nb; ++j)
    levels.push_back(b.y[j]);
  // Edge crossings are levels too: between them the edges would change order, and the width at mid
  // height would no longer stand for the whole band.
  for (std::size_t i = 0; i < na; ++i)
    for (std::size_t j = 0; j < nb; ++j) {
      Pt p{};
      if (segments_cross(at(a, i), at(a, (i + 1) % na), at(b, j), at(b, (j + 1) % nb), &p))
        levels.push_back(p.y);
    }
  std::sort(levels.begin(), levels.end());
  for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
    const double h = levels[k + 1] - levels[k];
    // Vertices at the same height give bands of no height, which are skipped.
    if (!(h > 0))
      continue;
    // A common width growing evenly from 0 to 2 over a band 1 high is 1 at the middle, and 1 times
    // 1 is the band's exact area.
    const double mid = levels[k] + h / 2;
    const double width = common_length(crossings(a, mid), crossings(b, mid));
    if (!(width > 0))
      continue;
    out.area += width * h;
    out.y0 = std::min(out.y0, levels[k]);
    out.y1 = std::max(out.y1, levels[k + 1]);
    // The ends themselves may pass through vertices, where crossings drops edges, so the pieces
    // are taken a millionth of the height inside.
    for (const double y : {levels[k] + h * 1e-6, levels[k + 1] - h * 1e-6})
      each_common_piece(crossings(a, y), crossings(b, y), [&](double lo, double hi) {
        out.x0 = std::min(out.x0, lo);
        out.x1 = std::max(out.x1, hi);
      });
  }
  return out;
}

} // namespace

double overlap_area(const BlockOutline& a, const BlockOutline& b) {
  return overlap_of(a, b).area;
}

// Two limits must be exceeded: a fixed area, and one that grows with the length of the contact.
// For a unit of 0.001 and a common box with a diagonal of 10, the second is kOverlapUnits times
// 0.01.
bool blocks_overlap(const BlockOutline& a, const BlockOutline& b, double unit) {
  const Overlap o = overlap_of(a, b);
  if (!(o.area > kBlockOverlapArea))
    return false;
  // A sliver that rounding leaves along the blocks' common boundary is as long as the diagonal of
  // the box that holds the common area.
  return o.area > kOverlapUnits * unit * std::hypot(o.x1 - o.x0, o.y1 - o.y0);
}

// Without the switch the width found from corners is used, even if there is none. With it, the
// typed width holds at the last point and wherever the corners give nothing; elsewhere the corners
// still win.
std::optional<double> point_base_width(int base_width_sw, double typed, int k, int count,
                                       std::optional<double> corners) {
  if (base_width_sw != 1)
    return corners;
  if (k == count - 1 || !corners)
    return typed;
  return corners;
}

std::optional<double> corner_base_width(const std::vector<BlockOutline>& related, double y) {
  // The start values lie the wrong way round, so a level without corners gives a negative width
  // and ends as no value; a single corner gives 0 and ends the same way.
  double xmin = 9999.999, xmax = -9999.999;
  for (const BlockOutline& o : related)
    for (std::size_t i = 0; i < size_of(o); ++i)
      if (std::fabs(o.y[i] - y) < kRelationTol) {
        xmin = std::min(xmin, o.x[i]);
        xmax = std::max(xmax, o.x[i]);
      }
  const double width = xmax - xmin;
  if (width >= kRelationTol)
    return width;
  return std::nullopt;
}

bool joint_width(double width) {
  return width <= rel::kJointWidthMax + kSumNoise;
}

// Every point needs a width when kijun is 3, otherwise just the last one.
bool base_width_required(int kijun, int k, int count) {
  return kijun == 3 || k == count - 1;
}

// The last two values are where the next cell has to stand. A cell at (0, -10) with h = 5 and a
// foot_l of 1 on the sea side offers (1, -5); without a sea-side footing it offers (0, -5).
CellularPlace cellular_place(double x, double y, Footing footing, double foot_l, double h) {
  return {x, y, x + (footing_on_sea_side(footing) ? foot_l : 0.0), y + h};
}

// Finds the cell standing on plane_y and stacks the others on it one at a time, matching each
// cell's place to the top point of the highest cell so far. top_down holds indices into cells with
// the highest first; loose holds those that met no top.
CellularStack cellular_stack(const std::vector<CellularPlace>& cells, double plane_y) {
  CellularStack s;
  std::vector<int> above;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i)
    if (std::fabs(cells[static_cast<std::size_t>(i)].y - plane_y) < kRelationTol)
      s.base = i;
    else
      above.push_back(i);
  // With no cell on the plane there is nothing to stack on, and both lists stay empty.
  if (s.base < 0)
    return s;
  s.top_down.push_back(s.base);
  // Each pass places one cell or ends the loop, so it runs no more often than there are cells
  // above the base.
  for (bool placed = true; placed && !above.empty();) {
    placed = false;
    const CellularPlace& top = cells[static_cast<std::size_t>(s.top_down.front())];
    for (auto it = above.begin(); it != above.end(); ++it) {
      const CellularPlace& c = cells[static_cast<std::size_t>(*it)];
      if (std::fabs(c.x - top.top_x) >= kRelationTol || std::fabs(c.y - top.top_y) >= kRelationTol)
        continue;
      s.top_down.insert(s.top_down.begin(), *it);
      above.erase(it);
      placed = true;
      // Leaves the search at once: the erase has invalidated the iterator, and the new cell
      // changes the top to match.
      break;
    }
  }
  s.loose = above;
  return s;
}

// Lowest vertex of all the outlines; value_or lets the first vertex set the base, and no vertices
// at all give no value.
std::optional<double> wall_base(const std::vector<BlockOutline>& blocks) {
  std::optional<double> base;
  for (const BlockOutline& o : blocks)
    for (std::size_t i = 0; i < size_of(o); ++i)
      base = std::min(base.value_or(o.y[i]), o.y[i]);
  return base;
}

// Waves that can exist; points and levels against the wall and the water.

std::optional<double> dispersion_wave_length(double t, double h) {
  if (h < kRelationTol || t < kRelationTol)
    return 0.0;
  // The deep-water length, from which the search starts and which bounds the answer from above; a
  // period of 10 gives about 156.
  const double l0 = 9.8 * t * t / (2.0 * plat::kPiExact);
  double l = l0;
  // Newton's steps settle in a handful; the cap only ends a run that does not.
  for (int i = 0; i < 100; ++i) {
    const double k = 2.0 * plat::kPiExact * h / l;
    const double c = std::cosh(k);
    // The divisor is the derivative of the bracket by l, a sum of two positive terms for positive
    // l, so it does not reach zero there.
    const double step = (l / l0 - std::tanh(k)) / (k / (l * c * c) + 1.0 / l0);
    l -= step;
    if (std::fabs(step / l) <= 1e-6)
      return l;
  }
  return std::nullopt;
}

// The depth d must exceed twice hd by the tolerance: for hd = 3, a d of 6 is not standing and 7
// is. Formula 0 is never standing.
bool standing_wave_formula(int formula, double d, double hd) {
  return formula != 0 && !(std::fabs(d - 2.0 * hd) < kRelationTol || d <= 2.0 * hd);
}

// Derives the depths, the length and delta0 in that order, as each step reads the one before. With
// tide 1, za -9 and zb -6, h is 10 and d is 7.
WaveValues wave_values(const WaveRow& w) {
  WaveValues s;
  s.hd = w.hd;
  s.h = w.tide - w.za;
  s.d = w.tide - w.zb;
  s.standing = standing_wave_formula(w.formula, s.d, w.hd);
  const auto round = [&w](double v) {
    return plat::round_by_rule(v, 0.001, 0, w.rule_sw, w.unit_sw, plat::RoundingForm::engine);
  };
  s.l_given = w.len_sw != 0;
  // A typed length skips the dispersion equation; otherwise l_settled tells a solved length from
  // the 0 put in when the search failed.
  if (s.l_given) {
    s.l_unrounded = w.l;
  } else {
    const std::optional<double> l = dispersion_wave_length(w.t, s.h);
    s.l_settled = l.has_value();
    s.l_unrounded = l.value_or(0.0);
  }
  s.l = round(s.l_unrounded);
  // wave_depth_sound reads standing, h and l, so those must already be set; it keeps a zero length
  // out of the divisions. delta0 is formed from the rounded length, not from l_unrounded.
  if (s.standing && wave_depth_sound(s)) {
    s.delta0_unrounded =
        (plat::kPiExact * w.hd * w.hd / s.l) / std::tanh(2.0 * plat::kPiExact * s.h / s.l);
    s.delta0 = round(s.delta0_unrounded);
  }
  return s;
}

bool wave_depth_sound(const WaveValues& s) {
  return !s.standing || (s.h >= kRelationTol && s.l >= kRelationTol);
}

// A wave that is not standing, or whose depth already fails wave_depth_sound, passes here, so one
// bad depth does not raise a second complaint about a delta0 that was never computed.
bool wave_trough_sound(double hd, const WaveValues& s) {
  return !s.standing || !wave_depth_sound(s) || hd - s.delta0 >= kRelationTol;
}

// Miche's limit for wave steepness: in deep water the tanh nears 1 and the limit 0.142, and it
// falls as the water gets shallower. A zero length gives 0 instead of a division.
double breaking_steepness(const WaveValues& s) {
  return s.l >= kRelationTol ? 0.142 * std::tanh(2.0 * plat::kPiExact * s.h / s.l) : 0.0;
}

// The depth test stands before hd / s.l on purpose; it short-circuits the division when the length
// is zero.
bool wave_below_breaking(double hd, const WaveValues& s) {
  return !s.standing || !wave_depth_sound(s) || hd / s.l <= breaking_steepness(s) + 1e-9;
}

bool wave_height_none(double hd) {
  return std::fabs(hd) < kRelationTol;
}

bool wave_higher_than_depth(double hd, const WaveValues& s) {
  return hd >= kRelationTol && hd - s.h >= kRelationTol;
}

// Under formulas other than 1, a za of zero cannot be told from a blank and counts as not given.
bool sea_bed_at_a_given(const WaveRow& w) {
  return w.formula == 1 || std::fabs(w.za) >= kRelationTol;
}

// The low level matters only strictly between the base and the lower of tide and crown.
bool wave_low_level_used(double low, double tide, double crown, double base) {
  const double top = std::min(tide, crown);
  return low < top - kRelationTol && low > base + kRelationTol;
}

bool ground_below(double ground, double level) {
  return ground < level - kRelationTol;
}

// Passive fill, bearing and seismic coefficients.
bool typed_negative(double v) {
  return v <= -kRelationTol;
}

bool level_above(double level, double other) {
  return level - other >= kRelationTol;
}

bool ground_uses_beta(int kind) {
  return kind == ground_kind::sand || kind == ground_kind::sand_over_clay ||
         kind == ground_kind::sand_over_scp;
}

bool beta_of_other_method(double beta, int psf_method) {
  // The bearing formulas take the safety-factor form for method 0 and the partial-factor form
  // for every other value.
  const double other = psf_method == 0 ? kBetaPartialFactor : kBetaSafetyFactor;
  return std::fabs(beta - other) < kRelationTol;
}

double strip_beta(int psf_method) {
  return psf_method == 0 ? kBetaSafetyFactor : kBetaPartialFactor;
}

bool beta_above_strip(double beta, int psf_method) {
  return beta - strip_beta(psf_method) >= kRelationTol;
}

GroundDepthUse ground_depths_used(int kind) {
  switch (kind) {
  case ground_kind::sand:
  case ground_kind::scp:
    return {{true, true, false, false}};
  case ground_kind::sand_over_clay:
  case ground_kind::sand_over_scp:
    return {{true, true, true, true}};
  case ground_kind::clay:
    return {{false, false, true, true}};
  case ground_kind::rock:
    return {{true, false, false, false}};
  default:
    return {};
  }
}

// Goes down from y0 by the first depth and back up by the second: y0 = -10 with depths 3 and 1
// gives -12. Clay takes dn and is tested first, because it may lie within the range check that
// follows. Kinds outside both give no level.
std::optional<double> ground_seabed_level(int kind, double y0, const double ds[2],
                                          const double dn[2]) {
  if (kind == ground_kind::clay)
    return y0 - dn[0] + dn[1];
  if (kind >= ground_kind::sand && kind <= ground_kind::scp)
    return y0 - ds[0] + ds[1];
  return std::nullopt;
}

// The range comparison relies on the numeric order of the ground kinds, so inserting a kind
// changes what it covers; clay_read rests on the same range.
bool cohesion_grows(int kind, double k) {
  return kind >= ground_kind::sand_over_clay && kind <= ground_kind::scp &&
         std::fabs(k) >= 0.00001; // the bearing formulas' own bound of a strength increase
}

bool uses_scp_cohesion(int kind) {
  return kind == ground_kind::sand_over_scp || kind == ground_kind::scp;
}

bool seismic_kh_zero(double k) {
  return std::fabs(k) < kRelationTol;
}

bool clay_read(int kind) {
  return kind >= ground_kind::sand_over_clay && kind <= ground_kind::scp;
}

// With y0 = -10, ds[0] = 2 and dn[0] = 1, the sand-over kinds give -13, clay gives -11 and the
// remaining kinds give -12.
double clay_top_level(int kind, double y0, const double ds[2], const double dn[2]) {
  if (kind == ground_kind::sand_over_clay || kind == ground_kind::sand_over_scp)
    return y0 - ds[0] - dn[0];
  if (kind == ground_kind::clay)
    return y0 - dn[0];
  return y0 - ds[0];
}

// Levels fall with depth, so strength grows below ref_level: c0 = 20, k = 2, ref_level = -10 and y
// = -13 give 26. Above ref_level it shrinks and can turn negative, which cohesion_not_negative
// tests.
double clay_cohesion(double c0, double k, double ref_level, double y) {
  return c0 + k * (ref_level - y);
}

bool cohesion_not_negative(double c) {
  return c > -kRelationTol;
}

// Under kijun 1 the rounded cohesion must be above zero, so a small value rounded down to 0 is
// refused; other values of kijun accept any cohesion.
bool port_cohesion_usable(int kijun, double c_rounded) {
  return kijun != 1 || c_rounded > 0.0;
}

namespace {
bool kh_zero(double k) {
  return seismic_kh_zero(k);
}
// The apparent coefficient counts only while its switch is 1, so a left-over figure does not make
// the earth side given.
bool earth_kh_given(const SeismicKh& k) {
  return !kh_zero(k.earth) || (k.apparent_sw == 1 && !kh_zero(k.apparent));
}
} // namespace

bool inertia_kh_missing(const SeismicKh& k) {
  return kh_zero(k.inertia) && earth_kh_given(k);
}

// With the inertia coefficient zero, exactly one of this and inertia_kh_missing holds.
bool seismic_kh_all_zero(const SeismicKh& k) {
  return kh_zero(k.inertia) && !earth_kh_given(k);
}

bool apparent_kh_below_earth(const SeismicKh& k) {
  return k.apparent_sw == 1 && !kh_zero(k.apparent) && k.apparent <= k.earth - kRelationTol;
}

// A layer partly under the RWL counts too, since only its bottom is compared. Layers thinner than
// the tolerance are passed over.
bool layer_below_rwl(const double* ap_y, int n, double rwl) {
  for (int j = 0; j + 1 < n; ++j)
    if (ap_y[j] - ap_y[j + 1] >= kRelationTol && ap_y[j + 1] <= rwl - kRelationTol)
      return true;
  return false;
}

bool psf_fixed_value_sound(double v) {
  return std::fabs(v - 1.0) < kRelationTol;
}

bool reach_mark(Reach r, double v) {
  // These are marks typed in place of a position, so they are compared exactly; 9998.999 is an
  // ordinary value. 999 is a mark only for an x position.
  constexpr double kUnsetPoint = 9999.0, kSurchargeToInfinity = 999.0;
  if (r == Reach::level)
    return v == kUnsetPoint;
  return r == Reach::x_position && (v == kUnsetPoint || v == kSurchargeToInfinity);
}

// Reach::none gives an infinite bound, which within_reach accepts for any finite value.
double reach_bound(Reach r) {
  switch (r) {
  case Reach::level:
    return kLevelSpanMax;
  case Reach::size:
    return kSizeMax;
  case Reach::along:
    return kAlongMax;
  case Reach::x_position:
    return kFromWallMax;
  case Reach::none:
    break;
  }
  return INFINITY;
}

bool within_reach(double v, double bound) {
  return std::fabs(v) <= bound + kRelationTol;
}

// For a span from 2 to 5, x = 0 and x = 7 both give 2, and x = 3 gives 0.
double distance_outside(double x, double left, double right) {
  return x < left ? left - x : x > right ? x - right : 0.0;
}

bool surcharge_on_sea(double top, double lwl) {
  return top < lwl - kRelationTol;
}

bool anchor_head_sound(double head_y, double plane_level, double tolerance, double distance) {
  return head_y >= plane_level - tolerance && distance <= rel::kWallPointReach;
}

bool bond_stress_missing(double tau) {
  return tau < kRelationTol;
}

// alpha is in radians. At alpha = 0 the resisting pair is 1 and dy, the other pair fs and fo times
// dy: the factors act only on the cosine terms.
AnchorLevers anchor_levers(bool resist, double alpha, double mu, double fs, double fo, double dx,
                           double dy) {
  const double sa = std::sin(alpha), ca = std::cos(alpha);
  if (resist)
    return {mu * sa + ca, dx * sa + dy * ca};
  return {fs * ca + mu * sa, dx * sa + fo * dy * ca};
}

bool anchor_lever_sound(double lever) {
  return lever > kAnchorLeverMin;
}

// Factors on the unsafe side of 1.

bool factor_case_judged(FactorRole role, int p) {
  if (p < 1)
    return false;
  const int state = (p - 1) / 4, check = (p - 1) % 4;
  if (check == 2)
    return false;
  if (role == FactorRole::weight)
    return (check == 0 || check == 1) && (state == 0 || state == 2);
  return true;
}

bool weight_class_chosen(int cls) {
  return cls >= 0 && cls < kWeightClasses;
}

// Splits p as factor_case_judged does, so p = 10 is state 2, check 1. The column must be in use at
// all before the item decides.
bool partial_factor_read(PsfItem item, int p, const FactorUse& u, const WallMaterials& w, int cls) {
  if (p < 1 || !partial_factor_used(p, u))
    return false;
  const int state = (p - 1) / 4, check = (p - 1) % 4;
  switch (item) {
  case PsfItem::friction:
    return check == 0;
  case PsfItem::earth_h:
    return true;
  case PsfItem::structural:
    return check == 0 || check == 1;
  case PsfItem::seismic:
    return state == 1;
  case PsfItem::wave:
    return state == 2;
  case PsfItem::weight:
    // The bearing column weighs only the inertia force of the seismic state.
    if (!weight_class_chosen(cls) || (check == 3 && state != 1))
      return false;
    // cls indexes the array here only because weight_class_chosen has passed above. The sand class
    // is also read in check 1 when pull_out is set, even without its own entry.
    return w.cls[cls] || (cls == kSandClass && check == 1 && w.pull_out);
  }
  return false;
}

// Shallow columns are passed as negative numbers, s = 0 as -1 and s = 2 as -3, which keeps them
// apart from the columns counted from 1.
bool shallow_factor_read(bool clay, int s, const FactorUse& u) {
  if (!partial_factor_used(-1 - s, u))
    return false;
  const bool* g = u.ground;
  if (clay)
    return u.kijun == 1 && (g[ground_kind::sand_over_clay] || g[ground_kind::clay]);
  return g[ground_kind::sand] || g[ground_kind::sand_over_clay] || g[ground_kind::sand_over_scp];
}

bool sand_factors_computed(int kind, int nr_nq_sw) {
  return sandy_phi_used(kind) && nr_nq_sw == 1;
}

bool sand_phi_has_factors(double phi) {
  return phi < kSandPhiFormulaMax;
}

std::string sand_phi_formula_max_text() {
  char s[32];
  // Rounds down before printing, so the text never names a figure above the limit: 45.67899 shows
  // as 45.6789, where the format alone would give 45.6790.
  std::snprintf(s, sizeof s, "%.4f", std::floor(kSandPhiFormulaMax * 1e4) / 1e4);
  return s;
}

bool unit_weight_within(double v, double max) {
  return v <= max + kRelationTol;
}

bool phi_within(double phi) {
  return phi <= kPhiMax + kRelationTol;
}

bool earth_pressure_reduced(double v) {
  // Compared with the band's ends rather than by |v - 1|: 1 - 0.9999 comes out a hair below
  // 0.0001 in binary, and a factor entered as 0.9999 differs from 1 by the tolerance.
  constexpr double kBand = 0.0001;
  // Values inside the band, such as 0.99995, count as 1 and so as no reduction; the band's ends
  // already count as one.
  return v <= 1.0 - kBand || v >= 1.0 + kBand;
}

// A value above 1 by less than the band passes, because earth_pressure_reduced takes it for 1.
bool reduction_not_above_one(double v) {
  return !(v > 1.0 && earth_pressure_reduced(v));
}

// The wet weight matters only if the calculation reads it; otherwise a layer with just a wet
// weight still counts as weightless.
bool fill_layer_weightless(double thickness, double sat, double wet, double sub, bool wet_read) {
  const auto zero = [](double v) { return std::fabs(v) < kRelationTol; };
  return thickness >= kRelationTol && zero(sat) && zero(sub) && (!wet_read || zero(wet));
}

// Resistance and weight factors may not exceed 1, while the other roles may not fall under it;
// exactly 1 passes for all.
bool factor_on_safe_side(FactorRole role, double v) {
  if (role == FactorRole::resistance || role == FactorRole::weight)
    return v <= 1.0 + kRelationTol;
  return v >= 1.0 - kRelationTol;
}

bool friction_not_above_one(double mu) {
  return factor_on_safe_side(FactorRole::resistance, mu);
}

bool coefficient_not_negative(double v) {
  return v > -kRelationTol;
}

// The wave against the water in front, the uplift's toe points, the embankment's shape.

bool wave_front_in_water(const WaveRow& w) {
  return w.formula == 0 || w.tide - w.zb >= kRelationTol;
}

// One tide is enough, provided its state 2 is computed and its own uplift is not switched off.
bool uplift_computed(const int* case_sw, const int* uplift_off) {
  for (int t = 0; t < kTideUsed; ++t)
    if (case_on(case_sw, t, 2) && uplift_off[t] == 0)
      return true;
  return false;
}

// Tries the formula once for each state that is computed, so the result holds at most two entries.
// The seismic angle is atan(kd), about 0.197 radians for kd = 0.2, and the other state takes 0.
std::vector<PassiveFormulaMisfit> passive_formula_misfits(double phi_deg, double delta_deg,
                                                          double kd, const int* case_sw,
                                                          int tide_trial_sw) {
  std::vector<PassiveFormulaMisfit> out;
  for (bool seismic : {false, true}) {
    if (!passive_state_computed(seismic, case_sw, tide_trial_sw))
      continue;
    const PassiveFormula f = passive_formula(phi_deg, delta_deg, seismic ? std::atan(kd) : 0.0);
    if (f.fault != PassiveFault::none)
      out.push_back({seismic, f});
  }
  return out;
}

bool seismic_case_computed(const int* case_sw) {
  return state_on(case_sw, 1);
}

bool seismic_state_computed(const int* case_sw, int tide_trial_sw) {
  return passive_state_computed(true, case_sw, tide_trial_sw);
}

bool load_case_computed(const int* case_sw, int tide_trial_sw) {
  for (int c = 0; c < kCaseMax; ++c)
    if (case_on(case_sw, c))
      return true;
  return tide_trial_sw == 1;
}

bool liquefaction_judged(bool layer_in_use, int dosui_rwl_sw, const int* case_sw,
                         int tide_trial_sw) {
  return layer_in_use && dosui_rwl_sw == 1 && seismic_state_computed(case_sw, tide_trial_sw);
}

// The point is unset only when both coordinates hold the mark 9999; one of them alone still counts
// as a point.
bool toe_point_set(double x, double y) {
  return !(std::fabs(x - 9999.0) < kRelationTol && std::fabs(y - 9999.0) < kRelationTol);
}

bool uplift_toes_ordered(double x_front, double x_back) {
  return x_front <= x_back + kRelationTol;
}

bool back_toe_on_base(double x_back, double heel_x, double unit) {
  return x_back <= heel_x + coordinate_tolerance(unit);
}

bool embankment_points_ordered(double x_before, double x) {
  return x >= x_before - kRelationTol;
}

bool embankment_point_not_below(double y, double ap_y) {
  return y >= ap_y - kRelationTol;
}

// Returns the first embankment point that coincides with (x0, y0) in both coordinates, or -1 when
// none does.
int embankment_start(const double* x, const double* y, int n, double x0, double y0) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(x[i] - x0) < kRelationTol && std::fabs(y[i] - y0) < kRelationTol)
      return i;
  return -1;
}

// The φ table of N values and the forced overburden.
bool sandy_phi_used(int kind) {
  return ground_uses_beta(kind); // the same formula takes β and φ
}

// Formula numbers from 1 to kPhiFormulaGiven bring their own φ; everything outside that range
// falls back to the table.
bool phi_from_fai_table(int formula) {
  return formula < 1 || formula > kPhiFormulaGiven;
}

bool second_layer_reaction_read(int kind) {
  return kind == 2 || kind == 4;
}

bool fp_bearing_read(int kijun, int kind) {
  return kijun == 2 && (kind == 1 || kind == 3);
}

// fp_bearing_read lets kinds 1 and 3 through, and this narrows the choice to 1 with the switch on.
bool nq_gamma_read(int kijun, int kind, int fp_bearing_sw) {
  return fp_bearing_read(kijun, kind) && kind == 1 && fp_bearing_sw != 0;
}

bool fai_table_read(int kind, int formula) {
  return sandy_phi_used(kind) && phi_from_fai_table(formula);
}

bool fai_thickness_fits(double before, double level, double thickness) {
  return std::fabs(before - level - thickness) <= kLengthSumTol + kSumNoise;
}

bool forced_overburden_read(int kind) {
  return kind == ground_kind::sand_over_clay || kind == ground_kind::clay;
}

bool forced_overburden_taken(double d3) {
  return d3 > kForcedOverburdenMin;
}

} // namespace eng
