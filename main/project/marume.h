// Module Marume: the main program's rounding routine, the rule the engine's marume follows too.
#pragma once

namespace qlv {

// value rounded to a multiple of unit by mode: 0 ordinary (MarumeRuleSw 0 rule A, else rule B),
// 1 down, 2 up, 3 and 4 by the first dropped digit, 9 none; any other mode gives 0.
// MarumeSw 1 (line 2 of "MARUME.DAT") turns a unit of 0.001 into 0.01.
double RoundValue(double value, double unit, int mode, int MarumeRuleSw, int MarumeSw);

} // namespace qlv
