#include "rules/design_rwl.h"

#include <cmath>

#include "platform/rounding_rule.h"

namespace eng {

double design_rwl(double rwl, double tide, double gamma, int method, int rule_sw, int unit_sw) {
  double v;
  if (method == 0)
    v = rwl * gamma;
  else if (method == 1)
    v = (gamma - 1.0) * std::fabs(rwl) + rwl; // |R.W.L.|: a negative level moves up for gamma > 1
  else
    v = (rwl - tide) * gamma + tide;
  return plat::round_by_rule(v, 0.001, 0, rule_sw, unit_sw, plat::RoundingForm::engine);
}

} // namespace eng
