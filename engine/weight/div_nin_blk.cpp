// Pieces of polygon and rectangular blocks: the outline, cut at the water level where the unit
// weight changes there, divided into rectangles and triangles.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/blk_vertex.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/input/cal_labels.h"
#include "engine/input/check_relations.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/div_blk.h"
#include "platform/numtext.h"
#include "rules/blk_dv.h"
#include "rules/geometry.h"

namespace eng {
namespace {

constexpr double kSame = 0.0001;   // coordinates this close count as equal
constexpr double kParallel = 1e-7; // cross product of a division line parallel to an edge
// A piece of the weight holds the members of a whole division: a part's division stops first.
static_assert(kPcMemMax == kBlkDvMaxPieces);

void push(Outline& o, double x, double y) {
  o.x.push_back(x);
  o.y.push_back(y);
}

// Member i of the piece from shape s of a division.
void add_shape_member(blk_pc_rec& pc, const BlkDvResult& dv, int s, double w_len, double gamma) {
  int i = add_pc_member(pc);
  pc.mem[i].b = marume(dv.w[s], 0.001, Round::ordinary);
  pc.mem[i].h = marume(dv.h[s], 0.001, Round::ordinary);
  pc.mem[i].l = w_len;
  pc.mem[i].n = 1;
  pc.mem[i].div = dv.kind[s] == kBlkDvRectangle ? 1 : 2;
  pc.mem[i].x = marume(dv.cx[s], 0.001, Round::ordinary);
  pc.mem[i].y = marume(dv.cy[s], 0.001, Round::ordinary);
  pc.mem[i].gamma = gamma;
}

} // namespace

Outline read_blk_outline(int blk) {
  int first = 0, end = 0;
  get_blk_vertex_range(blk, first, end);
  Outline o;
  for (int k = first; k < end; ++k) {
    double x = 0.0, y = 0.0;
    get_blk_vertex(blk, k, x, y);
    push(o, x, y);
  }
  return o;
}

int is_div_line_inner(double x1, double y1, double x2, double y2, const Outline& o) {
  int n = o.size();
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    double ex1 = o.x[i], ey1 = o.y[i], ex2 = o.x[j], ey2 = o.y[j];
    if (std::fabs(cross2d(x1, y1, x2, y2, ex1, ey1, ex2, ey2)) >= kParallel)
      continue;
    double d1 = std::fabs(dist_to_line(ex1, ey1, ex2, ey2, x1, y1));
    double d2 = std::fabs(dist_to_line(ex1, ey1, ex2, ey2, x2, y2));
    if (d1 >= kSame && d2 >= kSame)
      continue;
    double fx = 0.0, fy = 0.0;
    if (foot_on_line(ex1, ey1, ex2, ey2, x1, y1, fx, fy) == 0 &&
        foot_on_line(ex1, ey1, ex2, ey2, x2, y2, fx, fy) == 0)
      return 0;
  }
  return 1;
}

void div_nin_blk(int blk, blk_pc_set& set, double x1, double y1, double x2, double y2,
                 int buoyancy) {
  const blk_rec& r = g.blk_tbl[blk];
  const Outline whole = read_blk_outline(blk);
  blk_pc_rec& pc = add_blk_pc(set);
  const bool horizontal_cut = std::fabs(y1 - y2) < kSame;

  const std::string block =
      plat::fmt("ブロック%c（%s の %d 行目から）", 'A' + std::clamp(g.blk_no[blk], 0, kBlkMax - 1),
                kBlkLabel, noted_relations().blk_line[blk]);
  // part_of: the part cut at the level on side (0 below, 1 above; -1 the whole outline), named
  // with the block where its division stops.
  auto divide = [&](const Outline& part, double gamma, int side, const char* part_of) {
    if (part.size() == 0)
      return;
    BlkDvResult dv;
    const BlkDvSubject subject(
        block + (*part_of
                     ? plat::fmt("の%s %.6g より%s",
                                 buoyancy == kPcBuoyancy ? "浮力の水位" : "残留水位", y1, part_of)
                     : std::string()));
    if (const std::optional<BlkDvStop> stop =
            side < 0 || !horizontal_cut ? blk_dv(part.x, part.y, part.size(), dv, g.blk_div_dir)
                                        : divide_cut(part, y1, side, dv, g.blk_div_dir))
      fatal(stop->text, stop->caption);
    // The parts above and below the level are members of the block's one piece.
    if (pc.mem_cnt > 0) {
      const BlkDvSubject both(block + plat::fmt("の残留水位 %.6g より上と下の部分の合計", y1));
      if (const std::optional<BlkDvStop> over = check_dv_pieces(pc.mem_cnt + dv.piece_count))
        fatal(over->text, over->caption);
    }
    for (int s = 0; s < dv.piece_count; ++s)
      add_shape_member(pc, dv, s, r.nin_w_len, gamma);
    for (int l = 0; l < dv.line_count; ++l) {
      double lx1 = dv.lx1[l], ly1 = dv.ly1[l], lx2 = dv.lx2[l], ly2 = dv.ly2[l];
      if (is_div_line_inner(lx1, ly1, lx2, ly2, whole) != 1)
        continue;
      // The water level itself is drawn by the buoyancy figures, not as a division line.
      if (buoyancy == kPcBuoyancy && horizontal_cut && std::fabs(ly1 - y1) < kSame &&
          std::fabs(ly2 - y1) < kSame)
        continue;
      add_pc_div_line(pc, lx1, ly1, lx2, ly2);
    }
  };

  if (buoyancy == kPcBuoyancy) {
    divide(clip_outline(whole, x1, y1, x2, y2, 0), nin_gamma_sat(r) - nin_gamma_sub(r), 0,
           "下の部分");
  } else if (self_weight_cut(nin_gamma_wet(r), nin_gamma_sat(r))) {
    divide(clip_outline(whole, x1, y1, x2, y2, 1), nin_gamma_wet(r), 1, "上の部分");
    divide(clip_outline(whole, x1, y1, x2, y2, 0), nin_gamma_sat(r), 0, "下の部分");
  } else {
    divide(whole, nin_gamma_wet(r), -1, "");
  }

  pc.blk = blk;
  pc.psf_cls = r.nin_psf;
  copy_cp932_field(pc.name, kPcNameLen, r.nin_name, kBlkNameLen);
  pc.calc_mode = kPcModeDims;
  pc.len = r.nin_m_len;
  pc.len_sw =
      (std::fabs(r.nin_m_len - 1.0) >= kSame || std::fabs(r.nin_w_len - 1.0) >= kSame) ? 1 : 0;
}

} // namespace eng
