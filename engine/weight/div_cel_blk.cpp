// Pieces of a cellular block: the bottomless frame of walls, haunches and footing with its slit
// deductions as the body, then the fill of every layer, split at the water level where its
// wet and saturated unit weights differ.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/list_ksn_members.h"
#include "platform/cp932.h"

namespace eng {
namespace {

// Turns one block and a water level into weighed pieces: the body first, then up to two pieces for
// each fill layer. list_cel_members lays the concrete out as twelve members in fixed places and
// also returns the chamber centres, which the fill needs for its centroids. div_cel_blk then walks
// the layers down from the block top, splits each chamber column at the level and collects the
// parts in merge lists, two per layer. Only after that does it append to the piece set. Heights
// inside the calculation count from the block base, not from the datum of the level.
constexpr const char* kCelMemText = "セルラー用 メモリー(nkbhl)が確保できません";
constexpr double kSlitLow = 0.00001; // a submerged slit part lower than this counts nothing

enum side_walls { kBothSides = 0, kSeasideOnly = 1, kHarbourOnly = 2 };
// The values index ksn_slit directly, so renumbering them would read another opening.
enum slit_group { kSlitSea = 0, kSlitHarbour = 1, kSlitPartAcross = 3, kSlitSideAcross = 4 };

// utf8_name: a literal, converted once.
void set_member(bhl_rec& list, int m, const char* utf8_name, int div, int num, double w, double l,
                double h, double zg, double xg) {
  list.cnt = m; // the members keep their fixed places
  add_ksn_list_member(list, plat::sj_const(utf8_name), "", div, num, w, l, h, zg, xg, 0.0);
}

// The project data store -1 for a group with an opening: any flag but 0 means present.
bool slit_on(const blk_rec& r, int group) {
  return r.ksn_slit[group].sw != 0;
}

// Values 0 and 1 of a slit record are the depth of its top below the block top and its height; the
// lengths per chamber start at 2. n must be the chamber count in the direction the wall runs.
double slit_sum(const blk_rec& r, int group, int n) {
  double s = 0.0;
  for (int i = 0; i < n; ++i)
    s += r.ksn_slit[group].val[2 + i];
  return s;
}

} // namespace

// The lengths 3, 4, 3 give distinct 3, 4 with counts 2, 1 and return 2. Both output arrays need
// room for count entries, since all values may differ.
int group_equal_values(const double* values, int count, double* distinct, int* counts) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    int k = 0;
    while (k < n && distinct[k] != values[i])
      ++k;
    if (k == n) {
      distinct[n] = values[i];
      counts[n++] = 0;
    }
    ++counts[k];
  }
  return n;
}

// A member that does not apply keeps its place with a count of zero, and div_cel_blk skips it when
// it fills the body piece.
void list_cel_members(int blk, double level, int buoyancy, bhl_rec& list, double x_c[kKsnCellMax]) {
  const blk_rec& r = g.blk_tbl[blk];
  const ksn_geom k = ksn_geometry(blk, r);
  const int opt = r.ksn_side_opt;
  // Without a seaside wall the chambers start at the footing offset.
  const double shift = opt == kHarbourOnly ? k.t_sx : 0.0;
  for (int i = 0; i < kKsnCellMax; ++i)
    x_c[i] = i < k.n_x ? k.x_c[i] - shift : 0.0;
  const double x_m = k.x_m - shift, x_w = k.x_w - shift;
  const double x_p = k.n_x < 2 ? 0.0 : k.x_p - shift;

  // Level state: 0 above the top, 1 above the footing haunch, 2 in it, 3 in the footing, 4 at
  // or below the base; the self weight always takes the whole block.
  const double y0 = r.ksn_y, yt = y0 + k.H, yf = y0 + k.h_f, yh = yf + k.a_f, d = level;
  int state = 4;
  // State 4 also selects the full unit weight further down, so a buoyancy caller must rule out a
  // level at or below the base first, as div_cel_blk does.
  if (buoyancy == kPcBuoyancy)
    state = d > yt ? 0 : d > yh ? 1 : d > yf ? 2 : d > y0 ? 3 : 4;
  const double h_w = state == 0 || state == 4 ? k.H : d - y0;
  const double h_f = state == 3 ? d - y0 : k.h_f;
  // Height of the footing haunch left dry. With h_f 1.0, a_f 0.5 and the level 1.2 above the base,
  // e is 0.3 and the submerged haunch height hh is 0.2.
  const double e = state == 2 ? yh - d : 0.0;
  const int last = state == 3 ? 5 : state == 2 ? 7 : 6;

  const double t_sx_in = opt == kHarbourOnly ? 0.0 : k.t_sx; // wall on the x = 0 side
  // The side walls take the full length L, so the walls across only fill the width between them;
  // otherwise the corners would count twice. With B 10 and t_sx 0.5 this is 9 for two side walls
  // and 9.5 for one.
  const double across = opt == kBothSides ? k.B - 2 * k.t_sx : k.B - k.t_sx;
  const double side_x = opt == kBothSides     ? k.x_0 + k.B / 2
                        : opt == kSeasideOnly ? k.x_0 + k.t_sx / 2
                                              : k.x_0 + k.B - k.t_sx / 2;
  const double zw = h_w / 2;
  set_member(list, 0, "側 壁   縦断側  ", 1, opt == kBothSides ? 2 : 1, k.t_sx, k.L, h_w, zw,
             side_x);
  set_member(list, 1, "側 壁   横断側  ", 1, 2, across, k.t_sy, h_w, zw,
             k.x_0 + t_sx_in + across / 2);
  set_member(list, 2, "隔 壁   縦断側  ", 1, k.n_x - 1, k.t_px, k.L - 2 * k.t_sy, h_w, zw, x_p);
  // The crossings already belong to the partitions along, so their thicknesses come off the width
  // here. A single chamber in a direction gives a count of zero.
  set_member(list, 3, "隔 壁   横断側  ", 1, k.n_y - 1, across - (k.n_x - 1) * k.t_px, k.t_py, h_w,
             zw, x_w);
  set_member(list, 4, "垂直ハンチ      ", 2, k.a_v < kKsnSame ? 0 : 4 * k.n_x * k.n_y, k.a_v, k.a_v,
             h_w, zw, x_m);
  const ksn_footing_parts f = ksn_footing_at(k, e);
  const double hh = k.a_f - e;
  set_member(list, 5, "フーチング      ", 1, f.n, k.b_f, k.L, h_f, h_f / 2, f.foot_x);
  set_member(list, 6, state == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "フーチングハンチ", 2, f.n, f.tri_w, k.L,
             hh, h_f + hh / 3, f.tri_x);
  set_member(list, 7, state == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     " : "フーチングハンチ", 1, f.n, f.rem_w, k.L,
             hh, h_f + hh / 2, f.rem_x);
  // A level in the footing leaves no submerged haunch, so both haunch members go. Member 7, the
  // rectangle beside the triangle, counts only when the level cuts the haunch.
  for (int m = last + 1; m <= 7; ++m)
    list.num[m] = 0;

  // Slit deductions, each at its own height below the block top.
  auto slit = [&](int m, const char* name, int group, bool on, int num, double w, double l,
                  double xg) {
    const ksn_slit_rec& s = r.ksn_slit[group];
    // Elevation of the slit's lower edge. With the top at 10, depth 2 and height 3 it is 5: a
    // level of 7 leaves 2 submerged, and a level of 4 gives -1, which becomes zero.
    const double zs = yt - s.val[0] - s.val[1];
    double h = s.val[1];
    if (buoyancy == kPcBuoyancy) {
      h = std::min(d - zs, s.val[1]);
      if (h < kSlitLow)
        h = 0.0;
    }
    set_member(list, m, name, -1, on ? num : 0, w, l, h, zs - y0 + h / 2, xg);
  };
  // Centroid of an opening across, the chamber centres weighted by the slit lengths.
  auto across_x = [&](int group) {
    // Centres 2 and 6 with slit lengths 1 and 3 give (2 + 18) / 4 = 5.
    double s = 0.0, sx = 0.0;
    for (int i = 0; i < k.n_x; ++i) {
      s += r.ksn_slit[group].val[2 + i];
      sx += x_c[i] * r.ksn_slit[group].val[2 + i];
    }
    return s >= kKsnSame ? sx / s : 0.0; // an opening of no length deducts nothing
  };
  // A slit in a side wall the block does not have must not be deducted, whatever its stored flag
  // says.
  slit(8, " 側壁港内側 控除", kSlitHarbour, slit_on(r, kSlitHarbour) && opt != kSeasideOnly, 1,
       k.t_sx, slit_sum(r, kSlitHarbour, k.n_y), k.x_0 + k.B - k.t_sx / 2);
  slit(9, " 側壁港外側 控除", kSlitSea, slit_on(r, kSlitSea) && opt != kHarbourOnly, 1, k.t_sx,
       slit_sum(r, kSlitSea, k.n_y), k.x_0 + k.t_sx / 2);
  slit(10, " 隔壁横断側 控除", kSlitPartAcross, slit_on(r, kSlitPartAcross), k.n_y - 1,
       slit_sum(r, kSlitPartAcross, k.n_x), k.t_py, across_x(kSlitPartAcross));
  slit(11, " 側壁横断側 控除", kSlitSideAcross, slit_on(r, kSlitSideAcross), 2,
       slit_sum(r, kSlitSideAcross, k.n_x), k.t_sy, across_x(kSlitSideAcross));

  list.cnt = 12;
  const double gam = state == 4 ? ksn_gamma(r) : ksn_gamma(r) - ksn_gamma_w(r);
  for (int m = 0; m < list.cnt; ++m)
    list.gam[m] = gam;
}

int div_cel_blk(int blk, const blk_rec& r, blk_pc_set& set, double level, int buoyancy, int) {
  const bool buoy = buoyancy == kPcBuoyancy;
  const double y0 = r.ksn_y;
  // Written as a negated comparison so that a level that is not a number is turned away too.
  // Nothing has been added to the set at this point.
  if (buoy && !(level - y0 >= kKsnSame))
    return -1;
  bhl_rec list;
  double x_c[kKsnCellMax] = {};
  list_cel_members(blk, level, buoyancy, list, x_c);
  const ksn_geom k = ksn_geometry(blk, r);

  double lengths[kKsnCellMax];
  int counts[kKsnCellMax];
  // Chambers of equal length along the block share one fill member whose count is their number, so
  // the layer loops run over distinct lengths.
  const int n_len = group_equal_values(k.c_y, k.n_y, lengths, counts);

  const int layers = std::clamp<int>(r.ksn_lyr_cnt, 0, kFillLyrMax);
  const double rel = level - y0;
  const std::string haunch = plat::sj("      垂直ハンチ");
  std::vector<ksn_merge_list> nkbhl; // above and below the water, layer by layer
  try {
    nkbhl.resize(2 * layers);
    double top[kKsnCellMax];
    for (int i = 0; i < k.n_x; ++i)
      top[i] = k.H;
    for (int ly = 0; ly < layers; ++ly) {
      const std::string name(r.ksn_lyr_name[ly], strnlen(r.ksn_lyr_name[ly], kLyrNameLen));
      const double sat = r.ksn_lyr_gamma_sat[ly], wet = r.ksn_lyr_gamma_wet[ly];
      const bool one_weight = std::fabs(sat - wet) < kKsnSame;
      const double gam_part[2] = {wet, buoy ? sat - r.ksn_lyr_gamma_sub[ly] : sat};
      double h_part[kKsnCellMax][2], z_part[kKsnCellMax][2]; // above, below
      for (int i = 0; i < k.n_x; ++i) {
        const double t = top[i], b = t - r.ksn_lyr_t[ly][i];
        // The next layer starts here in this chamber column even if this one yields no member;
        // thicknesses may differ from column to column.
        top[i] = b;
        double above = 0.0, below = 0.0;
        // A surface within the tolerance of the level counts as lying on it, which avoids sliver
        // parts. For t 8, b 5 and rel 6 the split gives 2 above and 1 below. In self weight with
        // equal unit weights the layer stays whole and is listed as above.
        if (std::fabs(t - rel) < kKsnSame || rel > t)
          below = t - b;
        else if (std::fabs(b - rel) < kKsnSame || rel < b)
          above = t - b;
        else if (!buoy && one_weight)
          above = t - b;
        else {
          above = t - rel;
          below = rel - b;
        }
        // Cleared only after the split, so that the part below keeps its true height.
        if (buoy)
          above = 0.0;
        h_part[i][0] = above;
        h_part[i][1] = below;
        z_part[i][0] = t - above;
        z_part[i][1] = b;
      }
      for (int len = 0; len < n_len; ++len)
        for (int i = 0; i < k.n_x; ++i)
          for (int p = 0; p < 2; ++p) {
            const double h = h_part[i][p];
            if (h < kKsnSame)
              continue;
            const double zg = z_part[i][p] + h / 2;
            ksn_member_rec m =
                ksn_member(name, "", 0, 1, counts[len], k.c_x[i], lengths[len], h, zg, x_c[i], 0.0);
            m.gam = gam_part[p];
            m.cls = r.ksn_lyr_psf[ly];
            merge_ksn_member(nkbhl[2 * ly + p], m);
            // The fill member spans the full chamber, so the four corner haunches of each chamber
            // are taken out over the same height, with the same unit weight and class as the fill
            // they displace.
            ksn_member_rec c =
                ksn_member(haunch, "", 3, -2, 4 * counts[len], k.a_v, k.a_v, h, zg, x_c[i], 0.0);
            c.gam = m.gam;
            c.cls = m.cls;
            merge_ksn_member(nkbhl[2 * ly + p], c);
          }
    }
    for (ksn_merge_list& l : nkbhl)
      average_ksn_merged(l);
  } catch (const std::bad_alloc&) {
    fatal(kCelMemText);
  }

  blk_pc_rec& body = add_ksn_piece(set, r, blk, r.ksn_psf, r.ksn_name, kBlkNameLen, 0);
  for (int m = 0; m < list.cnt; ++m)
    if (list.num[m] != 0)
      put_pc_member(body, r, blk, list.name1[m], list.name2[m], list.div[m], list.num[m], list.w[m],
                    list.l[m], list.h[m], list.gam[m], list.xg[m], list.zg[m]);

  auto has_entries = [](const ksn_merge_list& l) {
    bool any = false;
    for_each_ksn_entry(l, [&](const ksn_member_rec&) { any = true; });
    return any;
  };
  for (int ly = 0; ly < layers; ++ly) {
    // The suffix only tells two pieces of one layer apart. Both can exist without a split, when
    // the layer lies above the level in one column and below it in another. In buoyancy mode the
    // upper list stays empty, so names carry no suffix.
    const bool both = has_entries(nkbhl[2 * ly]) && has_entries(nkbhl[2 * ly + 1]);
    for (int p = 0; p < 2; ++p) {
      const ksn_merge_list& l = nkbhl[2 * ly + p];
      if (!has_entries(l))
        continue;
      const std::string suffix = both ? plat::sj(p == 0 ? "-水上" : "-水中") : "";
      const std::string name =
          std::string(r.ksn_lyr_name[ly], strnlen(r.ksn_lyr_name[ly], kLyrNameLen)) + suffix;
      blk_pc_rec& pc = add_ksn_piece(set, r, blk, r.ksn_lyr_psf[ly], name.c_str(),
                                     static_cast<int>(name.size()), 1);
      pc.fill = r.ksn_lyr_out[ly];
      // Orders 0, 0, 3 give the piece name, a blank and the third entry's own name: a name shows
      // only where the order changes. The start value -1 marks the first entry, so no entry may
      // use it as its order.
      int named_order = -1;
      for_each_ksn_entry(l, [&](const ksn_member_rec& m) {
        const bool named = m.order != named_order;
        const bool first = named_order == -1;
        named_order = m.order;
        std::string mem_name = named ? std::string(m.name1) : "";
        if (first)
          mem_name = name;
        put_pc_member(pc, r, blk, mem_name.c_str(), "", m.div, m.num, m.w, m.l, m.h, m.gam, m.xg,
                      m.zg);
      });
    }
  }
  return 0;
}

} // namespace eng
