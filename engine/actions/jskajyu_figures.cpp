/*
 * Works out the extent and load scale of the surcharge figures and draws the load blocks, their
 * arrows and labels and the ground hatch mark. The extent and scale come from the global input
 * tables, while the blocks come from a finished ground surface record. draw_jskajyu_load needs the
 * extent and both scales beforehand; it maps metres to the sheet and hands each segment to
 * draw_load_arrows. Sheet y decreases upward, so the top of a block is the ground y minus its
 * height.
 */
#include "engine/actions/jskajyu_figures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/doatsu_report_text.h"
#include "engine/core/blk_vertex.h"
#include "engine/core/figure_primitives.h"
#include "report_files/figure_file.h"
#include "rules/geometry.h"

namespace eng {
namespace {

constexpr double kSame = 0.0001;
constexpr double kOpenEnd = 999.0; // a range end at or beyond this reaches to infinity

// A horizontal probe at a level, wide enough for any section.
bool cross_level(double x1, double y1, double x2, double y2, double level, double& x) {
  double cx = 0.0, cy = 0.0;
  if (cross_segment(x1, y1, x2, y2, -100.0, level, 100.0, level, cx, cy) != 0)
    return false;
  x = cx;
  return true;
}

} // namespace

// The extent is only widened, never reset, so the caller must pass in valid starting values.
void jskajyu_fig_extent(double& xmin, double& xmax, double& ymin, double& ymax) {
  auto widen_x = [&](double x) {
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
  };
  for (int i = 0; i < kSurRangeMax; ++i) {
    if (std::fabs(g.jskajyu_q[i][0]) < kSame)
      continue;
    widen_x(g.jskajyu_x1[i]);
    // With the tolerance an end stored as 998.99995 still counts as open and does not stretch the
    // figure.
    if (g.jskajyu_x2[i] + kSame < kOpenEnd)
      widen_x(g.jskajyu_x2[i]);
  }
  if (g.moritsuchi_sw != 1)
    return;
  for (int k = 0; k < within(g.moritsuchi_cnt, kMoriPtMax); ++k) {
    widen_x(g.moritsuchi_x[k]);
    ymin = std::min(ymin, g.moritsuchi_y[k]);
    ymax = std::max(ymax, g.moritsuchi_y[k]);
  }
}

// A largest intensity of 10 gives a scale of 15, so a load of 4 is drawn 60 units high and the
// largest one 150.
void jskajyu_fig_scale(double& load_scale) {
  double largest = -999.0;
  for (const auto& range : g.jskajyu_q)
    for (double q : range)
      largest = std::max(largest, q);
  load_scale = largest > 0.0 ? 150.0 / largest : 0.0;
}

void draw_load_arrows(int x1, int x2, int y1, int y2, int h, int step, plat::LineWriter& file) {
  if (x2 <= x1 || step <= 0)
    return;
  const double slope = static_cast<double>(y2 - y1) / (x2 - x1);
  int from = 0, to = 0;
  if (!fig_marks_on_sheet(x1 + step, x2, step, from, to))
    return;
  for (int x = from; x < to; x += step) {
    // The height is measured from x1 and not from the first mark drawn, so the arrows stay on the
    // sloping top line wherever the marks begin.
    const int y = y1 + fig_trunc((x - x1) * slope);
    if (h > 25)
      pzk_arrow(file, x, y, x, y + h, 25, 12, 1);
    else
      pzk_line(file, x, y, x, y + h, kLineSolid, kPenThin);
  }
}

void draw_jskajyu_load(int /*knt*/, plat::LineWriter& file, const jsk_rec& jsk, int x0, int y0,
                       double xmin, double ymin, double scale, double load_scale, int label_kind) {
  const int np = std::clamp(
      jsk.np, 0, static_cast<int>(std::min({jsk.sx.size(), jsk.ex.size(), jsk.ww.size()})));
  int run_x = 0, run_top = 0;
  for (int i = 0; i < np; ++i) {
    const double w = fv(jsk.ww[i]);
    const int h = fig_trunc(load_scale * w);
    const int sx = fig_x(fv(jsk.sx[i]), x0, scale, xmin),
              sy = fig_y(fv(jsk.sy[i]), y0, scale, ymin);
    // An open range is drawn up to fig_end_x and fig_end_y and gets no closing vertical line,
    // which shows that it continues.
    const bool open = jsk.ex[i] >= kOpenEnd;
    const int ex = fig_x(open ? fig_end_x : fv(jsk.ex[i]), x0, scale, xmin);
    const int ey = fig_y(open ? fig_end_y : fv(jsk.ey[i]), y0, scale, ymin);
    pzk_line(file, sx, sy, sx, sy - h, kLineSolid, kPenThin);
    pzk_line(file, sx, sy - h, ex, ey - h, kLineSolid, kPenThin);
    if (!open)
      pzk_line(file, ex, ey - h, ex, ey, kLineSolid, kPenThin);
    draw_load_arrows(sx, ex, sy - h, ey - h, h, 50, file);

    // One label over each run of segments of the same intensity.
    if (i == 0 || std::fabs(w - jsk.ww[i - 1]) >= kSame) {
      run_x = sx;
      run_top = std::min(sy, ey) - h;
    } else {
      run_top = std::min(run_top, std::min(sy, ey) - h);
    }
    // Past the last segment the next intensity counts as 0, which closes the last loaded run.
    // Intensities 10, 10, 5 give one label at the second segment, centred over the first two, and
    // one at the third.
    const double next = i + 1 < np ? jsk.ww[i + 1] : 0.0;
    if (w != 0.0 && std::fabs(w - next) >= kSame)
      pzk_text(file, (run_x + ex) / 2 - 200, run_top - 10, 50, 50, 0, kPenThin,
               sjf(label_kind == 1 ? "ω'=%7.3fkN/m\\U2" : "ω =%7.3fkN/m\\U2", w));
  }
}

int wall_back_x_at_level(double level, double& x) {
  double best = -999.9;
  // A separate flag tells a miss from a hit, so the starting value of best is never returned as a
  // position.
  bool met = false;
  auto edge = [&](double x1, double y1, double x2, double y2) {
    double cx = 0.0;
    if (cross_level(x1, y1, x2, y2, level, cx)) {
      best = std::max(best, cx);
      met = true;
    }
  };
  for (int b = 0; b < kBlkMax; ++b) {
    if (g.blk_tbl[b].kind < 0 || !is_related_block(b))
      continue;
    int first = 0, end = 0;
    get_blk_vertex_range(b, first, end);
    for (int k = first; k + 1 < end; ++k) {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      get_blk_vertex(b, k, x1, y1);
      get_blk_vertex(b, k + 1, x2, y2);
      edge(x1, y1, x2, y2);
    }
    const blk_rec& blk = g.blk_tbl[b];
    if (blk.kind != 5 || blk.lbk_shape == 3)
      continue;
    // The counterforts' edges stand behind the outline.
    const int c = within(blk.lbk_vtx_cnt, kLbkVtxMax);
    for (int r = 0; r < std::max<int>(blk.lbk_i1, 0); ++r) {
      // Each counterfort takes three consecutive vertices, joined by two edges. With c = 6 the
      // first uses entries 10 to 12 and the second 13 to 15; the loop stops before a triple would
      // run past the array.
      const int p = c + 4 + 3 * r;
      if (p + 2 >= kLbkVtxMax)
        break;
      edge(blk.lbk_vtx_x[p], blk.lbk_vtx_y[p], blk.lbk_vtx_x[p + 1], blk.lbk_vtx_y[p + 1]);
      edge(blk.lbk_vtx_x[p + 1], blk.lbk_vtx_y[p + 1], blk.lbk_vtx_x[p + 2], blk.lbk_vtx_y[p + 2]);
    }
  }
  if (!met) {
    x = 0.0;
    return 1;
  }
  x = best;
  return 0;
}

void draw_ground_mark(plat::LineWriter& file, int x, int y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  auto stroke = [&](double dx1, double dy1, double dx2, double dy2) {
    auto map = [&](double dx, double dy, int& px, int& py) {
      // Offsets are truncated before and after turning. At angle 0 the first offset runs up the
      // sheet and the second to the right, so (100, 0) lands at (x, y - 100).
      const int ix = fig_trunc(dx), iy = fig_trunc(dy);
      px = fig_trunc(x + iy * c - ix * s);
      py = fig_trunc(y - ix * c - iy * s);
    };
    int ax, ay, bx, by;
    map(dx1, dy1, ax, ay);
    map(dx2, dy2, bx, by);
    pzk_line(file, ax, ay, bx, by, kLineSolid, kPenThin);
  };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      stroke(100 * i + 20 * j, 0, 100 * i + 20 * j - 20, 50);
  // These strokes fill the two gaps between the three groups above. Each runs at the angle t for
  // 60 x cos t, about 55.7 units, and the three of a group lie 10 units apart.
  const double t = std::atan(0.4), st = std::sin(t), ct = std::cos(t);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j)
      stroke(100 * i + 40 - 10 * j * st, 10 * j * ct, 100 * i + 100 - st * (10 * j + 60 * st),
             ct * (10 * j + 60 * st));
}

} // namespace eng
