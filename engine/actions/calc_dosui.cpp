/*
 * Computes the hydrodynamic pressure on the wall for the tide rows with their seismic case on,
 * once per factor variant. Variant 0 is computed first and decides by its water depth whether the
 * row acts; the other variants follow if it does. When the water stands above the crown, the share
 * above the crown is worked out by the same formulas and subtracted at the study points.
 */
#include "engine/actions/calc_dosui.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "engine/actions/knt_force.h"
#include "engine/core/marume.h"

namespace eng {

dosui_rec dosui_tbl[kTideMax];

namespace {

constexpr int kPsfRowDosui = 13;

// Every scalar field; the per-point arrays of `cnt` study points.
void clear_dosui_var(dosui_var_rec& v, int cnt) {
  // Relies on ded_arm being the first array in the record: a scalar declared after it would keep
  // its old value.
  std::memset(&v, 0, offsetof(dosui_var_rec, ded_arm));
  for (double* a : {v.ded_arm, v.ded_m, v.y_dw, v.eval_lv, v.pdw, v.pdw_res, v.hdw, v.dl, v.arm,
                    v.m, v.net_pdw_res, v.net_m})
    std::fill(a, a + cnt, 0.0);
}

// The per-point arrays only of rows whose seismic case is on.
void clear_dosui() {
  for (int row = 0; row < kTideMax; ++row) {
    dosui_rec& r = dosui_tbl[row];
    const int cnt = g.case_flags[1 + row] == 1 ? knt_in_use() : 0;
    r.present = 0;
    for (int k = 0; k < kPsfVarMax; ++k) {
      clear_dosui_var(r.var[k], cnt);
      r.differs[k] = 0;
    }
  }
}

void calc_dosui_var(dosui_var_rec& v, int row, int k) {
  if (g.dosui_rwl_sw == 1) {
    v.lv = g.case_rwl[row];
    v.gamma = g.dosui_rwl_gamma;
  } else {
    v.lv = g.case_tide[row];
    v.gamma = g.gamma_w;
  }
  v.row = row;
  v.top_lv = g.wall_top_lv;
  v.over_top = v.top_lv < v.lv ? 1 : 0;
  v.computed = 1;
  v.ground_lv = g.dosui_ground_sw == 1 ? g.dosui_ground_lv : g.wall_base_lv;
  v.h = v.lv - v.ground_lv;
  v.acts = v.h >= 0.0001 ? 1 : 0;
  v.kh = g.kh_doatsu;
  // The seismic state's column of check k - 1.
  v.gamma_kh = g.psf_tbl[kPsfRowDosui][k == 0 ? 0 : 4 + k];
  v.khd = round_force_value(v.gamma_kh * v.kh, "設計震度khd");
  const double H = v.h;
  // Without water over the ground there is nothing to deduct (and H < 0 has no square root).
  if (v.over_top == 1 && v.acts == 1) {
    // Water at 3.0 over a crown at 2.5 gives a depth of 0.5, an action depth of 0.3 and a level of
    // 2.7.
    v.ded_y = v.lv - v.top_lv;
    v.ded_pdw = westergaard_p(v.khd, v.gamma, H, v.ded_y);
    v.ded_pdw_res = westergaard_res(v.khd, v.gamma, H, v.ded_y);
    v.ded_hdw = westergaard_hd(v.ded_y);
    v.ded_dl = v.lv - v.ded_hdw;
  }
  for (int i = 0; i < knt_in_use(); ++i) {
    const double yi = g.knt_tbl[i].y;
    // Depth stops at the ground: water at 3.0 over ground at -2.0 limits a point at -3.0 to 5.0.
    v.y_dw[i] = std::min(v.lv - yi, H);
    v.eval_lv[i] = v.lv - v.y_dw[i];
    // A point at or above the water keeps the zeros from clear_dosui, which also keeps a negative
    // depth out of the square root.
    if (v.y_dw[i] > 0.0001) {
      v.pdw[i] = westergaard_p(v.khd, v.gamma, H, v.y_dw[i]);
      v.pdw_res[i] = westergaard_res(v.khd, v.gamma, H, v.y_dw[i]);
      v.hdw[i] = westergaard_hd(v.y_dw[i]);
    }
    v.dl[i] = v.lv - v.hdw[i];
    v.arm[i] = v.dl[i] - yi;
    v.m[i] = round_force_value(v.pdw_res[i] * v.arm[i], "動水圧のモーメント");
    v.ded_arm[i] = v.ded_dl - yi;
    v.ded_m[i] = round_force_value(v.ded_pdw_res * v.ded_arm[i], "動水圧のモーメント");
    v.net_pdw_res[i] = v.pdw_res[i] - v.ded_pdw_res;
    v.net_m[i] = v.m[i] - v.ded_m[i];
  }
}

void set_dosui_factor_flags() {
  for (int r = 0; r < kTideUsed; ++r) {
    if (!tide_row_on(r))
      continue;
    for (int k = 0; k < kPsfVarMax; ++k)
      dosui_tbl[r].differs[k] = std::fabs(dosui_tbl[r].var[k].gamma_kh - 1.0) >= 0.0001 ? 1 : 0;
  }
}

} // namespace

double westergaard_p(double khd, double gamma, double H, double z) {
  return round_force_value(7.0 / 8.0 * khd * gamma * std::sqrt(H * z), "動水圧強度");
}

// The intensity integrated from the surface to z, which turns 7/8 into 7/12: khd 0.1, gamma 10, H
// 4 and z 4 give 9.333.
double westergaard_res(double khd, double gamma, double H, double z) {
  return round_force_value(7.0 / 12.0 * khd * gamma * std::sqrt(H) * std::pow(z, 1.5),
                           "動水圧合力");
}

// Centroid of a pressure that grows with the square root of depth.
double westergaard_hd(double z) {
  return round_force_value(0.6 * z, "動水圧の作用深さ");
}

int calc_dosui() {
  clear_dosui();
  if (g.dosui_sw != 1)
    return 1;
  for (int r = 0; r < kTideUsed; ++r) {
    dosui_rec& rec = dosui_tbl[r];
    rec.present = 0;
    if (g.case_flags[1 + r] != 1)
      continue;
    calc_dosui_var(rec.var[0], r, 0);
    if (rec.var[0].acts != 1)
      continue;
    rec.present = 1;
    for (int k = 1; k < kPsfVarMax; ++k)
      calc_dosui_var(rec.var[k], r, k);
  }
  set_dosui_factor_flags();
  return 0;
}

} // namespace eng
