/*
 * Prepares the layer data behind the wall for one load case. init_doatsu_layers clears the working
 * records in d and, with haimen_sw 1, gives the layers the single backfill soil. set_doatsu_layers
 * then takes each study point through four steps: water level into the action points, layer values
 * into d, merged layers into ardsB, embankment pieces into moritsuchi_lay_tbl. The insertion has
 * to come first, because it changes dap_n and the soil arrays in g.knt_tbl that the other steps
 * read. d and ardsB must already be allocated.
 */
#include "engine/actions/doatsu_layers.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/doatsu_work.h"
#include "engine/core/engine_run.h"
#include "engine/core/knt_name.h"
#include "engine/core/marume.h"
#include "platform/numtext.h"
#include "rules/active_range.h"
#include "rules/apparent_kh.h"
#include "rules/input_relations.h"
#include "rules/relations/levels.h"

namespace eng {

moritsuchi_split_rec moritsuchi_lay_tbl[kKntMax];

namespace {

// Shifts the soil values of layers from..n-2 one place down; layer from keeps its own.
void shift_layers_down(haimen_rec& lay, int from, int n) {
  // Going bottom up reads each layer before it is overwritten. With n = 4 and from = 1, layer 2
  // goes to 3, then 1 to 2, so layers 1 and 2 end up equal.
  for (int l = n - 2; l >= from; --l) {
    lay.phi[l + 1] = lay.phi[l];
    lay.delta[l + 1][0] = lay.delta[l][0];
    lay.delta[l + 1][1] = lay.delta[l][1];
    for (int m = 0; m < 3; ++m)
      lay.gamma[l + 1][m] = lay.gamma[l][m];
    lay.lay_sw[l + 1] = lay.lay_sw[l];
  }
}

// The residual water level becomes an action point where the back face crosses it.
void insert_rwl(int i, double rwl) {
  knt_rec& k = g.knt_tbl[i];
  const int n = doatsu_points(k);
  const int j = rwl_crossing(k.dap_y, n, rwl);
  if (j < 0)
    return;
  // Tested only once a crossing is found, so a full table that needs no new point still passes.
  if (n >= kLayMax) {
    fatal(plat::fmt("検討点%sの土圧作用点が16点のため残留水位を層境界に追加できません。",
                    knt_name_utf8(i).c_str()),
          "Warning", BoxStyle{Icon::Warning, 0});
  }
  // Kept before the shift, because slot j + 1 is overwritten below while the interpolation still
  // needs the old lower end.
  const double x1 = k.dap_x[j + 1], y1 = k.dap_y[j + 1];
  for (int p = n - 1; p >= j + 1; --p) {
    k.dap_x[p + 1] = k.dap_x[p];
    k.dap_y[p + 1] = k.dap_y[p];
  }
  k.dap_y[j + 1] = rwl;
  k.dap_x[j + 1] = face_x_at(k.dap_x[j], k.dap_y[j], x1, y1, rwl);
  // n is still the old point count here; both halves of the cut layer get the same soil.
  shift_layers_down(k.lay, j, n);
  k.dap_n = n + 1;
}

void set_layer_values(int i, double rwl, int state) {
  knt_rec& k = g.knt_tbl[i];
  doatsu_work_rec& w = d[i];
  const int n = doatsu_points(k);
  const LayerRounding rounding = doatsu_rounding();
  for (int l = 0; l < n - 1; ++l) {
    const double dx = k.dap_x[l + 1] - k.dap_x[l], dy = k.dap_y[l + 1] - k.dap_y[l];
    w.psi[l] = layer_psi(dx, dy, rounding);
    w.thick[l] = layer_thickness(k.dap_y[l], k.dap_y[l + 1], rounding);
    // Testing the bottom alone is enough, since a crossed layer has just been cut at the level.
    if (k.dap_y[l + 1] >= rwl) {
      w.gamma[l] = k.lay.gamma[l][0];
    } else {
      w.gamma[l] = k.lay.gamma[l][1];
      // delta is cleared in the study point's own record, so merge_layers picks up the 0 as
      // delta_e; psi is cleared only in the working record.
      if (g.dosui_rwl_sw == 1 && k.lay.lay_sw[l] == 1 && state == 1) {
        k.lay.delta[l][1] = 0.0;
        w.psi[l] = 0.0;
      }
    }
    w.gh_lay[l] = layer_overburden(w.thick[l], w.gamma[l], rounding);
    // The sum includes the layer itself: weights of 10 and 20 give 10 and 30.
    w.sgh_lay[l] = l == 0 ? w.gh_lay[0] : w.sgh_lay[l - 1] + w.gh_lay[l];
  }
}

// Consecutive layers with the same soil (exact comparison) form one merged layer; the residual
// water level at an action point always starts a new one.
void merge_layers(const knt_rec& k, double rwl, doatsu_lay_rec& a) {
  a = doatsu_lay_rec{};
  const int n = doatsu_points(k);
  if (n < 2)
    return;
  const haimen_rec& s = k.lay;
  auto begin = [&](int u, int l) {
    // The order changes here: the backfill holds wet, submerged, saturated, the merged record
    // saturated, wet, submerged.
    a.gam3[u][0] = s.gamma[l][2];
    a.gam3[u][1] = s.gamma[l][0];
    a.gam3[u][2] = s.gamma[l][1];
    a.lv_top[u] = k.dap_y[l];
    a.lv_bot[u] = k.dap_y[l + 1];
    a.phi[u] = s.phi[l];
    a.delta[u] = s.delta[l][0];
    a.delta_e[u] = s.delta[l][1];
  };
  int cnt = 1;
  begin(0, 0);
  for (int l = 1; l <= n - 2; ++l) {
    // Each layer is compared with its direct neighbour above. delta is not passed to the test, so
    // a merged layer keeps the delta values of its first layer.
    if (joins_merged_layer(s.phi[l - 1], s.gamma[l - 1], s.phi[l], s.gamma[l], k.dap_y[l], rwl))
      a.lv_bot[cnt - 1] = k.dap_y[l + 1];
    else
      begin(cnt++, l);
  }
  a.lay_cnt = cnt;
  for (int u = 0; u < cnt; ++u) {
    a.thick[u] = a.lv_top[u] - a.lv_bot[u];
    // The soil's unit weights as the backfill holds them: wet, submerged, saturated.
    const double gamma[3] = {a.gam3[u][1], a.gam3[u][2], a.gam3[u][0]};
    const MergedOverburden m =
        merged_overburden(a.thick[u], gamma, a.lv_bot[u] >= rwl, doatsu_rounding());
    a.gh_eff[u] = m.eff;
    a.gh_sat[u] = m.sat;
    a.gh_sub10[u] = m.sub10;
    if (a.lv_bot[u] >= rwl) {
      a.wet_sw[u] = 0;
      a.sgh_dry[u] = u == 0 ? a.gh_eff[0] : a.sgh_dry[u - 1] + a.gh_eff[u];
      continue;
    }
    // wet_sw is 0 above the level, 2 for the first merged layer below it and 1 for those further
    // down. Unlike sgh_dry, the submerged sums leave out the layer itself: gh_sat of 20, 30, 10
    // gives sgh_sat of 0, 20, 50.
    a.wet_sw[u] = 1;
    a.sgh_dry[u] = u == 0 ? 0.0 : a.sgh_dry[u - 1];
    if (u > 0 && a.wet_sw[u - 1] != 0) {
      a.sgh_sat[u] = a.sgh_sat[u - 1] + a.gh_sat[u - 1];
      a.sgh_sub10[u] = a.sgh_sub10[u - 1] + a.gh_sub10[u - 1];
    } else {
      a.wet_sw[u] = 2;
    }
  }
}

void split_embankment(int i, double rwl) {
  moritsuchi_split_rec& e = moritsuchi_lay_tbl[i];
  e = moritsuchi_split_rec{};
  const knt_rec& k = g.knt_tbl[i];
  const double y0 = k.dap_y[0];
  const int n = std::clamp(g.moritsuchi_lay_cnt, 0, kMoriLayMax);
  auto add = [&](double top, double bot, const moritsuchi_lay_rec& m, int wet_sw) {
    e.top[e.cnt] = top;
    e.bot[e.cnt] = bot;
    e.gam[e.cnt][0] = m.gamma;
    e.gam[e.cnt][1] = m.gamma_w;
    e.wet_sw[e.cnt] = wet_sw;
    ++e.cnt;
  };
  for (int m = 0; m < n; ++m) {
    const moritsuchi_lay_rec& lay = g.moritsuchi_lay[m];
    const double t = lay.top;
    // A layer ends at the top of the next, the last one at the first action point. With tops 5 and
    // 3, y0 = 1 and a level of 2, the pieces are 5 to 3 and 3 to 2 above, 2 to 1 below.
    const double b = m + 1 < n ? g.moritsuchi_lay[m + 1].top : y0;
    // A bottom at the level counts as above it, as for the backfill layers.
    if (b >= rwl - kDoatsuThin) {
      add(t, b, lay, 0);
    } else if (t > rwl + kDoatsuThin) {
      add(t, rwl, lay, 0);
      add(rwl, b, lay, 1);
    } else {
      add(t, b, lay, 1);
    }
  }
}

} // namespace

int init_doatsu_layers() {
  const int n_knt = doatsu_knt_cnt();
  const haimen_rec& h = g.haimen_dat;
  for (int i = 0; i < n_knt; ++i) {
    d[i] = doatsu_work_rec{};
    knt_rec& k = g.knt_tbl[i];
    const int n = doatsu_points(k);
    for (int j = 0; j < n - 1; ++j) {
      k.lay.beta = sur_multi != 0 ? 0.0 : h.beta;
      // With another haimen_sw the layers keep the soil values already in their records; only beta
      // is set.
      if (g.haimen_sw != 1)
        continue;
      k.lay.phi[j] = h.phi[0];
      k.lay.delta[j][0] = h.delta[0][0];
      k.lay.delta[j][1] = h.delta[0][1];
      for (int m = 0; m < 3; ++m)
        k.lay.gamma[j][m] = h.gamma[0][m];
      k.lay.lay_sw[j] = h.lay_sw[0];
    }
  }
  return 0;
}

int set_doatsu_layers(int row, int state) {
  const int n_knt = doatsu_knt_cnt();
  const double rwl = g.case_rwl[row];
  for (int i = 0; i < n_knt; ++i) {
    insert_rwl(i, rwl);
    set_layer_values(i, rwl, state);
    merge_layers(g.knt_tbl[i], rwl, ardsB[i]);
    split_embankment(i, rwl);
  }
  if (n_knt > 0)
    ards_last = ardsB[n_knt - 1];
  return 0;
}

} // namespace eng
