/*
 * Forwards both rounding calls to the platform's shared rule, in its engine form.
 */
#include "engine/core/marume.h"

#include "engine/core/tables.h"
#include "platform/rounding_rule.h"

namespace eng {

double marume(double value, double unit, int mode) {
  return plat::round_by_rule(value, unit, mode, g.marume_rule_sw, g.marume_sw,
                             plat::RoundingForm::engine);
}

double marume_fixed_unit(double value, double unit, int mode) {
  // The 0 takes the place of g.marume_sw, so 0.001 stays 0.001.
  return plat::round_by_rule(value, unit, mode, g.marume_rule_sw, 0, plat::RoundingForm::engine);
}

} // namespace eng
