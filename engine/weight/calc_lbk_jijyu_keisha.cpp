// Pieces of an L-shaped block whose front wall leans landward above a vertical foot: the body
// from the key points of its section, and the backfill between the back face and the heel. In
// buoyancy mode every member is cut at the level and keeps only its part below it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/lbk_rows.h"
#include "engine/weight/list_ksn_members.h"
#include "platform/numtext.h"
#include "rules/geometry.h"
#include "rules/relations/blocks.h"

namespace eng {
namespace {

struct pt {
  double x, z;
};

pt lerp(pt a, pt b, double k) {
  return {a.x + k * (b.x - a.x), a.z + k * (b.z - a.z)};
}

double dist(pt a, pt b) {
  return std::hypot(b.x - a.x, b.z - a.z);
}

// x where the segment ab crosses the level z; the end of the segment nearer to z when the
// crossing lies beyond it (callers ask only within the segment's heights).
double x_at(pt a, pt b, double z) {
  double x = a.x, y = z;
  if (cross_segment(a.x, a.z, b.x, b.z, -100.0, z, 100.0, z, x, y) < 0)
    return a.x;
  return x;
}

// The section: key points P0..P16 (x landward from the foot of the front face, z up from the
// base) and the lengths the members use.
struct keisha_sec {
  double H, Tt, Ha, Fb, L, Tz, Lz, Fa, B, Tf, Sh;
  LbkInclinedSection key; // the points that decide whether the section builds
  int n;
  double c, s, tn; // cos, sin, tan of the lean from the vertical
  pt P[17];
  double z3, z4, z16, s1, s2, s3, hv, hc, hr, w14, wc, w12, w13, wh, Bn;
  int f; // counterforts with a heel deduction
  double back_x(double z) const { return P[11].x + (z - Tt) * tn; }
};

keisha_sec read_section(const blk_rec& r) {
  keisha_sec d{};
  d.H = lbk_h(r);
  d.Tt = lbk_tt(r);
  d.Ha = lbk_hf(r); // height of the vertical foot of the front face
  d.Fb = lbk_ha(r); // height of the heel deduction
  d.L = lbk_l(r);
  d.Tz = lbk_tz(r);
  d.Lz = lbk_lf(r); // lean of the front face at the crest
  d.Fa = lbk_la(r); // length of the heel deduction
  d.B = lbk_b(r);
  d.Tf = lbk_tf(r);
  d.Sh = lbk_sh(r);
  d.n = lbk_fuheki_cnt(r);
  const LbkInclinedSection& k = d.key =
      lbk_inclined_section({d.H, d.Tt, d.Ha, d.Fb, d.L, d.Tz, d.Lz, d.Fa, d.Sh});
  d.Fa = k.fa;
  d.Fb = k.fb;
  d.f = d.Fa > 0.0 && d.Fb > 0.0 ? d.n : 0;
  d.c = k.c;
  d.s = k.s;
  d.tn = k.tn;
  pt* P = d.P;
  P[0] = {0.0, 0.0};
  P[1] = {0.0, d.Ha};
  P[2] = {d.Lz, d.H};
  P[3] = {k.x3, k.z3};
  P[4] = {k.x4, k.z4};
  d.z3 = P[3].z;
  d.z4 = P[4].z;
  P[5] = {d.L, d.z4};
  P[6] = {d.L, d.Tt + d.Sh};
  P[7] = {d.L, d.Tt};
  P[8] = {d.L, 0.0};
  P[9] = {P[3].x - (d.z3 - d.Tt - d.Sh) * d.tn, d.Tt + d.Sh};
  P[10] = {P[4].x - (d.z4 - d.Tt) * d.tn, d.Tt};
  P[11] = {k.x11, d.Tt};
  P[12] = {P[4].x - (d.z4 - d.Tt - d.Sh) * d.tn, d.Tt + d.Sh};
  P[13] = {d.Lz - d.Tz * d.tn * d.s, d.H - d.Tz * d.tn * d.c};
  P[14] = {k.x14, k.z14};
  P[15] = {d.L - d.Fa, d.z4};
  P[16] = {d.L, d.z4 - d.Fb};
  d.z16 = P[16].z;
  d.s1 = dist(P[1], P[13]);
  d.s2 = d.Tz * d.tn;
  d.s3 = d.Sh * d.tn;
  d.hv = d.Ha - d.Tt;
  d.hc = std::fabs(d.Tt - d.z4);
  d.hr = d.z16 - d.Tt;
  d.w14 = std::fabs(P[14].x - P[11].x);
  d.wc = std::fabs(P[7].x - P[11].x) - d.w14;
  d.w12 = std::fabs(P[6].x - P[12].x);
  d.w13 = std::fabs(P[10].x - P[12].x);
  d.wh = std::fabs(P[10].x - P[11].x);
  d.Bn = d.B - d.n * (2 * d.Sh + d.Tf);
  return d;
}

struct member {
  const char* name; // UTF-8
  int div;
  double b, h, l;
  int cnt;
  pt g;
};

void add(lbk_row_list& rows, const member& m, int sign = 1) {
  rows.add(m.name, sign * m.div, m.b, m.h, m.l, m.cnt, m.g.x, m.g.z);
}

// The part of a section between two levels whose lower edge runs from a0 to a1 and upper edge
// from b0 to b1 (either may be a point), as two triangles split along its diagonal.
void add_trapezoid(lbk_row_list& rows, const char* name, double a0, double a1, double z0, double b0,
                   double b1, double z1, double l, int cnt) {
  const double h = z1 - z0;
  if (a1 - a0 >= kLbkSame)
    rows.add(name, 2, a1 - a0, h, l, cnt, (a0 + a1 + b1) / 3, z0 + h / 3);
  if (b1 - b0 >= kLbkSame)
    rows.add(name, 2, b1 - b0, h, l, cnt, (a0 + b0 + b1) / 3, z0 + 2 * h / 3);
}

// A slab haunch (height Sh above the slab top) thins toward its top: the part above a height
// is the whole shrunk toward its apex. Its part between heights a and c above the slab top is
// the part above a less the part above c; sign -1 deducts it from a backfill piece.
struct slab_haunch {
  member whole;
  pt apex;
  bool shrink_b, shrink_l; // whether the width across and the length along shrink too
};

member shrunk(const slab_haunch& hn, double k) {
  member m = hn.whole;
  m.b *= hn.shrink_b ? k : 1.0;
  m.h *= k;
  m.l *= hn.shrink_l ? k : 1.0;
  m.g = lerp(hn.apex, m.g, k);
  if (!hn.shrink_b)
    m.g.x = hn.whole.g.x;
  return m;
}

void add_haunch_band(lbk_row_list& rows, const slab_haunch& hn, double Sh, double a, double c,
                     int sign) {
  a = std::max(a, 0.0);
  c = std::min(c, Sh);
  if (c - a < kLbkSame || Sh < kLbkSame)
    return;
  add(rows, a < kLbkSame ? hn.whole : shrunk(hn, (Sh - a) / Sh), sign);
  if (c < Sh - kLbkSame)
    add(rows, shrunk(hn, (Sh - c) / Sh), -sign);
}

std::vector<slab_haunch> slab_haunches(const keisha_sec& d, bool body) {
  const pt* P = d.P;
  const int n2 = 2 * d.n;
  const double Sh = d.Sh, Tt = d.Tt;
  return {
      {{"ハンチ扶壁/底版1", 2, d.w12, Sh, Sh, n2, {P[12].x + d.w12 / 2, Tt + Sh / 3}},
       {0.0, Tt + Sh},
       false,
       true},
      {{"ハンチ扶壁/底版2", 3, d.w13, Sh, Sh, n2, {P[10].x + 5 * d.s3 / 8, Tt + Sh / 4}},
       P[12],
       true,
       true},
      {{body ? "ハンチ前壁/底版 " : " ハンチ前壁/底版",
        2,
        d.wh,
        Sh,
        d.Bn,
        1,
        {P[11].x + (d.s3 + d.wh) / 3, Tt + Sh / 3}},
       P[9],
       true,
       false},
      {{body ? "ハンチ隅角部    " : "    ハンチ隅角部",
        3,
        d.wh,
        Sh,
        Sh,
        n2,
        {P[11].x + 5 * d.wh / 8 + 3 * Sh * d.tn / 8, Tt + 3 * Sh / 8}},
       P[9],
       true,
       true},
  };
}

// zl: the level above the base in buoyancy mode, above the crest in weight mode.
void body_rows(lbk_row_list& rows, const keisha_sec& d, double zl) {
  const pt* P = d.P;
  const double Tt = d.Tt, B = d.B, Tf = d.Tf, Sh = d.Sh;
  const int n = d.n;
  if (zl <= Tt) {
    add(rows, {"底  版          ", 1, d.L, zl, B, 1, {d.L / 2, zl / 2}});
    rows.end();
    return;
  }
  const double ztop = std::min(zl, d.H);

  // Front wall: the inclined part from Ha to the level of P3, the triangle under the crest, the
  // foot between the slab top and Ha as two triangles.
  if (zl >= d.z3) {
    add(rows,
        {"前  壁  １      ", 1, d.Tz, d.s1, B, 1, {(P[1].x + P[3].x) / 2, (d.z3 + d.Ha) / 2}});
  } else if (zl > d.Ha) {
    const pt C0 = {x_at(P[1], P[2], zl), zl}, C1 = {x_at(P[3], P[11], zl), zl};
    add(rows, {"前  壁  １      ",
               1,
               d.Tz,
               dist(P[1], C0),
               B,
               1,
               {(P[1].x + C1.x) / 2, (d.Ha + zl) / 2}});
  }
  if (zl >= d.H) {
    add(rows, {"前  壁  ２      ",
               2,
               d.Tz,
               d.s2,
               B,
               1,
               {P[3].x - 2 * d.Tz * d.c / 3 - d.s2 * d.s / 3,
                d.z3 - d.s2 * d.c / 3 + 2 * d.Tz * d.s / 3}});
  } else if (zl > d.z3) {
    add_trapezoid(rows, "前  壁  ２      ", P[13].x, P[3].x, d.z3, x_at(P[13], P[2], zl),
                  x_at(P[3], P[2], zl), zl, B, 1);
  }
  const double zf = std::min(ztop, d.Ha), hv = zf - Tt;
  const int foot = hv >= kLbkSame ? 1 : 0;
  const double foot_top = zf >= d.Ha ? d.Tz / d.c : d.back_x(zf);
  add(rows, {"前  壁  ３      ", 2, P[11].x, hv, B, foot, {P[11].x / 3, Tt + hv / 3}});
  add(rows,
      {"前  壁  ４      ", 2, foot_top, hv, B, foot, {(foot_top + P[11].x) / 3, Tt + 2 * hv / 3}});
  add(rows, {"底  版          ", 1, d.L, Tt, B, 1, {d.L / 2, Tt / 2}});

  // Counterfort: below its crest (or the level) a rectangle from the back face to the heel
  // deduction and a triangle under the back face; the crest triangle P3 P4 P14; the strip under
  // the heel deduction.
  const double zc = std::min(zl, d.z4), hc = zl >= d.z4 ? d.hc : zc - Tt;
  const double xq = zl >= d.z4 ? P[14].x : d.back_x(zc);
  const double w14 = zl >= d.z4 ? d.w14 : xq - P[11].x, wc = zl >= d.z4 ? d.wc : d.L - xq;
  double Fa = d.Fa, Fb = d.Fb, hr = d.hr;
  if (zl < d.z4 && zl > d.z16) {
    Fa = d.L - x_at(P[15], P[16], zl);
    Fb = zl - d.z16;
  } else if (zl <= d.z16) {
    Fa = Fb = hr = 0.0;
  }
  const int f = Fa > 0.0 && Fb > 0.0 ? d.f : 0;
  add(rows, {"扶  壁  四角    ", 1, wc - Fa, hc, Tf, n, {xq + (wc - Fa) / 2, Tt + hc / 2}});
  add(rows, {"扶  壁  三角１  ", 2, w14, hc, Tf, n, {P[11].x + 2 * w14 / 3, Tt + hc / 3}});
  const member crest = {
      "扶  壁  三角２  ",
      2,
      Sh,
      d.s3,
      Tf,
      n,
      {P[4].x - 2 * Sh * d.c / 3 - d.s3 * d.s / 3, d.z4 - d.s3 * d.c / 3 + 2 * Sh * d.s / 3}};
  if (zl >= d.z3)
    add(rows, crest);
  else if (zl > d.z4)
    add_trapezoid(rows, crest.name, P[14].x, P[4].x, d.z4, d.back_x(zl), x_at(P[3], P[4], zl), zl,
                  Tf, n);
  add(rows, {"扶  壁  三角３  ", 2, Fa, Fb, Tf, f, {d.L - 2 * Fa / 3, Tt + hr + Fb / 3}});
  add(rows, {"扶  壁  四角２  ", 1, Fa, hr, Tf, f, {d.L - Fa / 2, Tt + hr / 2}});

  // Haunches: along the back face below the crest, the pyramid at its top, then the slab
  // haunches, each cut at the level.
  add(rows, {"ハンチ前壁/扶壁1",
             2,
             d.wh,
             hc,
             Sh,
             2 * n,
             {P[11].x + d.wh / 3 + hc * d.tn / 2, Tt + hc / 2}});
  const member top = {"ハンチ前壁/扶壁2",
                      3,
                      Sh,
                      d.s3,
                      Sh,
                      2 * n,
                      {P[4].x - 3 * Sh * d.c / 4 - 3 * d.s3 * d.s / 8,
                       d.z4 - 3 * d.s3 * d.c / 8 + 3 * Sh * d.s / 4}};
  if (zl >= d.z3) {
    add(rows, top);
  } else if (zl > d.z4) {
    // Above the level lies the corner at P3 of the triangle P14 P3 P4 scaled by k; over it the
    // haunch is a shrunk copy of the pyramid on a prism of the thickness it lost.
    const double k = (d.z3 - zl) / (d.z3 - d.z4);
    add(rows, top);
    add(rows, {top.name, -3, k * Sh, k * d.s3, k * Sh, 2 * n, lerp(P[3], top.g, k)});
    const pt tri = {(P[14].x + P[3].x + P[4].x) / 3, (P[14].z + P[3].z + P[4].z) / 3};
    add(rows, {top.name, -2, k * Sh, k * d.s3, (1 - k) * Sh, 2 * n, lerp(P[3], tri, k)});
  }
  for (const slab_haunch& hn : slab_haunches(d, true))
    add_haunch_band(rows, hn, Sh, 0.0, zl - Tt, 1);
  rows.end();
}

// One backfill piece between zb and zt, with the back-face points Qt, Qb and the heel points
// Et, Eb at its top and bottom.
void fill_rows(lbk_row_list& rows, const keisha_sec& d, const lbk_fill_pc& pc, double zt, double zb,
               pt Qt, pt Qb, pt Et, pt Eb) {
  const int n = d.n;
  const double t = zt - zb, B = d.B, Tf = d.Tf;
  rows.set(pc.gamma, pc.cls);
  const double bw = Qt.x - Qb.x, bx = d.L - Qt.x;
  rows.add(pc.name, 2, bw, t, B, 1, Qb.x + 2 * bw / 3, zb + t / 3);
  rows.add(pc.name, 1, bx, t, B, 1, Qt.x + bx / 2, zb + t / 2);
  rows.add("      扶壁  三角", -2, bw, t, Tf, n, Qb.x + 2 * bw / 3, zb + t / 3);
  const double bc = Et.x - Qt.x;
  rows.add("      扶壁  四角", -1, bc, t, Tf, n, Qt.x + bc / 2, zb + t / 2);
  const bool strip = Et.z > d.z16 && d.z16 > Eb.z;
  const double be = std::fabs(Et.x - Eb.x), zq = strip ? d.z16 : Eb.z, he = Et.z - zq;
  rows.add("     扶壁  三角1", -2, be, he, Tf, be >= kLbkSame ? n : 0, Et.x + be / 3, zq + he / 3);
  const double hs = strip ? d.z16 - Eb.z : 0.0;
  rows.add("     扶壁  四角1", -1, be, hs, Tf, strip && be >= kLbkSame && hs >= kLbkSame ? n : 0,
           Et.x + be / 2, strip ? Eb.z + hs / 2 : 0.0);
  rows.add(" ハンチ前壁/扶壁", -2, d.wh, t, d.Sh, 2 * n, Qb.x + d.wh / 3 + t * d.tn / 2,
           (Qt.z + Qb.z) / 2);
  // Each piece takes out the part of the slab haunches inside it, so that pieces thinner than
  // the haunch do not take it out twice.
  for (const slab_haunch& hn : slab_haunches(d, false))
    add_haunch_band(rows, hn, d.Sh, zb - d.Tt, zt - d.Tt, -1);
  rows.end();
}

} // namespace

int calc_lbk_jijyu_keisha(int blk, blk_pc_set& set, double level, int mode) {
  const blk_rec& r = g.blk_tbl[blk];
  const keisha_sec d = read_section(r);
  // Dimensions that give no such section would weigh as negative members: the run stops,
  // naming what does not build.
  if (const std::optional<LbkInclinedWords> w = lbk_inclined_words(d.key))
    fatal(plat::fmt("ブロック%cのL型ブロック(前壁傾斜)の寸法では断面が成り立ちません。%s。",
                    ksn_letter(blk), w->words));
  const double zl = level - r.lbk_y;
  const double gam = mode == 0 ? lbk_gamma(r) : lbk_gamma(r) - lbk_gamma_w(r);
  lbk_row_list rows(gam, r.lbk_psf);
  // The body weighs whole in weight mode: as if the level stood above its crest.
  body_rows(rows, d, mode == 0 ? std::max(zl, d.H) + 1.0 : zl);

  // The backfill fills the space from the counterfort crest down to the slab top; the points
  // follow every piece, listed in this mode or not.
  const std::vector<lbk_fill_pc> pcs = lbk_fill_pieces(r, d.z4, zl, true, mode, &d.Tt);
  const pt* P = d.P;
  double zt = d.z4;
  pt Qt = P[14], Et = P[15];
  for (size_t i = 0; i < pcs.size(); ++i) {
    const bool last = i + 1 == pcs.size();
    const double zb = last ? d.Tt : zt - pcs[i].t;
    const pt Qb = last ? P[11] : pt{d.back_x(zb), zb};
    const pt Eb = d.z16 < zb && zb < d.z4 ? pt{x_at(P[15], P[16], zb), zb} : pt{d.L, zb};
    if (pcs[i].use)
      fill_rows(rows, d, pcs[i], zt, zb, Qt, Qb, Et, Eb);
    zt = zb;
    Qt = Qb;
    Et = Eb;
  }
  put_lbk_rows(blk, r, rows.rows, set, true);
  return 0;
}

} // namespace eng
