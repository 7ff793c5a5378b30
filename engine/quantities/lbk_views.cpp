/*
 * Places titles and dimension chains around the three outlines and writes them as figure records.
 * Both entry points read origins, sizes and scale from the draw state, so the point lists, extents
 * and sheet layout must be ready before they run. Each view becomes a Box, and chain sets a row or
 * column beside it at multiples of the dimension pitch. Sheet y grows downward, so heights in
 * metres are subtracted from a view's lower edge.
 */
#include "engine/quantities/lbk_views.h"

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/quantities/ksn_views.h"
#include "engine/quantities/lbk_shape.h"
#include "engine/weight/blk_fields.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/figure_file.h"

namespace eng {
namespace {

// Where a chain stands beside its view.
enum class Pos { row1_below, row2_below, row1_above, row2_above, col1_right, col2_right, col_left };

// A view's placement in figure units: origin (left, lower edge), upper and right edge.
struct Box {
  int x0, y0, top, right;
};

int units(const blk_draw_state& s, double metres) {
  return fig_trunc(require_finite(metres, "寸法") * s.fig_scale);
}

int pp(const blk_draw_state& s, double f) {
  return fig_trunc(f * s.fig_dim_pitch);
}

Box box(const blk_draw_state& s, int x0, int y0, double w, double h) {
  return {x0, y0, y0 - units(s, h), x0 + units(s, w)};
}

// The chain frame: the ticks at the start and end stations, the dimension line, then the spans.
// Rows start at `start` and run right; columns start at the view's lower edge and run up.
void chain(const blk_draw_state& s, const Box& v, Pos pos, int start,
           const std::vector<double>& kan, int dir, plat::LineWriter& w) {
  // Ticks are 0.6 pitch long and the dimension line crosses them halfway in every position:
  // row1_below has ticks from 1.7 to 2.3 pitches and its line at 2. Moving one offset means moving
  // its partner.
  const int p = s.fig_dim_pitch, tick = pp(s, 0.6);
  const double sum = std::accumulate(kan.begin(), kan.end(), 0.0);
  auto row = [&](int a, int b, int y) {
    // The end comes from the whole sum scaled once, so cutting single spans to whole units cannot
    // pile up in it.
    const int end = start + units(s, sum);
    pzk_line(w, start, a, start, b, kLineSolid, kPenThin);
    pzk_line(w, end, a, end, b, kLineSolid, kPenThin);
    pzk_line(w, start, y, end, y, kLineSolid, kPenThin);
    draw_lbk_dim_h_pzk(s, start, y, kan, dir, w);
  };
  // Columns do not use start; the callers pass 0 for them.
  auto column = [&](int a, int x) {
    const int end = v.y0 - units(s, sum);
    pzk_line(w, a, v.y0, a + tick, v.y0, kLineSolid, kPenThin);
    pzk_line(w, a, end, a + tick, end, kLineSolid, kPenThin);
    pzk_line(w, x, v.y0, x, end, kLineSolid, kPenThin);
    draw_lbk_dim_v_pzk(s, x, v.y0, kan, dir, w);
  };
  switch (pos) {
  case Pos::row1_below:
    return row(v.y0 + pp(s, 1.7), v.y0 + pp(s, 2.3), v.y0 + 2 * p);
  case Pos::row2_below:
    return row(v.y0 + pp(s, 3.9), v.y0 + pp(s, 3.9) + tick, v.y0 + pp(s, 4.2));
  case Pos::row1_above:
    return row(v.top - pp(s, 1.7), v.top - pp(s, 1.7) - tick, v.top - 2 * p);
  case Pos::row2_above:
    return row(v.top - pp(s, 3.9), v.top - pp(s, 3.9) - tick, v.top - pp(s, 4.2));
  case Pos::col1_right:
    return column(v.right + pp(s, 2.1), v.right + pp(s, 2.4));
  case Pos::col2_right:
    return column(v.right + pp(s, 4.3), v.right + pp(s, 4.6));
  case Pos::col_left:
    return column(v.x0 - pp(s, 2.3), v.x0 - 2 * p);
  }
}

void title(const Box& v, int y, const char* text, plat::LineWriter& w) {
  pzk_text(w, v.x0 + (v.right - v.x0) / 2 - 200, y, 80, 80, 0, kPenThin, plat::sj(text));
}

// The side view's chains, shared by every shape: haunches and counterforts below, the gaps and
// counterforts above, then the width; the heights on the right.
void side_chains(const blk_rec& r, const blk_draw_state& s, const std::vector<double>& heights,
                 plat::LineWriter& w) {
  const int n = lbk_drawn_fuheki_cnt(r), p = s.fig_dim_pitch;
  double gap[8];
  lbk_drawn_gaps(r, gap);
  if (n == 1)
    gap[0] = (lbk_b(r) - lbk_tf(r)) / 2;
  const double Sh = lbk_sh(r), Tf = lbk_tf(r);
  const Box v = box(s, s.sokumen_x0, s.sokumen_y0, s.sokumen_w, s.sokumen_h);
  title(v, v.y0 + 5 * p + 100, "側  面  図", w);
  std::vector<double> below, above;
  for (int i = 0; i < n; ++i) {
    // Both rows cover the same width. For one counterfort with B = 2.0, Tf = 0.4 and Sh = 0.2 the
    // gap is 0.8: below come 0.6, 0.2, 0.4, 0.2 and 0.6, above 0.8, 0.4 and 0.8, each adding up to
    // 2.0.
    below.insert(below.end(), {gap[i] - Sh - (i >= 1 ? Sh : 0.0), Sh, Tf, Sh});
    above.insert(above.end(), {gap[i], Tf});
  }
  // The closing span reuses gap[0], which takes the two end gaps as equal. With no counterfort
  // these are the only spans.
  below.push_back(gap[0] - Sh);
  above.push_back(gap[0]);
  chain(s, v, Pos::row1_below, v.x0, below, -1, w);
  chain(s, v, Pos::row1_above, v.x0, above, -1, w);
  chain(s, v, Pos::row2_above, v.x0, {lbk_b(r)}, 1, w);
  chain(s, v, Pos::col1_right, 0, heights, -1, w);
  chain(s, v, Pos::col2_right, 0, {lbk_h(r)}, -1, w);
}

Box section_box(const blk_draw_state& s) {
  return box(s, s.danmen_x0, s.danmen_y0, s.danmen_w, s.danmen_h);
}

Box plan_box(const blk_draw_state& s) {
  return box(s, s.heimen_x0, s.heimen_y0, s.heimen_w, s.heimen_h);
}

// The wall thickness across the inclined front wall and the haunch behind it, normal to the face.
void wall_marks(const blk_rec& r, const blk_draw_state& s, plat::LineWriter& w) {
  const int p = s.fig_dim_pitch;
  const double Lz = lbk_lf(r), Hv = lbk_hf(r), Tz = lbk_tz(r), Sh = lbk_sh(r);
  // The angle of the inclined part of the face, over the height it spans (points 1 to 2).
  const double phi = require_finite(std::atan2(Lz, lbk_h(r) - Hv), "前壁の傾斜角");
  // The face runs along (sin, cos), so the normal into the wall is (cos, -sin) in metres and (cos,
  // sin) on the sheet, where y points down. That is why sn is subtracted for ty and hy but added
  // in the text positions.
  const double c = std::cos(phi), sn = std::sin(phi);
  // A run of 0.5 over a height of 2.0 gives about 14.04 degrees, so the text angle is 346.
  const int angle = 360 - fig_trunc(phi * 180.0 / M_PI);
  const double mx = (s.d_x[1] + s.d_x[2]) / 2, my = (s.d_y[1] + s.d_y[2]) / 2;
  const double tx = mx + Tz * c, ty = my - Tz * sn, hx = tx + Sh * c, hy = ty - Sh * sn;
  auto fx = [&](double x) { return s.danmen_x0 + units(s, x - s.danmen_xmin); };
  auto fy = [&](double y) { return s.danmen_y0 - units(s, y - s.danmen_ymin); };
  const int Xm = fx(mx), Ym = fy(my), Xt = fx(tx), Yt = fy(ty), Xs = fx(hx), Ys = fy(hy);

  lbk_arrow(w, Xm, Ym, Xt, Yt, kPenThin);
  const std::string t1 = plat::fmt<"%1.2f">(Tz);
  // Text width is estimated at half a pitch per character: 0.30 at pitch 80 counts as 4 × 80 × 0.5
  // = 160. Half of it shifts the text back along the line to centre it, and 0.2 pitch lifts it off
  // the line.
  const int w1 = fig_trunc(t1.size() * p * 0.5);
  const double cx = (Xm + Xt) / 2.0, cy = (Ym + Yt) / 2.0;
  pzk_text(w, fig_trunc(cx + 0.2 * p * sn - (w1 / 2) * c),
           fig_trunc(cy - 0.2 * p * c - (w1 / 2) * sn), p, p, angle, kPenThin, t1);

  pzk_line(w, Xt, Yt, Xs, Ys, kLineSolid, 1);
  const std::string t2 = plat::fmt<"%1.2f">(Sh);
  const int w2 = fig_trunc(t2.size() * p * 0.5);
  // This arrow starts w2 + 45 units beyond the haunch end and runs back to it, so the text, which
  // begins 40 units out, lies along its length.
  lbk_arrow(w, Xs + fig_trunc(c * (w2 + 45)), Ys + fig_trunc(sn * (w2 + 45)), Xs, Ys, 1);
  pzk_text(w, fig_trunc(Xs + 0.2 * p * sn + 40 * c), fig_trunc(Ys - 0.2 * p * c + 40 * sn), p, p,
           angle, kPenThin, t2);
}

} // namespace

void draw_lbk_dims_pzk(int b, const blk_draw_state& s, plat::LineWriter& w) {
  const blk_rec& r = g.blk_tbl[b];
  const int shape = r.lbk_shape, p = s.fig_dim_pitch;
  const double H = lbk_h(r), Tt = lbk_tt(r), Hf = lbk_hf(r), Ha = lbk_ha(r);
  const double L = lbk_l(r), Tz = lbk_tz(r), Lf = lbk_lf(r), La = lbk_la(r);
  const double Sh = lbk_sh(r), Sa = lbk_sa(r);
  const bool footing = shape == 1 || shape == 2;

  const Box d = section_box(s);
  title(d, d.y0 + 5 * p + 100, "断  面  図", w);
  // The first two spans change with the shape so that the row always has five. For shape 1 with La
  // = 0.5, Sa = 0.2, L = 2.0, Tz = 0.3 and Sh = 0.2 they are 0.3, 0.2, 0.3, 0.2 and 1.5, together
  // La + L.
  std::vector<double> below = shape == 1   ? std::vector<double>{La - Sa, Sa}
                              : shape == 2 ? std::vector<double>{La, 0.0}
                                           : std::vector<double>{0.0, 0.0};
  below.insert(below.end(), {Tz, Sh, L - Tz - Sh});
  chain(s, d, Pos::row1_below, d.x0, below, -1, w);
  // Starts at the wall's front face, not at the view's edge, so its spans add up to L; the outer
  // row starts at d.x0 and adds up to La + L.
  chain(s, d, Pos::row1_above, d.x0 + units(s, La), {Tz, Sh, Lf - Sh, L - Tz - Lf}, -1, w);
  chain(s, d, Pos::row2_above, d.x0, {La, Tz, L - Tz}, 1, w);
  chain(s, d, Pos::col1_right, 0, {Tt, Sh, Hf - Sh, H - Tt - Hf}, -1, w);
  if (footing)
    chain(s, d, Pos::col_left, 0, {Ha, Sa}, -1, w);

  side_chains(r, s, {Tt, Sh, H - Tt - Sh}, w);

  const Box h = plan_box(s);
  title(h, h.y0 + 6 * p + 100, "平  面  図", w);
  if (footing) {
    chain(s, h, Pos::row1_below, h.x0, {La, L}, 1, w);
    chain(s, h, Pos::row2_below, h.x0, {L + La}, -1, w);
  } else {
    chain(s, h, Pos::row1_below, h.x0, {L + La}, 1, w);
  }
  chain(s, h, Pos::col1_right, 0, {lbk_b(r)}, 1, w);
}

void draw_lbk3_dims_pzk(int b, const blk_draw_state& s, plat::LineWriter& w) {
  const blk_rec& r = g.blk_tbl[b];
  const int p = s.fig_dim_pitch;
  const double H = lbk_h(r), Tt = lbk_tt(r), Hv = lbk_hf(r), L = lbk_l(r), Lz = lbk_lf(r);
  const double Sh = lbk_sh(r);
  const std::vector<double>&X = s.d_x, &Y = s.d_y;

  const Box d = section_box(s);
  title(d, d.y0 + 5 * p + 100, "断  面  図", w);
  chain(s, d, Pos::row1_below, d.x0, {L}, -1, w);
  // The counterfort deduction splits the top and the back only where it exists.
  std::vector<double> top = {Lz, X[3] - X[2], X[4] - X[3]};
  // The outline runs through points 4, 15, 16 and 6 and passes by corner 5, to which the chains
  // still measure. When 15 and 5 share their x, a split would add a span of no length.
  if (std::abs(X[5] - X[15]) >= 0.0001)
    top.insert(top.end(), {X[15] - X[4], X[5] - X[15]});
  else
    top.push_back(X[5] - X[4]);
  chain(s, d, Pos::row1_above, d.x0, top, -1, w);
  std::vector<double> back = {Tt, Sh};
  // Decided on y alone, separately from the top row, so either chain can split without the other.
  if (std::abs(Y[5] - Y[16]) >= 0.0001)
    back.insert(back.end(), {Y[16] - Y[6], Y[5] - Y[16]});
  else
    back.push_back(Y[5] - Y[6]);
  chain(s, d, Pos::col1_right, 0, back, -1, w);
  chain(s, d, Pos::col_left, 0, {Hv, H - Hv}, -1, w);
  wall_marks(r, s, w);

  // From the bottom up; the spans add up to H only while Y[6] equals Tt + Sh and Y[2] equals H.
  side_chains(r, s, {Tt, Sh, Y[5] - Y[6], Y[3] - Y[5], Y[2] - Y[3]}, w);

  const Box h = plan_box(s);
  title(h, h.y0 + 6 * p + 100, "平  面  図", w);
  chain(s, h, Pos::row1_below, h.x0, {Lz, L - Lz}, 1, w);
  chain(s, h, Pos::row2_below, h.x0, {L}, -1, w);
  chain(s, h, Pos::col1_right, 0, {lbk_b(r)}, 1, w);
}

} // namespace eng
