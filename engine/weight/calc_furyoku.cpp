// Buoyancy stage: for every tide row whose R.W.L. lies above the wall base and every
// partial-factor case, the related blocks cut at the design R.W.L. and weighed below it with
// their buoyancy unit weights, summed per study point.
#include "engine/weight/calc_furyoku.h"

#include <algorithm>
#include <cmath>

#include "engine/core/blk_vertex.h"
#include "engine/core/marume.h"
#include "engine/core/tables.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "engine/weight/knt_jf_sum.h"
#include "platform/cp932.h"
#include "rules/design_rwl.h"

namespace eng {
namespace {

constexpr double kSame = 0.0001;
constexpr int kPsfRowRwl = 3; // rows 3 to 6: R.W.L. factor of tide rows 0 to 3

// Whether a stored vertex of the caisson outline lies 0.0001 or more above the level.
bool ksn_reaches_above(const blk_rec& r, double level) {
  int n = std::clamp<int>(r.ksn_vtx_cnt, 0, kKsnVtxMax);
  for (int i = 0; i < n; ++i) {
    double y = r.ksn_vtx_y[i];
    if (y > level && std::fabs(y - level) >= kSame)
      return true;
  }
  return false;
}

// A member named by its UTF-8 name (a literal), offsets from the caisson's base point.
void put_member(blk_pc_rec& pc, const blk_rec& r, int blk, const char* name_utf8, int div, int n,
                double b, double h, double l, double gam, double dx, double dy) {
  put_pc_member(pc, r, blk, plat::sj_const(name_utf8).c_str(), "", div, n, b, l, h, gam, dx, dy);
}

} // namespace

int div_ksn_footing_furyoku(int blk, blk_pc_set& set, double d) {
  const blk_rec& r = g.blk_tbl[blk];
  const double y0 = r.ksn_y;
  const double yf = y0 + ksn_foot_h(r);
  const double yh = yf + ksn_foot_haunch(r);
  const double yt = y0 + ksn_h(r);
  int state;
  if (d > yt)
    state = 0;
  else if (d > yh)
    state = 1;
  else if (d > yf)
    state = 2;
  else if (d > y0)
    state = 3;
  else
    return -1;

  const Footing type = r.ksn_footing;
  const double B = ksn_b(r), F = ksn_foot_l(r), K = ksn_foot_haunch(r), hf = ksn_foot_h(r);
  const double gam = ksn_gamma(r) - ksn_gamma_w(r);
  const bool per_m = std::fabs(ksn_m_len(r)) >= kSame;
  const double L = per_m ? ksn_l(r) : 1.0;
  const double e = state == 2 ? yh - d : 0.0;
  const double hh = K - e;
  double g_len = 0.0, tri_w = 0.0, rem_w = 0.0;
  if (footing_horizontal(type)) {
    tri_w = K - e;
    rem_w = e;
  } else if (footing_trapezoidal(type)) {
    g_len = std::fabs(K) >= kSame ? F * e / K : 0.0;
    tri_w = F - g_len;
    rem_w = g_len;
  }
  const int n = footing_count(type);
  double x_foot = 0.0, x_tri = 0.0, x_rem = 0.0;
  switch (type) {
  case Footing::both_horizontal:
  case Footing::both_trapezoidal:
    x_foot = x_tri = x_rem = F + B / 2;
    break;
  case Footing::sea_horizontal:
    x_foot = F / 2;
    x_tri = F - e - (K - e) / 3;
    x_rem = F - e / 2;
    break;
  case Footing::sea_trapezoidal:
    x_foot = F / 2;
    x_tri = (F - g_len) * 2 / 3;
    x_rem = F - g_len / 2;
    break;
  case Footing::land_horizontal:
    x_foot = B + F / 2;
    x_tri = B + e + (K - e) / 3;
    x_rem = B + e / 2;
    break;
  case Footing::land_trapezoidal:
    x_foot = B + F / 2;
    x_tri = B + g_len + (std::fabs(K) >= kSame ? F * (K - e) / K / 3 : 0.0);
    x_rem = B + g_len / 2;
    break;
  default:
    break;
  }

  blk_pc_rec& pc = add_blk_pc(set);
  pc.blk = blk;
  copy_cp932_field(pc.name, kPcNameLen, r.ksn_name, kBlkNameLen);
  pc.calc_mode = kPcModeDims3;
  pc.len = per_m ? ksn_m_len(r) : 1.0;
  pc.len_sw = per_m ? 1 : 0;

  const double body_h = state == 0 ? ksn_h(r) : d - y0;
  const double body_x = B / 2 + (footing_on_sea_side(type) ? F : 0.0);
  put_member(pc, r, blk, "ケーソン  ", 1, 1, B, body_h, L, gam, body_x, body_h / 2);
  if (n > 0) {
    // The footing's centroid lies at half its height.
    const double foot_h = state == 3 ? d - y0 : hf;
    put_member(pc, r, blk, "フーチング", 1, n, F, foot_h, L, gam, x_foot, foot_h / 2);
    if (state <= 2)
      put_member(pc, r, blk, state == 2 ? "フーチングハンチA" : "フーチングハンチ", 2, n, tri_w, hh,
                 L, gam, x_tri, hf + hh / 3);
    if (state == 2)
      put_member(pc, r, blk, "フーチングハンチB", 1, n, rem_w, hh, L, gam, x_rem, hf + hh / 2);
  }
  return 0;
}

void div_ksn_furyoku(int blk, const blk_rec& r, blk_pc_set& set, double level, int t) {
  if (ksn_reaches_above(r, level))
    div_ksn_footing_furyoku(blk, set, level);
  else
    div_ksn_blk(blk, r, set, level, kPcBuoyancy, t);
}

void sum_knt_furyoku() {
  auto sum = [](const blk_pc_set& set, knt_jf_recs& recs, int deduct) {
    // Case -1: buoyancy takes no class factor, so a piece without a weight class is fine.
    if (kanren_blk_ok == 1)
      sum_knt_jf_incr(set, recs, kanren_blk_tbl, -1, deduct);
    else
      sum_knt_jf_indep(set, recs, -1, deduct);
  };
  for (int t = 0; t < kTideMax; ++t) {
    knt_jf_set& s = knt_jf_tbl[t];
    for (int c = 0; c < kPsfCaseMax; ++c) {
      // Sums without class factors depend on the pieces alone: a set holding the pieces of an
      // earlier case of its row, cut at the same level, takes that case's sums.
      const blk_pc_set& set = furyoku_pc[c][t];
      const int src = set.source_case;
      if (src >= 0 && src < c && furyoku_pc[src][t].fur_rwl_d == set.fur_rwl_d &&
          furyoku_pc[src][t].pc_cnt == set.pc_cnt) {
        s.furyoku[c] = s.furyoku[src];
        s.furyoku_fill[c] = s.furyoku_fill[src];
        continue;
      }
      sum(furyoku_pc[c][t], s.furyoku[c], 0);
      sum(furyoku_pc[c][t], s.furyoku_fill[c], 1);
    }
  }
}

void set_furyoku_flags() {
  for (int t = 0; t < kTideMax; ++t) {
    knt_jf_set& s = knt_jf_tbl[t];
    for (int c = 0; c < kPsfCaseMax; ++c) {
      const blk_pc_set& set = furyoku_pc[c][t];
      s.furyoku_diff[c] = std::fabs(set.fur_rwl_d - set.fur_rwl) >= kSame ? 1 : 0;
    }
    if (!case_on(t, 0))
      continue;
    for (int c = 9; c < kPsfCaseMax; ++c)
      if (s.furyoku_diff[c] == 1 &&
          std::fabs(furyoku_pc[c][t].fur_psf - furyoku_pc[c - 8][t].fur_psf) < kSame)
        s.furyoku_diff[c] = 2;
  }
}

int calc_furyoku() {
  for (int t = 0; t < kTideMax; ++t) {
    knt_jf_set& s = knt_jf_tbl[t];
    const double rwl = g.case_rwl[t];
    if (!(rwl > g.wall_base_lv && std::fabs(rwl - g.wall_base_lv) >= kSame)) {
      s.furyoku_on = 0;
      continue;
    }
    s.furyoku_on = 1;
    int before = -1; // the case just done
    for (int c = 0; c < kPsfCaseMax; ++c) {
      blk_pc_set& set = furyoku_pc[c][t];
      set.pc_cnt = 0;
      set.source_case = -1;
      if (!tide_row_on(t))
        continue;
      const double gr = g.psf_tbl[kPsfRowRwl + t][c];
      set.fur_psf = gr;
      set.fur_rwl = rwl;
      set.fur_rwl_d =
          design_rwl(rwl, g.case_tide[t], gr, g.zansui_rwl_method, g.marume_rule_sw, g.marume_sw);
      // The pieces depend on the row and the level alone, and most cases share the level of the
      // case before (every case when the factors are 1.0): those take its pieces as they are.
      if (before >= 0 && furyoku_pc[before][t].fur_rwl_d == set.fur_rwl_d) {
        set.pc = furyoku_pc[before][t].pc;
        set.pc_cnt = furyoku_pc[before][t].pc_cnt;
        set.source_case = before;
      } else {
        set_blk_pc(set, set.fur_rwl_d, kPcBuoyancy, t);
        calc_pc_weights(set);
      }
      before = c;
    }
  }
  sum_knt_furyoku();
  set_furyoku_flags();
  return 0;
}

} // namespace eng
