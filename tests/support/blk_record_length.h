// The lengths of the slot records of the wall-block calculation-input file (VNQBLK.CAL) as its
// layout gives them, for tests that count its lines: after the two head lines, the twenty slots
// follow one another, each as long as its kind's record.
#pragma once

namespace qlv_test {

// Lines of a slot record of that kind: 63 for a caisson or a cellular block (2, 3), 41 for a
// vertical wave-absorbing block (4), 49 for an L-shaped block (5), 43 for a layered
// wave-absorbing block (8), 37 for a polygon, a rectangle (0, 1) and an empty slot.
constexpr int blk_record_length(int kind) {
  switch (kind) {
  case 2:
  case 3:
    return 63;
  case 4:
    return 41;
  case 5:
    return 49;
  case 8:
    return 43;
  default:
    return 37;
  }
}

} // namespace qlv_test
