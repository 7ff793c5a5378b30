/*
 * Picks, from a view of the study points, those that each relation must look at, and returns them
 * as zero-based places in that list. Most selections start from judged_points, which drops rows
 * with a negative number. base_width_points instead walks the whole list, once points_below_last
 * has found nothing under the last point.
 */
#include "engine/core/relation_points.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/input_relations.h"
#include "engine/core/tables.h"

namespace eng {

std::vector<int> judged_points(const std::vector<PointView>& points) {
  std::vector<int> out;
  for (std::size_t k = 0; k < points.size(); ++k)
    if (points[k].no >= 0)
      out.push_back(static_cast<int>(k));
  return out;
}

std::vector<int> points_below_last(const std::vector<PointView>& points) {
  std::vector<int> out;
  if (points.empty())
    return out;
  const double base = points.back().y;
  // The base is the last row even when that row is unregistered; the k + 1 test keeps it from
  // being compared with itself.
  for (int k : judged_points(points))
    if (k + 1 < static_cast<int>(points.size()) &&
        !study_point_not_below_base(points[static_cast<std::size_t>(k)].y, base))
      out.push_back(k);
  return out;
}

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

std::optional<BaseWidthMiss> base_width_miss(const std::vector<BlockOutline>& related, double x,
                                             const PointView& point) {
  // With no related block, an unregistered row yields a miss whose edge is empty, so a caller must
  // test edge before reading it.
  if (related.empty())
    return point.no >= 0 ? std::nullopt : std::optional<BaseWidthMiss>(BaseWidthMiss{});
  if (corner_base_width(related, point.y))
    return std::nullopt;
  return BaseWidthMiss{base_edge(related, x, point.y)};
}

std::vector<int> passive_fill_points(int method, const std::vector<PointView>& points) {
  std::vector<int> out;
  if (method == 1)
    for (int k : judged_points(points))
      if (points[static_cast<std::size_t>(k)].passive_sw == 2)
        out.push_back(k);
  return out;
}

std::vector<BackfillLayer> backfill_layers(int haimen_sw, const std::vector<PointView>& points) {
  if (haimen_sw == 1)
    return {{-1, 0}};
  std::vector<BackfillLayer> out;
  for (int k : judged_points(points)) {
    const int n = points[static_cast<std::size_t>(k)].action_points;
    // n action points bound n - 1 layers: 3 give layers 0 and 1, while 0 or 1 give none because
    // the clamp stops at 0.
    for (int j = 0; j < std::clamp(n - 1, 0, kLayMax); ++j)
      out.push_back({k, j});
  }
  return out;
}

CrownBreaches crown_breaches(double crown, const std::vector<PointView>& points,
                             std::optional<double> base) {
  CrownBreaches out;
  const std::vector<int> judged = judged_points(points);
  for (int k : judged)
    if (!crown_not_below(crown, points[static_cast<std::size_t>(k)].y))
      out.points.push_back(k);
  // base may hold no value, so it is tested before it is read; a single judged point is enough to
  // leave out.base false.
  out.base = judged.empty() && base && !crown_not_below(crown, *base);
  return out;
}

} // namespace eng
