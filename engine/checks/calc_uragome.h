// Passive resistance of the fill on a step of the wall below a study level.
#pragma once

#include "engine/core/result_tables.h"

namespace eng {

// Fills the passive-resistance records of every active case and writes "受働土圧抵抗.CSV"
// (empty when no case has a record). Returns 0.
int calc_uragome();

// Clears uragome_on and every passive-resistance record of every case.
void clear_uragome();

// One study point j of tide row `row`, state `state`, surcharge variant l: method 1 computes the
// passive wedge from the point's inputs, method 2 takes the given force p and moment m; both
// then check sliding and overturning with the resistance. Returns 0.
int calc_uragome_point(int j, int row, int state, int l, uragome_rec& rec,
                       const shousa_row_rec& srow, int method, double p = 0.0, double m = 0.0);

// Writes "受働土圧抵抗.CSV" in the working folder; a failure ends the run.
void write_uragome_csv();

inline constexpr const char* kUragomeUndefinedText =
    "受働土圧抵抗が計算できません。入力条件を見直して下さい。";

} // namespace eng
