// Pieces of a caisson: the concrete members, then one piece per fill layer whose members follow
// the chamber shape (haunches, bottom slab, top band) at the levels where the layer lies. The
// result does not depend on the water level: caisson fill weighs saturated at any level.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/chain_memo.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/list_ksn_members.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {
namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;
constexpr const char* kNkbhlMemText = "ケーソン用 メモリー(nkbhl)が確保できません";

// Zone numbers of a level against the caisson's characteristic levels.
int fill_zone(double z, const ksn_geom& k) {
  const double z_hb = k.t_b + k.a_b;
  auto eq = [](double a, double b) { return std::fabs(a - b) < kKsnSame; };
  if (k.band) {
    if (eq(z, k.z_bt))
      return 11;
    if (eq(z, k.z_bb))
      return 7;
    if (eq(z, k.z_bh))
      return 9;
  }
  if (eq(z, z_hb))
    return 2;
  if (eq(z, k.t_b))
    return 4;
  if (k.band) {
    if (z > k.z_bt)
      return 10;
    if (z > k.z_bb)
      return 6;
    if (z > k.z_bh)
      return 8;
  }
  if (z > z_hb)
    return 1;
  if (z > k.t_b)
    return 3;
  return 5;
}

// Case code 1..26 of a layer in one chamber column from the zones of its top and bottom; 0 for
// a pair that forms no fill member.
int fill_case(int top, int bottom) {
  static constexpr int kBandBelow[12] = {0, 9, 9, 10, 11, 0, 6, 6, 7, 8, 0, 0};
  static constexpr int kHaunchBelow[12] = {0, 14, 14, 15, 16, 0, 0, 0, 12, 13, 0, 0};
  static constexpr int kSlabBelow[12] = {0, 1, 1, 2, 4, 0, 0, 0, 0, 0, 0, 0};
  if (bottom < 1 || bottom > 11)
    return 0;
  switch (top) {
  case 10: {
    static constexpr int kAboveBand[12] = {0, 23, 24, 25, 26, 0, 19, 20, 21, 22, 17, 18};
    return kAboveBand[bottom];
  }
  case 11:
  case 6:
    return kBandBelow[bottom];
  case 7:
  case 8:
    return kHaunchBelow[bottom];
  case 9:
  case 1:
    return kSlabBelow[bottom];
  case 2:
    return bottom == 3 ? 2 : bottom == 4 ? 4 : 0;
  case 3:
    return bottom == 3 ? 5 : bottom == 4 ? 3 : 0;
  default:
    return 0;
  }
}

bool in(int c, std::initializer_list<int> cases) {
  for (int x : cases)
    if (c == x)
      return true;
  return false;
}

// The fixed name lines of the fill families, CP932, for a caisson with or without a band.
struct fill_names {
  std::string vh, e1, e_across, e_along, corner_a, corner_b;
  std::string f_across1, f_across2, f_along1, f_along2;
  std::string g_a, g_b, g_full;
  explicit fill_names(bool band) {
    vh = plat::sj_const(band ? "    垂直ハンチ" : "      垂直ハンチ");
    e1 = plat::sj_const("    鉢巻ハンチ");
    e_across = plat::sj_const("     水平 法直");
    e_along = plat::sj_const("     水平 法平");
    corner_a = plat::sj_const("       隅角部A");
    corner_b = plat::sj_const("       隅角部B");
    f_across1 = plat::sj_const(band ? "    水平ハンチ" : "    水平横ハンチ");
    f_across2 = band ? plat::sj_const("          法直") : "";
    f_along1 = plat::sj_const(band ? "    水平ハンチ" : "    水平縦ハンチ");
    f_along2 = band ? plat::sj_const("          法平") : "";
    g_a = plat::sj_const(band ? " 隅角部ハンチA" : "   隅角部ハンチA");
    g_b = plat::sj_const(band ? " 隅角部ハンチB" : "   隅角部ハンチB");
    g_full = plat::sj_const(band ? "  隅角部ハンチ" : "   隅角部ハンチ");
  }
};

// The fill members of one layer, chamber by chamber, into the layer's merge list.
class fill_layer {
public:
  fill_layer(const ksn_geom& k, const fill_names& names, const std::string& layer_name, double gam,
             int cls, ksn_merge_list& list)
      : k_(k), names_(names), layer_(layer_name), gam_(gam), cls_(cls), list_(list) {}

  // Chamber (i, j) of a column whose layer spans zt..zu with case c.
  void chamber(int i, int j, double zt, double zu, int c) {
    const double c_x = k_.c_x[i], c_y = k_.c_y[j];
    const double a_x = k_.a_x[i], b_y = k_.b_y[j];
    const double x_c = k_.x_c[i], y_c = b_y + c_y / 2;
    const double p_l = k_.p_l[i], p_r = k_.p_r[i], q_f = k_.q_f[j], q_b = k_.q_b[j];
    const double a_v = k_.a_v, t_b = k_.t_b, z_bt = k_.z_bt, z_bb = k_.z_bb, z_bh = k_.z_bh;
    const double z_hb = t_b + k_.a_b;
    const std::string none;

    auto prism_and_haunches = [&](double w, double l, double s, double h, double zg, double xg,
                                  double yg) {
      add(layer_, none, 0, 1, 1, w, l, h, zg, xg, yg);
      add(names_.vh, none, 1, -2, 4, s, s, h, zg, xg, yg);
    };
    // A: above the band top (with lowered partitions the whole interior, after the chambers).
    if (c >= 17 && c <= 26 && !k_.drop) {
      const double z_a = c == 17 ? zu : z_bt, h = zt - z_a;
      prism_and_haunches(c_x, c_y, a_v, h, z_a + h / 2, x_c, y_c);
    }
    // B: the main zone between the band (or the layer top) and the layer bottom.
    if (in(c, {1, 2, 3, 4, 5, 8, 9, 10, 11, 13, 14, 15, 16, 22, 23, 24, 25, 26})) {
      const bool under_band = in(c, {8, 9, 10, 11, 22, 23, 24, 25, 26});
      const double h = under_band ? z_bb - zu : zt - zu;
      double w = c_x, l = c_y, s = a_v;
      if (c == 3 || c == 5) {
        w = c_x - 2 * a_v + 2 * (zt - t_b);
        l = c_y - 2 * a_v + 2 * (zt - t_b);
        s = c == 3 ? zt - zu : zt - t_b;
      }
      prism_and_haunches(w, l, s, h, zu + h / 2, x_c, y_c);
    }
    // C: within the band height.
    if (in(c, {6, 7, 8, 9, 10, 11, 19, 20, 21, 22, 23, 24, 25, 26})) {
      const double w = c_x - p_l - p_r, l = c_y - q_f - q_b;
      double h = 0, z = 0;
      if (c == 6) {
        h = zt - zu;
        z = zu;
      } else if (c == 19 || c == 20) {
        h = z_bt - zu;
        z = zu;
      } else if (c <= 11) {
        h = zt - z_bb;
        z = z_bb;
      } else {
        h = z_bt - z_bb;
        z = z_bb;
      }
      prism_and_haunches(w, l, a_v, h, z + h / 2, a_x + p_l + w / 2, b_y + q_f + l / 2);
    }
    // D: a layer ending within the band haunch, its opening narrowed by the taper.
    if (c == 7 || c == 12 || c == 21) {
      const double open = 1 - per_haunch(z_bb - zu);
      const double w = c_x - (p_l + p_r) * open, l = c_y - (q_f + q_b) * open;
      const double h = c == 12 ? zt - zu : z_bb - zu;
      prism_and_haunches(w, l, a_v, h, zu + h / 2, a_x + p_l * open + w / 2,
                         b_y + q_f * open + l / 2);
    }
    // E: the wedges of the band haunch and their corner pieces.
    if (in(c, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26})) {
      const double z_hi = (c >= 12 && c <= 16) ? zt : z_bb;
      const double z_lo = (c == 7 || c == 12 || c == 21) ? zu : z_bh;
      double e = z_lo - z_bh;
      if (e < kKsnSame)
        e = 0;
      const double gh = z_hi - z_lo, z_e = z_bh + e, zg = z_e + 2 * gh / 3;
      const double d_l = per_haunch(gh * p_l), d_r = per_haunch(gh * p_r);
      const double d_f = per_haunch(gh * q_f), d_b = per_haunch(gh * q_b);
      const double e_l = per_haunch(p_l * e), e_r = per_haunch(p_r * e);
      const double e_f = per_haunch(q_f * e), e_b = per_haunch(q_b * e);
      const double w_e = c_x - 2 * a_v - d_l - d_r - e_l - e_r;
      const double l_e = c_y - 2 * a_v - d_f - d_b - e_f - e_b;
      const double x_across = a_x + a_v + e_l + d_l + w_e / 2;
      add(names_.e1, names_.e_across, 9, -2, 1, w_e, d_f, gh, zg, x_across, b_y + e_f + d_f / 3);
      add(names_.e1, names_.e_across, 9, -2, 1, w_e, d_b, gh, zg, x_across,
          b_y + c_y - e_b - d_b / 3);
      const double y_along = b_y + a_v + e_f + d_f + l_e / 2;
      add(names_.e1, names_.e_along, 10, -2, 1, d_l, l_e, gh, zg, a_x + e_l + d_l / 3, y_along);
      add(names_.e1, names_.e_along, 10, -2, 1, d_r, l_e, gh, zg, a_x + c_x - e_r - d_r / 3,
          y_along);
      const double kx[4] = {a_x, a_x + c_x, a_x + c_x, a_x};
      const double ky[4] = {b_y, b_y, b_y + c_y, b_y + c_y};
      const double legs_p[4] = {d_l, d_r, d_r, d_l}, legs_q[4] = {d_f, d_f, d_b, d_b};
      const double ends_x[4] = {e_l, e_r, e_r, e_l}, ends_y[4] = {e_f, e_f, e_b, e_b};
      for (int n = 0; n < 4; ++n) {
        const double p = legs_p[n], q = legs_q[n], ex = ends_x[n], ey = ends_y[n];
        auto corner = [&](const std::string& name2, int order, int div, double w, double l,
                          double z, double ux, double vx, double uy, double vy) {
          double xg = 0, yg = 0;
          place_ksn_corner(kx[n], ky[n], n, ux, vx, uy, vy, xg, yg);
          add(names_.e1, name2, order, div, 1, w, l, gh, z, xg, yg);
        };
        const double ua = a_v / 2 + ex + p / 3, va = a_v / 2 + ey + q / 3;
        corner(names_.corner_a, 11, -2, kSqrt2 * a_v, (p + q) / kSqrt2, zg, ua, ua, va, va);
        const double z_b = z_e + 5 * gh / 8;
        corner(names_.corner_b, 12, -3, p, q, z_b, ex + a_v + 5 * p / 8, ex + p / 4,
               ey + a_v + 5 * q / 8, ey + q / 4);
        corner(names_.corner_b, 12, -3, p, q, z_b, ex + p / 4, ex + a_v + 5 * p / 8, ey + q / 4,
               ey + a_v + 5 * q / 8);
      }
    }
    // F: the wedges of the bottom haunches.
    if (in(c, {2, 3, 4, 5, 10, 11, 15, 16, 25, 26})) {
      double s = k_.a_b;
      if (c == 3 || c == 5)
        s = zt - zu;
      else if (c == 2 || c == 10 || c == 15 || c == 25)
        s = z_hb - zu;
      add(names_.f_across1, names_.f_across2, 2, -2, 2, c_x - 2 * a_v, s, s, zu + s / 3, x_c, y_c);
      add(names_.f_along1, names_.f_along2, 3, -2, 2, s, c_y - 2 * a_v, s, zu + s / 3, x_c, y_c);
    }
    // G: the bottom corner haunches, cut by the layer or whole.
    if (in(c, {2, 5, 10, 15, 25})) {
      const double s = c == 5 ? zt - zu : z_hb - zu;
      const double h_g = (c == 5 ? kSqrt2 * (zt - t_b) : kSqrt2 * a_v) - 2 * s / kSqrt2;
      add(names_.g_a, none, 5, -3, 8, s, s / kSqrt2, s / kSqrt2, zu + 3 * s / 8, x_c, y_c);
      add(names_.g_b, none, 6, -2, 4, s, s / kSqrt2, h_g, zu + s / 3, x_c, y_c);
    }
    if (in(c, {3, 4, 11, 16, 26})) {
      const double s = c == 3 ? zt - zu : a_v;
      add(names_.g_full, none, 4, -3, 4, s, s, s, zu + (g.keson_sw != 0 ? 3 * s / 8 : s / 3), x_c,
          y_c);
    }
  }

  // With lowered partitions the part of the layer above the band top is one prism over the
  // whole interior.
  void interior_above_band(double zt, double zu, int c) {
    const double z_a = c == 17 ? zu : k_.z_bt, h = zt - z_a;
    const double w = k_.B - 2 * k_.t_sx, l = k_.L - 2 * k_.t_sy, zg = z_a + h / 2;
    add(layer_, "", 0, 1, 1, w, l, h, zg, k_.x_0 + k_.t_sx + w / 2, k_.t_sy + l / 2);
    add(names_.vh, "", 1, -2, 4, k_.a_v, k_.a_v, h, zg, k_.x_0 + k_.B / 2, k_.L / 2);
  }

private:
  // A share of the band haunch height h_th; a band without haunch has no taper to share.
  double per_haunch(double v) const { return std::fabs(k_.h_th) < kKsnSame ? 0.0 : v / k_.h_th; }

  void add(const std::string& name1, const std::string& name2, int order, int div, int num,
           double w, double l, double h, double zg, double xg, double yg) {
    ksn_member_rec m = ksn_member(name1, name2, order, div, num, w, l, h, zg, xg, yg);
    m.gam = gam_;
    m.cls = cls_;
    merge_ksn_member(list_, m);
  }

  const ksn_geom& k_;
  const fill_names& names_;
  const std::string& layer_;
  double gam_;
  int cls_;
  ksn_merge_list& list_;
};

} // namespace

// One member into a piece, its centroid turned into section coordinates. Every number written
// must be one: a member that is not ends the run instead.
void put_pc_member(blk_pc_rec& pc, const blk_rec& r, int blk, const char* name1, const char* name2,
                   int div, int num, double w, double l, double h, double gam, double xg,
                   double zg) {
  for (double v : {w, l, h, gam, xg, zg})
    if (!std::isfinite(v))
      fatal(plat::fmt("ブロック%cの部材「%s」の寸法または重心が求まりません。", ksn_letter(blk),
                      plat::sj_to_utf8_lossy(name1).c_str()));
  const int i = add_pc_member(pc);
  copy_cp932_field(pc.mem[i].name, kPcNameLen, name1, kKsnNameLen);
  copy_cp932_field(pc.mem[i].note, kPcNameLen, name2, kKsnNameLen);
  pc.mem[i].div = div;
  pc.mem[i].n = num;
  pc.mem[i].b = w;
  pc.mem[i].h = h;
  pc.mem[i].l = l;
  pc.mem[i].gamma = gam;
  pc.mem[i].x = marume(r.ksn_x + xg, 0.001, Round::ordinary);
  pc.mem[i].y = marume(r.ksn_y + zg, 0.001, Round::ordinary);
}

blk_pc_rec& add_ksn_piece(blk_pc_set& set, const blk_rec& r, int blk, int psf_cls, const char* name,
                          int name_size, int cont) {
  blk_pc_rec& pc = add_blk_pc(set);
  pc.blk = blk;
  pc.psf_cls = psf_cls;
  copy_cp932_field(pc.name, kPcNameLen, name, name_size);
  pc.cont = cont;
  pc.calc_mode = kPcModeDimsRound;
  pc.len = std::fabs(ksn_m_len(r)) >= kKsnSame ? ksn_m_len(r) : ksn_l(r);
  return pc;
}

namespace {

int work_out_ksn_pieces(int blk, const blk_rec& r, blk_pc_set& set, int buoyancy);

// The pieces of one caisson, self weight or buoyancy, as the living step memo last made them.
struct KeptPieces {
  std::uint64_t step = 0;
  std::vector<blk_pc_rec> pieces;
};
KeptPieces kept_pieces[kBlkMax][2];

} // namespace

int div_ksn_blk(int blk, const blk_rec& r, blk_pc_set& set, double, int buoyancy, int) {
  const ChainMemo::Values* memo = chain_memo();
  if (memo == nullptr || blk < 0 || blk >= kBlkMax)
    return work_out_ksn_pieces(blk, r, set, buoyancy);
  // The level cuts nothing here: a step asks for the same pieces per tide row.
  KeptPieces& kept = kept_pieces[blk][buoyancy == kPcBuoyancy ? 1 : 0];
  if (kept.step == memo->step) {
    for (const blk_pc_rec& pc : kept.pieces)
      add_blk_pc(set) = pc;
    return 0;
  }
  const int first = set.pc_cnt;
  const int result = work_out_ksn_pieces(blk, r, set, buoyancy);
  kept.pieces.clear();
  for (int p = first; p < set.pc_cnt; ++p)
    kept.pieces.push_back(set.pc[p]);
  kept.step = memo->step;
  return result;
}

namespace {

int work_out_ksn_pieces(int blk, const blk_rec& r, blk_pc_set& set, int buoyancy) {
  const bool buoy = buoyancy == kPcBuoyancy;
  bhl_rec list;
  double x_m = 0, x_w = 0, x_n = 0, x_p = 0, x_c[kKsnCellMax] = {};
  list_ksn_members(blk, list, ksn_h(r), 0.0, x_m, x_w, x_n, x_p, x_c);
  const double concrete = buoy ? ksn_gamma(r) - ksn_gamma_w(r) : ksn_gamma(r);
  for (int m = 0; m < list.cnt; ++m)
    list.gam[m] = concrete;

  const ksn_geom k = ksn_geometry(blk, r);
  const int layers = std::clamp<int>(r.ksn_lyr_cnt, 0, kFillLyrMax);
  std::vector<ksn_merge_list> nkbhl;
  try {
    nkbhl.resize(layers);
    const fill_names names(k.band);
    double z_t[kKsnCellMax], z_u[kKsnCellMax];
    int cases[kKsnCellMax];
    for (int i = 0; i < k.n_x; ++i)
      z_u[i] = k.H;
    for (int ly = 0; ly < layers; ++ly) {
      std::string layer_name(r.ksn_lyr_name[ly], strnlen(r.ksn_lyr_name[ly], kLyrNameLen));
      const double sat = r.ksn_lyr_gamma_sat[ly];
      const double gam = buoy ? sat - r.ksn_lyr_gamma_sub[ly] : sat;
      fill_layer fill(k, names, layer_name, gam, r.ksn_lyr_psf[ly], nkbhl[ly]);
      for (int i = 0; i < k.n_x; ++i) {
        z_t[i] = z_u[i];
        z_u[i] = z_t[i] - r.ksn_lyr_t[ly][i];
        cases[i] = fill_case(fill_zone(z_t[i], k), fill_zone(z_u[i], k));
      }
      for (int i = 0; i < k.n_x; ++i)
        if (cases[i] != 0)
          for (int j = 0; j < k.n_y; ++j)
            fill.chamber(i, j, z_t[i], z_u[i], cases[i]);
      if (k.band && k.drop && cases[0] >= 17 && cases[0] <= 26)
        fill.interior_above_band(z_t[0], z_u[0], cases[0]);
      average_ksn_merged(nkbhl[ly]);
    }
  } catch (const std::bad_alloc&) {
    fatal(kNkbhlMemText);
  }

  blk_pc_rec& body = add_ksn_piece(set, r, blk, r.ksn_psf, r.ksn_name, kBlkNameLen, 0);
  for (int m = 0; m < list.cnt; ++m)
    if (ksn_member_counts(list.w[m], list.l[m], list.h[m], list.div[m], list.num[m]))
      put_pc_member(body, r, blk, list.name1[m], list.name2[m], list.div[m], list.num[m], list.w[m],
                    list.l[m], list.h[m], list.gam[m], list.xg[m], list.zg[m]);

  for (int ly = 0; ly < layers; ++ly) {
    blk_pc_rec& pc =
        add_ksn_piece(set, r, blk, r.ksn_lyr_psf[ly], r.ksn_lyr_name[ly], kLyrNameLen, 1);
    // Without a band only the first member of a family is named; the rest continue it.
    int named_order = -1;
    for_each_ksn_entry(nkbhl[ly], [&](const ksn_member_rec& m) {
      const bool named = k.band || m.order != named_order;
      named_order = m.order;
      put_pc_member(pc, r, blk, named ? m.name1 : "", named ? m.name2 : "", m.div, m.num, m.w, m.l,
                    m.h, m.gam, m.xg, m.zg);
    });
  }
  return 0;
}

} // namespace

} // namespace eng
