#include "engine/core/marume.h"

#include "engine/core/rounding_rule.h"
#include "engine/core/tables.h"

namespace eng {

double marume(double value, double unit, int mode) {
  return round_by_rule(value, unit, mode, g.marume_rule_sw, g.marume_sw, RoundingForm::engine);
}

double marume_fixed_unit(double value, double unit, int mode) {
  return round_by_rule(value, unit, mode, g.marume_rule_sw, 0, RoundingForm::engine);
}

double marume_keta(double value, int digits) {
  return round_decimals_rule_a(value, digits);
}

} // namespace eng
