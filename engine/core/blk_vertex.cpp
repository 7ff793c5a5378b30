#include "engine/core/blk_vertex.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/marume.h"
#include "engine/core/tables.h"

namespace eng {
namespace {

constexpr double kTol = 0.0001;

bool valid_slot(int block) {
  return block >= 0 && block < kBlkMax;
}

// Visits every vertex of the used related blocks that pass the filter.
template <class Filter, class F> void for_related_vertices(Filter&& take_block, F&& visit) {
  for (int b = 0; b < kBlkMax; ++b) {
    int kind = g.blk_tbl[b].kind;
    if (kind == -1 || !is_related_block(b) || !take_block(kind))
      continue;
    int first = 0, end = 0;
    get_blk_vertex_range(b, first, end);
    for (int k = first; k < end; ++k) {
      double x = 0, y = 0;
      get_blk_vertex(b, k, x, y);
      visit(x, y);
    }
  }
}

} // namespace

bool is_related_block(int block) {
  if (!valid_slot(block))
    return false;
  return related_to_a_point(block, std::clamp(g.knt_cnt, 0, kKntMax),
                            [](int k) { return g.knt_tbl[k].blk_sw; });
}

void get_blk_vertex_range(int block, int& first, int& end) {
  if (!valid_slot(block))
    return;
  const blk_rec& b = g.blk_tbl[block];
  // The reader keeps every count within its array; the clamps guard tables set in code.
  switch (b.kind) {
  case 0:
    first = 0;
    end = std::clamp<int>(b.nin_vtx_cnt, 0, kNinVtxMax);
    break;
  case 1:
    first = 10;
    end = 14;
    break;
  case 2:
  case 3:
    first = 0;
    end = std::clamp<int>(b.ksn_vtx_cnt, 0, kKsnVtxMax);
    break;
  case 4:
  case 8:
    first = 0;
    end = 4;
    break;
  case 5:
    first = 0;
    end = std::clamp<int>(b.lbk_vtx_cnt, 0, kLbkVtxMax);
    break;
  default:
    break;
  }
}

void get_blk_vertex(int block, int k, double& x, double& y) {
  if (!valid_slot(block) || k < 0)
    return;
  const blk_rec& b = g.blk_tbl[block];
  switch (b.kind) {
  case 0:
    if (k < kNinVtxMax) {
      x = b.nin_x + b.nin_vtx_x[k];
      y = b.nin_y + b.nin_vtx_y[k];
    }
    return;
  case 1:
    if (k < kNinVtxMax) {
      x = b.nin_vtx_x[k];
      y = b.nin_vtx_y[k];
    }
    return;
  case 4:
    if (k < 4) {
      x = b.sho_vtx_x[k];
      y = b.sho_vtx_y[k];
    }
    return;
  case 8:
    if (k < 4) {
      x = b.shb_vtx_x[k];
      y = b.shb_vtx_y[k];
    }
    return;
  case 5:
    if (k < kLbkVtxMax) {
      x = b.lbk_vtx_x[k];
      y = b.lbk_vtx_y[k];
    }
    return;
  default: // caisson, cellular block and any other kind
    if (k < kKsnVtxMax) {
      x = marume(static_cast<double>(b.ksn_vtx_x[k]), 0.001, Round::ordinary);
      y = marume(static_cast<double>(b.ksn_vtx_y[k]), 0.001, Round::ordinary);
    }
    return;
  }
}

BlockOutline block_outline(int block) {
  BlockOutline o;
  o.block = block;
  if (!valid_slot(block) || g.blk_tbl[block].kind < 0)
    return o;
  int first = 0, end = 0;
  get_blk_vertex_range(block, first, end);
  o.first = first;
  for (int k = first; k < end; ++k) {
    double x = 0, y = 0;
    get_blk_vertex(block, k, x, y);
    o.x.push_back(x);
    o.y.push_back(y);
  }
  return o;
}

std::vector<BlockOutline> related_block_outlines() {
  std::vector<BlockOutline> out;
  for (int b = 0; b < kBlkMax; ++b)
    if (g.blk_tbl[b].kind >= 0 && is_related_block(b)) {
      BlockOutline o = block_outline(b);
      if (!o.x.empty())
        out.push_back(std::move(o));
    }
  return out;
}

void find_wall_base_level() {
  g.wall_base_lv = 999.999;
  for_related_vertices([](int) { return true; },
                       [](double, double y) {
                         if (y < g.wall_base_lv)
                           g.wall_base_lv = y;
                       });
}

void find_lbk_heel_top() {
  double xmax = -999.999;
  for_related_vertices([](int kind) { return kind == 5; },
                       [&](double x, double) {
                         if (x > xmax)
                           xmax = x;
                       });
  double ytop = -9999.999;
  for_related_vertices([](int kind) { return kind != 5; },
                       [&](double x, double y) {
                         if (std::fabs(x - xmax) < kTol && y > ytop)
                           ytop = y;
                       });
  g.kl2_heel_lv = ytop;
}

} // namespace eng
