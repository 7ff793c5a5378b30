// Which study points and ground sections a relation judges, one statement for both programs: the
// main program's check before a run and the engine's check of the calculation-input files each
// give a view of their study points and sections and call these, so that the two judge the same.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/block_planes.h"
#include "rules/load_cases.h"

namespace eng {

// A study point as the relations read it, at its place k in the list.
struct PointView {
  int no;            // its number; below 0 a row that is not registered
  double y;          // its level
  int passive_sw;    // its passive resistance: 2 computed from its fill
  int action_points; // its earth-pressure action points; its soil layers lie between them
};

// Whether the calculation computes point k of `count` counted ones, of number `no`: a registered
// one, and the last, which it takes as the wall base whether registered or not. Every domain, code
// and relation judges the points it computes, the same bound in both programs.
bool point_computed(int k, int count, int no);
// The points the calculation computes, in order (the view holds the counted ones).
std::vector<int> computed_points(const std::vector<PointView>& points);

// study_point_deleted: the counted points before the last one that are not registered.
std::vector<int> deleted_points(const std::vector<PointView>& points);

// study_point_order: the computed points before the last counted one that lie below it.
std::vector<int> points_below_last(const std::vector<PointView>& points);

// base_width_corners: the points whose base width the calculation finds at their related blocks'
// corners and cannot do without, where no width is typed (base_width_sw 1): the last counted
// point, and under the road and river standard (kijun 3) every one. None while a computed point
// lies below the last: the order's stop says the last is no base.
std::vector<int> base_width_points(int kijun, int base_width_sw,
                                   const std::vector<PointView>& points);
// At one of those points (at x): nothing where its related blocks give the width, or where it has
// none (the related-blocks rule's); else the bottom edge that starts at the point, if any, as the
// width to type.
struct BaseWidthMiss {
  std::optional<BaseEdge> edge;
};
std::optional<BaseWidthMiss> base_width_miss(const std::vector<BlockOutline>& related, double x,
                                             const PointView& point);

// The passive_fill_ rows: the computed points whose passive resistance is computed from their fill,
// where the method (1) takes it point by point.
std::vector<int> passive_fill_points(int method, const std::vector<PointView>& points);
// Whether some computed point computes its passive resistance, from its fill (method 1) or as
// given (method 2): the bearing capacity then reads the switch that takes it in.
bool passive_resistance_computed(int method, const std::vector<PointView>& points);

// backfill_gamma: the backfill layers the earth pressures weigh, in order: the single layer of
// the conditions (point -1, layer 0) where it replaces the study points' (haimen_sw 1), else each
// computed point's layers between its action points.
struct BackfillLayer {
  int point;
  int layer;
};
std::vector<BackfillLayer> backfill_layers(int haimen_sw, const std::vector<PointView>& points);

// crown_level (study_point_above_blocks where the crown is the top of the blocks): the computed
// points whose level lies above the crown, and, where no point is computed, whether the wall base
// (none without a related block) does.
struct CrownBreaches {
  std::vector<int> points;
  bool base = false;
};
CrownBreaches crown_breaches(double crown, const std::vector<PointView>& points,
                             std::optional<double> base);

// A ground section in use as the relations read it, at its place s among the sections.
struct CohesionView {
  double c0, k, level; // the cohesion at the reference level, its increase per metre, that level
};
struct GroundView {
  int kind; // ground_kind
  double ds[2], dn[2];
  CohesionView clay, scp; // the clay's own cohesion, that of the clay between the sand piles
  double d3;
};

// The cohesion the section's bearing check takes for its clay: that between the sand piles for
// SCP ground (kinds 4, 5), else the clay's own.
const CohesionView& cohesion_of(const GroundView& v);

// The base the bearing check measures from: the level of the last counted study point.
std::optional<double> ground_base_level(const std::vector<PointView>& points);
// How many of the sections in use (from the first) the bearing check reads: none without a
// counted study point, whose base reaction it takes.
int ground_sections_read(int jib_cnt, const std::vector<PointView>& points);

// ground_gamma: the unit-weight pairs γa, γb, γc (in that order) of a section of this kind that
// are judged against each other, air[i] and sub[i] the values typed: where the bearing check
// reads both (below), and where it reads one and the other is typed (not 0), a slip of one of the
// two (sand's γb typed beside the γb' its Nγ term reads). A pair of which it reads one, the other
// left 0, is not judged: rock's γb.
struct GroundGammasRead {
  bool pair[3] = {};
};
GroundGammasRead ground_gammas_judged(int kind, double d3, const double air[3],
                                      const double sub[3]);
// Each unit weight the bearing check reads, by pair (γa, γb, γc) and state (0 in air, 1
// submerged); a pair above is read where both its values are. Sand's Nγ term reads γb', and a
// clay's forced overburden D3 reads γc'.
struct GroundGammaValuesRead {
  bool value[3][2] = {};
};
GroundGammaValuesRead ground_gamma_values_read(int kind, double d3);

// ground_cohesion_sign, ground_cohesion_port: the clay each section's bearing check reads (its
// own or that between the sand piles), its top below the base and its cohesion there, unrounded.
// None without a counted study point.
struct ClayRead {
  int s;
  bool scp;
  CohesionView h;
  double top, c;
};
std::vector<ClayRead> clays_read(const std::vector<GroundView>& sections,
                                 const std::vector<PointView>& points);
// Those with a cohesion below 0 at the top.
std::vector<ClayRead> cohesion_sign_breaches(const std::vector<ClayRead>& clays);
// Under the port standard, those the sign leaves whose cohesion, rounded as the bearing check
// rounds it by the project's rule (rule_sw) and unit switch (unit_sw), is 0.
struct PortBreach {
  ClayRead clay;
  double c_rounded;
};
std::vector<PortBreach> port_cohesion_breaches(int kijun, int rule_sw, int unit_sw,
                                               const std::vector<ClayRead>& clays);

// fai_thickness: the rows of a section's φ table that the bearing check reads, where its sandy
// formula takes φ from it (each row from the second judged against the one before); 0 where none.
int fai_rows_read(int kind, int phi_formula, int rows);

// A load case's given earth-pressure table as the file carries it: the study points it has rows
// for (below 0: no table) and, per row, its intervals.
struct GivenTableView {
  int points = -1;
  std::vector<int> intervals;
  // Per row, per interval, its given upper and lower level (given_intensity_levels reads them).
  std::vector<std::vector<std::array<double, 2>>> levels{};
};

// A study point's earth-pressure action points, top down (the first n of y).
struct ActionPointsView {
  const double* y;
  int n;
};

// given_intensity_cover (doatsu_input 1) and given_force_cover (2): per computed case, in case
// order, the study points whose table has no row for them and, for intensities, the rows with
// fewer intervals than the point's layers under the case's residual water level. The
// calculation reads intensities only for points with a layer, forces for every point.
// With the tide-level trial on, the trial also computes cases 0 and 1 at each of its steps'
// residual water levels, whatever the case switches say; such a gap names the first step that
// meets it and how many do.
struct TideTrialView {
  bool on = false;
  double lwl = 0.0, hwl = 0.0, pitch = 0.0;
  int rule_sw = 0; // the project's rounding rule, by which a step's residual water level rounds
};
struct GivenCoverGap {
  int case_no = 0;
  int point = 0;
  bool no_row = false; // else fewer intervals than layers
  int intervals = 0;
  int layers = 0;
  bool trial = false; // met by the trial's steps, not by the case as written
  double tide = 0.0, rwl = 0.0;
  int steps = 0, misfit = 0;
};
std::vector<GivenCoverGap> given_cover_gaps(int doatsu_input, const int* case_sw,
                                            const double* case_rwl,
                                            const std::vector<GivenTableView>& tables,
                                            const std::vector<ActionPointsView>& points,
                                            const TideTrialView& trial = {});
// given_intensity_extra: with intensities (doatsu_input 1), the rows with more intervals than
// the point's layers, at the case's residual water level or, for cases 0 and 1 under the trial,
// at a step's (as given_cover_gaps, no_row never set). The calculation uses no interval beyond
// the last layer.
std::vector<GivenCoverGap> given_extra_intervals(int doatsu_input, const int* case_sw,
                                                 const double* case_rwl,
                                                 const std::vector<GivenTableView>& tables,
                                                 const std::vector<ActionPointsView>& points,
                                                 const TideTrialView& trial = {});
// given_intensity_levels: with intensities, the intervals whose given levels are not those of
// the layer the calculation gives them (given_interval_fits), at the case's residual water level
// and, for cases 0 and 1 under the trial, at every step's: per case, point and interval the
// first level that misfits (the case's own before the steps', as given_cover_gaps).
struct GivenLevelMisfit {
  int case_no = 0, point = 0, interval = 0;
  double up = 0.0, low = 0.0;             // the interval's given levels
  double layer_up = 0.0, layer_low = 0.0; // its layer's
  bool trial = false;
  double tide = 0.0, rwl = 0.0;
  int steps = 0, misfit = 0;
};
std::vector<GivenLevelMisfit> given_level_misfits(int doatsu_input, const int* case_sw,
                                                  const double* case_rwl,
                                                  const std::vector<GivenTableView>& tables,
                                                  const std::vector<ActionPointsView>& points,
                                                  const TideTrialView& trial = {});

// rwl_design_below: per tide row the tide, the characteristic R.W.L. and the residual-water-level
// factors of the 13 factor cases; the rule of the design level (SETZANSU.DAT line 2).
struct RwlDesignView {
  int psf_method = 0;
  int rule = 0;
  int unit_sw = 0; // the project's unit switch; with trial.rule_sw, how a design level rounds
  const int* case_sw = nullptr;
  const double* tide = nullptr; // per tide row
  const double* rwl = nullptr;  // per tide row
  const double* gamma[kTideUsed] = {};
  std::optional<double> base; // the wall base: a residual water level at or below it is not read
  TideTrialView trial;
};
// The factor cases (1 + 4·state + check) of the computed cases whose design level lies below the
// characteristic one by 0.0001 or more, by tide row; under the trial, the first step of tide row
// 0's normal and seismic columns that does and how many do. The design level is the one the
// buoyancy and the residual water pressure take.
struct RwlDesignLow {
  int row = 0, column = 0;
  double tide = 0.0, rwl = 0.0, gamma = 0.0, design = 0.0;
  bool trial = false;
  int steps = 0, misfit = 0;
};
std::vector<RwlDesignLow> rwl_design_lows(const RwlDesignView& v);

// The blocks a study point's plane is judged against, as slots in order: the blocks in use
// (`kinds`, below 0 an empty slot) the point relates (`related_sw` 1) and the others in use.
// related_block_below and the rows after it on the plane, base_width_corners and the fixed rule
// on related blocks read them.
struct PlaneBlocks {
  std::vector<int> related, others;
};
PlaneBlocks plane_blocks(const std::vector<int>& kinds, const std::vector<int>& related_sw);

} // namespace eng
