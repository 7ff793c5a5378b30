/*
 * Works out, for the active cases and their study points, whether cellular blocks could lift off
 * and leave their fill behind. A point's stack of blocks becomes a column of fill levels; the load
 * on top of it and the fill's own weight give a pressure profile, and friction from that pressure
 * on the cell walls gives a resisting moment. This moment, with the stability moments less the
 * fill's share, is set against the overturning moment. Each step reads what the one before left in
 * the point's record, so their order in the main loop is fixed. The stability sums in shousa_tbl
 * and the weight and buoyancy sums in knt_jf_tbl must be filled beforehand.
 */
#include "engine/checks/calc_snaka.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/checks/collect_shousa_loads.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/jijyu_tables.h"
#include "rules/relations/loads.h"

namespace eng {

namespace {

constexpr double kEps = 0.0001;
constexpr int kPsfRowFillMf = 9; // fill sand, overturning
constexpr int kPsfRowGammaA = 11;

// The rounded value is what later steps work with, so moving or dropping a call changes the
// figures after it.
double r0(double v) {
  return require_finite(marume(v, 0.001, Round::ordinary), "中詰め抜け出しの値");
}
// Rounds down so that a ratio just short of its requirement is not lifted to it: 1.1996 becomes
// 1.199, not 1.2.
double r1(double v) {
  return require_finite(marume(v, 0.001, Round::down), "中詰め抜け出しの安全率");
}

// The values of k and f are defaults that calc_snaka overwrites for a computed point. Owner -1
// means no block yet, which calc_snaka_mf tests for.
void clear_point(snaka_pt_rec& p) {
  p = snaka_pt_rec{};
  p.k = 0.6;
  p.f = 0.7;
  std::fill(std::begin(p.p_owner), std::end(p.p_owner), -1);
}

// Sea-side footing projection.
double sea_foot(const blk_rec& b) {
  return footing_on_sea_side(b.ksn_footing) ? ksn_foot_l(b) : 0.0;
}

double lyr_t(const blk_rec& b, int layer) {
  return b.ksn_lyr_t[layer][0];
}

// The lowest layer of role 1 (the fill), -1 when the block has none.
int fill_layer(const blk_rec& b) {
  // Layers are numbered from the top down, so the search from the end meets the lowest one first.
  for (int i = std::min<int>(b.ksn_lyr_cnt, kFillLyrMax) - 1; i >= 0; --i)
    if (b.ksn_lyr_out[i] == 1)
      return i;
  return -1;
}

// Thickness of the layers below the fill layer.
double below_fill(const blk_rec& b, int fill) {
  double t = 0.0;
  for (int i = fill + 1; i < std::min<int>(b.ksn_lyr_cnt, kFillLyrMax); ++i)
    t += lyr_t(b, i);
  return t;
}

void add_piece(snaka_pt_rec& p, double h, double gamma) {
  if (p.q_cnt >= kSnakaQMax)
    fatal("中詰め抜け出しの検討：載荷重の層が多すぎます。");
  p.q_h[p.q_cnt] = require_finite(h, "中詰め抜け出しの載荷重");
  p.q_gamma[p.q_cnt] = require_finite(gamma, "中詰め抜け出しの単位体積重量");
  ++p.q_cnt;
}

// One layer as load pieces, split at the water level when it crosses it.
void add_layer(snaka_pt_rec& p, double top, double bot, double gamma, double gamma_w) {
  // With water at 1.5, a layer from 3.0 to 1.0 becomes 1.5 of gamma and 0.5 of gamma_w. The water
  // level p.rwl must be set before this is called.
  switch (judge_wl_range(top, bot, p.rwl)) {
  case 0:
    add_piece(p, top - bot, gamma);
    break;
  case 1:
    add_piece(p, top - p.rwl, gamma);
    add_piece(p, p.rwl - bot, gamma_w);
    break;
  default:
    add_piece(p, top - bot, gamma_w);
    break;
  }
}

// Shows once per run that a block of a stack has no fill layer.
void warn_no_fill(int blk, bool (&shown)[kBlkMax]) {
  if (shown[blk])
    return;
  shown[blk] = true;
  char text[160];
  std::snprintf(text, sizeof text,
                "中詰め抜け出しの検討：ブロック%cに中詰め層がないため照査できません。", 'A' + blk);
  message_box(text, "Warning", Buttons::Ok, BoxStyle{Icon::Warning, -1});
}

// Steps 1 and 2: the stack on study point j and its fill column. False when the point has no
// cellular block standing on it or a block of the stack has no fill.
bool build_stack(snaka_pt_rec& p, int j, bool (&shown)[kBlkMax]) {
  const knt_rec& pt = g.knt_tbl[j];
  std::vector<CellularPlace> cells;
  // Block number of each entry in cells: cellular_stack answers in positions of that filtered
  // list, not in block numbers.
  std::vector<int> slot;
  for (int b = 0; b < kBlkMax; ++b) {
    const blk_rec& r = g.blk_tbl[b];
    if (r.kind != 3 || pt.blk_sw[b] != 1)
      continue;
    cells.push_back(cellular_place(r.ksn_x, r.ksn_y, r.ksn_footing, ksn_foot_l(r), ksn_h(r)));
    slot.push_back(b);
  }
  const CellularStack cs = cellular_stack(cells, pt.y);
  if (cs.base < 0)
    return false;
  // The check before a run stops such a stack (pull_out_stack).
  if (!cs.loose.empty())
    fatal("中詰め土圧計算不可能", "Warning");
  int stack[kSnakaStackMax];
  // A stack holds each cellular block at most once, so it fits the tables.
  const int n = std::min(static_cast<int>(cs.top_down.size()), kSnakaStackMax);
  for (int e = 0; e < n; ++e)
    stack[e] = slot[static_cast<std::size_t>(cs.top_down[static_cast<std::size_t>(e)])];

  int fill[kSnakaStackMax];
  for (int e = 0; e < n; ++e) {
    fill[e] = fill_layer(g.blk_tbl[stack[e]]);
    if (fill[e] < 0) {
      warn_no_fill(stack[e], shown);
      return false;
    }
  }

  p.blk_cnt = n;
  for (int e = 0; e < n; ++e)
    p.blk_idx[e] = stack[e];
  p.lv_cnt = 1;
  for (int e = 0; e < n; ++e) {
    const blk_rec& r = g.blk_tbl[stack[e]];
    const int f = fill[e];
    // Level e + 1 is the underside of block e's fill, and level 0 the top of the uppermost fill. A
    // block at 2.0 with 0.5 below a 3.0 fill gives 5.5 and 2.5. If the next block's fill ends at
    // -1.5, its segment runs from 2.5 to -1.5, across the joint. There is one level more than
    // blocks.
    p.lv[e + 1] = r.ksn_y + below_fill(r, f);
    if (e == 0)
      p.lv[0] = p.lv[1] + lyr_t(r, f);
    p.gamma_t[e] = r.ksn_lyr_gamma_wet[f];
    p.gamma_sub[e] = r.ksn_lyr_gamma_sub[f];
    p.cell_w[e] = r.ksn_cell_x[0];
    ++p.lv_cnt;
  }
  for (int i = 0; i + 1 < p.lv_cnt; ++i)
    p.lv_dh[i] = p.lv[i] - p.lv[i + 1];
  return true;
}

// Step 6: the moments of the stability table and the fill shares of weight and buoyancy.
void calc_snaka_moment(snaka_pt_rec& p, int c, int j) {
  const int tide = c / 3;
  const int state = c % 3;
  const shousa_row_rec& row = shousa_tbl[c].row[j];
  // Weight comes from the first tide's table when jijyu_tide_free is 1; buoyancy follows the tide
  // of the case regardless.
  knt_jf_set& wt = knt_jf_tbl[jijyu_tide_free == 1 ? 0 : tide];
  knt_jf_set& bu = knt_jf_tbl[tide];
  const int col_k = psf_col(0, state);
  const int col_d = psf_col(2, state);
  const double wf_k = wt.jijyu[col_k][j].sum_mw_b - wt.jijyu_fill[col_k][j].sum_mw_b;
  const double wf_d = wt.jijyu[col_d][j].sum_mw_b - wt.jijyu_fill[col_d][j].sum_mw_b;
  const double uf_k = bu.furyoku[col_k][j].sum_mw_b - bu.furyoku_fill[col_k][j].sum_mw_b;
  const double uf_d = bu.furyoku[col_d][j].sum_mw_b - bu.furyoku_fill[col_d][j].sum_mw_b;
  for (int l = 0; l < kSurVarMax; ++l) {
    p.mv_k[l] = require_finite(row.sums[sum::mv][0][l], "中詰め抜け出しのモーメント");
    p.mv_d[l] = require_finite(row.sums[sum::mv][2][l], "中詰め抜け出しのモーメント");
    p.mh_k[l] = require_finite(row.sums[sum::mh][0][l], "中詰め抜け出しのモーメント");
    p.mh_d[l] = require_finite(row.sums[sum::mh][2][l], "中詰め抜け出しのモーメント");
    p.wf_k[l] = require_finite(wf_k, "中詰め抜け出しのモーメント");
    p.wf_d[l] = require_finite(wf_d, "中詰め抜け出しのモーメント");
    p.uf_k[l] = require_finite(uf_k, "中詰め抜け出しのモーメント");
    p.uf_d[l] = require_finite(uf_d, "中詰め抜け出しのモーメント");
    // The fill's weight less its buoyancy is taken out of the resisting moment, as the fill stays
    // behind: 1000 - (400 - 150) leaves 750.
    p.wt_k[l] = p.mv_k[l] - (p.wf_k[l] - p.uf_k[l]);
    p.wt_d[l] = p.mv_d[l] - (p.wf_d[l] - p.uf_d[l]);
    // Despite the force-like name, this is the overturning moment.
    p.ph_k[l] = p.mh_k[l];
    p.ph_d[l] = p.mh_d[l];
  }
}

// Step 7: safety factor and design ratio of both surcharge variants.
void judge_snaka(snaka_pt_rec& p, int c) {
  const int state = c % 3;
  const int col = psf_col(2, state);
  for (int l = 0; l < kSurVarMax; ++l) {
    // Uses characteristic moments and the unfactored friction moment: (750 + 150) / 700 = 1.2857
    // is kept as 1.285.
    p.fs[l] =
        snaka_fs_not_made(p, l) == NotMade::made ? r1((p.wt_k[l] + p.mf_total) / p.ph_k[l]) : 0.0;
    p.fs_req[l] = g.sf_tbl[1][state == 1 ? 1 : 0];
    p.r_d[l] = p.wt_d[l] + p.mf_d;
    p.act_ph[l] = p.ph_d[l];
    p.gamma_a[l] = g.psf_method == 1 ? g.psf_tbl[kPsfRowGammaA][col] : 1.0;
    // Must be set before the ratio below, because snaka_ratio_not_made reads it to decide whether
    // the division is allowed.
    p.s_d[l] = r0(p.gamma_a[l] * p.ph_d[l]);
    p.ratio[l] = snaka_ratio_not_made(p, l) == NotMade::made ? r1(p.r_d[l] / p.s_d[l]) : 0.0;
  }
}

} // namespace

// A layer that only touches the water is not split: with water at 1.0, a layer from 2.0 to 1.0 is
// class 0 and one from 1.0 to 0.0 is class 2. So no piece of zero thickness arises.
int judge_wl_range(double top, double bot, double wl) {
  if (top <= wl + kEps)
    return 2;
  if (bot < wl - kEps)
    return 1;
  return 0;
}

// Level and kind are moved together, since the kind describes the stretch that ends at its level.
void insert_snaka_level(snaka_pt_rec& p, double level, int kind) {
  if (p.p_cnt >= kSnakaPLvMax)
    fatal("中詰め抜け出しの検討：土圧の計算点が多すぎます。");
  int at = 0;
  while (at < p.p_cnt && !(p.p_lv[at] < level))
    ++at;
  for (int i = p.p_cnt; i > at; --i) {
    p.p_lv[i] = p.p_lv[i - 1];
    p.p_kind[i] = p.p_kind[i - 1];
  }
  p.p_lv[at] = level;
  p.p_kind[at] = kind;
  ++p.p_cnt;
}

void calc_snaka_load(snaka_pt_rec& p) {
  for (int k = 0; k < std::min(g.snaka_lay_cnt, kSnakaLayMax); ++k)
    add_layer(p, g.snaka_top[k], g.snaka_bot[k], g.snaka_gamma[k], g.snaka_gamma_w[k]);
  const blk_rec& top = g.blk_tbl[p.blk_idx[0]];
  // Walks down from the crown of the uppermost block. The level drops past every layer, also those
  // that are no load, so that the role 2 layers meet the water at their true height.
  double y = top.ksn_y + ksn_h(top);
  for (int i = 0; i < std::min<int>(top.ksn_lyr_cnt, kFillLyrMax); ++i) {
    const double bot = y - lyr_t(top, i);
    if (top.ksn_lyr_out[i] == 2)
      add_layer(p, y, bot, top.ksn_lyr_gamma_wet[i], top.ksn_lyr_gamma_sub[i]);
    y = bot;
  }
  p.q_lay = 0.0;
  for (int i = 0; i < p.q_cnt; ++i)
    p.q_lay += p.q_h[i] * p.q_gamma[i];
  p.omega = g.snaka_q;
  p.q = require_finite(p.omega + p.q_lay, "中詰め抜け出しの載荷重");
}

// Pressure grows with depth over one cell width below a fill top (kind 3) and then stays constant
// (kind 4). A fill from 5.5 to 0.0 in a 4.0 wide cell grows down to 1.5. In a lower block, the
// upper cell's width is first measured off at constant pressure, and growth resumes only if the
// lower cell is wider.
void calc_snaka_pressure(snaka_pt_rec& p) {
  p.p_cnt = 0;
  insert_snaka_level(p, p.lv[0], 0);
  for (int i = 0; i + 1 < p.lv_cnt; ++i) {
    if (i > 0)
      insert_snaka_level(p, p.lv[i] - p.cell_w[i - 1], 4);
    if (i == 0 || p.cell_w[i - 1] < p.cell_w[i])
      insert_snaka_level(p, p.lv[i] - p.cell_w[i], 3);
    insert_snaka_level(p, p.lv[i + 1], 0);
  }
  // A level without a kind of its own continues the one below it.
  if (p.p_kind[p.p_cnt - 1] == 0)
    p.p_kind[p.p_cnt - 1] = 4;
  for (int i = p.p_cnt - 2; i >= 1; --i)
    if (p.p_kind[i] == 0)
      p.p_kind[i] = p.p_kind[i + 1];
  // Levels below the column bottom lie in no fill.
  const double bottom = p.lv[p.lv_cnt - 1];
  // The cut comes after the kinds are settled, because the bottom level may take its kind from a
  // level below it. With a fill from 5.5 to 2.5 and a 4.0 wide cell, 2.5 gets kind 3 from the
  // level at 1.5, which is then dropped.
  for (int i = 0; i < p.p_cnt; ++i)
    if (std::fabs(p.p_lv[i] - bottom) < kEps) {
      p.p_cnt = i + 1;
      break;
    }

  bool wet[kSnakaPLvMax] = {};
  if (p.p_lv[0] <= p.rwl + kEps) {
    std::fill(wet, wet + p.p_cnt, true);
  } else if (p.p_lv[p.p_cnt - 1] < p.rwl - kEps) {
    // The last level lies below the water, so the search ends. The water level takes the kind of
    // the stretch it cuts, and that stretch then changes unit weight there without changing how
    // its pressure develops.
    int at = 1;
    while (!(p.p_lv[at] < p.rwl - kEps))
      ++at;
    const int kind = p.p_kind[at];
    if (p.p_cnt >= kSnakaPLvMax)
      fatal("中詰め抜け出しの検討：土圧の計算点が多すぎます。");
    for (int i = p.p_cnt; i > at; --i) {
      p.p_lv[i] = p.p_lv[i - 1];
      p.p_kind[i] = p.p_kind[i - 1];
    }
    p.p_lv[at] = p.rwl;
    p.p_kind[at] = kind;
    ++p.p_cnt;
    for (int i = 0; i < p.p_cnt; ++i)
      wet[i] = p.p_lv[i] < p.rwl - kEps;
  }

  p.p_val[0] = r0(p.q * p.k);
  p.p_res_sum = 0.0;
  for (int i = 1; i < p.p_cnt; ++i) {
    // Finds the fill segment that holds the stretch ending at this level. A level on a boundary
    // counts to the segment above it.
    int s = 0;
    while (s + 2 < p.lv_cnt && p.lv[s + 1] > p.p_lv[i] + kEps)
      ++s;
    p.p_gamma[i] = wet[i] ? p.gamma_sub[s] : p.gamma_t[s];
    p.p_dh[i] = p.p_lv[i - 1] - p.p_lv[i];
    // With a load of 20, k 0.6, unit weight 18 and 4.0 of height, pressure goes from 12.0 to 12.0
    // + 43.2 = 55.2, and the stretch's resultant is 134.4.
    p.p_val[i] =
        p.p_kind[i] == 3 ? r0(p.k * p.p_dh[i] * p.p_gamma[i] + p.p_val[i - 1]) : p.p_val[i - 1];
    p.p_res[i] =
        require_finite((p.p_val[i - 1] + p.p_val[i]) * 0.5 * p.p_dh[i], "中詰め抜け出しの土圧");
    p.p_res_sum += p.p_res[i];
  }
}

void calc_snaka_mf(snaka_pt_rec& p, int j) {
  // Blocks run from the top down, so a stretch goes to the first block whose underside is not
  // above the stretch's lower end. A stretch crossing a joint therefore counts wholly to the lower
  // block. Level 0 ends no stretch and keeps owner -1.
  for (int e = 0; e < p.blk_cnt; ++e) {
    const double y = g.blk_tbl[p.blk_idx[e]].ksn_y;
    for (int i = 1; i < p.p_cnt; ++i)
      if (p.p_owner[i] < 0 && p.p_lv[i] >= y - kEps)
        p.p_owner[i] = e;
  }
  double total = 0.0;
  for (int e = 0; e < p.blk_cnt; ++e) {
    const blk_rec& r = g.blk_tbl[p.blk_idx[e]];
    snaka_wall_rec& w = p.wall[e];
    double res = 0.0;
    for (int i = 1; i < p.p_cnt; ++i)
      if (p.p_owner[i] == e)
        res += p.p_res[i];
    w.p_sum = r0(res);
    w.f_force = r0(w.p_sum * p.f);
    const int cells = std::clamp<int>(r.ksn_cell_cnt_x, 1, kKsnCellMax);
    w.wall_cnt = 2 * cells;
    const double dx = r.ksn_x - g.knt_tbl[j].x_in;
    // Starts at the inner face of the sea-side wall; each cell then gives two faces. With footing
    // 1.0, side wall 0.4, two 4.0 cells and a 0.2 partition, the faces lie at 1.4, 5.4, 5.6 and
    // 9.6, before dx shifts them to the study point's x_in.
    double face = sea_foot(r) + ksn_side_x(r);
    double sum = 0.0;
    for (int m = 0; m < cells; ++m) {
      if (m > 0)
        face += ksn_part_x(r);
      w.arm[2 * m] = require_finite(dx + face, "中詰め抜け出しの腕長");
      face += r.ksn_cell_x[m];
      w.arm[2 * m + 1] = require_finite(dx + face, "中詰め抜け出しの腕長");
    }
    for (int k = 0; k < w.wall_cnt; ++k) {
      w.mf[k] = w.f_force * w.arm[k];
      sum += w.mf[k];
    }
    w.mf_sum = r0(sum);
    total += w.mf_sum;
  }
  p.mf_total = r0(total);
}

// A negative moment is refused as well as zero, so the division in judge_snaka always has a
// positive divisor.
NotMade snaka_fs_not_made(const snaka_pt_rec& p, int l) {
  return p.ph_k[l] > kEps ? NotMade::made : NotMade::no_moment;
}

NotMade snaka_ratio_not_made(const snaka_pt_rec& p, int l) {
  return p.s_d[l] > kEps ? NotMade::made : NotMade::no_moment;
}

// Equality within kEps passes. A factor that was not made stands at 0 and fails against a positive
// requirement, so ask snaka_fs_not_made first.
bool snaka_fs_ok(const snaka_pt_rec& p, int l) {
  return std::fabs(p.fs[l] - p.fs_req[l]) < kEps || p.fs[l] > p.fs_req[l];
}

bool snaka_ratio_ok(const snaka_pt_rec& p, int l) {
  return std::fabs(p.ratio[l] - 1.0) < kEps || p.ratio[l] > 1.0;
}

void clear_snaka() {
  // Every run starts from empty pull-out tables, whether the check runs or not; only the study
  // points in use are ever written or read, so only they are cleared. A case whose check did not
  // run holds nothing to forget (the check clears each point before it fills it), so its 150 kB
  // stay untouched.
  const int n = std::clamp(g.knt_cnt, 0, kKntMax);
  for (snaka_rec& s : snaka_tbl) {
    if (s.done == 0)
      continue;
    s.done = 0;
    for (int j = 0; j < n; ++j) {
      clear_point(s.pt[j]);
      s.sur_n[j] = 0;
    }
  }
}

int calc_snaka() {
  clear_snaka();
  bool shown[kBlkMax] = {};
  const int n = std::clamp(g.knt_cnt, 0, kKntMax);
  for (int c = 0; c < kCaseMax; ++c) {
    snaka_rec& s = snaka_tbl[c];
    s.done = 0;
    if (!case_on(c))
      continue;
    const int state = c % 3;
    for (int j = 0; j < n; ++j) {
      snaka_pt_rec& p = s.pt[j];
      clear_point(p);
      s.sur_n[j] = 0;
      if (!build_stack(p, j, shown)) {
        clear_point(p);
        continue;
      }
      // These come after clear_point, which resets them, and before the load and pressure steps,
      // which read them.
      p.rwl = g.case_rwl[c / 3];
      p.k = g.snaka_k;
      p.f = g.snaka_f;
      calc_snaka_load(p);
      calc_snaka_pressure(p);
      p.gamma_mf = g.psf_method == 1 ? g.psf_tbl[kPsfRowFillMf][psf_col(2, state)] : 1.0;
      calc_snaka_mf(p, j);
      p.mf_d = r0(p.gamma_mf * p.mf_total);
      calc_snaka_moment(p, c, j);
      judge_snaka(p, c);
      // Both surcharge variants are computed above; this records how many of them the stability
      // check has in use, at least one.
      s.sur_n[j] = std::clamp(shousa_tbl[c].sur_n[j], 1, kSurVarMax);
      p.done = 1;
      // One computed point marks the whole case, and clear_snaka relies on this mark to find the
      // cases it must empty.
      s.done = 1;
    }
  }
  return 0;
}

} // namespace eng
