// The force record of one study plane, shared by the receding-wave force and the residual water
// pressure: a piecewise-linear pressure diagram on the wall face, cut at the study-point levels,
// turned into triangle and rectangle items per plane, with sums carried down plane by plane.
#pragma once

#include "engine/core/tables.h"

namespace eng {

inline constexpr int kKntItemMax = 8; // items of one plane

inline constexpr int kItemTriangle = 3;
inline constexpr int kItemRectangle = 4;

struct knt_force_rec {
  int m;                  // items in use
  int no[kKntItemMax];    // item number, counted from 1 over the whole diagram
  int shape[kKntItemMax]; // kItemTriangle or kItemRectangle
  double p[kKntItemMax];  // intensity (kN/m2)
  double h[kKntItemMax];  // height (m)
  double P[kKntItemMax];  // force, rounded (kN/m)
  double y[kKntItemMax];  // lever arm above the plane, rounded (m)
  double M[kKntItemMax];  // P x y, rounded (kN.m/m)
  double sum_P;           // everything above the plane
  double sum_M;           // its moment about the plane
  double dy;              // level difference to the next plane
  double carry_M;         // sum_P x dy, rounded: carried to the next plane
};

// The study points in use, within the table.
int knt_in_use();

// The value rounded to 0.001 (mode 0); a value that is not a finite number ends the run with a
// message naming the quantity instead of being stored.
double round_force_value(double value, const char* quantity);

// The items of one diagram piece of height h whose lower end lies `above` metres over its plane:
// a rectangle of intensity p_top when `uniform`, otherwise up to two triangles (top intensity,
// then bottom intensity), each only when its intensity is 0.0001 or more in magnitude. Item
// numbers continue from `item_no`. With `zero_rectangle` a rectangle is kept even at intensity 0
// (the residual water pressure lists its zero diagram that way).
void add_piece_items(knt_force_rec& plane, bool uniform, double p_top, double p_bot, double h,
                     double above, int& item_no, bool zero_rectangle = false);

// Adds the previous planes' sums and carried moments down to every plane of the first `cnt`,
// and sets each plane's dy and carry_M towards the next study point.
void carry_knt_sums(knt_force_rec* planes, int cnt);

// The linear intensity at level lv between (lv1, p1) and (lv2, p2), rounded.
double interpolate_intensity(double lv1, double p1, double lv2, double p2, double lv);

} // namespace eng
