/*
 * Gives the layers of a seismic case their surcharge, seismic coefficient, seismic angle, failure
 * angle and earth-pressure coefficient, all left in d. A first pass over the study points settles
 * the surcharge of the used layers, directly from the wall or by iteration. After apply_sur_w_rule
 * a second pass computes the final coefficients with the surcharges as they then stand. Both the
 * iteration and the second pass get their seismic coefficient from calc_kh_mikake.
 */
#include "engine/actions/calc_doatsu_seismic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/calc_ka.h"
#include "engine/actions/doatsu_normal.h"
#include "engine/actions/sur_wedge.h"
#include "engine/core/engine_run.h"
#include "engine/core/knt_name.h"
#include "engine/core/marume.h"
#include "platform/numtext.h"
#include "rules/apparent_kh.h"

namespace eng {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr int kSurPassMax = 50;

// Failure angle (radians) at the point and layer of place for the seismic angle theta (radians).
double hokai_of(double theta, const KaPlace& place) {
  const int i = place.point, m = place.layer;
  const knt_rec& kn = g.knt_tbl[i];
  double zeta = 0.0;
  calc_hokai(kn.lay.beta * kRad, kn.lay.phi[m] * kRad, kn.lay.delta[m][1] * kRad,
             d[i].psi[m] * kRad, theta, zeta, place);
  return require_finite(zeta, "崩壊角");
}

// The surcharge of layer j converted through its wedge: the failure angles depend on the
// apparent seismic coefficient, which depends on the surcharge, so both are iterated together.
void iterate_surcharge(int i, int j, double r, int row, int state) {
  doatsu_work_rec& w = d[i];
  // q is the surcharge the current pass assumes, starting from none; before is kept for the
  // message alone.
  double q = 0.0, before = 0.0;
  for (int pass = 0; pass < kSurPassMax; ++pass) {
    // Layers above j are redone as well, since row j of zeta_tbl needs the angles of the whole
    // stack for the same q.
    for (int m = 0; m <= j; ++m) {
      const double kb = calc_kh_mikake(i, m, 1, q, 0, r);
      const double theta = std::atan(kb);
      const double zeta = hokai_of(theta, KaPlace{i, m, -1, row, state});
      // Trial values in radians; final_pass replaces theta and zeta with degrees.
      w.kh[m][0] = w.kh[m][1] = kb;
      w.theta[m][0] = w.theta[m][1] = theta;
      w.zeta[m][0] = w.zeta[m][1] = zeta;
      w.zeta_tbl[j][m] = zeta;
    }
    calc_sur_wedge_seismic(i, j, 0, w.w[j][0], w.wedge_x[j], row, state);
    calc_sur_wedge_seismic(i, j, 1, w.w[j][1], w.wedge_x[j], row, state);
    require_finite(w.w[j][1], "換算上載荷重");
    // Settled on the bottom value. Keeping q rather than the new result leaves the surcharge equal
    // to the one the stored angles were computed with: q = 10.0000 against 10.00005 keeps 10.0000.
    if (std::fabs(q - w.w[j][1]) < 0.0001) {
      w.w[j][1] = q;
      return;
    }
    before = q;
    q = w.w[j][1];
  }
  fatal(plat::fmt(
            "上載荷重の換算で崩壊角の変動が大きいため収束できません。\n%s、第%d層：換算上載荷重が "
            "%d 回の繰り返しで %.4f、%.4f と変わり続け、0.0001 kN/m² 以内に定まりません。"
            "\n土層の φ、δ、設計震度と上載荷重を確認して下さい。",
            point_case_text(i, row, state).c_str(), j + 1, kSurPassMax, before, q),
        "Warning");
}

void final_pass(int i, int j, double r, int row, int state) {
  const knt_rec& kn = g.knt_tbl[i];
  doatsu_work_rec& w = d[i];
  // The top may take over the bottom value of the layer above, so layers have to be processed from
  // the top down.
  for (int k = 0; k < 2; ++k) {
    double kh = calc_kh_mikake(i, j, k, w.w[j][1], 1, r);
    // The value just above the water level continues below it.
    if (k == 0 && kh_continues_below_rwl(g.mikake_kh_sw, g.rwl_seis_cont, j, kn.dap_y[j], r))
      kh = w.kh[j - 1][1];
    w.kh[j][k] = rounded_kh(require_finite(kh, "震度"), g.kh_digits, doatsu_rounding());
    w.theta[j][k] = seismic_angle(w.kh[j][k], doatsu_rounding());
    const double theta = w.theta[j][k] * kRad;
    const KaPlace place{i, j, k, row, state};
    w.zeta[j][k] = hokai_of(theta, place) / kRad;
    // Such a layer with its top at or below r takes a coefficient of 1 without calc_ka; the 0.0001
    // lets a top exactly at r count.
    if (g.dosui_rwl_sw == 1 && kn.dap_y[j] < r + 0.0001 && kn.lay.lay_sw[j] == 1) {
      w.ka[j][k] = 1.0;
      continue;
    }
    double ka = 0.0;
    calc_ka(kn.lay.beta * kRad, kn.lay.phi[j] * kRad, kn.lay.delta[j][1] * kRad, w.psi[j] * kRad,
            theta, ka, place);
    w.ka[j][k] = marume(require_finite(ka, "土圧係数"), 0.0001, Round::ordinary);
  }
}

} // namespace

double kh_mikake_niken(int point, int layer, int end, double q, double r) {
  const knt_rec& kn = g.knt_tbl[point];
  doatsu_work_rec& w = d[point];
  double s = 0.0;
  // end shifts the sum by one layer: for layer 2 the top adds gh_lay 0 and 1, the bottom adds 0 to
  // 2.
  for (int l = 0; l < layer + end; ++l)
    s += w.gh_lay[l];
  const double pw = water_over(g.gamma_w, r, kn.dap_y[0], kn.dap_y[layer + end]);
  // Rounding applies to the recorded pressure; the coefficient is formed from the unrounded pw.
  if (end == 1)
    w.pw_lay[layer] = marume(require_finite(pw, "水圧"), 0.001, Round::ordinary);
  return apparent_kh_by_water(g.kh_doatsu, q, s, pw);
}

// The lookup uses the layer's top level and ignores end, so both ends get the same coefficient for
// the same q.
double kh_mikake_arayoko(int point, int layer, int /*end*/, double q, int store) {
  const doatsu_lay_rec& t = g.arayoko_sw == 0 ? ards_last : ardsB[point];
  // The last point's count of merged layers, whichever point's table is read.
  const int cnt = std::clamp(ards_last.lay_cnt, 0, kLayMax);
  const int idx = merged_layer_at(t.lv_bot, cnt, g.knt_tbl[point].dap_y[layer]);
  if (store == 1)
    d[point].ay_idx[layer] = idx;
  return apparent_kh_by_merged(g.kh_doatsu, q, t.gh_sat, t.gh_sub10, cnt, idx);
}

double calc_kh_mikake(int point, int layer, int end, double q, int store, double r) {
  // Decided by the bottom of the layer, even when the value is wanted at its top.
  if (!takes_apparent_kh(g.knt_tbl[point].dap_y[layer + 1], r))
    return g.kh_doatsu;
  if (g.mikake_kh_sw == 1)
    return g.kh_mikake;
  if (g.mikake_kh_sw == 3)
    return kh_mikake_arayoko(point, layer, end, q, store);
  return kh_mikake_niken(point, layer, end, q, r);
}

int calc_doatsu_seismic(int row, int state) {
  const int ds = doatsu_case_ds(row, state);
  const double r = g.case_rwl[row];
  const int n_knt = doatsu_knt_cnt();
  for (int i = 0; i < n_knt; ++i) {
    set_sur_at_wall(i, ds);
    const knt_rec& kn = g.knt_tbl[i];
    for (int j = 0; j + 1 < doatsu_points(kn); ++j) {
      if (!doatsu_layer_used(kn, j))
        continue;
      if (sur_multi == 0 && g.moritsuchi_sw == 0)
        d[i].w[j][0] = d[i].w[j][1] = sur_q_wall;
      else
        iterate_surcharge(i, j, r, row, state);
    }
  }
  apply_sur_w_rule();
  for (int i = 0; i < n_knt; ++i) {
    const knt_rec& kn = g.knt_tbl[i];
    for (int j = 0; j + 1 < doatsu_points(kn); ++j)
      if (doatsu_layer_used(kn, j))
        final_pass(i, j, r, row, state);
  }
  return 0;
}

} // namespace eng
