// Exchange files beside the data set for the detail-design and ground programs. The receivers
// read them by line order, so every line is written whatever the case switches say; values of a
// case that is not active are zeros, never what a trial step left in the result tables.
#include "engine/checks/write_sin_ksn_kl2.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "engine/actions/calc_doatsu.h"
#include "engine/core/blk_vertex.h"
#include "engine/core/data_path.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/marume.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/weight/blk_fields.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {

kl2_rec kl2;

namespace {

constexpr double kEps = 0.0001;

double v(double x) {
  return require_finite(x, "細部設計用ファイルの値");
}

std::string f3(double x) {
  return plat::fmt<"%1.3f">(v(x));
}

int last_point() {
  return std::clamp(g.knt_cnt, 1, kKntMax) - 1;
}

// The data path of "DT_PATH"; without it the run ends.
std::string data_path() {
  return data_path_or_stop("データパスファイル[DT_PATH]がオープンできません。");
}

void write_or_stop(const std::string& path, std::string_view suffix, const plat::LineWriter& w,
                   const char* message) {
  const std::string name = path + std::string(suffix);
  write_engine_file(data_path_file(path, suffix), w.bytes(), plat::fmt(message, name.c_str()));
}

// Base reaction values "p1,p2,b',code" of case c, variant k; zeros for a case not active.
std::string reaction_line(int c, int k) {
  if (!case_on(c))
    return "0.000,0.000,0.000,0";
  const hanryoku_rec& r = shiji_tbl[c].hanryoku[k];
  return f3(r.p1) + "," + f3(r.p2) + "," + f3(r.load_b) + plat::fmt<",%d">(r.dist_kind);
}

// The first block of the kind that belongs to the wall above some study point in use.
// With a point given, the first related to that point alone.
int first_related(int kind, int point = -1) {
  const int n = std::clamp(g.knt_cnt, 0, kKntMax);
  for (int b = 0; b < kBlkMax; ++b) {
    if (g.blk_tbl[b].kind != kind)
      continue;
    for (int j = 0; j < n; ++j)
      if ((point < 0 || j == point) && g.knt_tbl[j].blk_sw[b] == 1)
        return b;
  }
  return -1;
}

double r0(double x) {
  return v(marume(x, 0.001, Round::ordinary));
}

std::string f3s(std::initializer_list<double> xs) {
  std::string s;
  for (double x : xs)
    s += (s.empty() ? "" : ",") + f3(x);
  return s;
}

} // namespace

void write_sin_file() {
  const std::string path = data_path();
  plat::LineWriter w;
  const int j = last_point();
  for (int row = 0; row < 2; ++row)
    for (int state = 0; state < 2; ++state) {
      const int c = 3 * row + state;
      double val[8] = {};
      if (case_on(c)) {
        const hanryoku_rec& r = shiji_tbl[c].hanryoku[0];
        val[0] = g.knt_tbl[j].x_in;
        val[1] = g.knt_tbl[j].y_in;
        val[2] = r.load_b;
        val[3] = r.incl_deg;
        val[4] = r.p1;
        val[5] = g.jib_tbl[0].gamma_a[1];
        if (state == 1) {
          const double pdw = shousa_tbl[c].row[j].items[item::pdw][0];
          val[6] = pdw;
          val[7] = std::fabs(pdw) > kEps ? shousa_tbl[c].row[j].items[item::pdw_m][0] / pdw : 0.0;
        }
      }
      std::string line;
      for (int i = 0; i < 8; ++i)
        line += (i > 0 ? "," : "") + plat::fmt<"%1.4f">(v(val[i]));
      w.raw(line);
    }
  write_or_stop(path, ".SIN", w, "Pelmoraシステム用ファイル[%s]がオープンできません。");
}

void write_ksn_file() {
  if (g.ksn_export != 1)
    return;
  const std::string path = data_path();
  const int bi = first_related(2);
  if (bi < 0)
    return;
  const blk_rec& b = g.blk_tbl[bi];
  plat::LineWriter w;
  w.raw("#1");
  w.raw("0");
  w.raw(field_view(g.gyomu_nm));
  w.fmt<"%d">(g.kijun);
  w.raw(f3(g.case_tide[1]) + "," + f3(g.case_tide[0]) + "," + f3(g.case_rwl[0]));
  w.raw(plat::fmt<"%d,">(footing_code(b.ksn_footing)) + f3(ksn_gamma(b)) + "," +
        f3(ksn_gamma_w(b)));
  w.raw(f3(ksn_b(b)) + "," + f3(ksn_side_x(b)) + "," + f3(ksn_part_x(b)));
  w.raw(f3(ksn_l(b)) + "," + f3(ksn_side_y(b)) + "," + f3(ksn_part_y(b)));
  w.raw(f3(g.wall_top_lv) + "," + f3(ksn_h(b)) + "," + f3(b.ksn_y) + "," + f3(ksn_bottom(b)) + "," +
        f3(ksn_haunch(b)));
  w.raw(f3(ksn_foot_l(b)) + "," + f3(ksn_foot_h(b)) + "," + f3(ksn_foot_haunch(b)));
  const int nx = std::clamp<int>(b.ksn_cell_cnt_x, 0, kKsnCellMax);
  const int ny = std::clamp<int>(b.ksn_cell_cnt_y, 0, kKsnCellMax);
  std::string line = plat::fmt<"%d">(nx);
  for (int m = 0; m < nx; ++m)
    line += "," + f3(b.ksn_cell_x[m]);
  w.raw(line);
  line = plat::fmt<"%d">(ny);
  for (int m = 0; m < ny; ++m)
    line += "," + f3(b.ksn_cell_y[m]);
  w.raw(line);
  const int layers = std::clamp<int>(b.ksn_lyr_cnt, 0, kFillLyrMax);
  w.fmt<"%d">(layers);
  for (int i = 0; i < layers; ++i) {
    w.raw(field_view(b.ksn_lyr_name[i]));
    w.raw(f3(b.ksn_lyr_t[i][0]) + "," + f3(b.ksn_lyr_gamma_sat[i]) + "," +
          f3(b.ksn_lyr_gamma_wet[i]) + "," + f3(b.ksn_lyr_gamma_sub[i]));
  }
  w.raw("0.000");
  w.raw("0.000,0.000");
  w.raw(reaction_line(0, 0));
  w.raw(reaction_line(1, 0));
  w.raw(f3(g.case_rwl[0]) + "," + f3(g.case_rwl[1]) + "," + f3(g.case_rwl[2]));
  for (int c = 0; c < 9; ++c)
    for (int k = 0; k < kSurVarMax; ++k) {
      if (!case_on(c) || (k == 1 && shiji_tbl[c].row_cnt == 1))
        w.raw("0.0,0.0,0.0,0");
      else
        w.raw(reaction_line(c, k));
    }
  write_or_stop(path, ".KSN", w, "ケーソン細部設計用ファイル[%s]がオープンできません。");
}

void clear_kl2() {
  kl2 = kl2_rec{};
  kl2.kl2_blk = -1;
}

void prep_kl2() {
  clear_kl2();
  const int j = last_point();
  // The block above the base point; when the export was switched on by a block of an upper
  // point only, that block.
  kl2.kl2_blk = first_related(5, j);
  if (kl2.kl2_blk < 0)
    kl2.kl2_blk = first_related(5);

  for (int s = 0; s < 3; ++s) {
    // Values of a case that is not active stay cleared, whatever a trial step left.
    if (!case_on(s))
      continue;
    const doatsu_pt_rec& d = doatsu_tbl[0][s].pt[j];
    for (int i = 0; i + 1 < std::clamp(d.n_lv, 0, kLayMax); ++i) {
      if (std::fabs(d.lvp[i][0] - d.lvp[i][1]) < kEps)
        continue;
      const double f = g.doatsu_kei_sw == 0
                           ? r0(std::cos((d.delta[i] + d.psi[i]) * 3.14159265358979323846 / 180.0))
                           : 1.0;
      for (int e = 0; e < 2; ++e) {
        const int n = kl2.ep_cnt[s]++;
        kl2.ep_lv[s][n] = v(d.lvp[i][e]);
        kl2.ep_p[s][n] = r0(f * d.pa[i][e]);
      }
    }
    const hanryoku_rec& h = shiji_tbl[s].hanryoku[0];
    kl2.react[s][0] = v(h.p1);
    kl2.react[s][1] = v(h.p2);
    kl2.react[s][2] = v(h.load_b);
  }
  // Residual water: the characteristic list of the row, the same for every active state.
  const zansui_lv_rec& z = zansui_tbl[0].lst[0];
  for (int s = 0; s < 3; ++s) {
    if (!case_on(s))
      continue;
    for (int i = 0; i < std::clamp(z.n, 0, kZansuiLvMax); ++i) {
      if (std::fabs(z.Lv[i] - g.knt_tbl[j].y) < kEps)
        continue;
      const int n = kl2.rw_cnt[s]++;
      kl2.rw_lv[s][n] = v(z.Lv[i]);
      kl2.rw_p[s][n] = v(z.p[i]);
    }
  }
  if (case_on(2)) {
    const haatsu_rec& hr = haatsu_tbl[1];
    for (int i = 0; i < std::clamp(hr.n, 0, kHaatsuPcMax); ++i) {
      if (i == 0 || std::fabs(hr.Lv[i][0] - hr.Lv[i - 1][1]) > kEps) {
        kl2.ha_p[kl2.ha_cnt] = v(hr.p[i][0]);
        kl2.ha_lv[kl2.ha_cnt++] = v(hr.Lv[i][0]);
      }
      kl2.ha_p[kl2.ha_cnt] = v(hr.p[i][1]);
      kl2.ha_lv[kl2.ha_cnt++] = v(hr.Lv[i][1]);
    }
    kl2.upl_p = v(hr.uplift[j].pu);
  }
  kl2.upl_cnt = 1;
  if (kl2.kl2_blk >= 0 && case_on(2))
    kl2.upl_dist = v(std::fabs(g.blk_tbl[kl2.kl2_blk].lbk_vtx_x[0] - g.neg_uplift_pt[j].x_front));
  kl2.upl_sw = g.uplift_off[0] + 1;
  kl2.rw_off_sw = g.zansui_off[0] + 1;
  std::memcpy(kl2.tide_nm, g.case_tide_nm[0], sizeof kl2.tide_nm);
  kl2.tide_nm[kTideNmLen - 1] = '\0';
  kl2.tide_lv = g.case_tide[0];
}

void write_kl2_file() {
  const std::string path = data_path();
  find_lbk_heel_top();
  if (kl2.kl2_blk < 0)
    return;
  const blk_rec& b = g.blk_tbl[kl2.kl2_blk];
  plat::LineWriter w;
  w.raw(field_view(g.gyomu_nm));
  w.fmt<"%d">(g.kijun);
  w.raw(f3s({g.wall_top_lv, g.wall_base_lv, g.kl2_heel_lv}));
  w.raw(f3s({g.case_tide[1], g.case_tide[0], g.case_rwl[0]}));
  if (g.kl2_sur_sw == 1)
    w.raw(f3s({g.jskajyu_q[0][0], g.jskajyu_q[0][1], g.jskajyu_q[0][2]}));
  else
    w.raw("0.000,0.000,0.000");
  // With several backfill layers in use the single-layer page is hidden and holds what no one
  // typed: the first layer of the last study point's backfill is the wall's.
  const haimen_rec& fill = g.haimen_sw == 1 ? g.haimen_dat : g.knt_tbl[last_point()].lay;
  w.raw(f3s({g.gamma_w, fill.gamma[0][0], fill.gamma[0][1]}));
  w.fmt<"%d">(b.lbk_shape);
  w.raw(f3s({lbk_l(b), lbk_h(b), lbk_b(b)}));
  w.raw(f3s({lbk_tz(b), lbk_tt(b), lbk_tf(b)}));
  if (b.lbk_shape == 3) {
    w.raw("0.000,0.000," + f3(lbk_sh(b)));
    w.raw("0.000,0.000,0.000");
    w.raw(f3s({lbk_lf(b), lbk_hf(b)}));
  } else {
    w.raw(f3s({lbk_lf(b), lbk_hf(b), lbk_sh(b)}));
    w.raw(f3s({lbk_la(b), lbk_ha(b), lbk_sa(b)}));
    w.raw("0.000,0.000");
  }
  w.fmt<"%d">(kl2.ep_cnt[0]);
  for (int i = 0; i < kl2.ep_cnt[0]; ++i)
    w.raw(f3s({kl2.ep_lv[0][i], kl2.ep_p[0][i], kl2.ep_p[1][i]}));
  w.fmt<"%d">(kl2.ep_cnt[2]);
  for (int i = 0; i < kl2.ep_cnt[2]; ++i)
    w.raw(f3s({kl2.ep_lv[2][i], kl2.ep_p[2][i]}));
  for (int s : {0, 2}) {
    w.fmt<"%d">(kl2.rw_cnt[s]);
    for (int i = 0; i < kl2.rw_cnt[s]; ++i)
      w.raw(f3s({kl2.rw_lv[s][i], kl2.rw_p[s][i]}));
  }
  for (const auto& r : kl2.react)
    w.raw(f3s({r[0], r[1], r[2]}));
  w.fmt<"%d">(kl2.ha_cnt);
  for (int i = 0; i < kl2.ha_cnt; ++i)
    w.raw(f3s({kl2.ha_p[i], kl2.ha_lv[i]}));
  w.fmt<"%d">(kl2.upl_cnt);
  w.raw(f3s({kl2.upl_p, kl2.upl_dist}));
  w.fmt<"%d,%d">(kl2.rw_off_sw, kl2.upl_sw);
  w.raw(field_view(kl2.tide_nm));
  w.raw(f3(kl2.tide_lv));
  w.fmt<"%d">(lbk_fuheki_cnt(b));
  w.raw(f3(lbk_gap(b, 1) + lbk_tf(b)));
  write_or_stop(path, ".KL2", w, "Ｌ細部設計用ファイル[%s]がオープンできません。");
}

} // namespace eng
