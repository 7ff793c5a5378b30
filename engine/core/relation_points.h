// Which study points a relation judges, one statement for both programs: the main program's
// check before a run and the engine's check of the calculation-input files each give a view of
// their study points and call these, so that the two judge the same points.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/block_planes.h"

namespace eng {

// A study point as the relations read it, at its place k in the list.
struct PointView {
  int no;            // its number; below 0 a row that is not registered
  double y;          // its level
  int passive_sw;    // its passive resistance: 2 computed from its fill
  int action_points; // its earth-pressure action points; its soil layers lie between them
};

// The points the check before a run judges, in order: the counted ones (the view holds those)
// that are registered.
std::vector<int> judged_points(const std::vector<PointView>& points);

// study_point_order: the judged points before the last counted one that lie below it.
std::vector<int> points_below_last(const std::vector<PointView>& points);

// base_width_corners: the points whose base width the calculation finds at their related blocks'
// corners and cannot do without, where no width is typed (base_width_sw 1): the last counted
// point, and under the road and river standard (kijun 3) every one. None while a judged point
// lies below the last: the order's stop says the last is no base.
std::vector<int> base_width_points(int kijun, int base_width_sw,
                                   const std::vector<PointView>& points);
// At one of those points (at x): nothing where its related blocks give the width, or where a
// registered point has none in use (the related-blocks rule's); else the bottom edge that starts
// at the point, if any, as the width to type. A row not registered has no other rule to stop it,
// yet the calculation takes its width all the same.
struct BaseWidthMiss {
  std::optional<BaseEdge> edge;
};
std::optional<BaseWidthMiss> base_width_miss(const std::vector<BlockOutline>& related, double x,
                                             const PointView& point);

// The passive_fill_ rows: the judged points whose passive resistance is computed from their fill,
// where the method (1) takes it point by point.
std::vector<int> passive_fill_points(int method, const std::vector<PointView>& points);

// backfill_gamma: the backfill layers the earth pressures weigh, in order: the single layer of
// the conditions (point -1, layer 0) where it replaces the study points' (haimen_sw 1), else each
// judged point's layers between its action points.
struct BackfillLayer {
  int point;
  int layer;
};
std::vector<BackfillLayer> backfill_layers(int haimen_sw, const std::vector<PointView>& points);

// crown_level (study_point_above_blocks where the crown is the top of the blocks): the judged
// points whose level lies above the crown, and, where no point is judged, whether the wall base
// (none without a related block) does.
struct CrownBreaches {
  std::vector<int> points;
  bool base = false;
};
CrownBreaches crown_breaches(double crown, const std::vector<PointView>& points,
                             std::optional<double> base);

} // namespace eng
