#include "engine/weight/knt_jf_sum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/core/tables.h"
#include "platform/numtext.h"

namespace eng {
namespace {

constexpr double kWeightTiny = 0.0001; // a piece weighing less gets no row

double r3(double v) {
  return marume(v, 0.001, Round::ordinary);
}

char blk_letter(int b) {
  return static_cast<char>('A' + g.blk_no[b]);
}

// The factor of a piece's weight class in case c. A block whose class was never chosen has no
// factor row: the partial-factor method cannot go on without it, the safety-factor method
// takes it at 1.0.
double class_factor(int cls, int c, int blk) {
  if (c < 0)
    return 1.0;
  if (cls < 0 || cls >= kPsfClassMax) {
    if (g.psf_method == 1)
      fatal(plat::fmt(kNoPsfClassText, blk_letter(blk)));
    return 1.0;
  }
  return g.psf_tbl[kPsfRowGamma + cls][c];
}

void add_row(knt_jf_rec& rec, const blk_pc_rec& p, const knt_rec& pt, int c) {
  knt_jf_row& w = rec.row(add_knt_jf_row(rec));
  w.blk = p.blk;
  w.psf_cls = p.psf_cls;
  w.fill = p.fill;
  copy_cp932_field(w.name, kJfNameLen, p.name, kPcNameLen);
  w.blk_chr[0] = blk_letter(p.blk); // the rest of a new row's field is zero
  w.blk_chr[1] = '\0';
  w.wk = p.w;
  w.len = 1.0;
  w.wm = p.w;
  w.psf = class_factor(p.psf_cls, c, p.blk);
  // A partial factor the dialog lets through (1e308) overflows here, long before a writer.
  w.wd = require_finite(r3(w.psf * w.wm), "部分係数を乗じた重量 Wd");
  rec.sum_wd += w.wd;
  w.ax = pt.x - p.xg;
  w.mw_a = r3(w.wd * w.ax);
  rec.sum_mw_a += w.mw_a;
  w.bx = p.xg - pt.x_in;
  w.mw_b = r3(w.wd * w.bx);
  rec.sum_mw_b += w.mw_b;
  w.hk = require_finite(r3(w.wd * rec.kh_d), "慣性力 Wd・Kh");
  rec.sum_hk += w.hk;
  w.ay = r3(p.yg - pt.y);
  w.mh_a = r3(w.hk * w.ay);
  rec.sum_mh_a += w.mh_a;
  w.by = r3(p.yg - pt.y_in);
  w.mh_b = r3(w.hk * w.by);
  rec.sum_mh_b += w.mh_b;
  for (double v : {w.mw_a, w.mw_b, w.mh_a, w.mh_b, rec.sum_wd, rec.sum_hk, rec.sum_mw_a,
                   rec.sum_mw_b, rec.sum_mh_a, rec.sum_mh_b})
    require_finite(v, "壁体の重量と慣性力のモーメント");
}

// The rows and own sums of every study point; first is null for the independent method.
void sum_points(const blk_pc_set& set, knt_jf_recs& recs, const kanren_tbl* first, int c,
                int deduct) {
  int n = std::clamp(g.knt_cnt, 0, kKntMax);
  int pc_cnt = std::clamp(set.pc_cnt, 0, kPcMax);
  for (int k = 0; k < n; ++k) {
    knt_jf_rec& rec = recs[k];
    const knt_rec& pt = g.knt_tbl[k];
    rec.pc_cnt = 0;
    rec.sum_wd = rec.sum_hk = rec.sum_mw_a = rec.sum_mw_b = rec.sum_mh_a = rec.sum_mh_b = 0.0;
    rec.kh = g.case_kh;
    rec.kh_psf = c < 0 ? 1.0 : g.psf_tbl[kPsfRowKh][c];
    rec.kh_d = require_finite(r3(rec.kh * rec.kh_psf), "部分係数を乗じた震度 Kh");
    // Rows follow the label order of the blocks, and the set order within a block.
    for (int i = 0; i < kBlkMax; ++i) {
      for (int q = 0; q < pc_cnt; ++q) {
        const blk_pc_rec& p = set.pc[q];
        if (p.blk < 0 || p.blk >= kBlkMax || g.blk_no[p.blk] != i)
          continue;
        bool counted = first ? (*first)[k][p.blk] == k : pt.blk_sw[p.blk] != 0;
        if (!counted || std::fabs(p.sum_w) < kWeightTiny || (deduct != 0 && p.fill >= 1))
          continue;
        add_row(rec, p, pt, c);
      }
    }
  }
}

} // namespace

void sum_knt_jf_indep(const blk_pc_set& set, knt_jf_recs& recs, int c, int deduct) {
  sum_points(set, recs, nullptr, c, deduct);
}

void sum_knt_jf_incr(const blk_pc_set& set, knt_jf_recs& recs, const kanren_tbl& first, int c,
                     int deduct) {
  sum_points(set, recs, &first, c, deduct);
  int n = std::clamp(g.knt_cnt, 0, kKntMax);
  for (int k = 0; k < n; ++k) {
    knt_jf_rec& rec = recs[k];
    if (k > 0) {
      const knt_jf_rec& up = recs[k - 1];
      rec.sum_wd += up.sum_wd;
      rec.sum_mw_a += up.sum_mw_a + up.tr_mw_a;
      rec.sum_mw_b += up.sum_mw_b + up.tr_mw_b;
      rec.sum_hk += up.sum_hk;
      rec.sum_mh_a += up.sum_mh_a + up.tr_mh_a;
      rec.sum_mh_b += up.sum_mh_b + up.tr_mh_b;
    }
    rec.dx_a = rec.dx_b = rec.tr_mw_a = rec.tr_mw_b = 0.0;
    rec.dy_a = rec.dy_b = rec.tr_mh_a = rec.tr_mh_b = 0.0;
    if (k < n - 1) {
      const knt_rec& pt = g.knt_tbl[k];
      const knt_rec& next = g.knt_tbl[k + 1];
      rec.dx_a = next.x - pt.x;
      rec.tr_mw_a = r3(rec.sum_wd * rec.dx_a);
      rec.dx_b = pt.x_in - next.x_in;
      rec.tr_mw_b = r3(rec.sum_wd * rec.dx_b);
      rec.dy_a = pt.y - next.y;
      rec.tr_mh_a = r3(rec.sum_hk * rec.dy_a);
      rec.dy_b = pt.y_in - next.y_in;
      rec.tr_mh_b = r3(rec.sum_hk * rec.dy_b);
    }
  }
}

namespace {

bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// An earlier factor case whose weight-class and seismic-coefficient factors are the very
// doubles of case c, or -1. A case's rows and sums depend on the case through these alone.
int case_of_same_factors(int c) {
  for (int e = 0; e < c; ++e) {
    bool same = same_bits(g.psf_tbl[kPsfRowKh][e], g.psf_tbl[kPsfRowKh][c]);
    for (int m = 0; m < kPsfClassMax && same; ++m)
      same = same_bits(g.psf_tbl[kPsfRowGamma + m][e], g.psf_tbl[kPsfRowGamma + m][c]);
    if (same)
      return e;
  }
  return -1;
}

} // namespace

void sum_knt_jijyu() {
  auto sum = [](const blk_pc_set& set, knt_jf_recs& recs, int c, int deduct) {
    if (kanren_blk_ok == 1)
      sum_knt_jf_incr(set, recs, kanren_blk_tbl, c, deduct);
    else
      sum_knt_jf_indep(set, recs, c, deduct);
  };
  int same_as[kPsfCaseMax];
  for (int c = 0; c < kPsfCaseMax; ++c)
    same_as[c] = case_of_same_factors(c);
  int rows = jijyu_tide_free == 1 ? 1 : kTideMax;
  for (int t = 0; t < rows; ++t) {
    for (int c = 0; c < kPsfCaseMax; ++c) {
      if (same_as[c] >= 0) {
        knt_jf_tbl[t].jijyu[c] = knt_jf_tbl[t].jijyu[same_as[c]];
        knt_jf_tbl[t].jijyu_fill[c] = knt_jf_tbl[t].jijyu_fill[same_as[c]];
        continue;
      }
      sum(jijyu_pc[t], knt_jf_tbl[t].jijyu[c], c, 0);
      sum(jijyu_pc[t], knt_jf_tbl[t].jijyu_fill[c], c, 1);
    }
  }
}

} // namespace eng
