#include "main/project/marume.h"

#include "engine/core/rounding_rule.h"

namespace qlv {

double RoundValue(double value, double unit, int mode, int MarumeRuleSw, int MarumeSw) {
  return eng::round_by_rule(value, unit, mode, MarumeRuleSw, MarumeSw,
                            eng::RoundingForm::main_program);
}

} // namespace qlv
