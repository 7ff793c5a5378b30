// Interim vertex access for the weight stage until the block reader's own version lands; drop
// this file when it does.
#include <algorithm>

#include "engine/core/blk_vertex.h"
#include "engine/core/marume.h"
#include "engine/core/tables.h"

namespace eng {

// Scans the study points in use and stops at the first whose flag for this block is exactly 1;
// other non-zero values do not count.
bool is_related_block(int block) {
  if (block < 0 || block >= kBlkMax)
    return false;
  int n = std::clamp(g.knt_cnt, 0, kKntMax);
  for (int k = 0; k < n; ++k)
    if (g.knt_tbl[k].blk_sw[block] == 1)
      return true;
  return false;
}

void get_blk_vertex_range(int block, int& first, int& end) {
  if (block < 0 || block >= kBlkMax)
    return;
  const blk_rec& r = g.blk_tbl[block];
  switch (r.kind) {
  case 0:
    first = 0;
    // The count is passed on as stored; get_blk_vertex tests k against the array size itself.
    end = r.nin_vtx_cnt;
    break;
  case 1:
    // This kind keeps its four corners at indices 10 to 13.
    first = 10;
    end = 14;
    break;
  case 2:
  case 3:
    first = 0;
    end = r.ksn_vtx_cnt;
    break;
  case 4:
  case 8:
    first = 0;
    end = 4;
    break;
  case 5:
    first = 0;
    end = r.lbk_vtx_cnt;
    break;
  default:
    break;
  }
}

void get_blk_vertex(int block, int k, double& x, double& y) {
  if (block < 0 || block >= kBlkMax || k < 0)
    return;
  const blk_rec& r = g.blk_tbl[block];
  switch (r.kind) {
  case 0:
    if (k < kNinVtxMax) {
      // Offsets from the base point, so the base is added; the other kinds hold section
      // coordinates.
      x = r.nin_x + r.nin_vtx_x[k];
      y = r.nin_y + r.nin_vtx_y[k];
    }
    break;
  case 1:
    if (k < kNinVtxMax) {
      x = r.nin_vtx_x[k];
      y = r.nin_vtx_y[k];
    }
    break;
  case 4:
    if (k < 4) {
      x = r.sho_vtx_x[k];
      y = r.sho_vtx_y[k];
    }
    break;
  case 8:
    if (k < 4) {
      x = r.shb_vtx_x[k];
      y = r.shb_vtx_y[k];
    }
    break;
  case 5:
    if (k < kLbkVtxMax) {
      x = r.lbk_vtx_x[k];
      y = r.lbk_vtx_y[k];
    }
    break;
  default:
    if (k < kKsnVtxMax) {
      // Rounding removes the error a float shows once widened to double, such as 12.3500004 for
      // 12.35.
      x = marume(r.ksn_vtx_x[k], 0.001, 0);
      y = marume(r.ksn_vtx_y[k], 0.001, 0);
    }
    break;
  }
}

} // namespace eng
