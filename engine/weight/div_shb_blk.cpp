// Pieces of the wave-absorbing blocks: one single-member piece per block. The self weight takes
// the whole block at any level; the buoyancy only the part below the level.
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/list_ksn_members.h"
#include "platform/numtext.h"
#include "rules/block_members.h"
#include "rules/relations/blocks.h"

namespace eng {
namespace {

constexpr double kSame = 0.0001;

enum class water { below, cut, above };

// Where the level d stands against a block from y0 to yt: a top at the level is wholly below
// the water, a bottom at the level wholly above it.
water water_state(double y0, double yt, double d) {
  if (std::fabs(yt - d) < kSame || d > yt)
    return water::below;
  if (std::fabs(y0 - d) < kSame || d < y0)
    return water::above;
  return water::cut;
}

blk_pc_rec& add_shb_piece(blk_pc_set& set, int blk, int psf_cls, const char* name, int mode,
                          double len) {
  blk_pc_rec& pc = add_blk_pc(set);
  pc.blk = blk;
  pc.psf_cls = psf_cls;
  copy_cp932_field(pc.name, kPcNameLen, name, kBlkNameLen);
  pc.calc_mode = mode;
  pc.len = len;
  return pc;
}

// A value that is no number is never written: the run stops naming it.
double checked(double v, int blk, const char* what) {
  if (!std::isfinite(v))
    fatal(plat::fmt("ブロック%cの%sが求まりません。", ksn_letter(blk), what));
  return v;
}

} // namespace

void div_shb_blk(int blk, blk_pc_set& set, double level, int buoyancy) {
  blk_rec& r = g.blk_tbl[blk];
  const double vb = r.sho_b * r.sho_h * r.sho_l;
  // An empty box would give an infinite unit weight: each size within its domain.
  if (!sho_box_sized(r.sho_b, r.sho_h, r.sho_l))
    fatal(plat::fmt("ブロック%cの消波ブロックの外形寸法 B %g、H %g、L %g "
                    "に0.0001未満の値があります。",
                    ksn_letter(blk), r.sho_b, r.sho_h, r.sho_l));
  shb_gamma(r) = checked(marume(r.sho_w / vb, 0.001, Round::ordinary), blk, "単位体積重量");
  shb_gamma_sub(r) = checked(marume((r.sho_w - g.gamma_w * r.sho_v) / vb, 0.001, Round::ordinary),
                             blk, "水中単位体積重量");

  blk_pc_rec& pc = add_shb_piece(set, blk, r.sho_psf, r.sho_name, kPcModeDims, 1.0);
  double h = r.sho_h;
  double gamma = shb_gamma(r);
  if (buoyancy == kPcBuoyancy) {
    const double y0 = r.sho_y;
    const water st = water_state(y0, y0 + r.sho_h, level);
    if (st == water::above)
      return;
    if (st == water::cut)
      h = level - y0;
    gamma = shb_gamma(r) - shb_gamma_sub(r);
  }
  const int i = add_pc_member(pc);
  pc.mem[i].b = r.sho_b;
  pc.mem[i].h = h;
  pc.mem[i].l = 1.0;
  pc.mem[i].n = 1;
  pc.mem[i].div = 1;
  pc.mem[i].gamma = gamma;
  pc.mem[i].x = r.sho_gx;
  pc.mem[i].y = r.sho_gy;
}

void div_shs_blk(int blk, blk_pc_set& set, double level, int buoyancy) {
  const blk_rec& r = g.blk_tbl[blk];
  const std::optional<int> row = shape_row(r.kind, r.shb_idx, g.shb_cnt, kShbMax);
  if (!row)
    fatal(plat::fmt("ブロック%cのブロック形状番号 %d は形状表にありません。", ksn_letter(blk),
                    static_cast<int>(r.shb_idx)));
  const shb_rec& s = g.shb_tbl[*row];
  double v = s.sh_v;
  double gx = s.sh_gx;
  double gamma = shs_gamma(r);
  if (buoyancy == kPcBuoyancy) {
    gamma = shs_gamma(r) - shs_gamma_sub(r);
    const double y0 = r.shb_y;
    const water st = water_state(y0, y0 + s.sh_h, level);
    if (st == water::above)
      v = 0.0;
    if (st == water::cut) {
      const double h = level - y0;
      const bool per_row_gx = s.sh_i == 1;
      const int rows = s.sh_pt_cnt < 0 ? 0 : s.sh_pt_cnt > kShPtMax ? kShPtMax : s.sh_pt_cnt;
      // A depth beyond the last tabulated height keeps the whole shape's volume and centroid.
      double h0 = 0.0, v0 = 0.0, gx0 = rows > 0 ? lv_gx(s, 0) : 0.0;
      for (int i = 0; i < rows; ++i) {
        if (std::fabs(h - lv_h(s, i)) < kSame) {
          v = marume(lv_v(s, i), 0.001, Round::ordinary);
          gx = per_row_gx ? lv_gx(s, i) : s.sh_gx;
          break;
        }
        if (h < lv_h(s, i)) {
          const double t = (h - h0) / (lv_h(s, i) - h0);
          v = marume(v0 + t * (lv_v(s, i) - v0), 0.001, Round::ordinary);
          gx = per_row_gx ? marume(gx0 + t * (lv_gx(s, i) - gx0), 0.001, Round::ordinary) : s.sh_gx;
          break;
        }
        h0 = lv_h(s, i);
        v0 = lv_v(s, i);
        gx0 = lv_gx(s, i);
      }
      checked(v, blk, "水中部の体積");
      checked(gx, blk, "水中部の重心");
    }
  }
  blk_pc_rec& pc = add_shb_piece(set, blk, r.shb_psf, r.shb_name, kPcModeGivenV, shs_l(r));
  const int i = add_pc_member(pc);
  pc.mem[i].v = v;
  pc.mem[i].gamma = gamma;
  pc.mem[i].l = s.sh_l;
  pc.mem[i].n = 1;
  pc.mem[i].div = 1;
  const PlacedPoint c = layered_centroid(r.shb_x, r.shb_y, s.sh_b, gx, s.sh_gy, r.shb_mirror);
  pc.mem[i].x = c.x;
  pc.mem[i].y = c.y;
}

} // namespace eng
