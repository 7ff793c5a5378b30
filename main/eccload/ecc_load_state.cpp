/*
 * Passes the value on to RoundValue together with the two stored switches.
 */
#include "main/eccload/ecc_load_state.h"

#include "main/project/marume.h"

namespace qlv {

double RoundRule::operator()(double value, double unit, int mode) const {
  return RoundValue(value, unit, mode, MarumeRuleSw, MarumeSw);
}

} // namespace qlv
