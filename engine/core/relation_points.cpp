#include "engine/core/relation_points.h"

#include <cstddef>

#include "engine/core/input_relations.h"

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
                                             double y) {
  if (related.empty() || corner_base_width(related, y))
    return std::nullopt;
  return BaseWidthMiss{base_edge(related, x, y)};
}

std::vector<int> passive_fill_points(int method, const std::vector<PointView>& points) {
  std::vector<int> out;
  if (method == 1)
    for (int k : judged_points(points))
      if (points[static_cast<std::size_t>(k)].passive_sw == 2)
        out.push_back(k);
  return out;
}

CrownBreaches crown_breaches(double crown, const std::vector<PointView>& points,
                             std::optional<double> base) {
  CrownBreaches out;
  const std::vector<int> judged = judged_points(points);
  for (int k : judged)
    if (!crown_not_below(crown, points[static_cast<std::size_t>(k)].y))
      out.points.push_back(k);
  out.base = judged.empty() && base && !crown_not_below(crown, *base);
  return out;
}

PlaneBlocks plane_blocks(const std::vector<int>& kinds, const std::vector<int>& related_sw) {
  PlaneBlocks out;
  for (std::size_t slot = 0; slot < kinds.size() && slot < related_sw.size(); ++slot)
    if (kinds[slot] >= 0)
      (related_sw[slot] == 1 ? out.related : out.others).push_back(static_cast<int>(slot));
  return out;
}

} // namespace eng
