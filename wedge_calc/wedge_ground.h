// The shape of the ground surface behind the wall, judged alike by the trial-wedge form and by the
// calculation on a hand-edited input file: the surface runs from the wall top into the backfill,
// so a point that steps back toward the wall, or lies on the wall's side of its back face,
// describes no wedge.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace wedge {

struct GroundPoint {
  double x, y;
};

enum class GroundFault {
  runs_back,  // x below the x of the point before it (a stop)
  into_wall,  // on the wall's side of the back face between the top and the heel (a stop)
  below_heel, // below the heel, where no slip plane meets it (a question at the form)
};

struct GroundFinding {
  size_t point; // index into the surface points
  GroundFault fault;
};

// The findings in point order, at most one per point: a point that runs back is judged no
// further. top and heel are the ends of the back face; surface holds the break points after the
// top, the first one measured from the top.
std::vector<GroundFinding> ground_faults(GroundPoint top, GroundPoint heel,
                                         const std::vector<GroundPoint>& surface);

// The back face's x at height y: the straight line from the top to the heel.
double back_face_x(GroundPoint top, GroundPoint heel, double y);

// The water level Hw, measured up from the heel, where the search splits the wedge at it (above
// 0.001): the height of its line when that stands above the lowest point of the ground surface
// (the wall top or a break point), so that some of the surface lies under water. A question at
// the form; the calculation computes as its answer Yes would, as it asks nothing.
std::optional<double> water_above_ground(double hw, GroundPoint top, GroundPoint heel,
                                         const std::vector<GroundPoint>& surface);
// The lowest point of the ground surface: the wall top and the break points.
double lowest_ground(GroundPoint top, const std::vector<GroundPoint>& surface);

inline constexpr const char* kRunsBackBecause =
    "地表面が壁側へ戻る形状では、くさびが求まりません。";
inline constexpr const char* kIntoWallBecause =
    "地表面が壁体に食い込む形状では、くさびが求まりません。";
inline constexpr const char* kBelowHeelBecause =
    "壁体下端より下の地表面は、すべり面と交わりません。";
inline constexpr const char* kWaterAboveGroundBecause =
    "地表面より上の水の重量は考慮されず、水面より下の土はすべて水中重量 γ’ で計算されます。";

} // namespace wedge
