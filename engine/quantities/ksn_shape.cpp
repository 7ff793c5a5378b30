/*
 * Turns the stored dimensions of a block into point lists for its side view and plan, measures the
 * three views, and sends the drawing to an OutlineSink as named groups of lines. calc_ksn_shape
 * has to run first for the same block: calc_shape_extent measures the lists it fills, and
 * walk_ksn_outline picks points out of them by computed index. The section has no list here; its
 * points come straight from the block's vertex table. The number and order of points per chamber
 * are therefore an agreement between filling and drawing, and must change on both sides together.
 */
#include "engine/quantities/ksn_shape.h"

#include <algorithm>

#include "engine/core/engine_run.h"
#include "engine/weight/blk_fields.h"

namespace eng {

// The plan is the fallback of the chain, so a further BlkView value would get the plan's extent
// until it has a branch here.
double blk_draw_state::xmin(BlkView v) const {
  return v == BlkView::section ? danmen_xmin : v == BlkView::side ? sokumen_xmin : heimen_xmin;
}

double blk_draw_state::ymin(BlkView v) const {
  return v == BlkView::section ? danmen_ymin : v == BlkView::side ? sokumen_ymin : heimen_ymin;
}

int ksn_cnt_x(const blk_rec& r) {
  return std::clamp<int>(r.ksn_cell_cnt_x, 0, kKsnCellMax);
}

int ksn_cnt_y(const blk_rec& r) {
  return std::clamp<int>(r.ksn_cell_cnt_y, 0, kKsnCellMax);
}

namespace {

// Bounds the loops over the vertex table and also marks where the section's chamber points begin,
// right after the outline.
int vtx_cnt(const blk_rec& r) {
  return std::clamp<int>(r.ksn_vtx_cnt, 0, kKsnVtxMax);
}

// Section chambers whose points lie inside the point table (per chamber `per` points).
int section_chambers(const blk_rec& r, int per) {
  // Whole chambers only: with 30 entries left and 14 points per chamber, 30 / 14 gives at most 2,
  // whatever the stored count says.
  return std::max(0, std::min(ksn_cnt_x(r), (kKsnVtxMax - vtx_cnt(r)) / per));
}

void add(std::vector<double>& xs, std::vector<double>& ys, double x, double y) {
  xs.push_back(x);
  ys.push_back(y);
}

// Start of chamber i along a row of chambers: the wall, then chamber plus partition each.
double chamber_start(const double* cells, int i, double wall, double part) {
  // With a wall of 0.4, cells of 4.0 and partitions of 0.2, chamber 1 starts at 0.4 + 4.0 + 0.2 =
  // 4.6.
  double x = wall;
  for (int k = 0; k < i; ++k)
    x += cells[k] + part;
  return x;
}

} // namespace

void list_extent(const std::vector<double>& xs, const std::vector<double>& ys, double& xmin,
                 double& xmax, double& ymin, double& ymax) {
  // Starting values lie the wrong way round, so that the first point replaces both. ys must be at
  // least as long as xs, whose size drives the loop.
  xmin = ymin = 9999.9;
  xmax = ymax = -9999.9;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    xmin = std::min(xmin, xs[k]);
    xmax = std::max(xmax, xs[k]);
    ymin = std::min(ymin, ys[k]);
    ymax = std::max(ymax, ys[k]);
  }
}

void calc_ksn_shape(int b, blk_draw_state& s) {
  const blk_rec& r = g.blk_tbl[b];
  const int nx = ksn_cnt_x(r), ny = ksn_cnt_y(r);
  const double H = ksn_h(r), bot = ksn_bottom(r), a = ksn_haunch(r), ah = ksn_haunch2(r);
  // Band values left in a block without a band draw nothing.
  const bool band = r.ksn_hachi_on == 1;
  // With the band sizes at zero the band points fall together on the chamber wall, but a chamber
  // still has 14 points and the index steps of the drawing stay valid.
  const double t = band ? ksn_band_top(r) : 0.0, hh = band ? ksn_band_h(r) : 0.0;
  const double hq = band ? ksn_band_haunch(r) : 0.0;
  const double ws = band ? ksn_band_side(r) : 0.0, wp = band ? ksn_band_part(r) : 0.0;
  const double L = ksn_l(r), B = ksn_b(r), F = ksn_foot_l(r), G = ksn_foot_haunch(r);
  // The state may hold an earlier block; appending to its points would shift the indices.
  s.s_x.clear();
  s.s_y.clear();
  s.h_x.clear();
  s.h_y.clear();
  s.s_x.reserve(14 * ny + 4);
  s.s_y.reserve(14 * ny + 4);

  add(s.s_x, s.s_y, 0, 0);
  add(s.s_x, s.s_y, 0, H);
  add(s.s_x, s.s_y, L, H);
  add(s.s_x, s.s_y, L, 0);
  for (int j = 0; j < ny; ++j) {
    // The side view looks along the block's length, so its horizontal coordinate runs over the y
    // cells.
    const double x = chamber_start(r.ksn_cell_y, j, ksn_side_y(r), ksn_part_y(r));
    const double c = r.ksn_cell_y[j];
    // The band is measured from an outer wall at the two ends of the row and from a partition in
    // between; a single chamber has the outer value on both sides.
    const double w1 = j == 0 ? ws : wp, w2 = j == ny - 1 ? ws : wp;
    // An open line down the left wall, along the bottom and up the right wall, the chamber top
    // staying open. With H 10, t 0.5, hh 1 and hq 0.3 the left side passes heights 10, 9.5, 8.5
    // and 8.2.
    const double pts[14][2] = {{x, H},
                               {x, H - t},
                               {x + w1, H - t},
                               {x + w1, H - t - hh},
                               {x, H - t - hh - hq},
                               {x, bot + ah},
                               {x + a, bot},
                               {x + c - a, bot},
                               {x + c, bot + ah},
                               {x + c, H - t - hh - hq},
                               {x + c - w2, H - t - hh},
                               {x + c - w2, H - t},
                               {x + c, H - t},
                               {x + c, H}};
    for (const auto& p : pts)
      add(s.s_x, s.s_y, p[0], p[1]);
  }

  s.h_x.reserve(8 * nx * ny + 12);
  s.h_y.reserve(8 * nx * ny + 12);
  add(s.h_x, s.h_y, 0, 0);
  add(s.h_x, s.h_y, B, 0);
  add(s.h_x, s.h_y, B, L);
  add(s.h_x, s.h_y, 0, L);
  const double x_wall = r.ksn_side_opt == 2 ? 0.0 : ksn_side_x(r);
  // Rows outside, x cells inside: chamber (i, j) thus starts at point 4 + 8 * (nx * j + i), as the
  // drawing expects.
  for (int j = 0; j < ny; ++j) {
    const double y = chamber_start(r.ksn_cell_y, j, ksn_side_y(r), ksn_part_y(r));
    const double c = r.ksn_cell_y[j];
    for (int i = 0; i < nx; ++i) {
      const double x = chamber_start(r.ksn_cell_x, i, x_wall, ksn_part_x(r));
      const double w = r.ksn_cell_x[i];
      // A rectangle with its corners cut by the haunch a, as a closed ring of eight points.
      const double pts[8][2] = {{x, y + a},     {x + a, y},         {x + w - a, y},
                                {x + w, y + a}, {x + w, y + c - a}, {x + w - a, y + c},
                                {x + a, y + c}, {x, y + c - a}};
      for (const auto& p : pts)
        add(s.h_x, s.h_y, p[0], p[1]);
    }
  }
  // Footings: the outer edge of each, then the haunch line of a horizontal one.
  const Footing ft = r.ksn_footing;
  auto edge = [&](double x) {
    add(s.h_x, s.h_y, x, 0);
    add(s.h_x, s.h_y, x, L);
  };
  // Outer edges go in first, sea before land, then the haunch lines; the drawing steps through the
  // pairs in this order.
  if (footing_on_sea_side(ft))
    edge(-F);
  if (footing_on_land_side(ft))
    edge(B + F);
  if (footing_horizontal(ft) && footing_on_sea_side(ft))
    edge(-G);
  if (footing_horizontal(ft) && footing_on_land_side(ft))
    edge(B + G);
}

void calc_shape_extent(int b, blk_draw_state& s) {
  const blk_rec& r = g.blk_tbl[b];
  std::vector<double> dx, dy;
  const int n = vtx_cnt(r);
  dx.reserve(n);
  dy.reserve(n);
  for (int k = 0; k < n; ++k)
    add(dx, dy, r.ksn_vtx_x[k], r.ksn_vtx_y[k]);
  list_extent(dx, dy, s.danmen_xmin, s.danmen_xmax, s.danmen_ymin, s.danmen_ymax);
  list_extent(s.s_x, s.s_y, s.sokumen_xmin, s.sokumen_xmax, s.sokumen_ymin, s.sokumen_ymax);
  list_extent(s.h_x, s.h_y, s.heimen_xmin, s.heimen_xmax, s.heimen_ymin, s.heimen_ymax);
  view_sizes(s);
}

void view_sizes(blk_draw_state& s) {
  s.danmen_w = require_finite(s.danmen_xmax - s.danmen_xmin, "断面図の幅");
  s.danmen_h = require_finite(s.danmen_ymax - s.danmen_ymin, "断面図の高さ");
  s.sokumen_w = require_finite(s.sokumen_xmax - s.sokumen_xmin, "側面図の幅");
  s.sokumen_h = require_finite(s.sokumen_ymax - s.sokumen_ymin, "側面図の高さ");
  s.heimen_w = require_finite(s.heimen_xmax - s.heimen_xmin, "平面図の幅");
  s.heimen_h = require_finite(s.heimen_ymax - s.heimen_ymin, "平面図の高さ");
}

void walk_ksn_outline(int b, const blk_draw_state& s, OutlineSink& sink) {
  const blk_rec& r = g.blk_tbl[b];
  const int nx = ksn_cnt_x(r), ny = ksn_cnt_y(r), nv = vtx_cnt(r);
  const bool band = r.ksn_hachi_on == 1;
  const bool drop = band && r.ksn_hachi_drop == 1;
  auto vx = [&](int k) { return static_cast<double>(r.ksn_vtx_x[k]); };
  auto vy = [&](int k) { return static_cast<double>(r.ksn_vtx_y[k]); };
  auto sec = [&](int k1, int k2) {
    sink.line(BlkView::section, vx(k1), vy(k1), vx(k2), vy(k2), 0);
  };

  sink.group("断面図-本体");
  for (int k = 1; k < nv; ++k)
    sec(k - 1, k);
  // Closes the outline back to its first vertex; an empty table draws nothing.
  if (nv > 0)
    sec(nv - 1, 0);

  sink.group("断面図-室構成");
  // Kind 2 keeps 14 points per chamber in the side view's order; other kinds keep four, drawn as
  // two separate lines.
  if (r.kind == 2) {
    const int n = section_chambers(r, 14);
    for (int v = 0; v < n; ++v) {
      const int p = nv + 14 * v;
      for (int k = 1; k < 14; ++k) {
        // With the drop on, partitions end at the band's lower level: the top piece of wall is
        // left out on partition sides and kept on the two outer walls.
        if (drop && ((k == 1 && v > 0) || (k == 13 && v < n - 1)))
          continue;
        sec(p + k - 1, p + k);
      }
      // Point 12 of this chamber to point 1 of the next, the lowered top of the partition between
      // them.
      if (drop && v < n - 1)
        sec(p + 12, p + 14 + 1);
    }
  } else {
    const int n = section_chambers(r, 4);
    for (int v = 0; v < n; ++v) {
      const int p = nv + 4 * v;
      sec(p, p + 1);
      sec(p + 2, p + 3);
    }
  }

  auto polygon = [&](BlkView view, const std::vector<double>& xs, const std::vector<double>& ys,
                     int first, int count, int kind) {
    for (int k = 0; k < count; ++k) {
      // The modulo joins the last point to the first: with 8 points, 7 goes to 0.
      const int k1 = first + k, k2 = first + (k + 1) % count;
      sink.line(view, xs[k1], ys[k1], xs[k2], ys[k2], kind);
    }
  };
  sink.group("側面図-本体");
  polygon(BlkView::side, s.s_x, s.s_y, 0, 4, 0);
  sink.group("側面図-室構成");
  for (int j = 0; j < ny; ++j) {
    const int p = 4 + 14 * j;
    for (int k = 1; k < 14; ++k) {
      if (drop && ((k == 1 && j > 0) || (k == 13 && j < ny - 1)))
        continue;
      sink.line(BlkView::side, s.s_x[p + k - 1], s.s_y[p + k - 1], s.s_x[p + k], s.s_y[p + k], 0);
    }
    // 15 is 14 + 1, point 1 of the next chamber.
    if (drop && j < ny - 1)
      sink.line(BlkView::side, s.s_x[p + 12], s.s_y[p + 12], s.s_x[p + 15], s.s_y[p + 15], 0);
  }

  sink.group("平面図-周囲");
  polygon(BlkView::plan, s.h_x, s.h_y, 0, 4, 0);
  sink.group("平面図-室構成");
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      polygon(BlkView::plan, s.h_x, s.h_y, 4 + 8 * (nx * j + i), 8, band ? 1 : 0);

  if (band) {
    sink.group("平面図-鉢巻き");
    // The band's opening is not in the plan list, so it is worked out here from the block's sizes.
    const double k = ksn_haunch2(r), side = ksn_band_side(r), part = ksn_band_part(r);
    for (int i = 0; i < nx; ++i) {
      const double x = chamber_start(r.ksn_cell_x, i, ksn_side_x(r), ksn_part_x(r));
      const double w = r.ksn_cell_x[i];
      const double m = i == 0 ? side : part, n = i == nx - 1 ? side : part;
      for (int j = 0; j < ny; ++j) {
        const double y = chamber_start(r.ksn_cell_y, j, ksn_side_y(r), ksn_part_y(r));
        const double c = r.ksn_cell_y[j];
        const double e = j == 0 ? side : part, f = j == ny - 1 ? side : part;
        // The opening is the chamber drawn in by the band on four sides, with corners cut by k.
        // For w 4.0, m 0.3 and n 0.1 it spans x + 0.3 to x + 3.9.
        const std::vector<double> ox = {x + m + k,     x + m,     x + m,     x + m + k,
                                        x + w - n - k, x + w - n, x + w - n, x + w - n - k};
        const std::vector<double> oy = {y + e,     y + e + k,     y + c - f - k, y + c - f,
                                        y + c - f, y + c - f - k, y + e + k,     y + e};
        polygon(BlkView::plan, ox, oy, 0, 8, 0);
      }
    }
  }

  // First point after the outer line and the chambers, where the footing pairs begin.
  const int q = 8 * nx * ny + 4;
  auto plan = [&](int k1, int k2) {
    sink.line(BlkView::plan, s.h_x[k1], s.h_y[k1], s.h_x[k2], s.h_y[k2], 0);
  };
  // Three sides of each footing's rectangle joined to the outer line, then the haunch lines.
  auto side = [&](int p, int from, int to) {
    // Points from and to are corners of the outer line: 0 and 3 on the sea side, 1 and 2 on the
    // land side.
    plan(from, p);
    plan(p + 1, p);
    plan(p + 1, to);
  };
  const Footing ft = r.ksn_footing;
  int p = q;
  if (footing_on_sea_side(ft)) {
    side(p, 0, 3);
    p += 2;
  }
  if (footing_on_land_side(ft)) {
    side(p, 1, 2);
    p += 2;
  }
  // p now stands past the outer edges that were drawn, so the pairs left in the list are the
  // haunch lines.
  if (footing_horizontal(ft))
    for (; p + 1 < s.h_cnt(); p += 2)
      plan(p, p + 1);
}

} // namespace eng
