/*
 * Draws the figures belonging to the surcharge conversion sections, one per block of conv_blocks.
 * write_blocks does what straight ground and embankment have in common (wall, levels, ground,
 * loads, frame, heading) and calls back for the failure plane and the width dimensions, which
 * differ. A single Sheet per case fixes the scale and the mapping from model to sheet coordinates,
 * so all blocks of a case look alike. It is built from shared extent globals that calc_fig_extent
 * has to fill first, and drawing the ground stores its far end in further globals.
 */
#include "engine/actions/write_jsk_pza.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/actions/doatsu_report_text.h"
#include "engine/actions/jskajyu_figures.h"
#include "engine/actions/write_jsk_conv_pdt.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/marume.h"
#include "report_files/figure_file.h"
#include "rules/geometry.h"

namespace eng {
namespace {

// Tolerance for lengths, for angles in radians and for comparing soil values of neighbouring
// layers.
constexpr double kSame = 0.0001;
constexpr int kX0 = 900;
constexpr int kText = 50;

// The sheet of the conversion figures: one scale for every block of the case.
struct Sheet {
  // The extents are in model coordinates, whereas y0, size and bottom are in sheet units. y0 is
  // the sheet position of ymin, and sheet y grows downward from the top.
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double right = 0; // right end of the ground line (model)
  double scale = 1;
  int y0 = 0, size = 0, bottom = 0;
  int X(double x) const { return fig_x(fv(x), kX0, scale, xmin); }
  int Y(double y) const { return fig_y(fv(y), y0, scale, ymin); }
};

void line(plat::LineWriter& f, int x1, int y1, int x2, int y2, int type = kLineSolid) {
  pzk_line(f, x1, y1, x2, y2, type, kPenThin);
}

void text(plat::LineWriter& f, int x, int y, const std::string& cp932) {
  pzk_text(f, x, y, kText, kText, 0, kPenThin, cp932);
}

// Counts bytes, not characters. For the half-width texts centred here, a byte is taken as half of
// kText wide: "1.2500m" has 7 bytes, so it is about 175 wide and is shifted left by 87.
int text_len(const std::string& cp932) {
  return static_cast<int>(cp932.size());
}

// Deepest wedge end of the last study point: the ground line reaches beyond it.
double last_wedge_x(const doatsu_rec& rec) {
  const int last = doatsu_knt_cnt() - 1;
  // Without study points or layers the wedge end counts as 0, and the sheet is then sized from the
  // section.
  if (last < 0)
    return 0.0;
  const doatsu_pt_rec& p = rec.pt[last];
  const int j = doatsu_layers(p) - 1;
  return j >= 0 ? p.wedge_x[j] : 0.0;
}

// Order matters: calc_fig_extent sets the section's extent, the embankment then widens it, and
// only afterwards are empty extents reset. The right end is fixed next, because the scale depends
// on the full width.
Sheet make_sheet(const doatsu_rec& rec, bool embankment) {
  Sheet s;
  calc_fig_extent(0);
  s.xmin = fig_xmin;
  s.xmax = fig_xmax;
  s.ymin = fig_ymin;
  s.ymax = fig_ymax;
  if (embankment)
    jskajyu_fig_extent(s.xmin, s.xmax, s.ymin, s.ymax);
  // Nothing drawn gives no extent: keep the mapping at the origin.
  if (s.xmin > s.xmax)
    s.xmin = s.xmax = 0.0;
  if (s.ymin > s.ymax)
    s.ymin = s.ymax = 0.0;
  const double xw = fv(last_wedge_x(rec));
  // Straight ground runs 5 beyond the larger of section and wedge. For an embankment the extent
  // may already reach further than the wedge end plus 5, and then it is used as it is.
  if (embankment)
    s.right = xw + 5 > s.xmax ? xw + 5 : s.xmax;
  else
    s.right = std::max(s.xmax, xw) + 5;
  const double width = s.right - s.xmin, height = s.ymax - s.ymin;
  // The embankment is given less width because draw_ground lengthens its ground line by another
  // 250 units.
  const double sx = width > kSame ? (embankment ? 2800.0 : 3100.0) / width : 0.0;
  const double sy = height > kSame ? 1600.0 / height : 0.0;
  // Normally the smaller scale wins so that both directions fit. If one direction has no extent
  // its scale is 0, and the larger picks the usable one; if both are 0, the scale falls back to 1.
  s.scale = sx > 0.0 && sy > 0.0 ? std::min(sx, sy) : std::max(sx, sy);
  if (s.scale <= 0.0)
    s.scale = 1.0;
  // The 650 units above the drawing leave room for loads and dimensions. A width of 15.5 and a
  // height of 8 on straight ground give scale 200, y0 = 1600 + 650 = 2250, size 26 and bottom
  // 2490.
  s.y0 = fig_trunc(height * s.scale) + 650;
  s.size = (s.y0 + 400) / 100;
  s.bottom = (s.size - 1) * 100 - 10;
  return s;
}

void frame(plat::LineWriter& f, const Sheet& s) {
  pzk_line(f, 10, 100, 4100, 100, kLineSolid, kPenBlock);
  pzk_line(f, 4100, 100, 4100, s.bottom, kLineSolid, kPenBlock);
  pzk_line(f, 4100, s.bottom, 10, s.bottom, kLineSolid, kPenBlock);
  pzk_line(f, 10, s.bottom, 10, 100, kLineSolid, kPenBlock);
}

struct Point {
  double x, y;
};

// The failure plane from boundary q up through the layers above, with its angles. Returns the
// top point reached.
Point draw_jsk_failure_plane(plat::LineWriter& f, const Sheet& s, const doatsu_pt_rec& pt, int q,
                             int state) {
  // Walks upward from boundary q, each layer continuing where the one below ended. A layer 2 thick
  // at 45° moves the point 2 to the right.
  Point b{pt.lv_x[q], pt.lv_y[q]};
  for (int k = q; k >= 1; --k) {
    if (!doatsu_thick(pt, k - 1))
      continue;
    // The tangent needs radians, so here it is the non-seismic angle that is converted, the
    // reverse of conv_zeta.
    const double z =
        state == 1 ? pt.zeta_tbl[q - 1][k - 1] : pt.zeta[k - 1][1] * std::numbers::pi / 180.0;
    // An angle near zero would make the division by the tangent run away. Such a layer is not
    // drawn, but the point still rises to its top so that the next layer starts at the right
    // level.
    const bool drawn = std::fabs(z) >= kSame;
    const Point t{drawn ? b.x + pt.thick[k - 1] / std::tan(z) : b.x, pt.lv_y[k - 1]};
    if (drawn) {
      const int bx = s.X(b.x), by = s.Y(b.y);
      line(f, bx, by, s.X(t.x), s.Y(t.y));
      // Marks the angle between the horizontal and the plane; the sine is subtracted because sheet
      // y grows downward.
      pzk_triangle(f, bx + 80, by, bx, by, bx + fig_trunc(80 * std::cos(z)),
                   by - fig_trunc(80 * std::sin(z)));
      line(f, bx, by, bx + 120, by);
      text(f, bx + 105, by - 12,
           sjf("ζ=") + dms_text(z * 180.0 / std::numbers::pi, "%2d°%2d′%5.2f″"));
    }
    b = t;
  }
  return b;
}

void draw_mrd_failure_plane(plat::LineWriter& f, const Sheet& s, const doatsu_pt_rec& pt, int q,
                            int state, const doatsu_wedge_rec& w) {
  // The layer part is the same as for straight ground. From the top point reached there, the plane
  // goes on through the embankment to the wedge end on its surface.
  const Point t = draw_jsk_failure_plane(f, s, pt, q, state);
  const int tx = s.X(t.x), ty = s.Y(t.y);
  line(f, tx, ty, s.X(w.end_x), s.Y(w.end_y));
  const int ax = s.X(pt.lv_x[0]), ay = s.Y(pt.lv_y[0]);
  // The dimension at the foot of the embankment runs between the failure plane and the back face,
  // the width over which the report spreads the loads.
  pzk_arrow(f, tx, ty - 50, ax, ay - 50, 25, 12, 2);
  line(f, tx, ty - 75, tx, ty - 25);
  line(f, ax, ay - 75, ax, ay - 25);
  const std::string width = plat::fmt<"%1.4fm">(fv(w.width));
  text(f, (tx + ax) / 2 - text_len(width) * kText / 4, ty + 65, width);
  const int n = within(w.n_pc, kWedgePcMax);
  for (int m = 0; m < n; ++m) {
    const std::string no = plat::fmt<"%d">(m + 1);
    text(f, s.X(w.pc_cx[m]) - text_len(no) * kText / 4, s.Y(w.pc_cy[m]) + 25, no);
    // Dividing lines lie between neighbouring pieces, so n pieces need n - 1 of them.
    if (n > 1 && m < n - 1)
      line(f, s.X(w.pc_bx0[m]), s.Y(w.pc_by0[m]), s.X(w.pc_bx1[m]), s.Y(w.pc_by1[m]));
  }
}

// x where the level crosses the action-point line of study point p. Returns 0, or 1 with x = 0
// when no segment crosses.
int back_face_x_at_level(const doatsu_pt_rec& pt, double level, double& x) {
  // Cuts the back line with a horizontal from -100 to 100, which presumes model x values inside
  // that range. Segments are tried from the top and the first crossing wins.
  x = 0.0;
  for (int i = 0; i < doatsu_layers(pt); ++i) {
    double cx = 0.0, cy = 0.0;
    if (cross_segment(pt.lv_x[i], pt.lv_y[i], pt.lv_x[i + 1], pt.lv_y[i + 1], -100.0, level, 100.0,
                      level, cx, cy) == 0) {
      x = cx;
      return 0;
    }
  }
  return 1;
}

void level_line(plat::LineWriter& f, const Sheet& s, int x_start, int x2, double level, int type) {
  const int y = s.Y(level);
  line(f, x_start, y, x2, y, type);
  text(f, x2 - 250, y - 10, plat::fmt<"%+8.3f">(fv(level)));
}

// The ground line behind the last study point with its mark, the residual water level and the
// layer boundaries; the embankment figures also mark the top of the back face and the
// embankment layers.
void draw_ground(plat::LineWriter& f, const Sheet& s, const doatsu_rec& rec, int p, int row,
                 bool embankment) {
  const int last = doatsu_knt_cnt() - 1;
  if (last < 0)
    return;
  const doatsu_pt_rec& lp = rec.pt[last];
  const double beta = g.haimen_dat.beta * std::numbers::pi / 180.0;
  const int x1 = s.X(lp.lv_x[0]), y1 = s.Y(lp.lv_y[0]);
  // The extra 250 units make room for the level texts at the right end of the embankment figures.
  const int x2 = s.X(s.right) + (embankment ? 250 : 0);
  const int y2 = y1 - fig_trunc(std::tan(beta) * (x2 - x1));
  line(f, x1, y1, x2, y2);
  // Turns the sheet end of the ground line back into model coordinates, the inverse of X and Y,
  // and leaves it in shared globals. With x2 = 2900, scale 200 and xmin = -1 the result is -1 +
  // 2000 / 200 = 9. Each figure overwrites it.
  fig_end_x = marume(s.xmin + (x2 - kX0) / s.scale, 0.001, Round::ordinary);
  fig_end_y = marume(s.ymin + (s.y0 - y2) / s.scale, 0.001, Round::ordinary);
  draw_ground_mark(f, x2 - fig_trunc(300 * std::cos(beta)), y2 + fig_trunc(300 * std::sin(beta)),
                   beta - std::numbers::pi / 2);
  if (embankment)
    text(f, x2 - 250, y2 - 10, plat::fmt<"%+8.3f">(fv(rec.pt[p].lv_y[0])));

  // A water level outside the drawn levels (none in the backfill) is left out.
  const double rwl = g.case_rwl[row];
  if (rwl >= s.ymin && rwl <= s.ymax) {
    double xr = 0.0;
    // If the level does not meet the back line, the water line starts at the drawing's origin
    // instead.
    const int xs = back_face_x_at_level(rec.pt[p], rwl, xr) == 0 ? s.X(xr) : kX0;
    const int y = s.Y(rwl);
    line(f, xs, y, x2, y);
    text(f, x2 - 400, y - 10, plat::fmt<"R.W.L %+8.3f">(fv(rwl)));
    draw_water_mark(f, x2 - 500, y, 0.0);
  }

  auto boundary = [&](double level) {
    double xb = 0.0;
    const int xs = wall_back_x_at_level(level, xb) == 0 ? s.X(xb) : kX0;
    level_line(f, s, xs, x2, level, kLineOther);
  };
  const int n_lv = within(lp.n_lv, kLayMax);
  // With haimen_sw 1 only the lowest level is drawn; otherwise the lines depend on where the soil
  // changes.
  if (g.haimen_sw == 1) {
    if (n_lv > 0)
      boundary(lp.lv_y[n_lv - 1]);
  } else {
    // A boundary is drawn where friction angle or either unit weight differs from the layer above,
    // and always at the lowest level. Layers with angles 30, 30 and 35 and equal weights get one
    // line between the second and third and one at the bottom. The first level is passed over
    // because the ground line is there already. Skipped thin layers do not update the remembered
    // values, so the comparison is with the last layer that has a thickness.
    bool first = true;
    double phi = 0, wet = 0, sub = 0;
    for (int i = 0; i < n_lv; ++i) {
      // Below the last action point nothing is set: that boundary always counts.
      if (i + 1 < kLayMax && i + 1 < n_lv && !doatsu_thick(lp, i))
        continue;
      if (first) {
        first = false;
      } else {
        const bool same = std::fabs(lp.phi[i] - phi) < kSame &&
                          std::fabs(lp.gam3[i][1] - wet) < kSame &&
                          std::fabs(lp.gam3[i][2] - sub) < kSame;
        if (!(i < n_lv - 1 && same))
          boundary(lp.lv_y[i]);
      }
      phi = lp.phi[i];
      wet = lp.gam3[i][1];
      sub = lp.gam3[i][2];
    }
  }
  // The embankment layers are marked by short strokes of 300 units at the right edge, not by lines
  // across the figure.
  if (embankment)
    for (int k = 0; k < within(g.moritsuchi_lay_cnt, kMoriLayMax); ++k)
      level_line(f, s, x2 - 300, x2, g.moritsuchi_lay[k].top, kLineOther);
}

void draw_jsk_ground(plat::LineWriter& f, const Sheet& s, const doatsu_rec& rec, int p, int row) {
  draw_ground(f, s, rec, p, row, false);
}

void draw_mrd_ground(plat::LineWriter& f, const Sheet& s, const doatsu_rec& rec, int p, int row) {
  draw_ground(f, s, rec, p, row, true);
}

// One width dimension: extension lines from y_ext down to y_ext - ext_len, the line at y_line
// (plain when the ends are closer than 75) and its text above it at y_text.
void width_dimension(plat::LineWriter& f, int xs, int xe, int y_ext0, int y_ext1, int y_line,
                     int y_text, double width) {
  line(f, xs, y_ext0, xs, y_ext1);
  line(f, xe, y_ext0, xe, y_ext1);
  // Below 75 units the two arrowheads would crowd the line, so a plain line is drawn.
  if (xe - xs < 75)
    line(f, xs, y_line, xe, y_line);
  else
    pzk_arrow(f, xs, y_line, xe, y_line, 25, 12, 2);
  const std::string t = plat::fmt<"%1.4fm">(fv(width));
  text(f, (xs + xe) / 2 - 25 * text_len(t) / 2, y_text, t);
}

// Returns 1 when no piece was drawn.
int draw_jsk_widths(plat::LineWriter& f, const Sheet& s, const doatsu_rec& rec, const jsk_rec& jsk,
                    int p, int q) {
  const JskConv c = jsk_conv(rec, jsk, p, q, rec.pt[p].lv_x[0]);
  // y0 holds the same scaled height plus 650, so this is 400 on every sheet and the dimensions
  // stay in the free strip above the drawing.
  const int yd = s.y0 - fig_trunc((s.ymax - s.ymin) * s.scale) - 250;
  double sum = 0.0;
  int drawn = 0;
  double first_x = 0.0, last_x = 0.0;
  for (const JskPiece& pc : c.pieces) {
    if (!(pc.b > kSame))
      continue;
    width_dimension(f, s.X(pc.x0), s.X(pc.x1), yd, yd - 60, yd - 40, yd - 50, pc.b);
    if (drawn == 0)
      first_x = pc.x0;
    last_x = pc.x1;
    sum += pc.b;
    ++drawn;
  }
  if (drawn == 0)
    return 1;
  // Loads of 1.0 and 2.0 on a width of 3.5 leave a gap, and the overall 3.5 is shown. If the
  // pieces fill the width, their sum is shown when there are at least two.
  const double overall = c.x_end - c.xw;
  // A single piece spanning the whole width needs no overall dimension.
  if (overall > sum + kSame)
    width_dimension(f, s.X(c.xw), s.X(c.x_end), yd, yd - 140, yd - 120, yd - 130, overall);
  else if (drawn >= 2)
    width_dimension(f, s.X(first_x), s.X(last_x), yd, yd - 140, yd - 120, yd - 130, sum);
  return 0;
}

// Takes the strips from the wedge record, the same widths that the report lists, so no cutting is
// needed here.
void draw_mrd_widths(plat::LineWriter& f, const Sheet& s, const doatsu_wedge_rec& w) {
  const int yd = s.y0 - fig_trunc((s.ymax - s.ymin) * s.scale) - 280;
  for (int r = 0; r < within(w.n_sur, kWedgeSurMax); ++r)
    width_dimension(f, s.X(w.sur_x[r]), s.X(w.sur_x[r] + w.sur_b[r]), yd - 20, yd + 30, yd, yd - 10,
                    w.sur_b[r]);
}

// The block filter must agree with the report: unloaded points are skipped for straight ground and
// kept for the embankment. Otherwise a section would name a figure that does not exist. The
// callback gets the writer, the sheet and the block.
template <class Draw>
void write_blocks(const char* kind, int row, int state, const doatsu_rec& rec, const jsk_rec& jsk,
                  PzaFigures& figures, bool embankment, Draw&& draw_plane_and_widths) {
  plat::LineWriter& f = figures.out();
  const Sheet s = make_sheet(rec, embankment);
  for (const ConvBlock& b : conv_blocks(rec, !embankment)) {
    figures.begin_figure(conv_figure_name(kind, row, state, b.p, b.q), kFigKindReport, s.size);
    draw_wall_section(f, kX0, s.y0, s.scale, s.xmin, s.ymin, embankment ? 1 : 0);
    draw_levels_left(f, 800, s.y0, s.scale, s.ymin, b.p, 0, 0.0, 1, row);
    if (embankment)
      draw_mrd_ground(f, s, rec, b.p, row);
    else
      draw_jsk_ground(f, s, rec, b.p, row);
    double load_scale = 0.0;
    jskajyu_fig_scale(load_scale);
    // A scale of 0 means there is no load to draw, so the call is left out.
    if (load_scale != 0.0)
      draw_jskajyu_load(doatsu_knt_cnt() - 1, f, jsk, kX0, s.y0, s.xmin, s.ymin, s.scale,
                        load_scale, state);
    draw_plane_and_widths(f, s, b);
    frame(f, s);
    if (g.sur_w_rule != 2)
      pzk_text(f, 50, 100, 70, 70, 0, kPenThin, conv_heading(rec, b.p, b.q));
    figures.end_figure();
  }
}

} // namespace

int write_jsk_pza(int row, int state, const doatsu_rec& rec, const jsk_rec& jsk,
                  PzaFigures& figures) {
  write_blocks("JSK", row, state, rec, jsk, figures, false,
               [&](plat::LineWriter& f, const Sheet& s, const ConvBlock& b) {
                 draw_jsk_failure_plane(f, s, rec.pt[b.p], b.q, state);
                 draw_jsk_widths(f, s, rec, jsk, b.p, b.q);
               });
  return 0;
}

int write_mrd_pza(int row, int state, const doatsu_rec& rec, const jsk_rec& jsk,
                  const doatsu_wedge_rec (&wedge)[kKntMax][kLayMax][2], PzaFigures& figures) {
  write_blocks("MRD", row, state, rec, jsk, figures, true,
               [&](plat::LineWriter& f, const Sheet& s, const ConvBlock& b) {
                 // Uses the same wedge entry as write_mrd_conv_pdt, so the drawn pieces and widths
                 // match the printed tables.
                 const doatsu_wedge_rec& w = wedge[b.p][b.q - 1][1];
                 draw_mrd_failure_plane(f, s, rec.pt[b.p], b.q, state, w);
                 draw_mrd_widths(f, s, w);
               });
  return 0;
}

} // namespace eng
