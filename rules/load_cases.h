// The load cases and their switches. Case c is 3 x tide row + state (0 normal, 1 seismic,
// 2 receding wave); the conditions switch each case on with 1, and a tide row is computed when
// a case of it is. The engine asks these of its table (engine/core/tables.h), the main program
// of its project's CaseSw, so that "on" means one thing everywhere.
#pragma once

namespace eng {

inline constexpr int kTideMax = 4;    // tide rows; row 3 is a spare that is never computed
inline constexpr int kTideUsed = 3;   // tide rows that can be switched on
inline constexpr int kJotaiMax = 3;   // design states
inline constexpr int kCaseMax = 9;    // load cases, 3 x tide row + state
inline constexpr int kCaseSwMax = 16; // case switches: 12 cases of rows 0..3, then 4 row flags

// Load case c is computed. A switch read from a file may hold another value than 0 or 1: only 1
// is on.
inline bool case_on(const int* case_sw, int c) {
  return case_sw[c] == 1;
}
inline bool case_on(const int* case_sw, int row, int state) {
  return case_on(case_sw, 3 * row + state);
}

// Some state of tide row `row` is computed: the calculation reads its tide and residual water
// levels.
inline bool tide_row_on(const int* case_sw, int row) {
  return case_on(case_sw, row, 0) || case_on(case_sw, row, 1) || case_on(case_sw, row, 2);
}

// Some tide row computes the state.
inline bool state_on(const int* case_sw, int state) {
  for (int row = 0; row < kTideUsed; ++row)
    if (case_on(case_sw, row, state))
      return true;
  return false;
}

} // namespace eng
