/*
 * Arithmetic tests that keep drawing loops finite, with state held only in MarkLimit.
 */
#include "platform/mark_range.h"

#include <cmath>

namespace plat {

bool drawable_scale(double scale) {
  return std::isfinite(scale) && scale > 0;
}

bool marks_fit(double from, double to, double step, double room) {
  if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step) || step == 0)
    return false;
  // In doubles 1e17 + 1 == 1e17, so such a step would never advance the loop.
  if (from + step == from || to + step == to)
    return false;
  const double span = (to - from) / step;
  if (!std::isfinite(span))
    return false;
  // From 0 to 10 by 2 the span is 5, so six marks; a negative span has none.
  return span < 0 || span + 1 <= room;
}

bool clip_to_view(double first, double last, double step, double view_lo, double view_hi,
                  double& lo, double& hi) {
  if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(step) || step <= 0 ||
      !std::isfinite(view_lo) || !std::isfinite(view_hi))
    return false;
  lo = first;
  hi = std::fmin(last, view_hi);
  if (lo < view_lo) {
    // With first 0, step 5 and view_lo 12, k is 3 and lo becomes 15.
    const double k = std::ceil((view_lo - first) / step);
    if (!std::isfinite(k))
      return false;
    lo = first + k * step;
  }
  return std::isfinite(lo) && lo <= hi;
}

bool MarkLimit::operator()(double v) {
  // Without count_ > 0, a first value of 0 would equal the initial last_.
  if (!std::isfinite(v) || (count_ > 0 && v == last_) || count_ >= room_)
    return false;
  last_ = v;
  count_ += 1;
  return true;
}

} // namespace plat
