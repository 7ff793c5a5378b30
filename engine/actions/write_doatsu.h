// Earth-pressure report and check dumps.
#pragma once

namespace eng {

// Writes "検討点毎の土圧.CSV" and "地表面形状の座標.CSV". Returns 0; a dump that cannot be
// written ends the run naming it.
int write_doatsu_csv();

// Writes "%02dDOATSU.PDT" (report-number entry 3) with "%02dDOATSU.PZA" and "%02dJSKAJY.PZA".
// Returns 0; a file that cannot be written ends the run naming it.
int write_doatsu_pdt();

// 1 when the receding-wave case of the row differs from its normal case (surcharges or earth
// pressure sums); factors_differ tells whether the Ph and Pv factors differ. 0 for another state.
int doatsu_rw_differs(int row, int state, int& factors_differ);

} // namespace eng
