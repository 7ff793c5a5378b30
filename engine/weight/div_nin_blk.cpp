// Pieces of polygon and rectangular blocks: the outline, cut at the water level where the unit
// weight changes there, divided into rectangles and triangles.
#include <algorithm>
#include <cmath>

#include "engine/core/blk_dv.h"
#include "engine/core/blk_vertex.h"
#include "engine/core/cal_labels.h"
#include "engine/core/check_relations.h"
#include "engine/core/geometry.h"
#include "engine/core/marume.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/div_blk.h"
#include "platform/numtext.h"

namespace eng {
namespace {

constexpr double kSame = 0.0001;   // coordinates this close count as equal
constexpr double kOnLine = 1e-9;   // signed distance of a vertex that lies on the cut line
constexpr double kParallel = 1e-7; // cross product of a division line parallel to an edge

bool same_point(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) < kSame && std::fabs(ay - by) < kSame;
}

// Whether vertex (vx, vy) belongs to the given side of the cut line P1P2.
bool keeps_vertex(double vx, double vy, double x1, double y1, double x2, double y2, int side) {
  if (same_point(vx, vy, x1, y1) || same_point(vx, vy, x2, y2))
    return true;
  double xlo = std::fmin(x1, x2), xhi = std::fmax(x1, x2);
  bool at_end_x = std::fabs(vx - x1) < kSame || std::fabs(vx - x2) < kSame;
  bool between = vx - xlo >= kSame && xhi - vx >= kSame;
  if (between || at_end_x) {
    double s = dist_to_line(x1, y1, x2, y2, vx, vy);
    return side == 0 ? s < kOnLine : s > -kOnLine;
  }
  // Beyond the line's ends: compare with the level of the nearer end.
  double ey = std::fabs(vx - x1) <= std::fabs(vx - x2) ? y1 : y2;
  if (std::fabs(vy - ey) < kSame)
    return true;
  return side == 0 ? vy < ey : vy > ey;
}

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

Outline clip_outline(const Outline& in, double x1, double y1, double x2, double y2, int side) {
  Outline out;
  int n = in.size();
  if (n == 0)
    return out;
  auto kept = [&](int i) { return keeps_vertex(in.x[i], in.y[i], x1, y1, x2, y2, side); };
  // The crossing of edge a-b, unless it repeats a vertex of that edge. An edge end on the other
  // side of the line does not stand in for the crossing, even when it lies within the tolerance
  // of it: otherwise a level a hair off a horizontal edge would lose the whole part.
  auto crossing = [&](int a, int b) {
    double cx = 0.0, cy = 0.0;
    int r = cross_segment(in.x[a], in.y[a], in.x[b], in.y[b], x1, y1, x2, y2, cx, cy);
    if (r == 0 || r == 2) {
      if (r == 2 && !same_point(cx, cy, x1, y1) && !same_point(cx, cy, x2, y2))
        return;
      if ((kept(a) && same_point(cx, cy, in.x[a], in.y[a])) ||
          (kept(b) && same_point(cx, cy, in.x[b], in.y[b])))
        return;
      push(out, cx, cy);
    }
  };
  if (kept(0))
    push(out, in.x[0], in.y[0]);
  for (int i = 1; i < n; ++i) {
    crossing(i - 1, i);
    if (kept(i))
      push(out, in.x[i], in.y[i]);
  }
  crossing(n - 1, 0);
  return out;
}

Outline clip_blk_at_level(int blk, double x1, double y1, double x2, double y2, int side) {
  return clip_outline(read_blk_outline(blk), x1, y1, x2, y2, side);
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

  auto divide = [&](const Outline& part, double gamma) {
    if (part.size() == 0)
      return;
    BlkDvResult dv;
    const BlkDvSubject subject(plat::fmt("ブロック%c（%s の %d 行目から）",
                                         'A' + std::clamp(g.blk_no[blk], 0, kBlkMax - 1), kBlkLabel,
                                         noted_relations().blk_line[blk]));
    blk_dv(part.x, part.y, part.size(), dv, g.blk_div_dir);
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
    divide(clip_outline(whole, x1, y1, x2, y2, 0), nin_gamma_sat(r) - nin_gamma_sub(r));
  } else if (std::fabs(nin_gamma_wet(r) - nin_gamma_sat(r)) >= kSame) {
    divide(clip_outline(whole, x1, y1, x2, y2, 1), nin_gamma_wet(r));
    divide(clip_outline(whole, x1, y1, x2, y2, 0), nin_gamma_sat(r));
  } else {
    divide(whole, nin_gamma_wet(r));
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
