/*
 * Converts the surcharges, and with an embankment its weight too, that lie on the failure wedge
 * behind a study point into one equivalent uniform intensity. The two public functions serve the
 * normal and the seismic state: each finds where the failure planes reach the top level, sums the
 * load between the wall and that point and divides by the width. With the embankment on, both go
 * through embankment_end, which also keeps the wedge geometry in doatsu_wedge_tbl. Results already
 * stored for upper layers are reused for lower ones, so layers must be calculated from the top
 * down.
 */
#include "engine/actions/sur_wedge.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <type_traits>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/doatsu_work.h"
#include "engine/core/engine_run.h"
#include "rules/geometry.h"

namespace eng {

doatsu_wedge_rec doatsu_wedge_tbl[kKntMax][kLayMax][2];
// Set as soon as an embankment wedge is stored; nothing here sets it back.
bool doatsu_wedge_made = false;

// Clearing and copying work on raw bytes up to the offset of pc_x, which is valid only for a type
// with these two properties.
static_assert(std::is_trivially_copyable_v<doatsu_wedge_rec> &&
              std::is_standard_layout_v<doatsu_wedge_rec>);

// pc_x and the members declared after it keep their old contents, so vertices must be read only
// within n_pc and pc_n. A new member that has to start at zero belongs before pc_x.
void clear_wedge(doatsu_wedge_rec& r) {
  std::memset(&r, 0, offsetof(doatsu_wedge_rec, pc_x));
}

void copy_wedge(doatsu_wedge_rec& to, const doatsu_wedge_rec& from) {
  std::memcpy(&to, &from, offsetof(doatsu_wedge_rec, pc_x));
  // Only the vertices in use are copied, which leaves older values beyond them in the target.
  for (int m = 0; m < std::clamp(from.n_pc, 0, kWedgePcMax); ++m) {
    const int n = std::clamp(from.pc_n[m], 0, kWedgePcVtxMax);
    std::copy_n(from.pc_x[m], n, to.pc_x[m]);
    std::copy_n(from.pc_y[m], n, to.pc_y[m]);
    std::copy_n(from.pc_term[m], n, to.pc_term[m]);
  }
}

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// Where the failure planes of the layers above action point lv of study point i reach its top
// level. zeta_unit turns the stored failure angles into radians; with_thick takes the layer
// thickness of the working record instead of the action point levels.
void wedge_foot(int i, int lv, double zeta_unit, bool with_thick, double& x, double& y) {
  // The walk climbs from the action point to the top, shifting x by h / tan(zeta) per layer. Two
  // layers of 2 m and 3 m at 45 degrees move it 5 m landward; lv = 0 returns the point itself.
  const knt_rec& kn = g.knt_tbl[i];
  x = kn.dap_x[lv];
  y = kn.dap_y[lv];
  for (int m = lv - 1; m >= 0; --m) {
    if (!doatsu_layer_used(kn, m))
      continue;
    const double h = with_thick ? d[i].thick[m] : kn.dap_y[m] - kn.dap_y[m + 1];
    const double zeta = d[i].zeta[m][1] * zeta_unit;
    // A plane angle near zero would make the run blow up, so such a layer raises the level without
    // moving x.
    if (std::fabs(zeta) >= 0.0001)
      x += h / std::tan(zeta);
    y = kn.dap_y[m];
  }
}

// Calls f(range, intensity, start x, loaded width) for every range loading the wedge from x0 to
// xe, ranges in order and whether in use or not.
template <class F> void each_loading_range(double x0, double xe, int ds, F f) {
  // Class 1 lies before the wedge, 2 inside it with both ends included, 3 beyond it. For a wedge
  // from 0 to 5, a range from 3 to 8 gives start 3 and width 2, and one from -2 to 3 gives start 0
  // and width 3. A range ending exactly at x0 is still reported, with width 0.
  auto cls = [&](double v) { return v < x0 ? 1 : v <= xe ? 2 : 3; };
  for (int r = 0; r < kSurRangeMax; ++r) {
    const double x1 = g.jskajyu_x1[r], x2 = g.jskajyu_x2[r], q = g.jskajyu_q[r][ds];
    const int c1 = cls(x1), c2 = cls(x2);
    if (c1 == 1 && c2 == 2)
      f(r, q, x0, x2 - x0);
    else if (c1 == 1 && c2 == 3)
      f(r, q, x0, xe - x0);
    else if (c1 == 2 && c2 == 2)
      f(r, q, x1, x2 - x1);
    else if (c1 == 2 && c2 == 3)
      f(r, q, x1, xe - x1);
  }
}

double loaded_sum(double x0, double xe, int ds) {
  double sum = 0.0;
  each_loading_range(x0, xe, ds, [&](int, double q, double, double b) { sum += q * b; });
  return sum;
}

// Intensity of the first range containing x0; with in_use only the ranges of the case count,
// else those with a length.
double q_at_top(double x0, int ds, bool in_use) {
  for (int r = 0; r < kSurRangeMax; ++r) {
    const double x1 = g.jskajyu_x1[r], x2 = g.jskajyu_x2[r];
    const bool counts = in_use ? jskajyu_on[r] == 1 : std::fabs(x2 - x1) >= 0.0001;
    // The end is excluded, so where two ranges meet the one that starts there applies.
    if (counts && x1 <= x0 && x0 < x2)
      return g.jskajyu_q[r][ds];
  }
  return 0.0;
}

bool same_pt(double ax, double ay, double bx, double by, double tol) {
  return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
}

// The wedge outline: a bounded list of points.
struct outline {
  int n = 0;
  double x[kWedgePcVtxMax], y[kWedgePcVtxMax];
  void insert(int at, double px, double py) {
    // The limit is checked before anything is shifted, because the arrays have no spare entry.
    if (n >= kWedgePcVtxMax)
      fatal("土圧の計算で盛土のくさびの頂点が多すぎます。");
    for (int k = n; k > at; --k) {
      x[k] = x[k - 1];
      y[k] = y[k - 1];
    }
    x[at] = px;
    y[at] = py;
    ++n;
  }
  void append(double px, double py) { insert(n, px, py); }
};

// The embankment wedge of the bottom of layer of study point i: its outline along the
// embankment, pieces per embankment layer and loading ranges, and the equivalent surcharge.
void embankment_wedge(int i, int layer, double zeta_unit, int ds, doatsu_wedge_rec& r) {
  // The foot is found first, then the outline, the loads on it, the cuts at the embankment layers
  // and the piece weights. A soil weight of 40 and a surcharge of 20 over a width of 5 give an
  // equivalent intensity of 12.
  const knt_rec& kn = g.knt_tbl[i];
  const double x0 = kn.dap_x[0], y0 = kn.dap_y[0];
  clear_wedge(r);
  double fx = 0.0, fy = 0.0;
  wedge_foot(i, layer + 1, zeta_unit, false, fx, fy);
  r.width = fx - x0;

  // Through the embankment the plane continues at the angle of the top layer or vertically,
  // depending on the switch.
  const double a = g.moritsuchi_angle_sw == 0 ? d[i].zeta[0][1] * zeta_unit : 90.0 * kRad;
  const double rx = fx + 100.0 * std::cos(a), ry = fy + 100.0 * std::sin(a);

  outline l;
  const int cnt = std::clamp(g.moritsuchi_cnt, 0, kMoriPtMax);
  bool crossed = false;
  for (int p = 0; p < cnt && !crossed; ++p) {
    const double px = g.moritsuchi_x[p], py = g.moritsuchi_y[p];
    // Embankment points are skipped until one coincides with the wall-top action point. The
    // outline starts there, so index p - 1 below is always valid.
    if (l.n == 0) {
      if (same_pt(px, py, x0, y0, 0.0001))
        l.append(px, py);
      continue;
    }
    double cx = 0.0, cy = 0.0;
    if (cross_segment(g.moritsuchi_x[p - 1], g.moritsuchi_y[p - 1], px, py, fx, fy, rx, ry, cx,
                      cy) == 0) {
      l.append(cx, cy);
      r.end_x = cx;
      r.end_y = cy;
      crossed = true;
    } else {
      l.append(px, py);
    }
  }
  // Without a matching start point there is no outline and no soil weight, but the surcharges up
  // to the foot still count.
  if (l.n == 0) {
    r.end_x = fx;
    r.end_y = fy;
  } else {
    if (!crossed) {
      r.end_x = l.x[l.n - 1];
      r.end_y = l.y[l.n - 1];
    }
    // The foot closes the outline after the point where the failure plane leaves the embankment.
    l.append(fx, fy);
  }

  each_loading_range(x0, r.end_x, ds, [&](int, double q, double sx, double b) {
    const int s = r.n_sur++;
    r.sur_q[s] = q;
    r.sur_b[s] = b;
    r.sur_qb[s] = q * b;
    r.sur_x[s] = sx;
    r.qb_sum += r.sur_qb[s];
  });

  const moritsuchi_split_rec& e = moritsuchi_lay_tbl[i];
  const int n_lay = std::clamp(e.cnt, 0, kMoriSplitMax);
  // Layer boundaries become vertices of the outline so that each piece can later be picked out by
  // level alone. The last layer needs no cut at its bottom.
  for (int t = 0; t + 1 < n_lay; ++t) {
    const double lb = e.bot[t];
    for (int k = 0; k + 1 < l.n; ++k) {
      double cx = 0.0, cy = 0.0;
      if (cross_segment(l.x[k], l.y[k], l.x[k + 1], l.y[k + 1], -100.0, lb, 200.0, lb, cx, cy) != 0)
        continue;
      // A crossing at an existing vertex is skipped, as it would only double that vertex.
      if (same_pt(cx, cy, l.x[k], l.y[k], 0.001) || same_pt(cx, cy, l.x[k + 1], l.y[k + 1], 0.001))
        continue;
      l.insert(k + 1, cx, cy);
      // Steps over the new vertex, so the rest of the same edge is not tested again.
      ++k;
    }
  }

  for (int t = 0; t < n_lay; ++t) {
    const int pc = r.n_pc;
    int n = 0;
    for (int k = 0; k < l.n; ++k) {
      // The tolerance puts vertices on a boundary into both the piece above and the piece below
      // it.
      if (!(e.bot[t] - 0.001 < l.y[k] && l.y[k] < e.top[t] + 0.001))
        continue;
      r.pc_x[pc][n] = l.x[k];
      r.pc_y[pc][n] = l.y[k];
      ++n;
    }
    // A piece without an area leaves its slot to the next one.
    auto drop = [&] {
      std::fill_n(r.pc_x[pc], n, 0.0);
      std::fill_n(r.pc_y[pc], n, 0.0);
      std::fill_n(r.pc_term[pc], n, 0.0);
      r.pc_n[pc] = 0;
      r.pc_area2[pc] = r.pc_bx0[pc] = r.pc_by0[pc] = r.pc_bx1[pc] = r.pc_by1[pc] = 0.0;
    };
    if (n < 3) {
      drop();
      continue;
    }
    r.pc_n[pc] = n;
    bool first = true;
    for (int k = 0; k < n; ++k) {
      // Among the vertices at the layer bottom, the smallest and largest x become the ends of the
      // piece's base.
      if (std::fabs(r.pc_y[pc][k] - e.bot[t]) >= 0.0001)
        continue;
      if (first || r.pc_x[pc][k] < r.pc_bx0[pc]) {
        r.pc_bx0[pc] = r.pc_x[pc][k];
        r.pc_by0[pc] = r.pc_y[pc][k];
      }
      if (first || r.pc_x[pc][k] > r.pc_bx1[pc]) {
        r.pc_bx1[pc] = r.pc_x[pc][k];
        r.pc_by1[pc] = r.pc_y[pc][k];
      }
      first = false;
    }
    double cx = 0.0, cy = 0.0;
    const double area =
        polygon_area(r.pc_x[pc], r.pc_y[pc], n, cx, cy, r.pc_term[pc], r.pc_area2[pc]);
    if (area < 1e-9) {
      drop();
      continue;
    }
    r.pc_area[pc] = area;
    r.pc_gamma[pc] = e.wet_sw[t] == 0 ? e.gam[t][0] : e.gam[t][1];
    r.pc_wt[pc] = area * r.pc_gamma[pc];
    r.wt_sum += r.pc_wt[pc];
    // The stored centre comes from the vertices; the cx and cy returned by polygon_area are not
    // kept.
    mean_of_vertices(r.pc_x[pc], r.pc_y[pc], n, r.pc_cx[pc], r.pc_cy[pc]);
    ++r.n_pc;
  }
  // A wedge without width carries no surcharge.
  r.w_eq = std::fabs(r.width) >= 0.0001 ? (r.wt_sum + r.qb_sum) / r.width : 0.0;
}

// Embankment path, both states.
void embankment_end(int i, int layer, int end, double zeta_unit, int ds, double& w,
                    double& wedge_x) {
  // At the very top there is no wedge yet, so the intensity directly at the wall applies and
  // wedge_x is left unchanged.
  if (layer + end == 0) {
    w = q_at_top(g.knt_tbl[i].dap_x[0], ds, false);
    return;
  }
  if (end == 0) {
    // The top of a layer shares its level with the bottom of the layer above and takes over that
    // result.
    w = d[i].w[layer - 1][1];
    return;
  }
  doatsu_wedge_rec& r = doatsu_wedge_tbl[i][layer][1];
  doatsu_wedge_made = true;
  embankment_wedge(i, layer, zeta_unit, ds, r);
  w = require_finite(r.w_eq, "換算上載荷重");
  wedge_x = r.end_x;
}

} // namespace

int calc_sur_wedge_normal(int point, int layer, int end, double& w, double& wedge_x, int row,
                          int state) {
  const int ds = doatsu_case_ds(row, state);
  if (g.moritsuchi_sw == 1) {
    // Normal-state failure angles are stored in degrees, hence kRad; the seismic state passes 1.0
    // because its angles are already radians.
    embankment_end(point, layer, end, kRad, ds, w, wedge_x);
    return 0;
  }
  const double x0 = g.knt_tbl[point].dap_x[0];
  if (sur_multi == 0) {
    w = sur_q_wall;
    wedge_x = 0.0;
  } else if (layer + end == 0) {
    w = q_at_top(x0, ds, true);
  } else {
    double x = 0.0, y = 0.0;
    // Here the top of a layer gets a wedge of its own from its own level, whereas the seismic
    // state reuses the value of the layer above.
    wedge_foot(point, layer + end, kRad, false, x, y);
    if (x < x0) {
      w = 0.0;
      wedge_x = 0.0;
      return 0;
    }
    // A load of 10 from 3 to 8 on a wedge from 0 to 5 gives 10 x 2 / 5 = 4. A wedge narrower than
    // 0.0001 yields 0 instead of a division by almost nothing.
    w = x - x0 >= 0.0001 ? require_finite(loaded_sum(x0, x, ds) / (x - x0), "換算上載荷重") : 0.0;
    wedge_x = x;
  }
  return 0;
}

int calc_sur_wedge_seismic(int point, int layer, int end, double& w, double& wedge_x, int row,
                           int state) {
  const int ds = doatsu_case_ds(row, state);
  if (g.moritsuchi_sw == 1) {
    embankment_end(point, layer, end, 1.0, ds, w, wedge_x);
    return 0;
  }
  const double x0 = g.knt_tbl[point].dap_x[0];
  if (layer + end == 0) {
    w = q_at_top(x0, ds, true);
  } else if (end == 0) {
    w = d[point].w[layer - 1][1];
  } else {
    double x = 0.0, y = 0.0;
    // The heights come from the thicknesses in the working record, so these must be set before
    // this call.
    wedge_foot(point, layer + 1, 1.0, true, x, y);
    // Also a wedge ending seaward of the wall carries nothing, as in the normal state.
    w = x - x0 >= 0.0001 ? require_finite(loaded_sum(x0, x, ds) / (x - x0), "換算上載荷重") : 0.0;
    wedge_x = x;
  }
  return 0;
}

} // namespace eng
