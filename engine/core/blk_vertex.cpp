/*
 * Reads block outlines out of the global block table in one form for all kinds, and derives from
 * them the base level of the wall and the level over the L-shaped blocks' heel. A reader asks for
 * a vertex range first and then for the vertices in it, since each kind keeps its points in its
 * own arrays. The rebuilding step works the other way: it computes an outline from a block's
 * sizes, compares it with the stored points and overwrites them on a misfit. It therefore has to
 * run before the levels and outlines are taken, which read the stored points.
 */
#include "engine/core/blk_vertex.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "engine/core/block_sizes.h"
#include "engine/core/marume.h"
#include "engine/core/tables.h"
#include "platform/rounding_rule.h"

namespace eng {
namespace {

constexpr double kTol = 0.0001;

// Guards the public accessors that index g.blk_tbl with a caller's slot number.
bool valid_slot(int block) {
  return block >= 0 && block < kBlkMax;
}

// Visits every vertex of the used related blocks that pass the filter.
template <class Filter, class F> void for_related_vertices(Filter&& take_block, F&& visit) {
  for (int b = 0; b < kBlkMax; ++b) {
    int kind = g.blk_tbl[b].kind;
    if (kind == -1 || !is_related_block(b) || !take_block(kind))
      continue;
    // Both start at 0 because get_blk_vertex_range leaves them untouched for a kind without an
    // outline; the loop below then runs zero times.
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
  // The lambda hands over the flag array of study point k. The clamp turns a negative knt_cnt into
  // no points, so the block counts as unrelated.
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
    // The four corners lie at indices 10 to 13 of the nin arrays, so a loop over this kind must
    // not assume that a range starts at 0.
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
  // Leaves first and end as the caller set them, so callers initialise both to the same value to
  // get an empty range.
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
      // Vertices of this kind are offsets from the base point: a base x of 10.0 and a stored 2.5
      // give 12.5. Kind 1 shares the arrays but holds section coordinates, so nothing is added
      // there.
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
      // Widening a float to double exposes its error: 12.35 becomes about 12.3500004. Rounding to
      // 0.001 removes that, so the value can be compared with coordinates from other kinds.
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
  // Element i of the x and y lists is vertex first + i of the record; with a first of 10, element
  // 0 is vertex 10.
  o.first = first;
  // Tested before the cast, because a negative difference would turn into a huge unsigned size.
  if (end > first) {
    o.x.reserve(static_cast<std::size_t>(end - first));
    o.y.reserve(static_cast<std::size_t>(end - first));
  }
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
      // Drops blocks whose range is empty, such as a polygon with a vertex count of 0, so callers
      // can read element 0 of each outline.
      if (!o.x.empty())
        out.push_back(std::move(o));
    }
  return out;
}

namespace {

// Gathers what lbk_outline needs from the L-shaped record. Row 2 of lbk_dim is not passed on.
LbkOutlineSizes lbk_sizes(const blk_rec& b) {
  LbkOutlineSizes s;
  s.shape = b.lbk_shape;
  s.x = b.lbk_x, s.y = b.lbk_y;
  for (int i = 0; i < 4; ++i)
    s.dim_h[i] = b.lbk_dim[0][i], s.dim_l[i] = b.lbk_dim[1][i];
  s.dim_s[0] = b.lbk_dim[3][0], s.dim_s[1] = b.lbk_dim[3][1];
  // The clamp keeps j inside the layer arrays; a negative count gives no layers.
  for (int j = 0; j < std::clamp<int>(b.lbk_lyr_cnt, 0, kFillLyrMax); ++j)
    s.layers.push_back(
        {b.lbk_lyr_t[j], b.lbk_lyr_gamma_sat[j], b.lbk_lyr_gamma_wet[j], b.lbk_lyr_gamma_sub[j]});
  return s;
}

// The record's point arrays and count fields a derived outline of its kind fills.
template <class F> void with_outline_fields(blk_rec& b, F&& f) {
  // Hands f the arrays by reference, so that it sees their element type and length. The count
  // pointers follow the order of DerivedOutline::counts, which the two callers pair by position;
  // changing the order here would mix up the counts.
  switch (b.kind) {
  case blk_kind::rect:
    return f(b.nin_vtx_x, b.nin_vtx_y, std::vector<std::int16_t*>{});
  case blk_kind::caisson:
  case blk_kind::cellular:
    return f(b.ksn_vtx_x, b.ksn_vtx_y, std::vector<std::int16_t*>{&b.ksn_vtx_cnt, &b.ksn_vtx_end});
  case blk_kind::upright_absorbing:
    return f(b.sho_vtx_x, b.sho_vtx_y, std::vector<std::int16_t*>{});
  case blk_kind::l_shaped:
    // Shape 3 has one count field to fill, the other shapes two.
    if (b.lbk_shape == 3)
      return f(b.lbk_vtx_x, b.lbk_vtx_y, std::vector<std::int16_t*>{&b.lbk_vtx_cnt});
    return f(b.lbk_vtx_x, b.lbk_vtx_y, std::vector<std::int16_t*>{&b.lbk_vtx_cnt, &b.lbk_vtx_end});
  case blk_kind::layered_absorbing:
    return f(b.shb_vtx_x, b.shb_vtx_y, std::vector<std::int16_t*>{});
  default:
    return;
  }
}

// Reads from the record the same span of points and the same counts that the derived outline
// covers, so the two can be compared element by element. It changes nothing; b is non-const
// because with_outline_fields gives out writable references.
DerivedOutline stored_outline(blk_rec& b, const DerivedOutline& like) {
  DerivedOutline s;
  s.first = like.first;
  with_outline_fields(b, [&](auto& xs, auto& ys, const std::vector<std::int16_t*>& counts) {
    const std::size_t n = std::size(xs);
    // Stops at the end of the record's array, so the result can be shorter than the derived
    // outline.
    for (std::size_t k = 0; k < like.x.size() && like.first + k < n; ++k) {
      s.x.push_back(static_cast<double>(xs[like.first + k]));
      s.y.push_back(static_cast<double>(ys[like.first + k]));
    }
    for (const std::int16_t* c : counts)
      s.counts.push_back(*c);
  });
  return s;
}

// The counterpart of stored_outline: writes the derived points and counts over the record. Points
// outside the derived span keep their values.
void store_outline(blk_rec& b, const DerivedOutline& d) {
  with_outline_fields(b, [&](auto& xs, auto& ys, const std::vector<std::int16_t*>& counts) {
    using T = std::remove_reference_t<decltype(xs[0])>;
    const std::size_t n = std::size(xs);
    for (std::size_t k = 0; k < d.x.size() && d.first + k < n; ++k) {
      // Narrows to the array's own element type, so a single-precision field receives the nearest
      // float.
      xs[d.first + k] = static_cast<T>(d.x[k]);
      ys[d.first + k] = static_cast<T>(d.y[k]);
    }
    for (std::size_t i = 0; i < counts.size() && i < d.counts.size(); ++i)
      *counts[i] = static_cast<std::int16_t>(d.counts[i]);
  });
}

} // namespace

// Picks the builder by kind and feeds it the record's sizes and placement. Kinds without a case,
// polygons among them, give none, and their stored vertices stand.
std::optional<DerivedOutline> derived_outline(int block) {
  if (!valid_slot(block))
    return std::nullopt;
  const blk_rec& b = g.blk_tbl[block];
  switch (b.kind) {
  case blk_kind::rect:
    return rect_outline(b.nin_x, b.nin_y, b.nin_vtx_x[0], b.nin_vtx_y[0]);
  case blk_kind::caisson:
  case blk_kind::cellular:
    return ksn_outline(ksn_sizes_of(b), b.ksn_x, b.ksn_y);
  case blk_kind::upright_absorbing:
    return sho_outline(b.sho_x, b.sho_y, b.sho_b, b.sho_h, b.sho_vtx_extra);
  case blk_kind::l_shaped:
    // The main program's rounding of the points it constructs.
    return lbk_outline(lbk_sizes(b), [](double v) {
      return plat::round_by_rule(v, 0.001, 0, g.marume_rule_sw, g.marume_sw,
                                 plat::RoundingForm::main_program);
    });
  case blk_kind::layered_absorbing: {
    // Looks up the shape table row for the block's shape index. Without a row there are no points
    // to place, so the stored outline is kept.
    const std::optional<int> row = shape_row(b.kind, b.shb_idx, g.shb_cnt, kShbMax);
    if (!row)
      return std::nullopt;
    const shb_rec& s = g.shb_tbl[*row];
    double ox[4], oy[4];
    // The table's outline points sit at elements 1 to 4, while shb_outline takes them from 0.
    for (int k = 0; k < 4; ++k)
      ox[k] = s.sh_ol_x[k + 1], oy[k] = s.sh_ol_y[k + 1];
    return shb_outline(b.shb_x, b.shb_y, b.shb_v[1], b.shb_mirror, ox, oy);
  }
  default:
    return std::nullopt;
  }
}

// Goes through every slot, related or not. A slot without a derived outline is skipped, and one
// whose points agree keeps them exactly as read.
void rebuild_departing_outlines() {
  for (int b = 0; b < kBlkMax; ++b) {
    const std::optional<DerivedOutline> d = derived_outline(b);
    blk_rec& r = g.blk_tbl[b];
    // Tells outline_misfit that these kinds store floats. Otherwise a derived 12.35 would be set
    // against a stored 12.3500004.
    const bool single = r.kind == blk_kind::caisson || r.kind == blk_kind::cellular;
    if (d && outline_misfit(stored_outline(r, *d), *d, single))
      store_outline(r, *d);
  }
}

void find_wall_base_level() {
  // Starting value for the minimum; it stays when no related block has a vertex below it.
  g.wall_base_lv = 999.999;
  for_related_vertices([](int) { return true; },
                       [](double, double y) {
                         if (y < g.wall_base_lv)
                           g.wall_base_lv = y;
                       });
}

void find_lbk_heel_top() {
  // Two passes are needed, since the rear-most x of the L-shaped blocks must be final before the
  // other blocks' vertices are matched to it. With L-shaped vertices up to x = 8.5 and a caisson
  // having corners at (8.5, -1.0) and (8.5, 3.0), the result is 3.0.
  double xmax = -999.999;
  for_related_vertices([](int kind) { return kind == 5; },
                       [&](double x, double) {
                         if (x > xmax)
                           xmax = x;
                       });
  double ytop = -9999.999;
  for_related_vertices([](int kind) { return kind != 5; },
                       [&](double x, double y) {
                         // Compares within kTol because the two x values may come from different
                         // arrays, one rounded from single precision and the other taken as
                         // stored.
                         if (std::fabs(x - xmax) < kTol && y > ytop)
                           ytop = y;
                       });
  g.kl2_heel_lv = ytop;
}

} // namespace eng
