// Pieces of an L-shaped block: the concrete body (slab, front wall, counterforts, haunches,
// footing) and the backfill on its slab between the counterforts, one piece per layer part.
// In buoyancy mode only what lies below the level is listed, with buoyancy unit weights.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/lbk_rows.h"
#include "engine/weight/list_ksn_members.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {
namespace {

constexpr double kSame = kLbkSame;

struct lbk_dims {
  double H, Tt, Hf, Ha, L, Tz, Lf, La, B, Tf, Sh, Sa;
  int n;
  double N, Hs, zm, zh;
};

lbk_dims read_dims(const blk_rec& r) {
  lbk_dims d{};
  d.H = lbk_h(r);
  d.Tt = lbk_tt(r);
  d.Hf = lbk_hf(r);
  d.Ha = lbk_ha(r);
  d.L = lbk_l(r);
  d.Tz = lbk_tz(r);
  d.Lf = lbk_lf(r);
  d.La = lbk_la(r);
  d.B = lbk_b(r);
  d.Tf = lbk_tf(r);
  d.Sh = lbk_sh(r);
  d.Sa = lbk_sa(r);
  d.n = r.lbk_i1;
  d.N = d.L - d.Tz - d.Lf;
  d.Hs = d.H - d.Tt - d.Hf;
  d.zm = d.Tt + d.Hf;
  d.zh = d.Tt + d.Sh;
  return d;
}

using row_list = lbk_row_list;

// The part between heights a and c (from its base, 0 <= a < c <= h) of a haunch whose section
// is a right triangle of width w at its base and height h, the right angle at the wall: a
// rectangle against the wall and a triangle beyond it. Offsets measured from the wall.
struct haunch_slice {
  double rect_w, tri_w, hgt;
  double rect_x, tri_x, rect_z, tri_z;
};
haunch_slice slice_haunch(double w, double h, double a, double c) {
  haunch_slice s{};
  const double wa = w * (1 - a / h), wc = w * (1 - c / h);
  s.rect_w = wc;
  s.tri_w = wa - wc;
  s.hgt = c - a;
  s.rect_x = wc / 2;
  s.tri_x = wc + s.tri_w / 3;
  s.rect_z = a + s.hgt / 2;
  s.tri_z = a + s.hgt / 3;
  return s;
}

// The slab haunches (across, along, corner) between heights a and c above the slab top, with
// sign 1 for concrete and -1 for a deduction from the backfill. The whole height keeps the
// three rows of the block's drawing; a part splits each into rectangles and triangles (the
// corner into a box, two wedges and a pyramid under its shrinking square section).
void slab_haunches(row_list& rows, const lbk_dims& d, double a, double c, int sign,
                   const char* across, const char* along, const char* corner, int keson) {
  const int n = d.n;
  const double x0 = d.La + d.Tz, b_across = d.L - d.Tz - d.Sh,
               l_along = d.B - (2 * d.Sh + d.Tf) * n;
  const double x_across = x0 + d.Sh + b_across / 2;
  if (a < kSame && c > d.Sh - kSame) {
    rows.add(across, 2 * sign, b_across, d.Sh, d.Sh, 2 * n, x_across, d.Tt + d.Sh / 3);
    rows.add(along, 2 * sign, d.Sh, d.Sh, l_along, 1, x0 + d.Sh / 3, d.Tt + d.Sh / 3);
    rows.add(corner, 3 * sign, d.Sh, d.Sh, d.Sh, 2 * n, x0 + (keson != 0 ? 5 * d.Sh / 8 : d.Sh / 3),
             d.Tt + (keson != 0 ? 3 * d.Sh / 8 : d.Sh / 3));
    return;
  }
  if (c - a < kSame || d.Sh < kSame)
    return;
  const haunch_slice s = slice_haunch(d.Sh, d.Sh, a, c);
  rows.add(across, sign, b_across, s.hgt, s.rect_w, 2 * n, x_across, d.Tt + s.rect_z);
  rows.add(across, 2 * sign, b_across, s.hgt, s.tri_w, 2 * n, x_across, d.Tt + s.tri_z);
  rows.add(along, sign, s.rect_w, s.hgt, l_along, 1, x0 + s.rect_x, d.Tt + s.rect_z);
  rows.add(along, 2 * sign, s.tri_w, s.hgt, l_along, 1, x0 + s.tri_x, d.Tt + s.tri_z);
  rows.add(corner, sign, s.rect_w, s.hgt, s.rect_w, 2 * n, x0 + s.rect_x, d.Tt + s.rect_z);
  rows.add(corner, 2 * sign, s.tri_w, s.hgt, s.rect_w, 2 * n, x0 + s.tri_x, d.Tt + s.tri_z);
  rows.add(corner, 2 * sign, s.rect_w, s.hgt, s.tri_w, 2 * n, x0 + s.rect_x, d.Tt + s.tri_z);
  rows.add(corner, 3 * sign, s.tri_w, s.hgt, s.tri_w, 2 * n, x0 + s.rect_w + 3 * s.tri_w / 8,
           d.Tt + a + s.hgt / 4);
}

// Counterfort width at height z above the base: the crest length widening down the slope,
// the whole backfill width below it or without a slope.
double counterfort_w(const lbk_dims& d, double z) {
  if (d.Hs < kSame)
    return d.L - d.Tz;
  return std::min(marume(d.Lf + d.N / d.Hs * (d.H - z), 0.001, Round::ordinary), d.L - d.Tz);
}

void body_rows(row_list& rows, const blk_rec& r, const lbk_dims& d, double level, int mode) {
  const int n = d.n, shape = r.lbk_shape;
  const double zl = level - r.lbk_y;
  double K = d.Lf, Ns = d.N, Ms = d.Hs, Hv = d.Hf;
  if (mode == 1) {
    Hv = d.Hf;
    if (d.Hs < kSame) {
      K = d.L - d.Tz;
      Ns = Ms = 0.0;
      Hv = std::min(zl, d.H) - d.Tt;
    } else {
      K = marume(d.Lf + d.N / d.Hs * (r.lbk_y + d.H - level), 0.001, Round::ordinary);
      Ns = d.Lf + d.N - K;
      Ms = zl - d.zm;
      if (K > d.Lf + d.N) {
        K = d.L - d.Tz;
        Ns = Ms = 0.0;
        Hv = zl - d.Tt;
      } else if (K < d.Lf) {
        K = d.Lf;
        Ns = d.N;
        Ms = d.Hs;
      }
    }
    // Below the slab top nothing above it is submerged.
    Hv = std::max(Hv, 0.0);
  }
  const double Hw = Hv + Ms;
  const double x0 = d.La + d.Tz;
  const int sloped = Ns == 0.0 ? 0 : n;
  const double slab_h = mode == 1 ? std::clamp(zl, 0.0, d.Tt) : d.Tt;
  rows.add("底  版          ", 1, d.L, slab_h, d.B, 1, d.La + d.L / 2, slab_h / 2);
  rows.add("前  壁          ", 1, d.Tz, Hw, d.B, 1, d.La + d.Tz / 2, d.Tt + Hw / 2);
  rows.add("扶  壁    （縦）", 1, K, Hw, d.Tf, n, x0 + K / 2, d.Tt + Hw / 2);
  rows.add("扶  壁  （三角）", 2, Ns, Ms, d.Tf, sloped, x0 + K + Ns / 3, d.Tt + Hv + Ms / 3);
  rows.add("扶  壁    （横）", 1, Ns, Hv, d.Tf, sloped, x0 + K + Ns / 2, d.Tt + Hv / 2);
  rows.add("垂直ハンチ      ", 2, d.Sh, Hw, d.Sh, 2 * n, x0 + d.Sh / 3, d.Tt + Hw / 2);
  const double hc = mode == 1 ? std::clamp(zl - d.Tt, 0.0, d.Sh) : d.Sh;
  slab_haunches(rows, d, 0.0, hc, 1, "水平ハンチ横断側", "水平ハンチ縦断側", "隅角部ハンチ    ",
                g.keson_sw);
  if (shape != 4) {
    const double fh = mode == 1 ? std::clamp(zl, 0.0, d.Ha) : d.Ha;
    rows.add("フーチング      ", 1, d.La, fh, d.B, 1, d.La / 2, fh / 2);
    const double w = shape == 1 ? d.Sa : d.La;
    const double c = mode == 1 ? std::clamp(zl - d.Ha, 0.0, d.Sa) : d.Sa;
    if (c > d.Sa - kSame) {
      rows.add("フーチングハンチ", 2, w, d.Sa, d.B, 1, d.La - w / 3, d.Ha + d.Sa / 3);
    } else if (c >= kSame) {
      const haunch_slice s = slice_haunch(w, d.Sa, 0.0, c);
      rows.add("フーチングハンチ", 1, s.rect_w, s.hgt, d.B, 1, d.La - s.rect_x, d.Ha + s.rect_z);
      rows.add("フーチングハンチ", 2, s.tri_w, s.hgt, d.B, 1, d.La - s.tri_x, d.Ha + s.tri_z);
    }
  }
  // A part wholly above the level drops out of the buoyancy.
  if (mode == 1)
    for (lbk_row& row : rows.rows)
      if (row.h < kSame)
        row.cnt = 0;
  rows.end();
}

void fill_rows(row_list& rows, const lbk_dims& d, const lbk_fill_pc& pc, double zo) {
  const int n = d.n;
  const double t = pc.t, zb = zo - t, x0 = d.La + d.Tz, wb = d.L - d.Tz;
  const double Kt = counterfort_w(d, zo), Kb = counterfort_w(d, zb);
  const double pu = std::max(zo - d.zm, 0.0), pd = std::max(d.zm - zb, 0.0);
  const int top_cls = d.zm < zo && zo <= d.H ? 1 : 2;
  const int bot_cls = d.zm < zb && zb <= d.H ? 1 : d.zh < zb && zb <= d.zm ? 2 : 3;
  rows.set(pc.gamma, pc.cls);
  rows.add(pc.name, 1, wb, t, d.B, 1, x0 + wb / 2, zb + t / 2);
  rows.add("      扶壁   縦 ", -1, Kt, t, d.Tf, n, top_cls == 1 ? x0 + Kt / 2 : x0 + wb / 2,
           zb + t / 2);
  if (top_cls == 1) {
    const bool whole = bot_cls == 1;
    rows.add("      扶壁  三角", -2, Kb - Kt, whole ? t : pu, d.Tf, n, x0 + Kt + (Kb - Kt) / 3,
             whole ? zb + t / 3 : zb + pd + pu / 3);
    if (!whole)
      rows.add("      扶壁   横 ", -1, Kb - Kt, pd, d.Tf, n, x0 + Kt + (Kb - Kt) / 2, zb + pd / 2);
  }
  rows.add("      垂直ハンチ", -2, d.Sh, t, d.Sh, 2 * n, x0 + d.Sh / 3, zb + t / 2);
  if (bot_cls == 3) {
    // Each piece deducts only the part of the slab haunches inside it, so that pieces thinner
    // than the haunch do not deduct it twice.
    const double a = std::max(zb, d.Tt) - d.Tt, c = std::min(zo, d.zh) - d.Tt;
    slab_haunches(rows, d, a < kSame ? 0.0 : a, c, -1, "    水平ハンチ横", "    水平ハンチ縦",
                  "    隅角部ハンチ", g.keson_sw);
  }
  rows.end();
}

} // namespace

std::vector<lbk_fill_pc> lbk_fill_pieces(const blk_rec& r, double top, double level, bool exact,
                                         int mode, const double* slab_top) {
  std::vector<lbk_fill_pc> out;
  const int layers = std::clamp<int>(r.lbk_lyr_cnt, 0, kFillLyrMax);
  auto named = [&](int p, const char* suffix) {
    std::string s(r.lbk_lyr_name[p], strnlen(r.lbk_lyr_name[p], kLyrNameLen));
    s += plat::sj(suffix);
    plat::sjis_cut(s, kLbkRowNameLen);
    return s;
  };
  for (int p = 0; p < layers; ++p) {
    double bottom = top - r.lbk_lyr_t[p];
    if (slab_top != nullptr) {
      bottom = p == layers - 1 ? *slab_top : std::max(bottom, *slab_top);
      if (top - bottom <= 0.0)
        continue;
    }
    const double t = slab_top != nullptr ? top - bottom : r.lbk_lyr_t[p];
    const double wet = r.lbk_lyr_gamma_wet[p], sat = r.lbk_lyr_gamma_sat[p];
    const double below = mode == 0 ? sat : sat - r.lbk_lyr_gamma_sub[p];
    const int cls = r.lbk_lyr_psf[p];
    const bool under = exact ? level >= top : level > top - kLbkSame;
    const bool over = !under && (exact ? level <= bottom : bottom > level - kLbkSame);
    if (!under && !over) {
      out.push_back({named(p, "-水上"), top - level, wet, cls, mode == 0});
      out.push_back({named(p, "-水中"), level - bottom, below, cls, true});
    } else if (over) {
      out.push_back({named(p, ""), t, wet, cls, mode == 0});
    } else {
      out.push_back({named(p, ""), t, below, cls, true});
    }
    top = bottom;
  }
  return out;
}

void put_lbk_rows(int blk, const blk_rec& r, const std::vector<lbk_row>& rows, blk_pc_set& set,
                  bool round_dims) {
  blk_pc_rec* pc = nullptr;
  int group = 0; // 0 the body
  for (const lbk_row& row : rows) {
    if (row.end) {
      pc = nullptr;
      ++group;
      continue;
    }
    if (row.cnt == 0)
      continue;
    for (double v : {row.b, row.h, row.l, row.gamma, row.x, row.z})
      if (!std::isfinite(v))
        fatal(plat::fmt("ブロック%cのL型ブロックの部材「%s」の寸法または重心が求まりません。",
                        ksn_letter(blk), plat::sj_to_utf8_lossy(row.name).c_str()));
    if (pc == nullptr) {
      const bool body = group == 0;
      pc = &add_blk_pc(set);
      pc->blk = blk;
      pc->cont = body ? 0 : 1;
      pc->psf_cls = body ? r.lbk_psf : row.cls;
      if (body)
        copy_cp932_field(pc->name, kPcNameLen, r.lbk_name, kBlkNameLen);
      else
        copy_cp932_field(pc->name, kPcNameLen, row.name.c_str(), static_cast<int>(row.name.size()));
      pc->calc_mode = kPcModeDimsRound;
      pc->len = lbk_b(r);
    }
    auto dim = [&](double v) { return round_dims ? marume(v, 0.001, Round::ordinary) : v; };
    const int i = add_pc_member(*pc);
    copy_cp932_field(pc->mem[i].name, kPcNameLen, row.name.c_str(),
                     static_cast<int>(row.name.size()));
    pc->mem[i].div = row.div;
    pc->mem[i].b = dim(row.b);
    pc->mem[i].h = dim(row.h);
    pc->mem[i].l = dim(row.l);
    pc->mem[i].n = row.cnt;
    pc->mem[i].gamma = row.gamma;
    pc->mem[i].x = marume(r.lbk_x + row.x, 0.001, Round::ordinary);
    pc->mem[i].y = marume(r.lbk_y + row.z, 0.001, Round::ordinary);
  }
}

int calc_lbk_jijyu(int blk, blk_pc_set& set, double level, int mode) {
  const blk_rec& r = g.blk_tbl[blk];
  if (mode == 1 && (std::fabs(level - r.lbk_y) < kSame || level < r.lbk_y))
    return -1;
  if (r.lbk_shape == 3)
    return calc_lbk_jijyu_keisha(blk, set, level, mode);
  const lbk_dims d = read_dims(r);
  const double gam = mode == 0 ? lbk_gamma(r) : lbk_gamma(r) - lbk_gamma_w(r);
  row_list rows(gam, r.lbk_psf);
  body_rows(rows, r, d, level, mode);
  const std::vector<lbk_fill_pc> pcs = lbk_fill_pieces(r, r.lbk_y + d.H, level, false, mode);
  // The heights run over every piece, listed or not, so a listed piece starts at its own top.
  double zo = d.H;
  for (const lbk_fill_pc& pc : pcs) {
    if (pc.use)
      fill_rows(rows, d, pc, zo);
    zo -= pc.t;
  }
  put_lbk_rows(blk, r, rows.rows, set, false);
  return 0;
}

} // namespace eng
