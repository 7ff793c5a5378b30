// The trial-wedge input file "LOMVEX.DAT", which is also the saved wedge file (".twq"), stated
// once: the front end (TWQ_DAT) writes it and reads it back, the calculation (LOMVEX) reads it.
// Items are comma-separated numbers, one line per statement below.
//
// A file's first line tells its layout version: the header "\"Ver\",1" (version 1, written) or
// "\"Ver\",N" of another version, or none (the older version 0, whose first line is the first
// value). Version 1 holds the ten values, the 30 profile points and the 20 rows of the
// ground-surface table as typed; version 0 20 points and 10 rows; another version the ten values
// alone, the rest not read.
#pragma once

#include "layouts/layout.h"

namespace lay {

// The fields of the file: [p] a profile point (0 the heel, 1 the wall top, then the break points
// and the far point), [r] a row of the table.
enum class WedgeField {
  header,     // the text line "\"Ver\",1"
  h,          // height H of the earth pressure
  b,          // base width B
  alpha,      // wall inclination α (degrees)
  delta,      // wall friction δ (degrees)
  delta_mode, // 0 δ as entered, 1 δ = β'
  phi,        // internal friction φ (degrees)
  gamma,      // unit weight γ
  gamma2,     // submerged unit weight γ'
  hw,         // water level Hw above the heel
  kh,         // seismic coefficient Kh
  point_x,    // [p]
  point_y,    // [p]
  point_q,    // [p] the surcharge from the point on
  row_dx,     // [r] ⊿X as typed
  row_dy,     // [r] ⊿Y as typed
  row_q,      // [r] q as typed
};

// The ten values in file order, each on a line of its own after the header.
inline constexpr WedgeField kWedgeValues[] = {
    WedgeField::h,          WedgeField::b,   WedgeField::alpha, WedgeField::delta,
    WedgeField::delta_mode, WedgeField::phi, WedgeField::gamma, WedgeField::gamma2,
    WedgeField::hw,         WedgeField::kh};
inline constexpr int kWedgeValueCount = 10;
// The place of a value among the ten.
constexpr int wedge_value_index(WedgeField f) {
  for (int k = 0; k < kWedgeValueCount; ++k)
    if (kWedgeValues[k] == f)
      return k;
  return -1;
}

// The version the front end writes, and its header line.
inline constexpr int kWedgeVersion = 1;
inline constexpr const char* kWedgeHeader = "\"Ver\",1";

// The counts of a layout version: profile points and table rows.
struct WedgeCounts {
  int points = 0, rows = 0;
};
constexpr WedgeCounts wedge_counts(int version) {
  return version == 1 ? WedgeCounts{30, 20} : version == 0 ? WedgeCounts{20, 10} : WedgeCounts{};
}

// The file of a layout version, top to bottom; `header`: the file begins with its header line.
template <class V> void walk_wedge(V& v, int version, bool header) {
  using F = WedgeField;
  if (header)
    v.text(F::header, {});
  for (F f : kWedgeValues)
    line(v, at(f));
  const WedgeCounts n = wedge_counts(version);
  for (int p = 0; p < n.points; ++p)
    line(v, at(F::point_x, p), at(F::point_y, p), at(F::point_q, p));
  for (int r = 0; r < n.rows; ++r)
    line(v, at(F::row_dx, r), at(F::row_dy, r), at(F::row_q, r));
}

} // namespace lay
