/*
 * Turns pieces of a pressure diagram into rounded force items per study plane and carries their
 * sums down the wall. add_piece_items must have filled the planes before carry_knt_sums runs, and
 * that must run only once, since it adds to the sums in place.
 */
#include "engine/actions/knt_force.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"

namespace eng {

int knt_in_use() {
  return std::clamp(g.knt_cnt, 0, kKntMax);
}

double round_force_value(double value, const char* quantity) {
  return marume(require_finite(value, quantity), 0.001, Round::ordinary);
}

namespace {

// The moment is taken from the already rounded force and arm, and the sums from rounded items, so
// the printed figures agree with each other.
void add_item(knt_force_rec& plane, int shape, double p, double h, double P, double y,
              int& item_no) {
  // The rules give at most two items per piece and few pieces per plane; a guard only.
  if (plane.m < 0 || plane.m >= kKntItemMax)
    fatal("検討点毎の荷重の項目数が上限(8)を超えました。");
  const int i = plane.m++;
  plane.no[i] = ++item_no;
  plane.shape[i] = shape;
  plane.p[i] = p;
  plane.h[i] = h;
  plane.P[i] = round_force_value(P, "荷重P");
  plane.y[i] = round_force_value(y, "作用高さy");
  plane.M[i] = round_force_value(plane.P[i] * plane.y[i], "モーメントM");
  plane.sum_P += plane.P[i];
  plane.sum_M += plane.M[i];
}

} // namespace

void add_piece_items(knt_force_rec& plane, bool uniform, double p_top, double p_bot, double h,
                     double above, int& item_no, bool zero_rectangle) {
  if (uniform) {
    if (zero_rectangle || std::fabs(p_top) >= 0.0001)
      add_item(plane, kItemRectangle, p_top, h, p_top * h, h / 2.0 + above, item_no);
    return;
  }
  // The top triangle acts at 2h/3 and the bottom one at h/3. With h = 3 and above = 1 the arms are
  // 3 and 2.
  const double ps[2] = {p_top, p_bot};
  for (int j = 0; j < 2; ++j)
    if (std::fabs(ps[j]) >= 0.0001)
      add_item(plane, kItemTriangle, ps[j], h, ps[j] * h / 2.0, (2 - j) * h / 3.0 + above, item_no);
}

void carry_knt_sums(knt_force_rec* planes, int cnt) {
  for (int k = 0; k < cnt; ++k) {
    knt_force_rec& r = planes[k];
    if (k > 0) {
      r.sum_P += planes[k - 1].sum_P;
      r.sum_M += planes[k - 1].sum_M + planes[k - 1].carry_M;
    }
    // The last plane has no successor, so its dy and carry_M are left as they were.
    if (k < cnt - 1) {
      r.dy = g.knt_tbl[k].y - g.knt_tbl[k + 1].y;
      r.carry_M = round_force_value(r.sum_P * r.dy, "モーメントM");
    }
  }
}

double interpolate_intensity(double lv1, double p1, double lv2, double p2, double lv) {
  const double v = p1 + (p2 - p1) * (lv1 - lv) / (lv1 - lv2);
  return round_force_value(v, "強度p");
}

} // namespace eng
