#include "wedge_calc/wedge_ground.h"

namespace wedge {
namespace {

// A point within this of the back face, the top or the heel lies on it.
constexpr double kTol = 0.0001;

} // namespace

double back_face_x(GroundPoint top, GroundPoint heel, double y) {
  return top.x + (heel.x - top.x) * (top.y - y) / (top.y - heel.y);
}

std::vector<GroundFinding> ground_faults(GroundPoint top, GroundPoint heel,
                                         const std::vector<GroundPoint>& surface) {
  std::vector<GroundFinding> out;
  const bool face = heel.y < top.y; // a wall of no height has no back face to judge against
  GroundPoint before = top;
  for (size_t i = 0; i < surface.size(); ++i) {
    const GroundPoint p = surface[i];
    const GroundPoint prev = before;
    before = p;
    if (p.x < prev.x) {
      out.push_back({i, GroundFault::runs_back});
      continue;
    }
    if (!face)
      continue;
    if (p.y < top.y - kTol && p.y > heel.y + kTol && p.x < back_face_x(top, heel, p.y) - kTol)
      out.push_back({i, GroundFault::into_wall});
    else if (p.y < heel.y - kTol)
      out.push_back({i, GroundFault::below_heel});
  }
  return out;
}

double lowest_ground(GroundPoint top, const std::vector<GroundPoint>& surface) {
  double low = top.y;
  for (const GroundPoint& p : surface)
    low = p.y < low ? p.y : low;
  return low;
}

std::optional<double> water_above_ground(double hw, GroundPoint top, GroundPoint heel,
                                         const std::vector<GroundPoint>& surface) {
  // The search splits at the water only above this level.
  constexpr double kWaterUsed = 0.001;
  const double water = heel.y + hw;
  if (!(hw > kWaterUsed) || !(water - lowest_ground(top, surface) >= kTol))
    return std::nullopt;
  return water;
}

} // namespace wedge
