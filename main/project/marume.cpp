/*
 * Passes rounding on to the platform's shared rule, fixed to its main-program form, and keeps no
 * state.
 */
#include "main/project/marume.h"

#include "platform/rounding_rule.h"

namespace qlv {

double RoundValue(double value, double unit, int mode, int MarumeRuleSw, int MarumeSw) {
  return plat::round_by_rule(value, unit, mode, MarumeRuleSw, MarumeSw,
                             plat::RoundingForm::main_program);
}

} // namespace qlv
