/*
 * Turns the dimensions of an L-shaped block into numbered points for three views, then places
 * those views on a sheet. A point's position in its list is its identity: the walkers in
 * lbk_outline.cpp join points by index, so a point added, dropped or moved here changes which
 * corners they connect. One of the builders has to run first, calc_lbk_extent then measures the
 * lists, and layout_lbk_sheet derives the scale and origins from those sizes.
 */
#include "engine/quantities/lbk_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_run.h"
#include "engine/weight/blk_fields.h"

namespace eng {

namespace {

constexpr int kGapCnt = 8; // entries of the counterfort gap row

struct Pts {
  std::vector<double>& x;
  std::vector<double>& y;
  // Has to run before the first add, and lx and ly need at least one point in the list.
  void reset(int n) {
    x.clear();
    y.clear();
    x.reserve(n);
    y.reserve(n);
  }
  void add(double px, double py) {
    x.push_back(require_finite(px, "L型ブロック形状点のx"));
    y.push_back(require_finite(py, "L型ブロック形状点のy"));
  }
  double lx() const { return x.back(); }
  double ly() const { return y.back(); }
};

// The run to counterfort i from the previous position: the gap less the haunch at its near end
// and, from the second counterfort on, the haunch at its far end.
double run_to(const double (&gap)[8], int i, double sh) {
  // A gap lies between counterfort faces, but the position after a counterfort is the foot of its
  // far haunch. With gaps of 2.0 and a haunch of 0.2 the first run is 1.8 and the next 1.6.
  return gap[i] - sh - (i >= 1 ? sh : 0.0);
}

// The side view's rectangle and the slab top's start, the first five points of every shape.
void side_frame(Pts& sv, int cnt, double B, double H, double Tt) {
  sv.reset(cnt);
  sv.add(0, 0);
  sv.add(0, H);
  sv.add(B, H);
  sv.add(B, 0);
  sv.add(0, Tt);
}

} // namespace

int lbk_drawn_fuheki_cnt(const blk_rec& r) {
  if (r.lbk_shape == 3)
    return 1;
  // The gap row has eight entries and the builders read one per counterfort. The outline walkers
  // take their count from here too, so their index formulas match the lists.
  return std::clamp<int>(lbk_fuheki_cnt(r), 0, kGapCnt);
}

void lbk_drawn_gaps(const blk_rec& r, double (&gap)[8]) {
  for (int i = 0; i < kGapCnt; ++i)
    gap[i] = lbk_gap(r, i);
  if (r.lbk_shape == 3)
    gap[0] = (lbk_b(r) - lbk_tf(r)) / 2;
}

void calc_lbk_shape(int b, blk_draw_state& s) {
  const blk_rec& r = g.blk_tbl[b];
  const int n = lbk_drawn_fuheki_cnt(r);
  double gap[8];
  lbk_drawn_gaps(r, gap);
  const double H = lbk_h(r), Tt = lbk_tt(r), Hf = lbk_hf(r), Ha = lbk_ha(r);
  const double L = lbk_l(r), Tz = lbk_tz(r), Lf = lbk_lf(r), La = lbk_la(r);
  const double B = lbk_b(r), Tf = lbk_tf(r), Sh = lbk_sh(r), Sa = lbk_sa(r);
  const bool footing_haunch = r.lbk_shape == 1;

  Pts d{s.d_x, s.d_y};
  d.reset(14);
  d.add(0, 0);
  d.add(0, Ha);
  // Without the footing haunch this point falls on the one before it, which keeps the later
  // indices equal for every shape.
  d.add(footing_haunch ? La - Sa : 0.0, Ha);
  d.add(La, Ha + Sa);
  d.add(La, H);
  d.add(La + Tz, H);
  d.add(La + Tz + Lf, H);
  d.add(La + L, Tt + Hf);
  d.add(La + L, Tt);
  d.add(La + L, 0);
  d.add(La + Tz, Tt + Sh);
  d.add(La + Tz + Sh, Tt);
  d.add(La + Tz + Sh, H);
  d.add(La + L, Tt + Sh);

  Pts sv{s.s_x, s.s_y};
  // Each counterfort takes six points from index 6i+5 and two more at the top edge after the loop;
  // n = 2 gives 24 points.
  side_frame(sv, 8 * n + 8, B, H, Tt);
  for (int i = 0; i < n; ++i) {
    sv.add(sv.lx() + run_to(gap, i, Sh), Tt);
    sv.add(sv.lx() + Sh, Tt + Sh);
    sv.add(sv.lx(), H);
    sv.add(sv.lx() + Tf, H);
    sv.add(sv.lx(), Tt + Sh);
    sv.add(sv.lx() + Sh, Tt);
  }
  sv.add(B, Tt);
  for (int i = 0; i < n; ++i) {
    sv.add(s.s_x[6 * i + 5], H);
    sv.add(s.s_x[6 * i + 10], H);
  }
  sv.add(0, Tt + Sh);
  sv.add(B, Tt + Sh);

  Pts h{s.h_x, s.h_y};
  h.reset(8 * n + 12);
  h.add(0, 0);
  h.add(0, B);
  h.add(La + L, B);
  h.add(La + L, 0);
  h.add(La, B);
  h.add(La, 0);
  // Also the seed for the loop: h.ly() starts at B and each counterfort steps down from there.
  h.add(La + Tz, B);
  // The counterforts follow from the far end of the block downward.
  for (int i = 0; i < n; ++i) {
    h.add(La + Tz, h.ly() - run_to(gap, i, Sh));
    h.add(La + Tz + Sh, h.ly() - Sh);
    h.add(La + L, h.ly());
    h.add(La + L, h.ly() - Tf);
    h.add(La + Tz + Sh, h.ly());
    h.add(La + Tz, h.ly() - Sh);
  }
  h.add(La + Tz, 0);
  for (int i = 0; i < n; ++i) {
    h.add(La + L, s.h_y[6 * i + 7]);
    h.add(La + L, s.h_y[6 * i + 12]);
  }
  h.add(La + Tz + Sh, B);
  h.add(La + Tz + Sh, 0);
  if (footing_haunch) {
    h.add(La - Sa, B);
    h.add(La - Sa, 0);
  }
}

void calc_lbk3_shape(int b, blk_draw_state& s) {
  const blk_rec& r = g.blk_tbl[b];
  const int n = lbk_drawn_fuheki_cnt(r);
  double gap[8];
  lbk_drawn_gaps(r, gap);
  const double H = lbk_h(r), Tt = lbk_tt(r), L = lbk_l(r);
  const double B = lbk_b(r), Tf = lbk_tf(r), Sh = lbk_sh(r);

  // The section is the stored outline and its further points, relative to the placement point.
  Pts d{s.d_x, s.d_y};
  d.reset(17);
  for (int k = 0; k < 17; ++k)
    d.add(r.lbk_vtx_x[k] - r.lbk_x, r.lbk_vtx_y[k] - r.lbk_y);
  const double x2 = s.d_x[2], x3 = s.d_x[3], x4 = s.d_x[4], y3 = s.d_y[3], y4 = s.d_y[4];

  Pts sv{s.s_x, s.s_y};
  side_frame(sv, 8 * n + 10, B, H, Tt);
  for (int i = 0; i < n; ++i) {
    // k is the foot of the near haunch, k + 2 lies on the near face and k + 4 is back at the far
    // haunch foot. The last point returns to that x, where the next run starts.
    const int k = 8 * i + 5;
    sv.add(sv.lx() + run_to(gap, i, Sh), Tt);
    sv.add(sv.lx() + Sh, Tt + Sh);
    sv.add(sv.lx(), y4);
    sv.add(s.s_x[k], y3);
    sv.add(s.s_x[k + 2] + Tf + Sh, y3);
    sv.add(sv.lx() - Sh, y4);
    sv.add(sv.lx(), Tt + Sh);
    sv.add(s.s_x[k + 4], Tt);
  }
  sv.add(B, Tt);
  sv.add(0, y3);
  sv.add(B, y3);
  sv.add(0, Tt + Sh);
  sv.add(B, Tt + Sh);

  Pts h{s.h_x, s.h_y};
  h.reset(8 * n + 8);
  h.add(0, 0);
  h.add(0, B);
  h.add(L, B);
  h.add(L, 0);
  h.add(x2, 0);
  h.add(x2, B);
  h.add(x3, 0);
  // The counterforts follow from the near end of the block upward.
  for (int i = 0; i < n; ++i) {
    h.add(x3, h.ly() + run_to(gap, i, Sh));
    h.add(x4, h.ly() + Sh);
    h.add(L, h.ly());
    h.add(L, h.ly() + Tf);
    h.add(x4, h.ly());
    h.add(x3, h.ly() + Sh);
  }
  h.add(x3, B);
  // These two repeat the haunch feet of the single centred counterfort at the heel. With B = 2.0,
  // Tf = 0.4 and Sh = 0.2 they lie at 0.6 and 1.4.
  h.add(L, (B - Tf) / 2 - Sh);
  h.add(L, h.ly() + 2 * Sh + Tf);
}

void calc_lbk_any_shape(int b, blk_draw_state& s) {
  if (g.blk_tbl[b].lbk_shape == 3)
    calc_lbk3_shape(b, s);
  else
    calc_lbk_shape(b, s);
}

void calc_lbk_extent(blk_draw_state& s) {
  list_extent(s.d_x, s.d_y, s.danmen_xmin, s.danmen_xmax, s.danmen_ymin, s.danmen_ymax);
  list_extent(s.s_x, s.s_y, s.sokumen_xmin, s.sokumen_xmax, s.sokumen_ymin, s.sokumen_ymax);
  list_extent(s.h_x, s.h_y, s.heimen_xmin, s.heimen_xmax, s.heimen_ymin, s.heimen_ymax);
  view_sizes(s);
}

bool layout_lbk_sheet(blk_draw_state& s) {
  const int p = s.fig_dim_pitch;
  const double across = s.danmen_w + s.sokumen_w, down = s.danmen_h + s.heimen_h;
  if (!(across > 0) || !(down > 0))
    return false;
  // The tighter direction sets the scale. At pitch 80, sizes of 6 m across and 6 m down give 2160
  // / 6 = 360 and 3660 / 6 = 610, so 360 is used.
  const double a = (3600 - 18 * p) / across, c = (5100 - 18 * p) / down;
  s.fig_scale = require_finite(a < c ? a : c, "形状図の縮尺");
  auto units = [&](double m) { return static_cast<int>(std::trunc(m * s.fig_scale)); };
  s.danmen_x0 = 6 * p + 100;
  s.danmen_y0 = units(s.danmen_h) + 6 * p + 600;
  s.sokumen_x0 = s.danmen_x0 + units(s.danmen_w) + 6 * p + 200;
  s.sokumen_y0 = s.danmen_y0;
  s.heimen_x0 = s.danmen_x0;
  s.heimen_y0 = s.danmen_y0 + 6 * p + units(s.heimen_h) + 300;
  return true;
}

} // namespace eng
