#include "engine/actions/doatsu_normal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/calc_ka.h"
#include "engine/actions/sur_wedge.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"

namespace eng {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// Calls f(i, j, k) for every end k of every layer j with a thickness, point by point; before
// each point, start(i).
template <class Start, class F> void each_end(Start start, F f) {
  for (int i = 0; i < doatsu_knt_cnt(); ++i) {
    start(i);
    const knt_rec& kn = g.knt_tbl[i];
    const int n = doatsu_points(kn);
    for (int j = 0; j + 1 < n; ++j)
      if (doatsu_layer_used(kn, j))
        for (int k = 0; k < 2; ++k)
          f(i, j, k);
  }
}

template <class F> void each_end(F f) {
  each_end([](int) {}, f);
}

double m3(double v, const char* what) {
  return marume(require_finite(v, what), 0.001, Round::ordinary);
}

// Vertical lever arm of the triangle of end k of layer j about the study point: its centroid
// lies a third of the layer from its larger end.
double arm_y_of(const knt_rec& kn, int j, int k) {
  return marume(kn.dap_y[j] - (kn.dap_y[j] - kn.dap_y[j + 1]) * (k + 1) / 3.0 - kn.y, 0.001,
                Round::ordinary);
}

void add_ph(doatsu_pt_rec& p, const knt_rec& kn, int j, int k) {
  p.arm_y[j][k] = arm_y_of(kn, j, k);
  p.phy[j][k] = m3(p.ph[j][k] * p.arm_y[j][k], "水平土圧モーメント");
  p.ph_sum += p.ph[j][k];
  p.phy_sum += p.phy[j][k];
}

void reset_ph_sums(doatsu_pt_rec& p) {
  p.ph_sum = 0.0;
  p.phy_sum = 0.0;
}

// The force steps: per point reset(p), then f(p, study point, j, k) for every end whose
// intensity is 0.0001 or more (the others keep 0).
template <class Reset, class F> void each_loaded_end(doatsu_rec& rec, Reset reset, F f) {
  each_end([&](int i) { reset(rec.pt[i]); },
           [&](int i, int j, int k) {
             doatsu_pt_rec& p = rec.pt[i];
             if (std::fabs(p.pa[j][k]) >= 0.0001)
               f(p, g.knt_tbl[i], j, k);
           });
}

} // namespace

void set_sur_at_wall(int i, int ds) {
  const double x0 = g.knt_tbl[i].dap_x[0];
  sur_multi = 0;
  sur_q_wall = 0.0;
  for (int r = 0; r < kSurRangeMax; ++r) {
    if (jskajyu_on[r] != 1 || !(x0 < g.jskajyu_x2[r]))
      continue;
    if (g.jskajyu_x1[r] <= x0) {
      sur_q_wall = g.jskajyu_q[r][ds];
      if (g.jskajyu_x2[r] < 999.0)
        ++sur_multi;
    } else {
      ++sur_multi;
    }
  }
  d[i].sur_cnt = sur_multi;
}

void apply_sur_w_rule() {
  // One surcharge for all layers: the lowest wedge of each point, or of the last point.
  const int n_knt = doatsu_knt_cnt();
  if (n_knt == 0 || (g.sur_w_rule != 1 && g.sur_w_rule != 2))
    return;
  auto lowest_w = [](int i) {
    const int last = doatsu_points(g.knt_tbl[i]) - 2;
    return last >= 0 ? d[i].w[last][1] : 0.0;
  };
  const double w_last = lowest_w(n_knt - 1);
  const int cnt_last = d[n_knt - 1].sur_cnt;
  for (int i = 0; i < n_knt; ++i) {
    const double w = g.sur_w_rule == 1 ? lowest_w(i) : w_last;
    const knt_rec& kn = g.knt_tbl[i];
    for (int j = 0; j + 1 < doatsu_points(kn); ++j)
      if (doatsu_layer_used(kn, j))
        d[i].w[j][0] = d[i].w[j][1] = w;
    if (g.sur_w_rule == 2)
      d[i].sur_cnt = cnt_last;
  }
}

int calc_doatsu_normal(int row, int state) {
  const int ds = doatsu_case_ds(row, state);
  each_end([&](int i) { set_sur_at_wall(i, ds); },
           [&](int i, int j, int k) {
             const knt_rec& kn = g.knt_tbl[i];
             doatsu_work_rec& w = d[i];
             const double beta = kn.lay.beta * kRad, phi = kn.lay.phi[j] * kRad,
                          delta = kn.lay.delta[j][0] * kRad, psi = w.psi[j] * kRad;
             double ka = 0.0, zeta = 0.0;
             const KaPlace place{i, j, k, row, state};
             calc_ka(beta, phi, delta, psi, 0.0, ka, place);
             w.ka[j][k] = marume(require_finite(ka, "土圧係数"), 0.0001, Round::ordinary);
             calc_hokai(beta, phi, delta, psi, 0.0, zeta, place);
             w.zeta[j][k] = require_finite(zeta, "崩壊角") / kRad;
             calc_sur_wedge_normal(i, j, k, w.w[j][k], w.wedge_x[j], row, state);
           });

  apply_sur_w_rule();
  return 0;
}

int calc_doatsu_kyodo(int /*row*/, int /*state*/, doatsu_rec& rec) {
  each_end([&](int i, int j, int k) {
    doatsu_pt_rec& p = rec.pt[i];
    // The layer just above the level; a layer without thickness hands over to the next one up.
    if (j > 0 || k == 1) {
      int la = k == 0 ? j - 1 : j;
      if (p.thick[la] < 0.0001) {
        la = std::max(la - 1, 0);
        while (la > 0 && p.thick[la] == 0.0)
          --la;
      }
      p.h[j][k] = p.thick[la];
      p.gh[j][k] = p.gh_lay[la];
    }
    double sgh = 0.0;
    for (int l = 0; l < j + k; ++l)
      sgh += p.gh_lay[l];
    p.sgh[j][k] = sgh;
    const double psi = p.psi[j] * kRad, beta = p.beta[j] * kRad, delta = p.delta[j] * kRad;
    p.wc[j][k] = m3(p.w[j][k] * std::cos(psi) / std::cos(psi - beta), "換算上載荷重");
    p.kac[j][k] = g.doatsu_kei_sw == 0
                      ? p.ka[j][k]
                      : marume(require_finite(p.ka[j][k] * std::cos(psi + delta), "土圧係数"),
                               0.0001, Round::ordinary);
    p.pa[j][k] = m3((p.sgh[j][k] + p.wc[j][k]) * p.kac[j][k], "土圧強度");
  });
  return 0;
}

int reduce_doatsu_kyodo(int /*row*/, int /*state*/, doatsu_rec& rec) {
  each_end([&](int i, int j, int k) {
    doatsu_pt_rec& p = rec.pt[i];
    p.pa0[j][k] = p.pa[j][k];
    p.pa[j][k] = m3(g.doatsu_red * p.pa0[j][k], "土圧強度");
  });
  return 0;
}

int calc_doatsu_force(int /*row*/, int /*state*/, doatsu_rec& rec) {
  each_loaded_end(rec, reset_ph_sums, [](doatsu_pt_rec& p, const knt_rec& kn, int j, int k) {
    p.pg[j][k] = m3(p.pa[j][k] * 0.5 * p.thick[j], "土圧合力");
    p.ph[j][k] = p.pg[j][k];
    add_ph(p, kn, j, k);
  });
  return 0;
}

int calc_doatsu_ph(int /*row*/, int /*state*/, doatsu_rec& rec) {
  each_loaded_end(rec, reset_ph_sums, [](doatsu_pt_rec& p, const knt_rec& kn, int j, int k) {
    p.cosd[j][k] = marume(std::cos((p.psi[j] + p.delta[j]) * kRad), 0.001, Round::ordinary);
    p.ph[j][k] = m3(p.pg[j][k] * p.cosd[j][k], "水平土圧");
    add_ph(p, kn, j, k);
  });
  return 0;
}

int calc_doatsu_pv(int /*row*/, int /*state*/, doatsu_rec& rec) {
  auto reset = [](doatsu_pt_rec& p) {
    p.pv_sum = 0.0;
    p.pvx_sum = 0.0;
  };
  each_loaded_end(rec, reset, [](doatsu_pt_rec& p, const knt_rec& kn, int j, int k) {
    const double a = (p.psi[j] + p.delta[j]) * kRad;
    // The unit of this factor is never switched by the rounding option.
    p.sind[j][k] = marume_fixed_unit(
        require_finite(g.doatsu_kei_sw == 1 ? std::tan(a) : std::sin(a), "鉛直土圧係数"), 0.001,
        Round::ordinary);
    if (p.sind[j][k] >= 0.0 || g.doatsu_neg_zero == 0) {
      p.pv[j][k] = m3(p.sind[j][k] * p.pg[j][k], "鉛直土圧");
      p.arm_x[j][k] = marume(kn.dap_x[j] + (kn.dap_x[j + 1] - kn.dap_x[j]) * (k + 1) / 3.0 - kn.x,
                             0.001, Round::ordinary);
      p.pvx[j][k] = m3(p.pv[j][k] * p.arm_x[j][k], "鉛直土圧モーメント");
      p.pv_zero[j] = 0;
    } else {
      p.pv[j][k] = 0.0;
      p.pvx[j][k] = 0.0;
      p.pv_zero[j] = 1;
    }
    p.pv_sum += p.pv[j][k];
    p.pvx_sum += p.pvx[j][k];
  });
  return 0;
}

} // namespace eng
