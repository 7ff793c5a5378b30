#include "engine/checks/collect_shousa_loads.h"

#include <cmath>
#include <cstring>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/calc_dosui.h"
#include "engine/actions/calc_gairyoku.h"
#include "engine/actions/calc_haatsu.h"
#include "engine/actions/calc_jskajyu.h"
#include "engine/actions/calc_zansui.h"
#include "engine/actions/knt_force.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/core/result_tables.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/pi.h"

namespace eng {

namespace {

// Factor rows of the loads whose own tables hold only the characteristic value.
constexpr int kPsfRowMu = 0;
constexpr int kPsfRowPh = 1;
constexpr int kPsfRowPv = 2;
constexpr int kPsfRowGammaA = 11;
constexpr int kPsfRowPn = 16;
constexpr int kPsfRowPu = 17;

void clear_shousa_point(shousa_rec& r, int j) {
  std::memset(&r.row[j], 0, sizeof r.row[j]);
  std::memset(&r.chk[j], 0, sizeof r.chk[j]);
  for (int k = 0; k < kPsfVarMax; ++k)
    for (int l = 0; l < kSurVarMax; ++l)
      r.chk[j].fs_judge[k][l] = r.chk[j].fo_judge[k][l] = r.chk[j].fs_plain_judge[k][l] =
          r.chk[j].fo_plain_judge[k][l] = 1;
}

// Sets one item pair of variant k; every stored value passes the engine's finite check.
void put(shousa_row_rec& row, int it, int k, double f, double m) {
  row.items[it][k] = require_finite(f, "安定検討の荷重");
  row.items[it + 1][k] = require_finite(m, "安定検討のモーメント");
}

void collect_point(int c, int j) {
  const int row_no = c / 3;
  const int state = c % 3;
  shousa_row_rec& row = shousa_tbl[c].row[j];

  // Earth pressure and receding wave: characteristic values, factored below.
  const doatsu_pt_rec& dp = doatsu_tbl[row_no][state].pt[j];
  put(row, item::ph, 0, dp.ph_sum, dp.phy_sum);
  put(row, item::pv, 0, dp.pv_sum, dp.pvx_sum);
  if (state == 2) {
    const haatsu_rec& hr = haatsu_tbl[2 * row_no + 1];
    put(row, item::pn, 0, hr.knt[j].sum_P, hr.knt[j].sum_M);
    put(row, item::pu, 0, hr.uplift[j].U, hr.uplift[j].M);
  }

  for (int k = 0; k < kPsfVarMax; ++k) {
    const int col = psf_col(k, state);
    if (!(state == 2 && g.zansui_off[row_no] == 1)) {
      const knt_force_rec& z = zansui_tbl[row_no].knt[col][j];
      put(row, item::pw, k, z.sum_P, z.sum_M);
    }
    const knt_jf_rec& w = knt_jf_tbl[jijyu_tide_free == 1 ? 0 : row_no].jijyu[col][j];
    put(row, item::wv, k, w.sum_wd, w.sum_mw_b);
    if (state == 1)
      put(row, item::wh, k, w.sum_hk, w.sum_mh_b);
    const knt_jf_rec& b = knt_jf_tbl[row_no].furyoku[col][j];
    put(row, item::wf, k, -b.sum_wd, -b.sum_mw_b);
    if (state == 1) {
      const dosui_var_rec& d = dosui_tbl[row_no].var[k];
      put(row, item::pdw, k, d.net_pdw_res[j], d.net_m[j]);
    }
    const jskajyu_pt_rec& jp = jskajyu_tbl[c].var[k][j];
    put(row, item::jkv, k, jp.sum_vd, jp.sum_vd_x);
    put(row, item::jkh, k, jp.sum_hd, jp.sum_hd_y);
    const gairyoku_pt_rec& gp = gairyoku_tbl[c].pt[j];
    put(row, item::tgv, k, gp.v_d_sum[k], gp.v_md_sum[k]);
    put(row, item::tgh, k, gp.h_d_sum[k], gp.h_md_sum[k]);
  }

  // Loads held only as characteristic values take the factor of their row.
  struct Factored {
    int first, psf_row;
  };
  constexpr Factored factored[] = {
      {item::ph, kPsfRowPh}, {item::pv, kPsfRowPv}, {item::pn, kPsfRowPn}, {item::pu, kPsfRowPu}};
  for (int k = 1; k < kPsfVarMax; ++k)
    for (const Factored& f : factored)
      for (int it = f.first; it <= f.first + 1; ++it)
        row.items[it][k] =
            require_finite(marume(row.items[it][0] * g.psf_tbl[f.psf_row][psf_col(k, state)], 0.001,
                                  Round::ordinary),
                           "安定検討の荷重");
}

void sum_point(int c, int j) {
  const int state = c % 3;
  shousa_rec& r = shousa_tbl[c];
  shousa_row_rec& row = r.row[j];
  shousa_chk_rec& chk = r.chk[j];
  const knt_rec& pt = g.knt_tbl[j];

  // Both surcharge variants are always summed; the second is reported only where the surcharge
  // on the wall is switched on as a vertical force and lies above this point.
  r.sur_n[j] = g.jskajyu_stab_sw == 1 && jskajyu_tbl[c].pt_present[j] == 1 ? 2 : 1;

  for (int k = 0; k < kPsfVarMax; ++k) {
    const auto it = [&](int i) { return row.items[i][k]; };
    const double v = it(item::pv) + it(item::wv) + it(item::wf) + it(item::pu) + it(item::tgv);
    const double mv =
        it(item::pv_m) + it(item::wv_m) + it(item::wf_m) + it(item::pu_m) + it(item::tgv_m);
    const double h =
        it(item::ph) + it(item::pw) + it(item::wh) + it(item::pdw) + it(item::pn) + it(item::tgh);
    const double mh = it(item::ph_m) + it(item::pw_m) + it(item::wh_m) + it(item::pdw_m) +
                      it(item::pn_m) + it(item::tgh_m);
    const double add[4] = {it(item::jkv), it(item::jkv_m), it(item::jkh), it(item::jkh_m)};
    for (int l = 0; l < kSurVarMax; ++l) {
      row.sums[sum::v][k][l] = v + (l == 1 ? add[0] : 0.0);
      row.sums[sum::mv][k][l] = mv + (l == 1 ? add[1] : 0.0);
      row.sums[sum::h][k][l] = h + (l == 1 ? add[2] : 0.0);
      row.sums[sum::mh][k][l] = mh + (l == 1 ? add[3] : 0.0);
    }

    const int col = psf_col(k, state);
    chk.mu_k[k] = pt.mu;
    chk.gamma_f[k] = g.psf_tbl[kPsfRowMu][col];
    chk.mu_d[k] = marume(chk.mu_k[k] * chk.gamma_f[k], 0.01, Round::ordinary);
    chk.gamma_a[k] = g.psf_tbl[kPsfRowGammaA][col];
    // The receding-wave state is judged against the normal-state safety factors.
    const int sf_col = state == 1 ? 1 : 0;
    chk.sf_slide[k] = k == 0 ? g.sf_tbl[0][sf_col] : 1.0;
    chk.sf_over[k] = k == 0 ? g.sf_tbl[1][sf_col] : 1.0;
    chk.theta_deg[k] = pt.incl;
    chk.theta[k] = pt.incl * plat::kPiExact / 180.0;
  }
}

} // namespace

int psf_col(int k, int state) {
  return k == 0 ? 0 : 4 * state + k;
}

void clear_shousa() {
  for (int c = 0; c < kCaseMax; ++c)
    if (case_on(c)) {
      for (int j = 0; j < knt_in_use(); ++j)
        clear_shousa_point(shousa_tbl[c], j);
      std::memset(shousa_tbl[c].hsk, 0, sizeof shousa_tbl[c].hsk);
      std::memset(shousa_tbl[c].hsk_reaction, 0, sizeof shousa_tbl[c].hsk_reaction);
    }
}

int collect_shousa_loads() {
  clear_shousa();
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    for (int j = 0; j < knt_in_use(); ++j) {
      collect_point(c, j);
      sum_point(c, j);
    }
  }
  return 0;
}

} // namespace eng
