/*
 * Classifies a base reaction after rounding it to the three decimals it is written with, and hands
 * out the matching constant text.
 */
#include "rules/bearing_cancel.h"

#include <cmath>
#include <string>

#include "platform/numtext.h"

namespace eng {
namespace {

// A value as the result files hold it: "%8.3f" in VNQRES.DAT, "%1.3f" in VNQHSK.DAT.
double as_written(double v) {
  return std::isfinite(v) ? plat::fixed_value(v, 3) : v;
}

} // namespace

BearingCancel bearing_cancel(double p1, double p2, double b) {
  const double w1 = as_written(p1), w2 = as_written(p2), wb = as_written(b);
  // Tested before the zero case: pressures 0 and 0 with b -0.5 are negative, not at_edge.
  if (w1 < 0 || w2 < 0 || wb < 0)
    return BearingCancel::negative;
  if (w1 == 0 && w2 == 0)
    return BearingCancel::at_edge;
  return BearingCancel::made;
}

const char* bearing_cancel_reason(BearingCancel why) {
  switch (why) {
  case BearingCancel::made:
    return "";
  case BearingCancel::negative: {
    // Static, so the returned pointer stays valid after the call.
    static const std::string text = std::string(kBearingCancelHead) + "(底面反力値がマイナス)";
    return text.c_str();
  }
  case BearingCancel::at_edge: {
    static const std::string text = std::string(kBearingCancelHead) + "(合力の作用位置が底面端)";
    return text.c_str();
  }
  }
  return "";
}

const char* bearing_cancel_cause(BearingCancel why) {
  const char* reason = bearing_cancel_reason(why);
  // Points into the reason's own text past the head, so each reason must start with
  // kBearingCancelHead.
  return why == BearingCancel::made ? reason : reason + std::string(kBearingCancelHead).size();
}

} // namespace eng
