// Earth-pressure stage.
#pragma once

#include <vector>

#include "engine/core/tables.h"

namespace eng {

// Ground surface shape of one load case: the loaded segments on which the surcharges lie, from
// the wall top landward along the ground behind the wall. np segments; an end x of 999 or more
// is a range to infinity.
struct jsk_rec {
  int np = 0;
  std::vector<double> sx, sy; // start of each segment (m)
  std::vector<double> ex, ey; // end of each segment (m)
  std::vector<double> ww;     // surcharge intensity on the segment (kN/m2)
};

// Earth-pressure result of one load case. Only the ground surface shape so far; the per-point
// results join it with the stage.
struct doatsu_rec {
  jsk_rec jsk;
};

// One record per load case, [tide row][state]; the stage overwrites the active cases' records
// on every call.
extern doatsu_rec doatsu_tbl[kTideUsed][kJotaiMax];

// Computes the earth pressure of every active case. Returns 0.
int calc_doatsu();

} // namespace eng
