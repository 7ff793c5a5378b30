// Caisson member decomposition: the derived chamber quantities, the concrete members between
// two levels and the merge of members of equal shape.
#include "engine/weight/list_ksn_members.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <string>

#include "engine/core/engine_run.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {
namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;

// A mean over weights that sum to nothing has no value: the run stops rather than carry one.
double checked_mean(double sum, double weight, int blk, const char* weight_name,
                    const char* quantity) {
  // The near-zero test comes first; the quotient test then also catches sums that are themselves
  // infinite or not a number.
  if (std::fabs(weight) < kKsnSame || !std::isfinite(sum / weight))
    fatal(plat::fmt("ブロック%cのケーソンの%sの合計が0のため%sが求まりません。", ksn_letter(blk),
                    weight_name, quantity));
  return sum / weight;
}

// Band widenings of the two faces of chamber i of n: side walls outside, partitions inside.
void band_widenings(int n, double w_s, double w_p, double* lo, double* hi) {
  // A single chamber gets w_s on both faces; three chambers get lo = w_s, w_p, w_p and hi = w_p,
  // w_p, w_s.
  for (int i = 0; i < n; ++i) {
    lo[i] = i == 0 ? w_s : w_p;
    hi[i] = i == n - 1 ? w_s : w_p;
  }
}

// The two name lines of a member: one 16-byte line without a top band, two 14-byte lines
// with one.
struct ksn_name {
  const char* plain;
  const char* band1;
  const char* band2;
};

constexpr ksn_name kSlab{"底  版          ", "底版          ", "              "};
constexpr ksn_name kSideAlong{"側  壁    縦断側", "側壁  法平    ", "              "};
constexpr ksn_name kSideAcross{"側  壁    横断側", "側壁  法直    ", "              "};
constexpr ksn_name kPartAlong{"隔  壁    縦断側", "隔壁  法平    ", "              "};
constexpr ksn_name kPartAcross{"隔  壁    横断側", "隔壁  法直    ", "              "};
constexpr ksn_name kVertHaunch{"垂直ハンチ      ", "垂直ハンチ    ", "              "};
// The plain name is empty because this member is listed only when lp is set, which requires a
// band.
constexpr ksn_name kVertHaunchPart{"", "垂直ハンチ    ", "      (隔壁部)"};
constexpr ksn_name kBotHaunchAlong{"水平ハンチ縦断側", "水平ハンチ    ", "       法平   "};
constexpr ksn_name kBotHaunchAcross{"水平ハンチ横断側", "水平ハンチ    ", "       法直   "};
constexpr ksn_name kCornerHaunch{"隅角部ハンチ    ", "隅角部ハンチ  ", "              "};
constexpr ksn_name kFooting{"フーチング      ", "フーチング    ", "              "};
constexpr ksn_name kFootHaunch{"フーチングハンチ", "フーチング    ", "       ハンチ "};
constexpr const char* kBandWiden = "鉢巻拡幅部    ";
constexpr const char* kBandHaunch = "鉢巻ハンチ    ";
// band_faces picks these by index, so their order is tied to its four calls.
constexpr const char* kBandFace[4] = {"      側壁法平", "      側壁法直", "      隔壁法平",
                                      "      隔壁法直"};
constexpr const char* kBandCornerA = "       隅角部A";
constexpr const char* kBandCornerB = "       隅角部B";

// CP932 bytes into a name line, cut at a character boundary.
void put_name(char* dst, const std::string& cp932) {
  const std::size_t n = plat::sjis_cut_size(cp932, kKsnNameLen - 1);
  std::memmove(dst, cp932.data(), n);
  dst[n] = '\0';
}

// The widening and haunch parts at the four corners of every chamber under the band, merged
// by shape and appended family by family.
void add_band_corners(bhl_rec& list, const ksn_geom& k) {
  // Every corner yields six parts. Their order values 7, 8, 11 and 12 keep the families apart in
  // the merge, while the two corner B parts of a family share order and size and so fall into one
  // entry.
  ksn_merge_list corners;
  const std::string widen = plat::sj_const(kBandWiden), haunch = plat::sj_const(kBandHaunch);
  const std::string corner_a = plat::sj_const(kBandCornerA),
                    corner_b = plat::sj_const(kBandCornerB);
  const double a = k.a_b;
  const double z_widen = k.H - k.d_t - k.h_t / 2;
  const double z_haunch_a = k.H - k.d_t - k.h_t - k.h_th / 3;
  // A section of p q / 2 times (1 - s²) at relative depth s has the volume p q h / 3 and its
  // centroid at depth 3/8, which fits the divisor 3 passed with this height.
  const double z_haunch_b = k.H - k.d_t - k.h_t - 3 * k.h_th / 8;
  for (int i = 0; i < k.n_x; ++i) {
    for (int j = 0; j < k.n_y; ++j) {
      // Corners run from low x, low y to high x, low y, then high x, high y and low x, high y.
      // place_ksn_corner turns by a quarter per index, so all four arrays must keep this order.
      const double kx[4] = {k.a_x[i], k.a_x[i] + k.c_x[i], k.a_x[i] + k.c_x[i], k.a_x[i]};
      const double ky[4] = {k.b_y[j], k.b_y[j], k.b_y[j] + k.c_y[j], k.b_y[j] + k.c_y[j]};
      const double ps[4] = {k.p_l[i], k.p_r[i], k.p_r[i], k.p_l[i]};
      const double qs[4] = {k.q_f[j], k.q_f[j], k.q_b[j], k.q_b[j]};
      for (int c = 0; c < 4; ++c) {
        const double p = ps[c], q = qs[c];
        auto piece = [&](const std::string& n1, const std::string& n2, int order, int div, double w,
                         double l, double h, double zg, double ux, double vx, double uy,
                         double vy) {
          double xg = 0.0, yg = 0.0;
          place_ksn_corner(kx[c], ky[c], c, ux, vx, uy, vy, xg, yg);
          merge_ksn_member(corners, ksn_member(n1, n2, order, div, 1, w, l, h, zg, xg, yg));
        };
        // The factors of root 2 cancel in the area: a = 0.2, p = 0.1, q = 0.3 give 0.283 x 0.283 =
        // 0.08, which is a (p + q).
        piece(widen, corner_a, 7, 1, kSqrt2 * a, (p + q) / kSqrt2, k.h_t, z_widen, (a + p) / 2,
              (a + p) / 2, (a + q) / 2, (a + q) / 2);
        piece(widen, corner_b, 8, 2, p, q, k.h_t, z_widen, 2 * p / 3 + a, p / 3, 2 * q / 3 + a,
              q / 3);
        piece(widen, corner_b, 8, 2, p, q, k.h_t, z_widen, p / 3, 2 * p / 3 + a, q / 3,
              2 * q / 3 + a);
        piece(haunch, corner_a, 11, 2, kSqrt2 * a, (p + q) / kSqrt2, k.h_th, z_haunch_a,
              a / 2 + p / 3, a / 2 + p / 3, a / 2 + q / 3, a / 2 + q / 3);
        piece(haunch, corner_b, 12, 3, p, q, k.h_th, z_haunch_b, 5 * p / 8 + a, p / 4,
              5 * q / 8 + a, q / 4);
        piece(haunch, corner_b, 12, 3, p, q, k.h_th, z_haunch_b, p / 4, 5 * p / 8 + a, q / 4,
              5 * q / 8 + a);
      }
    }
  }
  // Until this call an entry still carries the centroid of its first part, so it must come before
  // the entries are read.
  average_ksn_merged(corners);
  for_each_ksn_entry(corners, [&](const ksn_member_rec& m) {
    add_ksn_list_member(list, m.name1, m.name2, m.div, m.num, m.w, m.l, m.h, m.zg, m.xg, m.yg);
  });
}

} // namespace

// Appends one member; the list cannot fill up (at most 20 fixed members and 16 merged band
// corner entries), but an index is never trusted blindly.
void add_ksn_list_member(bhl_rec& list, const std::string& name1, const std::string& name2, int div,
                         int num, double w, double l, double h, double zg, double xg, double yg) {
  if (list.cnt < 0 || list.cnt >= kKsnMemMax)
    fatal(kPcMemOverText);
  int i = list.cnt++;
  put_name(list.name1[i], name1);
  put_name(list.name2[i], name2);
  list.div[i] = div;
  list.num[i] = num;
  list.w[i] = w;
  list.l[i] = l;
  list.h[i] = h;
  list.zg[i] = zg;
  list.xg[i] = xg;
  list.yg[i] = yg;
  // Setting list.cnt to 0 leaves the arrays as they were, so fields without an input value must be
  // written too.
  list.gam[i] = 0.0;
  list.tag1[i] = list.tag2[i] = 0;
}

char ksn_letter(int blk) {
  // Serves the error texts, so it yields a letter even for bad data: a slot out of range gives A,
  // a label above 25 gives Z.
  int label = blk >= 0 && blk < kBlkMax ? g.blk_no[blk] : 0;
  return static_cast<char>('A' + std::clamp(label, 0, 25));
}

ksn_geom ksn_geometry(int blk, const blk_rec& r) {
  ksn_geom k{};
  k.n_x = r.ksn_cell_cnt_x;
  k.n_y = r.ksn_cell_cnt_y;
  // Must precede the loops below, which index the chamber arrays by these counts and divide by
  // them.
  if (k.n_x < 1 || k.n_x > kKsnCellMax || k.n_y < 1 || k.n_y > kKsnCellMax)
    fatal(plat::fmt("ブロック%cのケーソンの室数 %d×%d が範囲 (1～%d) を外れています。",
                    ksn_letter(blk), k.n_x, k.n_y, kKsnCellMax));
  k.ft = r.ksn_footing;
  k.H = ksn_h(r);
  k.t_b = ksn_bottom(r);
  k.h_f = ksn_foot_h(r);
  k.B = ksn_b(r);
  k.b_f = ksn_foot_l(r);
  k.t_sx = ksn_side_x(r);
  k.t_px = ksn_part_x(r);
  k.L = ksn_l(r);
  k.t_sy = ksn_side_y(r);
  k.t_py = ksn_part_y(r);
  k.a_v = ksn_haunch(r);
  k.a_b = ksn_haunch2(r);
  k.a_f = ksn_foot_haunch(r);
  for (int i = 0; i < k.n_x; ++i)
    k.c_x[i] = r.ksn_cell_x[i];
  for (int j = 0; j < k.n_y; ++j)
    k.c_y[j] = r.ksn_cell_y[j];
  // x is measured from the outer end of a sea-side footing when there is one, otherwise from the
  // body's face.
  k.x_0 = footing_on_sea_side(k.ft) ? k.b_f : 0.0;

  // face walks along the near faces of the chambers. With x_0 = 0, t_sx = 0.4, chambers of 3 and 5
  // and t_px = 0.2, a_x is 0.4 and 3.6, x_c is 1.9 and 6.1, and the partition centre is 3.5.
  double face = k.x_0 + k.t_sx;
  double sum_c = 0, sum_cw = 0, sum_n = 0, sum_nw = 0, sum_xc = 0, sum_p = 0;
  for (int i = 0; i < k.n_x; ++i) {
    k.a_x[i] = face;
    k.x_c[i] = face + k.c_x[i] / 2;
    face += k.c_x[i] + k.t_px;
    sum_xc += k.x_c[i];
    sum_c += k.c_x[i];
    sum_cw += k.c_x[i] * k.x_c[i];
    sum_n += k.c_x[i] - 2 * k.a_v;
    sum_nw += (k.c_x[i] - 2 * k.a_v) * k.x_c[i];
    if (i < k.n_x - 1)
      sum_p += k.a_x[i] + k.c_x[i] + k.t_px / 2;
  }
  k.x_m = sum_xc / k.n_x;
  // Weighted by chamber width, unlike x_m: centres 1.9 and 6.1 with widths 3 and 5 give x_m = 4.0
  // but x_w = 4.525.
  k.x_w = checked_mean(sum_cw, sum_c, blk, "室幅", "隔壁(横断側)の重心");
  k.x_n = checked_mean(sum_nw, sum_n, blk, "ハンチを除く室幅", "水平ハンチ(横断側)の重心");
  // One chamber has no partition; 0.0 avoids the division by zero, and the partition member is
  // then listed with count 0.
  k.x_p = k.n_x < 2 ? 0.0 : sum_p / (k.n_x - 1);
  double face_y = k.t_sy, sum_py = 0;
  for (int j = 0; j < k.n_y; ++j) {
    k.b_y[j] = face_y;
    if (j < k.n_y - 1)
      sum_py += face_y + k.c_y[j] + k.t_py / 2;
    face_y += k.c_y[j] + k.t_py;
  }
  k.y_p = k.n_y < 2 ? 0.0 : sum_py / (k.n_y - 1);

  k.band = r.ksn_hachi_on == 1;
  k.drop = r.ksn_hachi_drop == 1;
  k.h_t = ksn_band_h(r);
  k.d_t = ksn_band_top(r);
  k.h_th = ksn_band_haunch(r);
  k.w_s = ksn_band_side(r);
  k.w_p = ksn_band_part(r);
  band_widenings(k.n_x, k.w_s, k.w_p, k.p_l, k.p_r);
  band_widenings(k.n_y, k.w_s, k.w_p, k.q_f, k.q_b);
  // Levels of the band from the top down: its top, the underside of the widening and the foot of
  // the haunch. H = 12, d_t = 0.5, h_t = 1 and h_th = 0.3 give 11.5, 10.5 and 10.2.
  k.z_bt = k.H - k.d_t;
  k.z_bb = k.z_bt - k.h_t;
  k.z_bh = k.z_bb - k.h_th;
  return k;
}

void place_ksn_corner(double kx, double ky, int k, double ux, double vx, double uy, double vy,
                      double& xg, double& yg) {
  // At the quarter turns, even corners use ux and vy, odd ones vx and uy, with the sign pointing
  // into the chamber. Corner 1 gives xg = kx - vx and yg = ky + uy. The x offsets thus stay
  // multiples of the x widening at every corner.
  const double theta = std::numbers::pi / 2 * k;
  const double c = std::cos(theta), s = std::sin(theta);
  xg = kx + ux * c - vx * s;
  yg = ky + uy * s + vy * c;
}

void list_ksn_members(int blk, bhl_rec& list, double upper, double lower, double& x_m, double& x_w,
                      double& x_n, double& x_p, double x_c[kKsnCellMax]) {
  // Starts the list afresh, then appends the body members, the footing and the band in that order.
  // Members with count 0 or no volume are listed as well; ksn_member_counts is the test that
  // rejects them.
  list.cnt = 0;
  const blk_rec& r = g.blk_tbl[blk];
  const ksn_geom k = ksn_geometry(blk, r);
  if (!footing_known(k.ft))
    fatal(plat::fmt("ブロック%cのケーソンのフーチング形状 %d が範囲 (1～7) を外れています。",
                    ksn_letter(blk), footing_code(k.ft)));
  // A negative slab would silently drop out of the members.
  if (k.t_b < 0)
    fatal(plat::fmt("ブロック%cのケーソンの底版厚さ %.3f が負の値です。", ksn_letter(blk), k.t_b));
  x_m = k.x_m;
  x_w = k.x_w;
  x_n = k.x_n;
  x_p = k.x_p;
  for (int i = 0; i < kKsnCellMax; ++i)
    x_c[i] = k.x_c[i];

  const double z_f = k.h_f + k.a_f;
  const double z_s = k.t_b + k.a_v;
  const double h_r = upper - lower;
  // The footing and its haunch are listed whole, and only when the range runs across the haunch's
  // top level z_f.
  const bool footing = k.ft != Footing::none && lower < z_f && z_f < upper;
  // 1 means the range spans the band's underside and haunch, 2 that it lies wholly above the
  // underside, 0 that no band is listed. With an underside at 10.5 and a haunch of 0.3, 0 to 12
  // gives 1 and 11 to 12 gives 2. The test of k.band comes last so that it overrides both.
  int band_state = 0;
  if (upper > k.z_bb && lower < k.z_bb - k.h_th)
    band_state = 1;
  if (lower > k.z_bb)
    band_state = 2;
  if (!k.band)
    band_state = 0;
  const bool slab =
      upper > z_s && (std::fabs((z_s - k.a_v) - lower) < kKsnSame || lower < z_s - k.a_v);
  // The walls stand on the slab when it is listed: lower 0, upper 12 and t_b 0.6 give h_w = 11.4
  // with its centre at 0 + 5.7 + 0.6 = 6.3.
  const double h_w = slab ? h_r - k.t_b : h_r;
  const double above_slab = slab ? k.t_b : 0.0;
  const double z_w = lower + h_w / 2 + above_slab;
  // Partitions stop d_t short of the top in this case: h_w = 11.4 and d_t = 0.5 give h_p = 10.9,
  // centred at 6.05.
  const bool lp = k.band && k.drop && band_state == 1;
  const double h_p = lp ? h_w - k.d_t : h_w;
  const double z_p = lower + h_p / 2 + above_slab;
  const int n_x = k.n_x, n_y = k.n_y;
  const double xb = k.x_0 + k.B / 2, yl = k.L / 2;

  auto add = [&](const ksn_name& nm, int div, int num, double w, double l, double h, double zg,
                 double xg, double yg) {
    add_ksn_list_member(list, plat::sj_const(k.band ? nm.band1 : nm.plain),
                        k.band ? plat::sj_const(nm.band2) : "", div, num, w, l, h, zg, xg, yg);
  };
  if (slab)
    add(kSlab, 1, 1, k.B, k.L, k.t_b, k.t_b / 2, xb, yl);
  add(kSideAlong, 1, 2, k.t_sx, k.L, h_w, z_w, xb, yl);
  add(kSideAcross, 1, 2, k.B - 2 * k.t_sx, k.t_sy, h_w, z_w, xb, yl);
  add(kPartAlong, 1, n_x - 1, k.t_px, k.L - 2 * k.t_sy, h_p, z_p, k.x_p, yl);
  // The length is the sum of the chamber widths, here taken from the outer width: B = 9, t_sx =
  // 0.4, two chambers and t_px = 0.2 leave 8. Hence the width-weighted centre x_w.
  add(kPartAcross, 1, n_y - 1, k.B - 2 * k.t_sx - (n_x - 1) * k.t_px, k.t_py, h_p, z_p, k.x_w, yl);
  // With lowered partitions the four outer corners keep the full height and the other haunches
  // follow below at the reduced one: 2 x 3 chambers split into 4 and 20.
  add(kVertHaunch, 2, lp ? 4 : 4 * n_x * n_y, k.a_v, k.a_v, h_w, z_w, k.x_m, yl);
  if (lp)
    add(kVertHaunchPart, 2, 4 * n_x * n_y - 4, k.a_v, k.a_v, h_w - k.d_t,
        lower + (h_w - k.d_t) / 2 + above_slab, k.x_m, yl);
  if (slab) {
    // The centroid of the wedge lies a third of its height above the slab.
    const double z_wedge = k.t_b + k.a_b / 3;
    add(kBotHaunchAlong, 2, 2 * n_x, k.a_b, k.L - 2 * k.t_sy - (n_y - 1) * k.t_py - 2 * n_y * k.a_b,
        k.a_b, z_wedge, k.x_m, yl);
    add(kBotHaunchAcross, 2, 2 * n_y, k.B - 2 * k.t_sx - (n_x - 1) * k.t_px - 2 * n_x * k.a_b,
        k.a_b, k.a_b, z_wedge, k.x_n, yl);
    // keson_sw selects the centroid height of the corner pieces: t_b = 0.6 and a_b = 0.2 give
    // 0.675 when it is set, 0.667 when it is 0.
    add(kCornerHaunch, 3, 4 * n_x * n_y, k.a_v, k.a_v, k.a_v,
        k.t_b + (g.keson_sw != 0 ? k.a_b * 3 / 8 : k.a_b / 3), k.x_m, yl);
  }
  if (footing) {
    // Cut 0 keeps the haunch whole, so the remainder part has no width and is not listed.
    const ksn_footing_parts f = ksn_footing_at(k, 0.0);
    add(kFooting, 1, f.n, k.b_f, k.L, k.h_f, k.h_f / 2, f.foot_x, yl);
    add(kFootHaunch, 2, f.n, f.tri_w, k.L, k.a_f, k.h_f + k.a_f / 3, f.tri_x, yl);
  }
  if (band_state == 0)
    return;

  // Openings left by the band in the chambers and the strips of the band.
  double sum_nx = 0, sum_nxw = 0, sum_ny = 0, sum_nyw = 0;
  // The two widenings of a chamber can differ, which shifts the opening off the chamber's centre.
  // With a_x = 0.4, c_x = 3, a_b = 0.2 and widenings 0.3 and 0.1, net is 2.2 and its centre 2.0,
  // not 1.9.
  for (int i = 0; i < n_x; ++i) {
    double net = k.c_x[i] - 2 * k.a_b - k.p_l[i] - k.p_r[i];
    sum_nx += net;
    sum_nxw += net * (k.a_x[i] + k.a_b + k.p_l[i] + net / 2);
  }
  for (int j = 0; j < n_y; ++j) {
    double net = k.c_y[j] - 2 * k.a_b - k.q_f[j] - k.q_b[j];
    sum_ny += net;
    sum_nyw += net * (k.b_y[j] + k.a_b + k.q_f[j] + net / 2);
  }
  const double x_o = checked_mean(sum_nxw, sum_nx, blk, "鉢巻開口幅", "鉢巻拡幅部の重心");
  const double y_o = checked_mean(sum_nyw, sum_ny, blk, "鉢巻開口長", "鉢巻拡幅部の重心");
  // Over n chambers the widenings add up to 2 w_s + 2 (n - 1) w_p, so this is the total of the net
  // openings as long as L consists of just the walls and chambers.
  const double s_y =
      k.L - 2 * k.t_sy - (n_y - 1) * k.t_py - 2 * n_y * k.a_b - 2 * k.w_s - 2 * (n_y - 1) * k.w_p;
  const double s_x =
      k.B - 2 * k.t_sx - (n_x - 1) * k.t_px - 2 * n_x * k.a_b - 2 * k.w_s - 2 * (n_x - 1) * k.w_p;
  // In state 2 the strip starts at lower instead of the underside: upper 12, d_t 0.5 and lower 11
  // give a height of 0.5 centred at 11.25.
  const double h_bw = band_state == 1 ? upper - k.d_t - k.z_bb : upper - k.d_t - lower;
  const double z_bw = band_state == 1 ? k.z_bb + h_bw / 2 : lower + h_bw / 2;

  auto band_faces = [&](const char* utf8_name1, int div, double h, double zg) {
    const std::string name1 = plat::sj_const(utf8_name1);
    add_ksn_list_member(list, name1, plat::sj_const(kBandFace[0]), div, 2, k.w_s, s_y, h, zg, xb,
                        y_o);
    add_ksn_list_member(list, name1, plat::sj_const(kBandFace[1]), div, 2, s_x, k.w_s, h, zg, x_o,
                        yl);
    // Each partition carries a strip on both faces, so the count is twice the number of partitions
    // and 0 for a single chamber.
    add_ksn_list_member(list, name1, plat::sj_const(kBandFace[2]), div, 2 * n_x - 2, k.w_p, s_y, h,
                        zg, k.x_p, y_o);
    add_ksn_list_member(list, name1, plat::sj_const(kBandFace[3]), div, 2 * n_y - 2, s_x, k.w_p, h,
                        zg, x_o, k.y_p);
  };
  band_faces(kBandWiden, 1, h_bw, z_bw);
  // In state 2 the haunch lies below the range, so the listing ends here.
  if (band_state != 1)
    return;
  band_faces(kBandHaunch, 2, k.h_th, k.H - k.d_t - k.h_t - k.h_th / 3);
  add_band_corners(list, k);
}

ksn_member_rec ksn_member(const std::string& name1, const std::string& name2, int order, int div,
                          int num, double w, double l, double h, double zg, double xg, double yg) {
  // The merge fields sum_x, sum_y and merged start at zero; merge_ksn_member fills them when it
  // stores the entry.
  ksn_member_rec m{};
  put_name(m.name1, name1);
  put_name(m.name2, name2);
  m.order = order;
  m.div = div;
  m.num = num;
  m.w = w;
  m.l = l;
  m.h = h;
  m.zg = zg;
  m.xg = xg;
  m.yg = yg;
  return m;
}

ksn_footing_parts ksn_footing_at(const ksn_geom& k, double e) {
  // Splits the haunch at e into a remaining triangle (tri) and a strip beside the body (rem). For
  // a trapezoidal footing F = 1.5, K = 0.5 and e = 0.2 give g = 0.6, so tri_w = 0.9 and rem_w =
  // 0.6. A haunch with K near zero gets g = 0 instead of a division by zero.
  ksn_footing_parts f{};
  const double F = k.b_f, K = k.a_f, B = k.B;
  // The haunch over the whole footing length is cut in proportion to its slope.
  const double g = std::fabs(K) >= kKsnSame ? F * e / K : 0.0;
  switch (k.ft) {
  case Footing::both_horizontal:
  case Footing::both_trapezoidal:
    f.foot_x = f.tri_x = f.rem_x = k.x_0 + B / 2; // the pair's common centroid
    break;
  case Footing::sea_horizontal:
    f.foot_x = F / 2;
    f.tri_x = F - e - (K - e) / 3;
    f.rem_x = F - e / 2;
    break;
  case Footing::sea_trapezoidal:
    f.foot_x = F / 2;
    // The upright side of the triangle faces the body, so its centroid lies two thirds of the
    // width from the outer end.
    f.tri_x = (F - g) * 2 / 3;
    f.rem_x = F - g / 2;
    break;
  case Footing::land_horizontal:
    f.foot_x = B + F / 2;
    f.tri_x = B + e + (K - e) / 3;
    f.rem_x = B + e / 2;
    break;
  case Footing::land_trapezoidal:
    f.foot_x = B + F / 2;
    f.tri_x = B + g + (F - g) / 3;
    f.rem_x = B + g / 2;
    break;
  default:
    // An unlisted shape returns with n = 0 and every position zero.
    return f;
  }
  f.n = footing_count(k.ft);
  if (footing_horizontal(k.ft)) {
    f.tri_w = K - e;
    f.rem_w = e;
  } else {
    f.tri_w = F - g;
    f.rem_w = g;
  }
  return f;
}

int merge_ksn_member(ksn_merge_list& list, const ksn_member_rec& m) {
  // Returns 1 for a part without height, which is not stored, and 0 once a part is merged or
  // added.
  if (m.h < kKsnSame)
    return 1;
  for (ksn_member_rec& e : list.mem) {
    // The plan position is deliberately left out of the comparison: it is summed for the later
    // mean, while the entry keeps the names and sizes of its first part.
    if (e.order == m.order && std::fabs(e.w - m.w) < kKsnSame && std::fabs(e.l - m.l) < kKsnSame &&
        std::fabs(e.h - m.h) < kKsnSame && std::fabs(e.zg - m.zg) < kKsnSame) {
      e.num += m.num;
      e.sum_x += m.xg;
      e.sum_y += m.yg;
      e.merged += 1;
      return 0;
    }
  }
  ksn_member_rec e = m;
  e.sum_x = m.xg;
  e.sum_y = m.yg;
  e.merged = 1;
  list.mem.push_back(e);
  return 0;
}

void average_ksn_merged(ksn_merge_list& list) {
  for (ksn_member_rec& e : list.mem) {
    if (e.merged < 1)
      continue;
    // Divides by the number of merged parts, not by num, so each part weighs the same: parts at 1
    // and 3 give 2. The sums stay untouched, so a second call gives the same result.
    e.xg = e.sum_x / e.merged;
    e.yg = e.sum_y / e.merged;
  }
}

bool ksn_member_counts(double w, double l, double h, int div, int num) {
  // Division by a zero div would give an infinite or undefined volume, which the test below keeps,
  // so it is turned away first. A negative div, a deducted member, passes.
  if (div == 0)
    return false;
  // A volume that is no number is kept, so that the writer refuses it instead of dropping it.
  return !(std::fabs(w * l * h / div * num) < kKsnSame);
}

} // namespace eng
