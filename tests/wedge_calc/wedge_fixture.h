// Trial-wedge problems for the calculation's tests: a wall, its soil and the ground as the
// front end hands them over (the profile of the surface rows with a far point 1000 m out).
#pragma once

#include <string>
#include <vector>

#include "wedge_calc/wedge_tables.h"

namespace wedge_test {

struct SurfaceRow {
  double dx, dy, q;
};

struct Problem {
  double h = 5, b = 2, alpha = 0, delta = 0;
  int mode = 0;
  double phi = 30, gamma = 20, gamma2 = 10, hw = 0, kh = 0;
  std::vector<SurfaceRow> rows{{20, 0, 0}};
};

// The input values and profile points as the reader leaves them.
wedge::WedgeRun make_run(const Problem& p);

// "LOMVEX.DAT" of the problem: 61 lines with CR LF.
std::string make_dat(const Problem& p);

// The four files a LOMVEX run writes.
inline const char* const kOutputs[] = {"LOMVEX.ANS", "試行くさび結果一覧.CSV", "LOMVEX.PDT",
                                       "LOMVEX1.PZK"};

} // namespace wedge_test
