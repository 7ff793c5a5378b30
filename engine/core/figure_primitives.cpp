/*
 * Turns the block, study-point and level tables in g into the drawing commands of a wall section.
 * calc_fig_extent leaves the model bounds in the shared fig_ variables; the drawing functions do
 * not read them but take origin, scale and minimum as arguments and map each model point through
 * fig_x and fig_y. draw_wall_section writes the outlines, inner lines and block letters. The two
 * level columns gather labelled levels, sort them from the top down and push labels apart where
 * they would overlap, so the sort has to come before the label rows are worked out.
 */
#include "engine/core/figure_primitives.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/field_text.h"
#include "engine/core/knt_name.h"
#include "engine/core/marume.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/figure_file.h"
#include "rules/geometry.h"

namespace eng {

double fig_xmin = 0, fig_xmax = 0, fig_ymin = 0, fig_ymax = 0;
double fig_end_x = 0, fig_end_y = 0;

namespace {

// The bounds start inside out (minimum 9999.9, maximum -9999.9), so the first point sets both.
// This holds for coordinates within that range; when nothing is drawn the minimum stays above the
// maximum.
constexpr double kExtentStart = 9999.9;
constexpr double kSameLevel = 0.0001;
constexpr int kLevelLabelMax = 63;
constexpr int kSunpoElevation = 4; // dimension-line kind of the elevation levels

// Counts from the tables pass through here before they bound a loop: a negative one becomes 0 and
// one past the array's capacity becomes that capacity.
int clamp_count(int n, int max) {
  return n < 0 ? 0 : (n > max ? max : n);
}

struct Pt {
  double x, y;
};

// Writes lines in model coordinates through the caller's mapping.
struct Pen {
  // Held by reference: the writer must outlive the Pen.
  plat::LineWriter& file;
  int x0, y0;
  double scale, xmin, ymin;

  void line(Pt a, Pt b, int type = kLineSolid) const {
    pzk_line(file, fig_x(a.x, x0, scale, xmin), fig_y(a.y, y0, scale, ymin),
             fig_x(b.x, x0, scale, xmin), fig_y(b.y, y0, scale, ymin), type, kPenBlock);
  }
  // The modulo joins the last point to the first: of 4 points, i = 3 draws from p[3] to p[0]. An
  // empty outline writes nothing.
  void closed(const std::vector<Pt>& p) const {
    for (size_t i = 0; i < p.size(); ++i)
      line(p[i], p[(i + 1) % p.size()]);
  }
  void open(const std::vector<Pt>& p) const {
    for (size_t i = 1; i < p.size(); ++i)
      line(p[i - 1], p[i]);
  }
};

Pt ksn_pt(const blk_rec& b, int k) {
  return {static_cast<double>(b.ksn_vtx_x[k]), static_cast<double>(b.ksn_vtx_y[k])};
}

// Outline vertices of a block as the extent and the outline drawing take them.
std::vector<Pt> outline(const blk_rec& b, bool round_polygon) {
  // Stays empty for a kind not listed below, so such a block does not widen the extent.
  std::vector<Pt> p;
  switch (b.kind) {
  case 0:
    for (int k = 0; k < clamp_count(b.nin_vtx_cnt, kNinVtxMax); ++k) {
      double dx = b.nin_vtx_x[k], dy = b.nin_vtx_y[k];
      // Rounding is applied to the offset before the block's origin is added: an offset of 1.2346
      // becomes 1.235. The extent asks for unrounded points, so the two can differ slightly.
      if (round_polygon) {
        dx = marume(dx, 0.001, Round::ordinary);
        dy = marume(dy, 0.001, Round::ordinary);
      }
      // Polygon vertices are stored relative to the block's origin; the other kinds hold model
      // coordinates and are taken unchanged.
      p.push_back({b.nin_x + dx, b.nin_y + dy});
    }
    break;
  case 1:
    for (int k = 10; k < 14; ++k)
      p.push_back({b.nin_vtx_x[k], b.nin_vtx_y[k]});
    break;
  case 2:
  case 3:
    for (int k = 0; k < clamp_count(b.ksn_vtx_cnt, kKsnVtxMax); ++k)
      p.push_back(ksn_pt(b, k));
    break;
  case 4:
    for (int k = 0; k < 4; ++k)
      p.push_back({b.sho_vtx_x[k], b.sho_vtx_y[k]});
    break;
  case 5:
    for (int k = 0; k < clamp_count(b.lbk_vtx_cnt, kLbkVtxMax); ++k)
      p.push_back({b.lbk_vtx_x[k], b.lbk_vtx_y[k]});
    break;
  case 8:
    for (int k = 0; k < 4; ++k)
      p.push_back({b.shb_vtx_x[k], b.shb_vtx_y[k]});
    break;
  default:
    break;
  }
  return p;
}

// Chamber points follow the outline in the caisson's point arrays; a point beyond their
// capacity does not exist.
bool ksn_has(int k) {
  return k >= 0 && k < kKsnVtxMax;
}

// Draws the chambers, then the fill boundaries inside them. After the base outline points each
// chamber owns 14 points, joined by 13 segments; with base 8, chamber 2 starts at point 36. The
// outline itself is drawn by the caller.
void draw_caisson(const Pen& pen, const blk_rec& b) {
  int base = clamp_count(b.ksn_vtx_cnt, kKsnVtxMax);
  int cells = clamp_count(b.ksn_cell_cnt_x, kKsnCellMax);
  bool drop = b.ksn_hachi_on == 1 && b.ksn_hachi_drop == 1;
  for (int c = 0; c < cells; ++c) {
    int p0 = base + 14 * c;
    if (!ksn_has(p0 + 13))
      break;
    for (int k = 1; k <= 13; ++k) {
      // With a dropped top band the chambers join across their partitions.
      if (drop && k == 13 && c < cells - 1)
        continue;
      if (drop && k == 1 && c > 0)
        continue;
      pen.line(ksn_pt(b, p0 + k - 1), ksn_pt(b, p0 + k));
    }
    // Bridges the gap left by the two skipped segments: point 12 of this chamber runs straight to
    // point 1 of the next.
    if (drop && c < cells - 1 && ksn_has(p0 + 14 + 1))
      pen.line(ksn_pt(b, p0 + 12), ksn_pt(b, p0 + 14 + 1));
  }
  // Fill-layer boundaries: each level cut against the chamber's two side walls.
  static const int side_a[] = {1, 3, 4, 5, 6};
  static const int side_b[] = {8, 9, 10, 11, 13};
  int layers = clamp_count(b.ksn_lyr_cnt, kFillLyrMax);
  for (int c = 0; c < cells; ++c) {
    int p0 = base + 14 * c;
    if (!ksn_has(p0 + 13))
      break;
    double lv = b.ksn_y + b.ksn_h[0];
    // The trial line spans ksn_b[0] plus ksn_b[1] on both sides, so that it reaches across the
    // chambers wherever the footing lies.
    double xa = b.ksn_x, xb = b.ksn_x + b.ksn_b[0] + 2 * b.ksn_b[1];
    // Thicknesses are taken off one after another, per chamber: from 5.0, layers of 1.0 and 2.0
    // give boundaries at 4.0 and 2.0. The last layer's underside is no boundary, hence one line
    // fewer than layers.
    for (int j = 0; j + 1 < layers; ++j) {
      lv -= b.ksn_lyr_t[j][c];
      auto cut = [&](const int(&ks)[5], Pt& out) {
        for (int k : ks) {
          Pt s = ksn_pt(b, p0 + k - 1), e = ksn_pt(b, p0 + k);
          double x = 0, y = 0;
          int r = cross_segment(xa, lv, xb, lv, s.x, s.y, e.x, e.y, x, y);
          if (r == 0 || r == 1) {
            out = {x, y};
            return true;
          }
        }
        return false;
      };
      Pt a{}, e{};
      // Both walls must be cut, else the boundary is left out. The line takes lv, not the computed
      // y, at both ends and so stays exactly level.
      if (cut(side_a, a) && cut(side_b, e))
        pen.line({a.x, lv}, {e.x, lv});
    }
  }
}

// Here a cell owns 4 points after the outline, two for each of its side lines. The loops stop at
// the first cell whose points would pass the array's capacity.
void draw_cellular(const Pen& pen, const blk_rec& b) {
  int base = clamp_count(b.ksn_vtx_cnt, kKsnVtxMax);
  int cells = clamp_count(b.ksn_cell_cnt_x, kKsnCellMax);
  for (int c = 0; c < cells && ksn_has(base + 4 * c + 3); ++c) {
    int p0 = base + 4 * c;
    pen.line(ksn_pt(b, p0), ksn_pt(b, p0 + 1));
    pen.line(ksn_pt(b, p0 + 2), ksn_pt(b, p0 + 3));
  }
  // The project data store a present slit as -1; any non-zero flag is a slit, as for the weights.
  const ksn_slit_rec& holes = b.ksn_slit[3];
  if (holes.sw != 0) {
    for (int c = 0; c < cells && ksn_has(base + 4 * c + 3); ++c) {
      double w = holes.val[2 + c];
      if (w <= 0.0001)
        continue;
      Pt p0 = ksn_pt(b, base + 4 * c);
      // The hole is centred in its cell: from x 10.0, a cell 4.0 wide with a hole 1.0 wide gives
      // left 11.5 and right 12.5. val[0] is the depth of its top below the cell's first point,
      // val[1] its height.
      double left = p0.x + (b.ksn_cell_x[c] - w) / 2, top = p0.y - holes.val[0];
      double right = left + w, bottom = top - holes.val[1];
      pen.line({left, top}, {right, top}, kLineOther);
      pen.line({right, top}, {right, bottom}, kLineOther);
      pen.line({right, bottom}, {left, bottom}, kLineOther);
      pen.line({left, bottom}, {left, top}, kLineOther);
    }
  }
  // Where the body starts in x: a footing on the sea side pushes it back by ksn_b[1]. Both wall
  // slits are measured from here.
  double m = b.ksn_x + (footing_on_sea_side(b.ksn_footing) ? b.ksn_b[1] : 0.0);
  double top = b.ksn_y + b.ksn_h[0];
  // Draws just the upper and lower edge of a slit across the wall: with top 5.0, val[0] 1.0 and
  // val[1] 0.5 the lines lie at 4.0 and 3.5.
  auto wall_slit = [&](const ksn_slit_rec& s, double from, double to) {
    if (s.sw == 0)
      return;
    pen.line({from, top - s.val[0]}, {to, top - s.val[0]}, kLineOther);
    pen.line({from, top - s.val[0] - s.val[1]}, {to, top - s.val[0] - s.val[1]}, kLineOther);
  };
  wall_slit(b.ksn_slit[1], m + b.ksn_b[0] - b.ksn_b[2], m + b.ksn_b[0]); // rear wall
  wall_slit(b.ksn_slit[0], m, m + b.ksn_b[2]);                           // front wall
  int layers = clamp_count(b.ksn_lyr_cnt, kFillLyrMax);
  for (int c = 0; c < cells && ksn_has(base + 4 * c + 3); ++c) {
    double lv = b.ksn_y + b.ksn_h[0];
    for (int j = 0; j + 1 < layers; ++j) {
      lv -= b.ksn_lyr_t[j][c];
      // Unlike the caisson's, these boundaries are not cut against the walls: they run between the
      // x of the cell's points 0 and 2 at any level.
      pen.line({ksn_pt(b, base + 4 * c).x, lv}, {ksn_pt(b, base + 4 * c + 2).x, lv});
    }
  }
}

// Draws the inner lines. Shape 3 joins fixed vertex numbers; the other shapes use the points
// stored after the outline. join drops a pair that falls outside the arrays.
void draw_lblock(const Pen& pen, const blk_rec& b) {
  auto join = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= kLbkVtxMax || j >= kLbkVtxMax)
      return;
    pen.line({b.lbk_vtx_x[i], b.lbk_vtx_y[i]}, {b.lbk_vtx_x[j], b.lbk_vtx_y[j]});
  };
  if (b.lbk_shape == 3) {
    static const int pairs[][2] = {{3, 9}, {9, 10}, {3, 7}, {4, 10}, {6, 9}, {15, 16}};
    for (auto& pr : pairs)
      join(pr[0], pr[1]);
    return;
  }
  int n = clamp_count(b.lbk_vtx_cnt, kLbkVtxMax);
  join(n, n + 1);
  join(n + 1, n + 2);
  join(n, n + 3);
  // lbk_vtx_end serves as the number of three-point groups, each drawn as two joined lines. With n
  // = 8 the groups start at points 12 and 15.
  for (int grp = 0; grp < clamp_count(b.lbk_vtx_end, kLbkVtxMax); ++grp) {
    int p = n + 4 + 3 * grp;
    if (p + 2 >= kLbkVtxMax)
      break;
    join(p, p + 1);
    join(p + 1, p + 2);
  }
}

void draw_layered(const Pen& pen, const blk_rec& b) {
  if (b.shb_idx < 0 || b.shb_idx >= kShbMax)
    return;
  const shb_rec& sh = g.shb_tbl[b.shb_idx];
  auto place = [&](int k) -> Pt {
    double px = sh.sh_ol_x[k], py = sh.sh_ol_y[k];
    // A mirrored block measures x back from its far side: with sh_b 3.0, a point at 0.5 lands 2.5
    // from shb_x. Heights are unchanged.
    return {b.shb_mirror != 0 ? b.shb_x + sh.sh_b - px : b.shb_x + px, b.shb_y + py};
  };
  // Segments are numbered from 1, so the highest usable number is kShSegMax - 1.
  for (int k = 1; k <= clamp_count(sh.sh_seg_cnt, kShSegMax - 1); ++k) {
    int a = sh.sh_seg_a[k], e = sh.sh_seg_b[k];
    if (a < 0 || a >= kShOlMax || e < 0 || e >= kShOlMax)
      continue;
    pen.line(place(a), place(e), sh.sh_seg_c[k] != 0 ? kLineOther : kLineSolid);
  }
}

Pt label_pos(const blk_rec& b) {
  switch (b.kind) {
  case 0:
  case 1:
    return {b.nin_label_x, b.nin_label_y};
  case 4:
    return {b.sho_label_x, b.sho_label_y};
  case 5:
    return {b.lbk_label_x, b.lbk_label_y};
  case 8:
    return {b.shb_label_x, b.shb_label_y};
  default:
    return {b.ksn_label_x, b.ksn_label_y};
  }
}

// The level of study point k as the column asks for it.
double point_level(int k, int level_field) {
  return level_field == 1 ? g.knt_tbl[k].y_in : g.knt_tbl[k].y;
}

// Builds the CP932 label: the section name when knt_name_sw is set, else a letter counted from
// "a", so k = 2 gives "c点". The tail adds the column's own trailing blanks.
std::string point_label(int k, const char* tail) {
  std::string s = g.knt_name_sw != 0
                      ? " " + knt_sec_name(k)
                      : " " + std::string(1, static_cast<char>('a' + k)) + plat::sj<"点">();
  return s + tail;
}

void add_points(std::vector<LevelEntry>& e, int point, int level_field, bool all_for_other,
                const char* tail) {
  int cnt = clamp_count(g.knt_cnt, kKntMax);
  for (int k = 0; k < cnt; ++k) {
    // -1 takes all points and a number from 0 up takes that point alone. Below -1 the columns
    // differ: the right one lists all points, the left one none.
    bool take = point == -1 || point == k || (point < -1 && all_for_other);
    if (take)
      e.push_back({point_level(k, level_field), point_label(k, tail), kLevelPoint});
  }
}

// Wall top, wall base and the elevation dimension levels, each unless some entry lies there.
void add_wall_levels(std::vector<LevelEntry>& e) {
  // Compares with everything gathered so far, so it has to run after the named levels: a study
  // point at the wall top keeps its label and no second, unlabelled line is drawn there.
  auto add = [&](double lv) {
    for (const auto& x : e)
      if (std::fabs(x.level - lv) < kSameLevel)
        return;
    e.push_back({lv, "", kLevelOther});
  };
  add(g.wall_top_lv);
  add(g.wall_base_lv);
  for (int i = 0; i < clamp_count(g.sunpo_cnt[kSunpoElevation], kSunpoPtMax); ++i)
    add(g.sunpo_y[i][kSunpoElevation]);
}

void cut_labels(std::vector<LevelEntry>& e) {
  // Done before the right column measures its longest label, so the padding is reckoned from the
  // cut texts.
  for (auto& x : e)
    plat::sjis_cut(x.label, kLevelLabelMax);
}

// The label row of an entry: its own level unless that lies too close under the row before.
int label_row(int y, int& prev_row, int s) {
  int gap = fig_trunc(1.6 * s);
  int r = y - prev_row < gap ? prev_row + gap : y;
  prev_row = r;
  return r;
}

} // namespace

int fig_x(double x, int x0, double scale, double xmin) {
  return x0 + fig_trunc(scale * (x - xmin));
}

// Drawing y grows downward, so the height is subtracted: y0 2000, scale 100 and a level 1.5 above
// ymin give 1850.
int fig_y(double y, int y0, double scale, double ymin) {
  return y0 - fig_trunc(scale * (y - ymin));
}

// A block is drawn when at least one study point has it switched on; without study points nothing
// is drawn. The range check comes first, so an index outside the table gives false.
bool is_drawn_block(int b) {
  if (b < 0 || b >= kBlkMax || g.blk_tbl[b].kind == -1)
    return false;
  for (int k = 0; k < clamp_count(g.knt_cnt, kKntMax); ++k)
    if (g.knt_tbl[k].blk_sw[b] == 1)
      return true;
  return false;
}

// Starts the shared bounds afresh on each call. Blocks widen both directions, water levels only y;
// blocks_only = 1 leaves the water levels out.
void calc_fig_extent(int blocks_only) {
  fig_xmin = fig_ymin = kExtentStart;
  fig_xmax = fig_ymax = -kExtentStart;
  auto widen_y = [](double y) {
    fig_ymin = std::min(fig_ymin, y);
    fig_ymax = std::max(fig_ymax, y);
  };
  for (int b = 0; b < kBlkMax; ++b) {
    if (!is_drawn_block(b))
      continue;
    for (Pt p : outline(g.blk_tbl[b], false)) {
      fig_xmin = std::min(fig_xmin, p.x);
      fig_xmax = std::max(fig_xmax, p.x);
      widen_y(p.y);
    }
  }
  if (blocks_only == 1)
    return;
  widen_y(g.case_hwl);
  widen_y(g.case_lwl);
  for (int r = 0; r < kTideMax; ++r) {
    if (!tide_row_on(r))
      continue;
    widen_y(g.case_rwl[r]);
    widen_y(g.case_tide[r]);
  }
}

// Writes each block's lines followed by its letter, in table order, and the embankment last.
void draw_wall_section(plat::LineWriter& file, int x0, int y0, double scale, double xmin,
                       double ymin, int embankment) {
  Pen pen{file, x0, y0, scale, xmin, ymin};
  for (int i = 0; i < kBlkMax; ++i) {
    if (!is_drawn_block(i))
      continue;
    const blk_rec& b = g.blk_tbl[i];
    switch (b.kind) {
    case 0:
    case 1:
    case 4:
      pen.closed(outline(b, true));
      break;
    case 2:
      pen.closed(outline(b, false));
      draw_caisson(pen, b);
      break;
    case 3:
      pen.closed(outline(b, false));
      draw_cellular(pen, b);
      break;
    case 5:
      pen.closed(outline(b, false));
      draw_lblock(pen, b);
      break;
    case 8:
      draw_layered(pen, b);
      break;
    default:
      continue; // a kind the engine does not know has no outline
    }
    // The remainder of a negative number is negative in C++, so 26 is added before the second one:
    // -1 gives 25 ("Z") and 27 gives 1 ("B").
    int n = ((g.blk_no[i] % 26) + 26) % 26;
    std::string letter(1, static_cast<char>('A' + n));
    Pt at = label_pos(b);
    // Moves the letter left by 10 and down by 20, half its 20-unit advance and half its height, to
    // centre it on the label position.
    pzk_text(file, fig_x(at.x, x0, scale, xmin) - static_cast<int>(letter.size()) * 40 / 4,
             fig_y(at.y, y0, scale, ymin) + 20, 40, 40, 0, kPenThin, letter);
  }
  if (embankment == 1 && g.moritsuchi_sw == 1) {
    std::vector<Pt> p;
    for (int k = 0; k < clamp_count(g.moritsuchi_cnt, kMoriPtMax); ++k)
      p.push_back({g.moritsuchi_x[k], g.moritsuchi_y[k]});
    // Left open: the last embankment point is not joined back to the first.
    pen.open(p);
  }
}

// Comb sort, highest level first. The gap shrinks by 1.3 and passes repeat at gap 1 until nothing
// is swapped; 12 entries start with gaps 11, 8, 6, 4, 3, 2, 1. Entries of equal level may change
// places. Returns the gaps used, which for an empty list is a single 1.
std::vector<int> sort_levels(std::vector<LevelEntry>& e) {
  std::vector<int> gaps;
  int n = static_cast<int>(e.size());
  int gap = n;
  bool swapped = true;
  while (gap > 1 || swapped) {
    gap = static_cast<int>(gap / 1.3);
    if (gap == 0)
      gap = 1;
    // The usual comb-sort refinement: from 11 the gaps go on 8, 6, 4, 3, 2, 1, which leaves fewer
    // late swaps than starting from 9 or 10.
    if (gap == 9 || gap == 10)
      gap = 11;
    gaps.push_back(gap);
    swapped = false;
    for (int i = 0; i + gap < n; ++i) {
      if (e[i].level < e[i + gap].level) {
        std::swap(e[i], e[i + gap]);
        swapped = true;
      }
    }
  }
  return gaps;
}

void draw_levels_right(plat::LineWriter& file, int x0, int y0, double scale, double ymin, int point,
                       int level_field, int rwl_sw, double rwl_level) {
  const int s = 40;
  std::vector<LevelEntry> e;
  for (int r = 0; r < kTideMax; ++r)
    if (tide_row_on(r))
      e.push_back({g.case_tide[r], field_text(g.case_tide_nm[r]), kLevelWater});
  if (rwl_sw == 1)
    e.push_back({rwl_level, "R.W.L.", kLevelWater});
  add_points(e, point, level_field, true, " ");
  add_wall_levels(e);
  cut_labels(e);
  int longest = 0;
  for (const auto& x : e)
    longest = std::max(longest, static_cast<int>(x.label.size()));
  // Blanks in front line the labels up at their right end. Bytes serve as columns, since a
  // double-byte CP932 character is as wide as two single ones.
  for (auto& x : e)
    x.label = std::string(longest - x.label.size(), ' ') + x.label;
  sort_levels(e);

  int prev = 0;
  // Each byte advances s / 2. With longest = 10 the text starts at x0 + 180 and its 18 characters
  // end at x0 + 540, so the line ends at x0 + 560, just past them.
  int end_x = x0 + (s / 2) * (longest + 12) + 120;
  for (const auto& x : e) {
    int y = fig_y(x.level, y0, scale, ymin);
    int r = label_row(y, prev, s);
    // A label at its own level gets one straight line; a moved one gets a short stub at the true
    // level, a slant to the label's row and a line under the text.
    if (r == y) {
      pzk_line(file, x0, y, end_x, y, kLineSolid, kPenThin);
    } else {
      pzk_line(file, x0, y, x0 + s / 2, y, kLineSolid, kPenThin);
      pzk_line(file, x0 + s / 2, y, x0 + s, r, kLineSolid, kPenThin);
      pzk_line(file, x0 + s, r, end_x, r, kLineSolid, kPenThin);
    }
    pzk_text(file, x0 + s + s / 2 + 120, r - 2 * s / 10, s, s, 0, kPenThin,
             x.label + plat::fmt<"%+8.3f">(x.level));
    if (x.kind == kLevelWater)
      draw_water_mark(file, x0 + s + 60, r, 0.0);
  }
}

void draw_levels_left(plat::LineWriter& file, int x0, int y0, double scale, double ymin, int point,
                      int special, double special_level, int level_field, int tide_row) {
  const int s = 50;
  static const char* const case_labels[] = {"滑動(永続)用",   "転倒(永続)用 ",  "平均値(永続)用",
                                            "支持力(永続)用", "滑動(変動)用 ",  "転倒(変動)用 ",
                                            "平均値(変動)用", "支持力(変動)用", "滑動(引波)用 ",
                                            "転倒(引波)用 ",  "平均値(引波)用", "支持力(引波)用"};
  std::vector<LevelEntry> e;
  e.push_back({g.case_hwl, "H.W.L.", kLevelWater});
  // Below -2, the tide of row 2 with its own name takes the place of L.W.L.
  if (tide_row < -2)
    e.push_back({g.case_tide[2], field_text(g.case_tide_nm[2]), kLevelWater});
  else
    e.push_back({g.case_lwl, "L.W.L.", kLevelWater});
  if (tide_row >= 0 && tide_row < kTideMax) {
    double t = g.case_tide[tide_row];
    // A tide within 0.001 of H.W.L. or L.W.L. would repeat a line already listed, so it is left
    // out; the row's R.W.L. is added in either case.
    if (std::fabs(t - g.case_hwl) > 0.001 && std::fabs(t - g.case_lwl) > 0.001)
      e.push_back({t, field_text(g.case_tide_nm[tide_row]), kLevelWater});
    e.push_back({g.case_rwl[tide_row], "R.W.L.", kLevelWater});
  }
  add_points(e, point, level_field, false, "  ");
  if (special == 1)
    e.push_back({special_level, plat::sj<"波圧作用高">(), kLevelWave});
  else if (special >= 2 && special <= 13)
    e.push_back({special_level, plat::sj(case_labels[special - 2]), kLevelWater});
  add_wall_levels(e);
  cut_labels(e);
  sort_levels(e);

  int prev = 0;
  for (const auto& x : e) {
    int y = fig_y(x.level, y0, scale, ymin);
    int r = label_row(y, prev, s);
    std::string text = " " + x.label + plat::fmt<"%+8.3f">(x.level);
    int n = static_cast<int>(text.size());
    // The text ends at x0 - s whatever its length, so no padding is needed here: " H.W.L." with an
    // 8-character level is 15 bytes and starts at x0 - 425. A water level's line runs 120 further
    // to carry its mark.
    int text_x = x0 - s - (s / 2) * n;
    int end_x = text_x - (x.kind == kLevelWater ? 120 : 0);
    if (r == y) {
      pzk_line(file, x0, y, end_x, y, kLineSolid, kPenThin);
    } else {
      pzk_line(file, x0, y, x0 - s / 2, y, kLineSolid, kPenThin);
      pzk_line(file, x0 - s / 2, y, x0 - s, r, kLineSolid, kPenThin);
      pzk_line(file, x0 - s, r, end_x, r, kLineSolid, kPenThin);
    }
    pzk_text(file, text_x, r - fig_trunc(0.2 * s), s, s, 0, kPenThin, text);
    if (x.kind == kLevelWater)
      draw_water_mark(file, end_x + s / 2 + 60, r, 0.0);
  }
}

// Draws a triangle standing on its tip at (x, y) and, below it, three level bars of 120, 80 and 40
// units. The angle is in radians and turns the mark about that tip; both level columns pass 0.
void draw_water_mark(plat::LineWriter& file, int x, int y, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  auto seg = [&](int ax, int ay, int bx, int by) {
    double X1, Y1, X2, Y2;
    fig_transform(ax, ay, x, y, c, s, 1.0, x, y, X1, Y1);
    fig_transform(bx, by, x, y, c, s, 1.0, x, y, X2, Y2);
    pzk_line(file, fig_trunc(X1), fig_trunc(Y1), fig_trunc(X2), fig_trunc(Y2), kLineSolid,
             kPenThin);
  };
  seg(x, y, x - 20, y - 40);
  seg(x - 20, y - 40, x + 20, y - 40);
  seg(x + 20, y - 40, x, y);
  seg(x - 60, y + 10, x + 60, y + 10);
  seg(x - 40, y + 20, x + 40, y + 20);
  seg(x - 20, y + 30, x + 20, y + 30);
}

} // namespace eng
