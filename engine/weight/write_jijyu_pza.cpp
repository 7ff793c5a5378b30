/*
 * Draws the figures of two reports as PZK text records, one figure per reported tide row, or per
 * tide row and case. A writer first computes one frame from the section's extent, so that its
 * figures share scale and origin, then sends each selected figure through a common routine that
 * draws levels, wall, division lines, numbers and dimensions in turn. The extent lives in shared
 * variables filled while the frame is built, so the frame has to come before any drawing. Sheet y
 * grows downward, and the dimension lists in the global tables are reordered as they are drawn.
 */
#include "engine/weight/write_jijyu_pza.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "platform/numtext.h"
#include "report_files/figure_file.h"

namespace eng {
namespace {

// Extents and gaps between dimension points below this count as zero, which keeps the scale
// division and the chains free of degenerate lengths.
constexpr double kSame = 0.0001;
constexpr double kArea = 1800.0; // the longer side of the section on the sheet
constexpr int kLevelX0 = 800;
constexpr int kSectionX0 = 1000;
constexpr int kTopMargin = 450;
constexpr int kNumberText = 40;
constexpr int kSunpoText = 50;
constexpr int kArrowMin = 120; // shorter dimension lines get no arrow heads
constexpr int kDesignWaterLine = 2;

constexpr const char* kJijyuOpenError = "帳票-自重算定  %s OPEN不可";
constexpr const char* kFuryokuOpenError = "帳票-浮力算定  %s OPEN不可";

// Bounds the stored count to the point arrays, so the loops over a list cannot index past them.
int sunpo_count(int list) {
  return std::clamp(g.sunpo_cnt[list], 0, kSunpoPtMax);
}

// Comb sort of one dimension list by x (key 0) or y (key 1), both coordinates moving together.
void sort_sunpo(int list, int key) {
  auto keys = [&](int j) { return key == 0 ? g.sunpo_x[j][list] : g.sunpo_y[j][list]; };
  const int n = sunpo_count(list);
  int gap = n;
  bool swapped = true;
  // Ends only after a pass at gap 1 without a swap. Equal keys are not swapped, so duplicates
  // cannot keep it running; an empty list makes one idle pass.
  while (gap > 1 || swapped) {
    gap = static_cast<int>(gap / 1.3);
    if (gap < 1)
      gap = 1;
    // A gap of 9 or 10 is raised to 11, so the following gaps run 8, 6, 4, 3, 2, 1.
    if (gap == 9 || gap == 10)
      gap = 11;
    swapped = false;
    for (int j = 0; j + gap < n; ++j) {
      if (keys(j) > keys(j + gap)) {
        std::swap(g.sunpo_x[j][list], g.sunpo_x[j + gap][list]);
        std::swap(g.sunpo_y[j][list], g.sunpo_y[j + gap][list]);
        swapped = true;
      }
    }
  }
}

// A dimension line between two sheet points: arrowed when long enough, else a plain line.
void dim_line(plat::LineWriter& f, int x1, int y1, int x2, int y2) {
  if (std::abs(x2 - x1) > kArrowMin || std::abs(y2 - y1) > kArrowMin)
    pzk_arrow(f, x1, y1, x2, y2, 40, 20, kPenThin);
  else
    pzk_line(f, x1, y1, x2, y2, kLineSolid, kPenThin);
}

std::string sunpo_text(double v) {
  return plat::fmt<"%1.3f">(require_finite(v, "寸法線"));
}

// Half the width of a text of size kSunpoText.
int half_width(const std::string& text) {
  // Takes a character as half the text size wide: "1.000" has 5 characters, so 5 * 50 / 4 = 62 in
  // integer arithmetic.
  return static_cast<int>(text.size()) * kSunpoText / 4;
}

// Scale and origin shared by every figure of one set.
struct Frame {
  bool empty; // nothing to draw: the figures keep their name and size line only
  double scale;
  int y0;
  int lines;
};

Frame frame() {
  // Fills the fig_ extents read below and by the drawing calls, so it must run first.
  calc_fig_extent(0);
  const double w = fig_xmax - fig_xmin, h = fig_ymax - fig_ymin;
  Frame fr{false, 0.0, 0, 0};
  // A section of no width or height takes its scale from the other direction.
  if (w >= kSame && h >= kSame)
    fr.scale = std::min(kArea / w, kArea / h);
  else if (w >= kSame)
    fr.scale = kArea / w;
  else if (h >= kSame)
    fr.scale = kArea / h;
  else
    fr.empty = true;
  // The negated comparison also catches a NaN extent, which a plain "less than" would let through.
  if (!(fig_xmax >= fig_xmin)) // no related block at all
    fr.empty = true;
  if (fr.empty)
    fr.scale = 0.0;
  // The section's bottom edge on the sheet. A section 12 wide and 9 high gets scale min(150, 200)
  // = 150, so y0 = 1350 + 450 = 1800 and lines = 2300 / 100 = 23.
  fr.y0 = fig_trunc(h * fr.scale) + kTopMargin;
  fr.lines = (fr.y0 + 500) / 100;
  return fr;
}

void draw_figure(plat::LineWriter& f, const Frame& fr, const std::string& name,
                 const blk_pc_set& set, int level_mode, double level, int tide_row, int kind) {
  pza_begin(f, name, kFigKindReport, fr.lines);
  if (!fr.empty) {
    const double s = fr.scale;
    draw_levels_left(f, kLevelX0, fr.y0, s, fig_ymin, -1, level_mode, level, 0, tide_row);
    draw_wall_section(f, kSectionX0, fr.y0, s, fig_xmin, fig_ymin, 0);
    draw_pc_lines(set, f, kSectionX0, fr.y0, s, fig_xmin, fig_ymin, fig_xmax, kind);
    draw_pc_numbers(set, f, kSectionX0, fr.y0, s, fig_xmin, fig_ymin);
    draw_sunpo_horizontal(f, 0, kSectionX0, fr.y0, s, fig_xmin, fig_ymin, fig_ymax);
    draw_sunpo_horizontal(f, 1, kSectionX0, fr.y0, s, fig_xmin, fig_ymin, fig_ymax);
    draw_sunpo_vertical(f, 2, kSectionX0, fr.y0, s, fig_xmin, fig_ymin, fig_xmax);
    draw_sunpo_vertical(f, 3, kSectionX0, fr.y0, s, fig_xmin, fig_ymin, fig_xmax);
  }
  pza_end(f);
}

} // namespace

void draw_pc_lines(const blk_pc_set& set, plat::LineWriter& f, int x0, int y0, double s,
                   double xmin, double ymin, double xmax, int kind) {
  const int pieces = std::clamp(set.pc_cnt, 0, kPcMax);
  for (int p = 0; p < pieces; ++p) {
    const blk_pc_rec& pc = set.pc[p];
    for (int i = 0; i < std::clamp(pc.div_line_cnt, 0, kPcDivLineMax); ++i) {
      const pc_div_line& ln = pc.div_line[i];
      pzk_line(f, fig_x(ln.x1, x0, s, xmin), fig_y(ln.y1, y0, s, ymin), fig_x(ln.x2, x0, s, xmin),
               fig_y(ln.y2, y0, s, ymin), kLineOther, kPenThin);
    }
  }
  if (kind == kDesignWaterLine) {
    // Checked for being finite before the conversion to an integer sheet coordinate.
    int yw = fig_y(require_finite(set.fur_rwl_d, "残留水位の設計用値"), y0, s, ymin);
    pzk_line(f, x0 - 50, yw, x0 + fig_trunc(s * (xmax - xmin)) + 50, yw, 3, kPenThin);
  }
}

void draw_pc_numbers(const blk_pc_set& set, plat::LineWriter& f, int x0, int y0, double s,
                     double xmin, double ymin) {
  const int pieces = std::clamp(set.pc_cnt, 0, kPcMax);
  for (int p = 0; p < pieces; ++p) {
    const blk_pc_rec& pc = set.pc[p];
    // The block number indexes the block table next, so a piece with a number outside it is passed
    // over.
    if (pc.blk < 0 || pc.blk >= kBlkMax)
      continue;
    const int kind = g.blk_tbl[pc.blk].kind;
    if (kind != 0 && kind != 1)
      continue; // only the pieces of polygons carry numbers
    for (int m = 0; m < std::clamp(pc.mem_cnt, 0, kPcMemMax); ++m) {
      std::string text = plat::fmt<"%d">(m + 1);
      // Shifts left by half the text width and, below, down by half its height to centre the
      // number on the member's point. Numbering restarts at 1 for each piece.
      int x = fig_x(pc.mem[m].x, x0, s, xmin) - static_cast<int>(text.size()) * kNumberText / 4;
      int y = fig_y(pc.mem[m].y, y0, s, ymin) + kNumberText / 2;
      pzk_text(f, x, y, kNumberText, kNumberText, 0, kPenThin, text);
    }
  }
}

int draw_sunpo_horizontal(plat::LineWriter& f, int list, int x0, int y0, double s, double xmin,
                          double ymin, double ymax) {
  const int n = sunpo_count(list);
  if (n < 2)
    return -1;
  sort_sunpo(list, 0);
  auto x = [list](int k) { return g.sunpo_x[k][list]; };
  const bool above = list == 0;
  const int yd = above ? y0 - fig_trunc(s * (ymax - ymin)) - 150 : y0 + 150;
  auto sx = [&](int k) { return fig_x(x(k), x0, s, xmin); };

  const int first = sx(0);
  pzk_line(f, first, yd - 10, first, yd + 10, kLineSolid, kPenThin);
  // Two label rows; each remembers the right end of its last label.
  const int row_y[2] = {yd - 15, yd + 65};
  // Starting 150 left of the first tick lets the first label overhang the chain's start.
  int row_end[2] = {first - 150, first - 150};
  int prev = first, last = 0, segments = 0;
  for (int k = 1; k < n; ++k) {
    if (std::fabs(x(k) - x(k - 1)) < kSame)
      continue;
    const int xk = sx(k);
    pzk_line(f, xk, yd - 10, xk, yd + 10, kLineSolid, kPenThin);
    dim_line(f, prev, yd, xk, yd);
    std::string text = sunpo_text(x(k) - x(k - 1));
    const int j = half_width(text);
    int xl = (prev + xk) / 2 - j;
    int row = 0;
    // With ticks at 1000, 1040, 1080 and 1120 and five-character labels, the first label starts at
    // 958 in row 0 and ends at 1082. The second, at 998, would collide there and goes to row 1,
    // ending at 1122. The third, wanted at 1038, fits neither row and is pushed to 1107 in row 0.
    if (row_end[0] + 25 < xl)
      row = 0;
    else if (row_end[1] + 25 < xl)
      row = 1;
    else
      xl = row_end[0] + 25; // both rows taken: pushed along the first
    row_end[row] = xl + 2 * j;
    pzk_text(f, xl, row_y[row], kSunpoText, kSunpoText, 0, kPenThin, text);
    prev = xk;
    last = k;
    ++segments;
  }
  // An overall dimension is added outside the chain only for two or more segments; for a single
  // one it would repeat the same length.
  if (segments >= 2) {
    const int yt = above ? yd - 125 : yd + 125;
    const int end = sx(last);
    pzk_line(f, first, yt - 10, first, yt + 10, kLineSolid, kPenThin);
    pzk_line(f, end, yt - 10, end, yt + 10, kLineSolid, kPenThin);
    dim_line(f, first, yt, end, yt);
    std::string text = sunpo_text(x(last) - x(0));
    pzk_text(f, (first + end) / 2 - half_width(text), yt - 20, kSunpoText, kSunpoText, 0, kPenThin,
             text);
  }
  return 0;
}

int draw_sunpo_vertical(plat::LineWriter& f, int list, int x0, int y0, double s, double xmin,
                        double ymin, double xmax) {
  const int n = sunpo_count(list);
  if (n < 2)
    return -1;
  sort_sunpo(list, 1);
  auto y = [list](int k) { return g.sunpo_y[k][list]; };
  // List 3 stands 150 further right than list 2, so the two chains do not share a line.
  const int xd = x0 + fig_trunc((xmax - xmin) * s) + (list == 2 ? 250 : 400);
  auto sy = [&](int k) { return fig_y(y(k), y0, s, ymin); };

  const int first = sy(0);
  pzk_line(f, xd - 10, first, xd + 10, first, kLineSolid, kPenThin);
  // Two label columns; each remembers the upper end of its last label.
  const int col_x[2] = {xd - 20, xd + 70};
  // The points ascend in y, so the chain climbs the sheet and its coordinates fall; the free limit
  // therefore starts below the first tick and moves up.
  int col_end[2] = {first + 150, first + 150};
  int prev = first;
  for (int k = 1; k < n; ++k) {
    if (std::fabs(y(k) - y(k - 1)) < kSame)
      continue;
    const int yk = sy(k);
    pzk_line(f, xd - 10, yk, xd + 10, yk, kLineSolid, kPenThin);
    dim_line(f, xd, prev, xd, yk);
    std::string text = sunpo_text(std::fabs(y(k) - y(k - 1)));
    const int j = half_width(text);
    // Text turned by 90 degrees starts at its lower end. Between ticks 1800 and 1600 a
    // five-character label starts at 1700 + 62 = 1762 and ends at 1638.
    int d = (prev + yk) / 2 + j;
    int col = 0;
    if (col_end[0] - 25 > d)
      col = 0;
    else if (col_end[1] - 25 > d)
      col = 1;
    else
      d = col_end[0] - 25; // both columns taken: pushed up the left one
    col_end[col] = d - 2 * j;
    pzk_text(f, col_x[col], d, kSunpoText, kSunpoText, 90, kPenThin, text);
    prev = yk;
  }
  return 0;
}

int write_jijyu_pza() {
  PzaFigures set(kPdtJijyu, "JIJYU");
  const Frame fr = frame();
  for (int t = 0; t < kTideMax; ++t) {
    // With the tide-free switch at 1 only row 0 is drawn, whether or not that row is on, and the
    // level column gets -1 instead of a tide row.
    if (jijyu_tide_free == 1 ? t != 0 : !tide_row_on(t))
      continue;
    draw_figure(set.out(), fr, plat::fmt<"BDV%02d.PZK">(t), jijyu_pc[t], 0, 0.0,
                jijyu_tide_free == 1 ? -1 : t, 0);
  }
  set.finish(kJijyuOpenError);
  return 0;
}

int write_furyoku_pza() {
  PzaFigures set(kPdtFuryoku, "FURYOKUA");
  const Frame fr = frame();
  for (int t = 0; t < kTideMax; ++t) {
    if (!tide_row_on(t) || knt_jf_tbl[t].furyoku_on != 1)
      continue;
    for (int c = 0; c < kPsfCaseMax; ++c) {
      // Case 0 is drawn for every row that passes the test above; the other cases need their own
      // flag set to 1.
      if (c != 0 && knt_jf_tbl[t].furyoku_diff[c] != 1)
        continue;
      // The table is indexed by case first and tide row second, while the figure name puts the row
      // first: row 2, case 1 gives FDVA21.PZK with level mode 2.
      const blk_pc_set& p = furyoku_pc[c][t];
      // The level column marks the design level of every case but the characteristic one.
      draw_figure(set.out(), fr, plat::fmt<"FDVA%1d%1d.PZK">(t, c), p, c == 0 ? 0 : c + 1,
                  p.fur_rwl_d, t, kDesignWaterLine);
    }
  }
  set.finish(kFuryokuOpenError);
  return 0;
}

} // namespace eng
