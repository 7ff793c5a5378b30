/*
 * Runs the earth-pressure stage case by case and keeps one result record per tide row and state.
 * The backfill and study points are saved once and put back before each active case, because a
 * case works on them in g. Within a case the layers are laid out, the pressures are taken from the
 * input or calculated by the normal or seismic routine, and forces are formed from them unless
 * resultants were given. Layer values pass through the shared work arrays d, ardsB and the wedge
 * table, so a case has to be stored before that work is cleared.
 */
#include "engine/actions/calc_doatsu.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/calc_doatsu_seismic.h"
#include "engine/actions/calc_ka.h"
#include "engine/actions/doatsu_layers.h"
#include "engine/actions/doatsu_normal.h"
#include "engine/actions/jsk_surface.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "rules/surcharge_rows.h"

namespace eng {

constinit doatsu_rec doatsu_tbl[kTideUsed][kJotaiMax]{};
doatsu_lay_rec ards_last;
haimen_rec haimen_sv;
knt_rec knt_sv[kKntMax];
int jskajyu_on[kSurRangeMax];
int sur_multi = 0;
double sur_q_wall = 0.0;

namespace {

constexpr double kUnsetLevel = 9999.0;

// Layers of study point i in the case being computed (after the residual water level was
// inserted).
int layers_used(int i) {
  // n action points bound n - 1 layers, so 5 points give 4; the max turns a point count of 0 into
  // 0 layers instead of -1.
  return std::max(doatsu_points(g.knt_tbl[i]) - 1, 0);
}

void set_sur_flags(int ds) {
  int used = 0;
  for (int r = 0; r < kSurRangeMax; ++r) {
    jskajyu_on[r] =
        surcharge_row_in_use(g.jskajyu_x1[r], g.jskajyu_x2[r], g.jskajyu_q[r][ds]) ? 1 : 0;
    used += jskajyu_on[r];
  }
  sur_multi = used >= 2 ? 1 : 0;
}

void set_unset_levels(doatsu_pt_rec& p) {
  std::fill(std::begin(p.lv_x), std::end(p.lv_x), kUnsetLevel);
  std::fill(std::begin(p.lv_y), std::end(p.lv_y), kUnsetLevel);
}

// The study points, layers and wedges that this case fills start from zero, so no value of an
// earlier run of the stage (a trial step) stays behind.
void clear_case_record(doatsu_rec& rec) {
  const int n = doatsu_knt_cnt();
  for (int i = 0; i < n; ++i) {
    rec.pt[i] = doatsu_pt_rec{};
    set_unset_levels(rec.pt[i]);
    rec.ards[i] = doatsu_lay_rec{};
    if (rec.wedge_set)
      for (int j = 0; j < layers_used(i); ++j)
        clear_wedge(rec.wedge[i][j][1]);
  }
  rec.wedge_set = false;
  rec.ards_last = doatsu_lay_rec{};
}

void take_given_intensities(int ds, doatsu_rec& rec) {
  for (int i = 0; i < doatsu_knt_cnt(); ++i)
    for (int j = 0; j < layers_used(i); ++j)
      for (int k = 0; k < 2; ++k)
        rec.pt[i].pa[j][k] = require_finite(g.dap_in_tbl[ds][i].p[j][k], "土圧強度");
}

// The input lists both forces before both moments, so index 1 is the vertical force and index 2
// the horizontal moment.
void take_given_resultants(int ds, doatsu_rec& rec) {
  for (int i = 0; i < doatsu_knt_cnt(); ++i) {
    const dap_in_rec& in = g.dap_in_tbl[ds][i];
    doatsu_pt_rec& p = rec.pt[i];
    p.ph_sum = require_finite(in.res[0], "水平土圧合力");
    p.pv_sum = require_finite(in.res[1], "鉛直土圧合力");
    p.phy_sum = require_finite(in.res[2], "水平土圧モーメント");
    p.pvx_sum = require_finite(in.res[3], "鉛直土圧モーメント");
  }
}

} // namespace

int doatsu_case_ds(int row, int state) {
  // Cases lie flat, three states to a row: row 2, state 1 is entry 7. The clamp keeps a stored
  // data set number from indexing outside the kCaseMax columns.
  return std::clamp(g.case_ds[0][3 * row + state], 0, kCaseMax - 1);
}

LayerRounding doatsu_rounding() {
  return {g.marume_rule_sw, g.marume_sw};
}

int doatsu_knt_cnt() {
  return std::clamp(g.knt_cnt, 0, kKntMax);
}

int doatsu_points(const knt_rec& k) {
  return std::clamp(static_cast<int>(k.dap_n), 0, kLayMax);
}

// Reads the point below the layer, so j + 1 must still be a filled action point.
bool doatsu_layer_used(const knt_rec& k, int j) {
  return std::fabs(k.dap_y[j] - k.dap_y[j + 1]) >= kDoatsuThin;
}

void init_doatsu_tbl() {
  const int n = doatsu_knt_cnt();
  for (auto& row : doatsu_tbl)
    for (doatsu_rec& rec : row)
      for (int i = 0; i < n; ++i)
        set_unset_levels(rec.pt[i]);
}

void save_doatsu_input(int restore) {
  const int n = doatsu_knt_cnt();
  if (restore == 0) {
    haimen_sv = g.haimen_dat;
    std::copy_n(g.knt_tbl, n, knt_sv);
  } else {
    g.haimen_dat = haimen_sv;
    std::copy_n(knt_sv, n, g.knt_tbl);
  }
}

void set_doatsu_sur(int row, int state) {
  const int ds = doatsu_case_ds(row, state);
  set_sur_flags(ds);
  // The slope is judged after rounding to 0.001, so 0.0004 still counts as level ground and leaves
  // the ranges alone.
  if (marume(g.haimen_dat.beta, 0.001, Round::ordinary) == 0.0)
    return;
  // Inclined ground: only the first range remains, reaching to infinity, for the rest of the run.
  g.jskajyu_x2[0] = 999.0;
  // The surcharge table is not part of what save_doatsu_input restores, so the later cases also
  // see these cleared ranges.
  for (int r = 1; r < kSurRangeMax; ++r) {
    g.jskajyu_x1[r] = 0.0;
    g.jskajyu_x2[r] = 0.0;
    std::fill(std::begin(g.jskajyu_q[r]), std::end(g.jskajyu_q[r]), 0.0);
  }
  // The flags follow the reduced ranges, so that the first case counts as the later ones do.
  set_sur_flags(ds);
  // With one range left the seismic case can take the wall surcharge directly, unless
  // moritsuchi_sw asks for the iteration.
  sur_multi = 0;
}

void store_doatsu_points(int /*row*/, int state, doatsu_rec& rec) {
  for (int i = 0; i < doatsu_knt_cnt(); ++i) {
    const knt_rec& k = g.knt_tbl[i];
    const doatsu_work_rec& w = d[i];
    doatsu_pt_rec& p = rec.pt[i];
    const int n = doatsu_points(k);
    p.n_lv = n;
    // The last point has no layer under it, so the layer loop below stops before it and its level
    // is copied here.
    if (n > 0) {
      p.lv_x[n - 1] = k.dap_x[n - 1];
      p.lv_y[n - 1] = k.dap_y[n - 1];
    }
    p.sur_cnt = w.sur_cnt;
    for (int j = 0; j < n - 1; ++j) {
      p.lv_x[j] = k.dap_x[j];
      p.lv_y[j] = k.dap_y[j];
      // The column order changes here: input column 2 becomes column 0 of the record, and columns
      // 0 and 1 move to 1 and 2.
      p.gam3[j][0] = k.lay.gamma[j][2];
      p.gam3[j][1] = k.lay.gamma[j][0];
      p.gam3[j][2] = k.lay.gamma[j][1];
      p.beta[j] = k.lay.beta;
      p.phi[j] = k.lay.phi[j];
      p.delta[j] = state == 1 ? k.lay.delta[j][1] : k.lay.delta[j][0];
      p.lvp[j][0] = k.dap_y[j];
      p.lvp[j][1] = k.dap_y[j + 1];
      p.psi[j] = w.psi[j];
      p.thick[j] = w.thick[j];
      p.gamma[j] = w.gamma[j];
      p.gh_lay[j] = w.gh_lay[j];
      p.sgh_lay[j] = w.sgh_lay[j];
      p.pw_lay[j] = w.pw_lay[j];
      p.wedge_x[j] = w.wedge_x[j];
      p.ay_idx[j] = w.ay_idx[j];
      for (int e = 0; e < 2; ++e) {
        p.zeta[j][e] = w.zeta[j][e];
        p.kh[j][e] = w.kh[j][e];
        p.theta[j][e] = w.theta[j][e];
        p.w[j][e] = w.w[j][e];
        p.ka[j][e] = w.ka[j][e];
      }
      std::copy(std::begin(w.zeta_tbl[j]), std::end(w.zeta_tbl[j]), std::begin(p.zeta_tbl[j]));
    }
  }
}

void store_doatsu_case(int case_no) {
  doatsu_rec& rec = doatsu_tbl[case_no / 3][case_no % 3];
  rec.ards_last = ards_last;
  for (int i = 0; i < doatsu_knt_cnt(); ++i) {
    rec.ards[i] = ardsB[i];
    if (doatsu_wedge_made)
      for (int j = 0; j < layers_used(i); ++j)
        copy_wedge(rec.wedge[i][j][1], doatsu_wedge_tbl[i][j][1]);
  }
  rec.wedge_set = rec.wedge_set || doatsu_wedge_made;
}

void clear_doatsu_work() {
  for (int i = 0; i < doatsu_knt_cnt(); ++i) {
    d[i] = doatsu_work_rec{};
    ardsB[i] = doatsu_lay_rec{};
    if (doatsu_wedge_made)
      for (int j = 0; j < layers_used(i); ++j)
        clear_wedge(doatsu_wedge_tbl[i][j][1]);
  }
  // Reset after the loop, which needs the flag to know whether there are wedges to clear.
  doatsu_wedge_made = false;
  ards_last = doatsu_lay_rec{};
}

void calc_doatsu_case(int row, int state) {
  const int ds = doatsu_case_ds(row, state);
  doatsu_rec& rec = doatsu_tbl[row][state];
  ka_incl_answer = 0;
  if (g.doatsu_input != 2) {
    init_doatsu_layers();
    set_doatsu_layers(row, state);
  }
  // Has to follow set_doatsu_layers: the wedges to clear are counted from the action points of the
  // current layering.
  clear_case_record(rec);
  if (g.doatsu_input == 1)
    take_given_intensities(ds, rec);
  else if (g.doatsu_input == 2)
    take_given_resultants(ds, rec);
  else if (state == 1)
    calc_doatsu_seismic(row, state);
  else
    calc_doatsu_normal(row, state);
  store_doatsu_points(row, state, rec);
  if (g.doatsu_input != 1 && g.doatsu_input != 2)
    calc_doatsu_kyodo(row, state, rec);
  if (g.doatsu_red_sw == 1)
    reduce_doatsu_kyodo(row, state, rec);
  // Given resultants are already the sums over the layers, and there are no intensities to
  // integrate.
  if (g.doatsu_input == 2)
    return;
  calc_doatsu_force(row, state, rec);
  if (g.doatsu_kei_sw == 0)
    calc_doatsu_ph(row, state, rec);
  calc_doatsu_pv(row, state, rec);
}

int calc_doatsu() {
  const int n = doatsu_knt_cnt();
  if (d.size() < static_cast<std::size_t>(n) + 1 || ardsB.size() < static_cast<std::size_t>(n) + 1)
    alloc_doatsu_work();
  init_doatsu_tbl();
  save_doatsu_input(0);
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    const int row = c / 3, state = c % 3;
    // Without this a case would start from action points that the previous case had already
    // changed.
    save_doatsu_input(1);
    set_doatsu_sur(row, state);
    calc_jsk_surface(row, state);
    calc_doatsu_case(row, state);
    store_doatsu_case(c);
    clear_doatsu_work();
  }
  save_doatsu_input(1);
  return 0;
}

} // namespace eng
