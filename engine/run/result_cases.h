// What the result files and summaries share about the cases they report: which cases are
// active, the counts they loop over and the required values of the design conditions.
#pragma once

#include "engine/core/field_text.h"

namespace eng {

// Study points and ground sections in use, kept within the tables' capacities so that a loop
// bound written to a file always matches the records that follow it.
int result_knt_cnt();
int result_jib_cnt();

bool case_active(int c); // case_sw entry of load case c is 1
inline int case_tide_row(int c) {
  return c / 3;
}
inline int case_state(int c) {
  return c % 3;
} // 0 normal, 1 seismic, 2 receding wave

// Row `check` of sf_tbl in the state of case c: the seismic value in the seismic state, the
// normal value otherwise (also in the receding-wave state).
double required_sf(int check, int c);

// Surcharge variants of the stability check at study point j, and base-reaction rows of case
// c: 2 when the stage found the surcharge variant, else 1.
int stab_variants(int c, int j);
int reaction_rows(int c);

// One bearing surface of a ground section as the result files and summaries show it: its level,
// the allowable bearing capacity and the reaction b', P1', P2' that the layer's routine stored.
struct BearingLayer {
  double lv, qa, p1, p2, b;
};

// A ground section in one surcharge variant: the upper surface (sandy ground, clay alone,
// improved ground alone or rock), the lower one of the two-layer types 2 and 4, and the form of
// the reaction: 0 b', P1', P2'; otherwise the finite-upper-layer values L1, L2 and qG.
struct BearingSection {
  int type; // ground type 1 to 6 (anything else: no layer)
  int form;
  bool has_upper, has_lower;
  BearingLayer upper, lower;
  double l1, l2, qg;
};
BearingSection bearing_section(int c, int s, int i);

} // namespace eng
