// Figures of the fill pull-out report: the stack with its fill and 45-degree lines, the study
// point, the fill pressure diagram and the level column, one figure per case and point.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/checks/write_snaka.h"
#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/knt_name.h"
#include "engine/core/report_file.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/weight/blk_fields.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/figure_file.h"

namespace eng {
namespace {

// Used for two things: levels closer than this share one label, and an extent smaller than this
// counts as flat and is not divided by.
constexpr double kEps = 0.0001;
// Left edge of the stack in figure units. The space to its left belongs to the level column, whose
// leaders start at 800.
constexpr int kBlkX0 = 1000;

// Model to figure units of one figure.
struct Frame {
  // The limits start crossed over, so the first vertex replaces both ends. This holds for
  // coordinates between -999 and 999.
  double xmin = 999.0, xmax = -999.0, ymin = 999.0, ymax = -999.0;
  double s = 1.0;
  int h = 200;
  // With xmin 0 and s 130, a model x of 2.5 lies at 1000 + 325 = 1325.
  int x(double mx) const { return kBlkX0 + fig_trunc((mx - xmin) * s); }
  // Figure y grows downward, so the lowest level sits at h. With h 1500, ymin -10 and s 130, level
  // -10 gives 1500 and level 0 gives 200.
  int y(double my) const { return h - fig_trunc((my - ymin) * s); }
};

// Counts bytes, not characters. A double-byte character counts as 2, which suits the layout sums
// here that allow half the text size per byte.
int len(const std::string& cp932) {
  return static_cast<int>(cp932.size());
}

// Lines of the blocks are "0 1", leaders "0 2".
void solid(plat::LineWriter& w, int x1, int y1, int x2, int y2) {
  pzk_line(w, x1, y1, x2, y2, 0, 1);
}
void leader(plat::LineWriter& w, int x1, int y1, int x2, int y2) {
  pzk_line(w, x1, y1, x2, y2, 0, 2);
}

void text(plat::LineWriter& w, int x, int y, int size, const std::string& cp932, int angle = 0) {
  pzk_text(w, x, y, size, size, angle, 2, cp932);
}

// Takes the outline vertices of the stacked blocks, then widens the height to the water level, so
// that its mark and label still fall inside the figure.
void snaka_blk_extent(Frame& f, const snaka_pt_rec& p) {
  for (int e = 0; e < p.blk_cnt; ++e) {
    const blk_rec& b = g.blk_tbl[p.blk_idx[e]];
    for (int k = 0; k < std::clamp<int>(b.ksn_vtx_cnt, 0, kKsnVtxMax); ++k) {
      f.xmin = std::min(f.xmin, static_cast<double>(b.ksn_vtx_x[k]));
      f.xmax = std::max(f.xmax, static_cast<double>(b.ksn_vtx_x[k]));
      f.ymin = std::min(f.ymin, static_cast<double>(b.ksn_vtx_y[k]));
      f.ymax = std::max(f.ymax, static_cast<double>(b.ksn_vtx_y[k]));
    }
  }
  f.ymin = std::min(f.ymin, p.rwl);
  f.ymax = std::max(f.ymax, p.rwl);
}

// The 45-degree line from (right, top) toward the left edge, ended at ymin, with its arc and
// its angle text.
void fill_angle(plat::LineWriter& w, const Frame& f, double left, double right, double top) {
  // At 45 degrees the fall equals the run. From left 1, right 4 and top 2 the line would end at
  // -1; with ymin 0 it is cut to a fall of 2 and ends at x = 2.
  double drop = right - left;
  // Unclamped, the line ends on the left edge itself: right - (right - left) can miss it by a
  // rounding step and a figure unit after truncation.
  double end_x = left;
  if (top - drop < f.ymin) {
    drop = top - f.ymin;
    end_x = right - drop;
  }
  const int xs = f.x(right), ys = f.y(top);
  solid(w, xs, ys, f.x(end_x), f.y(top - drop));
  // At 225 degrees sine and cosine are equal, so one value serves both axes. The arc ends about 42
  // units left of the corner and 42 below it; the minus sign on y is due to the downward axis.
  const double c = std::cos(225.0 * 3.14159265358979323846 / 180.0);
  w.fmt<"P %4d %4d %4d %4d %4d %4d  %1d">(xs - 60, ys, xs, ys, xs + fig_trunc(60 * c),
                                          ys - fig_trunc(60 * c), 1);
  text(w, xs - 120, ys + 60, 40, plat::sj<"45°">());
}

// The vertex arrays hold the outline first, ksn_vtx_cnt points, and then four points per cell.
// Chambers and the dimension chain are worked out from the block's widths instead.
void draw_snaka_blk(plat::LineWriter& w, const Frame& f, const snaka_pt_rec& p) {
  for (int e = 0; e < p.blk_cnt; ++e) {
    const int bi = p.blk_idx[e];
    const blk_rec& b = g.blk_tbl[bi];
    // The letter leads, so that no reader takes the first outline edges for a sheet frame.
    const std::string letter(1, static_cast<char>('A' + g.blk_no[bi] % 26));
    // At size 40 a byte is taken as 20 units wide, so 10 per byte moves the text back by half its
    // width.
    text(w, f.x(b.ksn_label_x) - 10 * len(letter), f.y(b.ksn_label_y) + 20, 40, letter);
    const int n = std::clamp<int>(b.ksn_vtx_cnt, 0, kKsnVtxMax);
    for (int k = 0; k < n; ++k) {
      // The modulo joins the last vertex to the first and closes the outline.
      const int m = (k + 1) % n;
      solid(w, f.x(b.ksn_vtx_x[k]), f.y(b.ksn_vtx_y[k]), f.x(b.ksn_vtx_x[m]), f.y(b.ksn_vtx_y[m]));
    }
    const int cells = std::clamp<int>(b.ksn_cell_cnt_x, 0, kKsnCellMax);
    // The four points of a cell start at n + 4c, and the last of them must still lie inside the
    // array. With n = 8, cell 1 uses 12 to 15. Each four give two separate lines, not a closed
    // shape.
    for (int c = 0; c < cells && n + 4 * c + 3 < kKsnVtxMax; ++c) {
      const int q = n + 4 * c;
      solid(w, f.x(b.ksn_vtx_x[q]), f.y(b.ksn_vtx_y[q]), f.x(b.ksn_vtx_x[q + 1]),
            f.y(b.ksn_vtx_y[q + 1]));
      solid(w, f.x(b.ksn_vtx_x[q + 2]), f.y(b.ksn_vtx_y[q + 2]), f.x(b.ksn_vtx_x[q + 3]),
            f.y(b.ksn_vtx_y[q + 3]));
    }

    // Chambers: layer tops and the 45-degree lines of the fill.
    const double foot = footing_on_sea_side(b.ksn_footing) ? ksn_foot_l(b) : 0.0;
    const int layers = std::clamp<int>(b.ksn_lyr_cnt, 0, kFillLyrMax);
    // The first chamber begins after the footing, if that is on the sea side, and the side width.
    double left = b.ksn_x + foot + ksn_side_x(b);
    for (int c = 0; c < cells; ++c) {
      if (c > 0)
        left += ksn_part_x(b);
      const double right = left + b.ksn_cell_x[c];
      double lv = b.ksn_y;
      // Layers are stored from the top down, so the walk from the bottom starts at the last index.
      // With base -10 and thicknesses 3 and 2 for indexes 0 and 1, the tops are -8 and -5. The top
      // of layer 0 gets no dividing line.
      for (int i = layers - 1; i >= 0; --i) {
        lv += b.ksn_lyr_t[i][0];
        if (i > 0)
          solid(w, f.x(left), f.y(lv), f.x(right), f.y(lv));
        if (b.ksn_lyr_out[i] == 1)
          fill_angle(w, f, left, right, lv);
      }
      // A block standing on the lowest level of the figure has no room beneath it for a line, so
      // only raised blocks get one from their base.
      if (b.ksn_y > f.ymin + kEps)
        fill_angle(w, f, left, right, b.ksn_y);
      left = right;
    }

    // Dimension chain across the block at a third of its height.
    std::vector<double> st{b.ksn_x};
    // Without a sea-side footing no station is added; a zero width would give an empty dimension.
    if (foot > 0.0)
      st.push_back(st.back() + foot);
    st.push_back(st.back() + ksn_side_x(b));
    for (int c = 0; c < cells; ++c) {
      if (c > 0)
        st.push_back(st.back() + ksn_part_x(b));
      st.push_back(st.back() + b.ksn_cell_x[c]);
    }
    st.push_back(st.back() + ksn_side_x(b));
    const int yd = f.y(b.ksn_y + ksn_h(b) / 3.0);
    for (std::size_t k = 0; k + 1 < st.size(); ++k) {
      const int x1 = f.x(st[k]), x2 = f.x(st[k + 1]);
      // Two heads of 30 units need room: from 75 units on an arrow is drawn, below that a plain
      // line.
      if (x2 - x1 >= 75)
        pzk_arrow(w, x1, yd, x2, yd, 30, 20, 2);
      else
        solid(w, x1, yd, x2, yd);
      const std::string t = plat::fmt<"%1.3f">(require_finite(st[k + 1] - st[k], "寸法"));
      text(w, (x1 + x2) / 2 - 10 * len(t), yd - 4, 40, t);
    }
  }
}

void draw_snaka_knt(plat::LineWriter& w, const Frame& f, int j) {
  const int x = f.x(g.knt_tbl[j].x_in), y = f.y(g.knt_tbl[j].y_in);
  pzk_circle(w, x, y, 12, 2);
  const std::string name = g.knt_name_sw == 0
                               ? std::string(1, static_cast<char>('a' + j)) + plat::sj<"点">()
                               : knt_sec_name(j);
  // The name ends 25 units left of the point: "a点" has 3 bytes, so it starts at x - 100.
  text(w, x - 25 * len(name) - 25, y + 25, 50, name);
}

// Spaces labels at least 70 units apart downward from their levels.
int next_label_y(int y, int prev, bool first) {
  return !first && y - prev < 70 ? prev + 70 : y;
}

void draw_snaka_pressure(plat::LineWriter& w, const Frame& f, const snaka_pt_rec& p) {
  // The axis lies 400 units right of the stack, because the stack itself starts at 1000.
  const int xp = fig_trunc((f.xmax - f.xmin) * f.s) + 1400;
  double pmax = 0.0;
  for (int i = 0; i < p.p_cnt; ++i)
    pmax = std::max(pmax, p.p_val[i]);
  // Without any pressure the diagram is the axis alone.
  const double scale = pmax > 0.0 ? 400.0 / pmax : 0.0;
  // The largest pressure is drawn 400 units wide: with a maximum of 50, a pressure of 25 reaches
  // 200 units from the axis.
  auto px = [&](int i) { return xp + fig_trunc(scale * p.p_val[i]); };
  // Starting on the axis at the first level makes the first segment the diagram's top edge. The
  // loop further down can therefore leave out level 0.
  int x = xp, y = f.y(p.p_lv[0]);
  for (int i = 0; i < p.p_cnt; ++i) {
    solid(w, x, y, px(i), f.y(p.p_lv[i]));
    x = px(i);
    y = f.y(p.p_lv[i]);
  }
  for (int i = 1; i < p.p_cnt; ++i)
    solid(w, px(i), f.y(p.p_lv[i]), xp, f.y(p.p_lv[i]));
  solid(w, xp, f.y(p.p_lv[p.p_cnt - 1]), xp, f.y(p.p_lv[0]));

  int gprev = 0;
  for (int i = 0; i < p.p_cnt; ++i) {
    const int yl = f.y(p.p_lv[i]);
    const int gy = next_label_y(yl, gprev, i == 0);
    gprev = gy;
    text(w, xp + 492, gy - 5, 50, plat::fmt<"%7.3f">(require_finite(p.p_val[i], "土圧")));
    // A label in its natural place gets a straight leader. One that was pushed down gets a leader
    // with a bend between xp + 455 and xp + 480.
    if (gy == yl) {
      leader(w, px(i) + 30, yl, xp + 680, gy);
    } else {
      leader(w, px(i) + 30, yl, xp + 455, yl);
      leader(w, xp + 455, yl, xp + 480, gy);
      leader(w, xp + 480, gy, xp + 680, gy);
    }
  }

  const int xa = xp - 80;
  // Holds where the last text on the left side began. It starts 500 units above the diagram, so
  // that a normal first text finds its place free.
  int end = f.y(p.p_lv[0]) - 500;
  for (int i = 0; i < p.p_cnt; ++i) {
    const int yi = f.y(p.p_lv[i]);
    solid(w, xa + 30, yi, xa - 20, yi);
    if (i == 0)
      continue;
    const int y1 = f.y(p.p_lv[i - 1]);
    if (yi - y1 > 60)
      pzk_arrow(w, xa, y1, xa, yi, 30, 20, 2);
    else
      solid(w, xa, y1, xa, yi);
    const std::string t = plat::fmt<"%1.3f">(require_finite(p.p_dh[i], "層厚"));
    // The text is turned and runs upward, so it starts below the middle by half its length: 5
    // bytes at 25 units give 125, and the start is 62 lower.
    const int ty = (y1 + yi) / 2 + (50 * len(t)) / 4;
    // If its upper end would run into the previous text, it moves to the other side of the line.
    // The mark stays as it was, since the left side gained no text.
    if (ty - 25 * len(t) < end) {
      text(w, xa + 60, ty, 50, t, 90);
    } else {
      text(w, xa - 10, ty, 50, t, 90);
      end = ty;
    }
  }
}

void draw_snaka_levels(plat::LineWriter& w, const Frame& f, const snaka_pt_rec& p) {
  std::vector<LevelEntry> e;
  auto add = [&](double lv, const char* label, int kind) {
    for (const LevelEntry& o : e)
      if (std::fabs(o.level - lv) < kEps)
        return;
    e.push_back({lv, label, kind});
  };
  // The water level goes in first. A pressure level at the same height is then dropped as a
  // duplicate, and the label "W.L." survives.
  add(p.rwl, "  W.L.  ", kLevelWater);
  for (int i = 0; i < p.p_cnt; ++i)
    add(p.p_lv[i], "", kLevelOther);
  add(f.ymax, "", kLevelOther);
  add(f.ymin, "", kLevelOther);
  // Sorting has to come before the labels are placed, because next_label_y compares each label
  // only with the one before it and moves labels only downward.
  sort_levels(e);

  int gprev = 0;
  for (std::size_t k = 0; k < e.size(); ++k) {
    const std::string t =
        " " + e[k].label + plat::fmt<"%+7.3f ">(require_finite(e[k].level, "標高"));
    const int l = len(t);
    const int yl = f.y(e[k].level);
    const int gy = next_label_y(yl, gprev, k == 0);
    gprev = gy;
    text(w, 750 - 25 * l, gy - 5, 50, t);
    // The water level's leader runs 120 units further to the left to make room for the mark.
    const int xend = 750 - 25 * l - (e[k].kind == kLevelWater ? 120 : 0);
    if (gy == yl) {
      leader(w, 800, yl, xend, gy);
    } else {
      leader(w, 800, yl, 775, yl);
      leader(w, 775, yl, 750, gy);
      leader(w, 750, gy, xend, gy);
    }
    if (e[k].kind == kLevelWater)
      draw_water_mark(w, xend + 85, gy, 0.0);
  }
}

} // namespace

int write_snaka_pza() {
  PzaFigures pza(kPdtSnaka, "SNAKA");
  plat::LineWriter& w = pza.out();
  const int n = std::clamp(g.knt_cnt, 0, kKntMax);
  for (int c = 0; c < kCaseMax; ++c) {
    if (snaka_tbl[c].done != 1)
      continue;
    for (int j = 0; j < n; ++j) {
      const snaka_pt_rec& p = snaka_tbl[c].pt[j];
      // The same two flags as in the report decide here, so a figure exists for each point the
      // report refers to.
      if (p.done != 1)
        continue;
      Frame f;
      // The extent has to be known before scale and height can be set, and the drawing calls below
      // need all of them.
      snaka_blk_extent(f, p);
      const double dx = f.xmax - f.xmin, dy = f.ymax - f.ymin;
      // The tighter direction decides: 10 wide and 13 high give min(130, 100) = 100. A flat extent
      // falls back to 1300 and avoids a division by zero.
      f.s = std::min(dx > kEps ? 1300.0 / dx : 1300.0, dy > kEps ? 1300.0 / dy : 1300.0);
      // Puts the highest level at y = 200. A drawing 1300 high gives h = 1500, and the size passed
      // on below is (1500 + 300) / 100 = 18.
      f.h = fig_trunc(dy * f.s) + 200;
      pza.begin_figure(snaka_figure_name(c, j), kFigKindReport, (f.h + 300) / 100);
      draw_snaka_blk(w, f, p);
      draw_snaka_knt(w, f, j);
      draw_snaka_pressure(w, f, p);
      draw_snaka_levels(w, f, p);
      pza.end_figure();
    }
  }
  pza.finish("帳票-中詰め土圧図  %s OPEN不可");
  return 0;
}

} // namespace eng
