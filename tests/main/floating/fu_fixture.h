// Caissons of the floating-stability tests, built in code.
#pragma once

#include <initializer_list>

#include "main/floating/fu_records.h"
#include "main/project/project.h"

namespace qlv_test {

// Chambers across (widths) and along (lengths).
inline void SetCells(qlv::BlkRec& b, std::initializer_list<double> w,
                     std::initializer_list<double> l) {
  b.KsnCellCntX = static_cast<int>(w.size());
  b.KsnCellCntY = static_cast<int>(l.size());
  int i = 0;
  for (double v : w)
    b.KsnCellX[i++] = v;
  i = 0;
  for (double v : l)
    b.KsnCellY[i++] = v;
}

// One row of a component list.
inline qlv::FuRow Piece(const char* name, double B, double L, double H, double X, double Y, int Num,
                        int Div, double gamma) {
  qlv::FuRow r;
  r.Name = name;
  r.B = B;
  r.L = L;
  r.H = H;
  r.X = X;
  r.Y = Y;
  r.Num = Num;
  r.Div = Div;
  r.Gamma = gamma;
  return r;
}

// A plain box: B 10, L 12, H 12, slab 0.6, walls 0.4 both ways, one chamber 9.2 × 11.2, no
// haunch, no footing, γ 24.
inline qlv::BlkRec BoxCaisson() {
  qlv::BlkRec b;
  b.Kind = qlv::kKindCaisson;
  b.KsnName = "箱";
  b.KsnFooting = qlv::Footing::none;
  b.KsnGamma[0] = 24;
  b.KsnB = 10;
  b.KsnL = 12;
  b.KsnH = 12;
  b.KsnBottom = 0.6;
  b.KsnSideX = b.KsnSideY = 0.4;
  SetCells(b, {9.2}, {11.2});
  return b;
}

// The caisson of the sample project: B 12, L 15, H 12.5, slab 0.8, footing type 1 (fl 1.0,
// fh 0.8, fk 0.2), walls 0.5 / 0.4, partitions 0.2, haunches 0.2, 2 × 4 chambers 5.4 × 3.4.
inline qlv::BlkRec SampleCaisson() {
  qlv::BlkRec b;
  b.Kind = qlv::kKindCaisson;
  b.KsnName = "ケーソン";
  b.KsnFooting = qlv::Footing::both_horizontal;
  b.KsnGamma[0] = 24;
  b.KsnB = 12;
  b.KsnL = 15;
  b.KsnH = 12.5;
  b.KsnBottom = 0.8;
  b.KsnFootL = 1.0;
  b.KsnFootH = 0.8;
  b.KsnFootHaunch = 0.2;
  b.KsnSideX = 0.5;
  b.KsnPartX = 0.2;
  b.KsnSideY = 0.4;
  b.KsnPartY = 0.2;
  b.KsnHaunch = b.KsnHaunchB = 0.2;
  SetCells(b, {5.4, 5.4}, {3.4, 3.4, 3.4, 3.4});
  return b;
}

} // namespace qlv_test
