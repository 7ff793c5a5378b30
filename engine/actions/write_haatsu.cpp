// Receding-wave force report: wave data, pressure intensity, the force and moment per study
// plane, the negative uplift and, with partial factors, the design values of the stability table;
// its pressure figures and the check dump.
#include "engine/actions/write_haatsu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/calc_haatsu.h"
#include "engine/actions/knt_force_report.h"
#include "engine/actions/pressure_figure.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/knt_name.h"
#include "engine/core/report_file.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "report_files/check_files.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// Zero tolerance for intensities, base widths and piece heights, and also for judging whether a
// partial factor equals 1.0.
constexpr double kTol = 0.0001;
constexpr const char* kTitle = "波力の算定";
constexpr int kPsfRowPn = 16; // factor of the receding-wave force
constexpr int kPsfRowPu = 17; // factor of the negative uplift
constexpr int kColSlide = 9;  // receding-wave state, sliding
constexpr int kColOver = 10;  // receding-wave state, overturning

// Values from the result tables pass through require_finite under this report's title before they
// are printed or scaled. New output fields should do the same.
double fv(double v) {
  return require_finite(v, "波力の算定");
}

// The table holds two records per tide row and the receding-wave one comes second, so row 0 reads
// index 1 and row 2 reads index 5. The figure names use the same 2r + 1.
const haatsu_rec& rec_of(int r) {
  return haatsu_tbl[2 * r + 1];
}

// With partial factors the headings and symbols switch to characteristic values (the k suffix),
// and write_haatsu_pdt adds the design-value section after the uplift.
bool partial() {
  return g.psf_method == 1;
}

// The wave length section exists for a standing wave alone. With l_given 1 its form takes just the
// length; otherwise the length comes with the two further values that its form shows. The design
// wave height follows for either wave type.
void write_haatsu_wave(const haatsu_rec& h, TextLines& t) {
  if (h.wave_type == kWaveStanding) {
    t.line("$M2 波  長");
    if (h.l_given == 1) {
      pdt_template(t.out(), 0, forms::VXT_HT02);
      t.line<"00  %7.3f">(fv(h.l));
    } else {
      pdt_template(t.out(), 0, forms::VXT_HT01);
      t.line<"00  %7.3f">(fv(h.l));
      t.line<"01  %6.3f">(fv(h.h));
      t.line<"02  %6.3f">(fv(h.t));
    }
  }
  t.line("$M2 設計波高");
  pdt_template(t.out(), 0, forms::VXT_HT03);
  t.line<"00  %7.3f">(fv(h.hd));
}

// Writes a general form for the first active row and the row's own form for every row. A standing
// wave is finished inside the first branch and returns, so the code below it serves the other wave
// type only.
void write_haatsu_intensity(const haatsu_rec& h, bool first_row, TextLines& t) {
  const double w0 = fv(g.gamma_w);
  if (h.wave_type == kWaveStanding) {
    t.line<"$M2 波圧強度  (重複波 h=%6.3fm ＞ 2H=%6.3fm)">(fv(h.d), fv(2.0 * h.hd));
    // Fields 00 to 03 carry the same values in both standing-wave forms, so one lambda fills them.
    // It must run after each template, because field lines belong to the form written just before
    // them.
    auto common = [&] {
      t.line<"00  %6.3f">(w0);
      t.line<"01  %6.3f">(fv(h.h));
      t.line<"02  %6.3f">(fv(h.hd));
      t.line<"03  %7.3f">(fv(h.l));
    };
    if (first_row) {
      pdt_template_figure(t.out(), 0, forms::VXT_HTB23, "VXT_HTB23.PZK");
      common();
    }
    pdt_template_figure(t.out(), 0, forms::VXT_HTB24, "VXT_HTB24.PZK");
    common();
    t.line<"04  %6.3f">(fv(h.delta0));
    t.line<"05  %7.3f">(fv(h.p1));
    t.line<"06  %7.3f">(fv(h.p2));
    return;
  }
  // The comparison of h with 2H appears in this heading only with wave_formula 1; with other
  // settings the heading stands without a criterion.
  if (g.wave_formula == 1)
    t.line<"$M2 波圧強度  (砕波 h=%6.3fm ≦ 2H=%6.3fm)">(fv(h.d), fv(2.0 * h.hd));
  else
    t.line("$M2 波圧強度");
  auto fields = [&] {
    t.line<"00  %6.3f">(w0);
    t.line<"01  %6.3f">(fv(h.hd));
    t.line<"02  %7.3f">(fv(h.p_half));
  };
  if (first_row) {
    pdt_template(t.out(), 0, forms::VXT_HTB25);
    fields();
  }
  pdt_template(t.out(), 0, forms::VXT_HTB26);
  fields();
}

// The $R line goes out before the block and carries its line count, so the count has to be worked
// out ahead of the items. It is 4 for the head, then per study point its items plus one, plus one
// more between points. Two points with 3 and 2 items give 4 + (3 + 1 + 1) + (2 + 1) = 12. If the
// layout of write_plane_items changes, this sum must follow.
void write_haatsu_forces(const haatsu_rec& h, TextLines& t) {
  const int cnt = knt_in_use();
  int rows = 4;
  for (int k = 0; k < cnt; ++k)
    rows += std::clamp(h.knt[k].m, 0, kKntItemMax) + 1 + (k < cnt - 1 ? 1 : 0);
  t.line<"$R  %d">(rows);
  t.line(partial() ? "$M2 波圧合力およびモーメント(特性値)" : "$M2 波圧合力およびモーメント");
  pdt_template(t.out(), 0, forms::lines(1));
  pdt_template(t.out(), 0, forms::VXT_HTB01);
  t.line(partial() ? "01  P$SHk$Z" : "01  P$SH$Z");
  t.line(partial() ? "02  P$SHk$Z・y" : "02  P$SH$Z・y");
  write_plane_items(t, h.knt, forms::VXT_HTB02, forms::VXT_HTB03, forms::VXT_HTB04);
}

// With pu_rule 2 a form without fields replaces the calculation and nothing else is written. The
// other rules show how pu_base is reached, with more inputs for a standing wave than for the other
// type.
void write_uplift_intensity(const haatsu_rec& h, TextLines& t, int r) {
  t.line("$M2 揚圧力強度");
  if (g.pu_rule == 2) {
    pdt_template(t.out(), 0, forms::VXT_HT35);
    return;
  }
  const double w0 = fv(g.gamma_w);
  if (h.wave_type == kWaveStanding) {
    pdt_template(t.out(), 0, forms::VXT_HT28);
    t.line<"01  %6.3f">(w0);
    t.line<"02  %6.3f">(fv(h.hd));
    // Height of the tide level above the wall base: a tide of +1.500 over a base at -4.000 prints
    // 5.500.
    t.line<"03  %6.3f">(fv(g.case_tide[r] - g.wall_base_lv));
    t.line<"04  %7.3f">(fv(h.l));
    t.line<"05  %7.3f">(fv(h.pu_base));
  } else {
    pdt_template(t.out(), 0, forms::VXT_HT29);
    t.line<"01  %6.3f">(w0);
    t.line<"02  %6.3f">(fv(h.hd));
    t.line<"03  %7.3f">(fv(h.pu_base));
  }
  if (g.pu_rule == 0 && knt_in_use() > 1)
    pdt_template(t.out(), 2, forms::VXT_HT31);
  pdt_template(t.out(), 2, forms::lines(1));
}

// Looks at all study points first, because the choice between a table and a single remark depends
// on the whole row. The table needs some point with an intensity and some point with a width;
// these may be different points, and the table then explains each point by itself.
void write_uplift_forces(const haatsu_rec& h, TextLines& t) {
  const int cnt = knt_in_use();
  bool any_pu = false, any_b = false;
  for (int k = 0; k < cnt; ++k) {
    any_pu = any_pu || std::fabs(h.uplift[k].pu) > kTol;
    any_b = any_b || std::fabs(h.uplift[k].B) > kTol;
  }
  // Without a table the remark depends on the intensity: if some point has one but no point has a
  // width, uplift is "not considered"; if no point has one, it "does not act".
  const bool table = any_pu && any_b;
  if (table)
    t.line<"$R  %d">(cnt + 4);
  else
    t.line("$R  5");
  t.line(partial() ? "$M2 揚圧力およびモーメント(特性値)" : "$M2 揚圧力およびモーメント");
  pdt_template(t.out(), 0, forms::lines(1));
  // The fixed count of 5 written above is the heading, one blank line and the three lines taken
  // here.
  if (!table) {
    pdt_template(t.out(), 0, forms::lines(3));
    t.line(any_pu ? "00   ※ 揚圧力は考慮しない" : "00   ※ 揚圧力は作用しない");
    return;
  }
  pdt_template(t.out(), 0, forms::VXT_HTB05);
  t.line(partial() ? "01  P$SUk$Z" : "01  P$SU$Z");
  t.line(partial() ? "02  P$SUk$Z・x" : "02  P$SU$Z・x");
  for (int k = 0; k < cnt; ++k) {
    const uplift_rec& u = h.uplift[k];
    pdt_template(t.out(), 0, forms::VXT_HTB06);
    t.line<"01  %s">(knt_level_label(k).c_str());
    // Field 02 has three outcomes: no intensity means uplift does not act, intensity and width
    // give the triangle 1/2 × pu × B, and intensity without width means it is not considered.
    if (std::fabs(u.pu) < kTol) {
      t.line("02  作用しない            ");
    } else if (std::fabs(u.B) >= kTol) {
      t.line<"02  1/2 ×%8.3f ×%7.3f">(fv(u.pu), fv(u.B));
    } else {
      t.line("02  考慮しない            ");
    }
    t.line<"03  %10.3f">(fv(u.U));
    // The lever arm is left blank unless the triangle exists, while the force and the moment are
    // printed for every point.
    if (std::fabs(u.pu) >= kTol && std::fabs(u.B) >= kTol)
      t.line<"04  %8.3f">(fv(u.x));
    t.line<"05  %12.3f">(fv(u.M));
  }
  pdt_template(t.out(), 0, forms::lines(2));
}

// c indexes the stability table and r the tide row; both must describe the same case, since the
// values come from one and the uplift switch from the other.
void write_haatsu_design(TextLines& t, int c, int r) {
  const double f_pn_s = fv(g.psf_tbl[kPsfRowPn][kColSlide]);
  const double f_pn_o = fv(g.psf_tbl[kPsfRowPn][kColOver]);
  const double f_pu_s = fv(g.psf_tbl[kPsfRowPu][kColSlide]);
  const double f_pu_o = fv(g.psf_tbl[kPsfRowPu][kColOver]);
  auto one = [](double f) { return std::fabs(f - 1.0) <= kTol; };
  // If all four factors are 1.0 within kTol, design and characteristic values agree and one
  // sentence replaces both tables. A single differing factor, say 1.20 for sliding, brings back
  // the sliding and the overturning table together.
  if (one(f_pn_s) && one(f_pn_o) && one(f_pu_s) && one(f_pu_o)) {
    t.line("$M2 引波波力・揚圧力の設計用値");
    pdt_template(t.out(), 0, forms::lines(1));
    t.line("00   ※ 滑動・転倒検討時の部分係数は1.0のため、設計用値として特性値を使用する。");
    return;
  }
  const int cnt = knt_in_use();
  // The head and row forms must be switched as a pair, as each row form belongs to its own head.
  // The field lines filled in below are the same for both pairs.
  const bool no_uplift = g.uplift_off[r] == 1;
  const FormName head = no_uplift ? forms::VNQ_DV04 : forms::VNQ_DV01;
  const FormName row = no_uplift ? forms::VNQ_DV05 : forms::VNQ_DV02;
  const shousa_rec& s = shousa_tbl[c];
  // The last index selects the kind of value: 0 is characteristic, 1 is the design value for
  // sliding and 2 the design value for overturning.
  auto item = [&](int k, int it, int v) { return fv(s.row[k].items[it][v]); };

  t.line<"$R  %d">(cnt + 5);
  t.line("$M2 引波波力・揚圧力の設計用値");
  pdt_template(t.out(), 0, forms::lines(1));
  pdt_template(t.out(), 0, head);
  for (const char* l : {"01   [滑動用]", "02  P$Snk$Z", "03  γ$SPn$Z", "04  P$Snd$Z", "05  P$SUk$Z",
                        "06  γ$SPU$Z", "07  P$SUd$Z", "11  (kN/m)"})
    t.line(l);
  // The rows of the points: characteristic Pn, its factor, design Pn, then the same of Pu.
  auto rows = [&](int pn, int pu, int design, double f_pn, double f_pu) {
    for (int k = 0; k < cnt; ++k) {
      pdt_template(t.out(), 0, row);
      t.line<"01   %s">(knt_level_label(k).c_str());
      t.line<"02  %12.3f">(item(k, pn, 0));
      t.line<"03  %6.2f">(f_pn);
      t.line<"04  %12.3f">(item(k, pn, design));
      t.line<"05  %12.3f">(item(k, pu, 0));
      t.line<"06  %6.2f">(f_pu);
      t.line<"07  %12.3f">(item(k, pu, design));
    }
  };
  // Sliding is checked with forces, so this table takes the force items with the sliding factors.
  // The overturning table below takes the moment items with the overturning factors.
  rows(item::pn, item::pu, 1, f_pn_s, f_pu_s);
  pdt_template(t.out(), 0, forms::lines(1));
  t.line<"$R  %d">(cnt + 2);
  pdt_template(t.out(), 0, head);
  for (const char* l : {"01   [転倒用]", "02  P$Snk$Z・y", "03  γ$SPn$Z", "04  P$Snd$Z・y",
                        "05  P$SUk$Z・x", "06  γ$SPU$Z", "07  P$SUd$Z・x", "11  (kN・m/m)"})
    t.line(l);
  rows(item::pn_m, item::pu_m, 2, f_pn_o, f_pu_o);
}

// ---- figures -----------------------------------------------------------------------------

constexpr int kWallX = 1000;   // the wall line of the pressure diagram
constexpr int kDiagramW = 500; // the largest intensity
constexpr int kUpliftW = 300;  // the largest uplift intensity
constexpr int kText = 50;

// The largest intensity and the highest and lowest piece levels over the active rows.
void haatsu_fig_extent(double& pmax, double& hi, double& lo) {
  // Sentinels for a case without active rows or pieces: they lose against the section's own extent
  // in write_haatsu_pza, and the negative pmax makes draw_haatsu_diagram return at once.
  pmax = -999.0;
  hi = -999.0;
  lo = 999.0;
  for (int r = 0; r < kTideMax; ++r) {
    if (!case_on(r, 2))
      continue;
    const haatsu_rec& h = rec_of(r);
    for (int i = 0; i < std::clamp(h.n, 0, kHaatsuPcMax); ++i) {
      // Both ends of a piece are compared, since a linear piece can have its larger intensity at
      // the top or at the bottom.
      pmax = std::max({pmax, fv(h.p[i][0]), fv(h.p[i][1])});
      hi = std::max({hi, fv(h.Lv[i][0]), fv(h.Lv[i][1])});
      lo = std::min({lo, fv(h.Lv[i][0]), fv(h.Lv[i][1])});
    }
  }
}

// Starts from zero, so the result is never negative, and a case without uplift returns 0, which
// draw_uplift_diagram takes as nothing to draw.
double uplift_pu_max() {
  double m = 0.0;
  for (int r = 0; r < kTideMax; ++r)
    if (case_on(r, 2))
      for (int k = 0; k < knt_in_use(); ++k)
        m = std::max(m, fv(rec_of(r).uplift[k].pu));
  return m;
}

// Draws the pressure pieces to the left of the wall line. pmax is the maximum over all active
// rows, not of this record, so the figures of different tides share one scale.
void draw_haatsu_diagram(plat::LineWriter& w, const haatsu_rec& h, const PressureFrame& f,
                         double pmax) {
  const int n = std::clamp(h.n, 0, kHaatsuPcMax);
  if (n == 0 || pmax <= 1e-9)
    return;
  // With pmax = 25 the scale is 500 / 25 = 20 units, and an intensity of 10 is drawn 200 wide. The
  // guard above keeps this division away from zero.
  const double sp = kDiagramW / pmax;
  const DiagramLayout layout{-1,           kWallX - fig_trunc(pmax * sp) - 50,
                             kText,        kWallX + 125,
                             50,           30,
                             100,          kWallX + 25,
                             kWallX + 150, false};
  PressureDiagram d(w, f, kWallX, sp, 0.0, layout);
  int item = 0;
  for (int i = 0; i < n; ++i) {
    const double pt = fv(h.p[i][0]), pb = fv(h.p[i][1]);
    const double lt = fv(h.Lv[i][0]), lb = fv(h.Lv[i][1]);
    // The shape is drawn for every piece, while item numbers below go only to pieces that belong
    // to a study point and have a height.
    d.piece(lt, pt, lb, pb);
    // Items are numbered as the stage made them.
    if (h.KntNo[i] >= 0 && lt - lb >= kTol) {
      // A linear piece counts as up to two items, one for each end whose intensity is not zero,
      // with the top numbered first. A piece from 0 to 10 takes number 1 for its bottom, a uniform
      // piece of 10 then takes 2, and a piece from 10 to 6 takes 3 and 4. Changing the order of
      // the increments would shift all later numbers.
      if (h.shape[i] == kPcLinear) {
        const int top_no = std::fabs(pt) >= kTol ? ++item : 0;
        const int bottom_no = std::fabs(pb) >= kTol ? ++item : 0;
        d.linear_items(lt, pt, lb, pb, pt >= 0.00001, pt > pb, top_no, bottom_no, kText);
      } else if (std::fabs(pt) >= kTol) {
        d.uniform_item(lt, pt, lb, ++item, kText);
      }
    }
    // A top intensity is labelled on the first piece or where it jumps from the bottom of the
    // piece above. Where the two agree within kTol, the label already written for that bottom
    // serves both.
    if (i == 0)
      d.label(lt, pt, true);
    else if (std::fabs(pt - fv(h.p[i - 1][1])) >= kTol)
      d.label(lt, pt, false);
    d.label(lb, pb, true);
    d.height(lt, lb, i == 0);
  }
  // Uses the top of the first piece and the bottom of the last, which relies on the pieces running
  // from top to bottom.
  d.wall_line(fv(h.Lv[0][0]), fv(h.Lv[n - 1][1]));
}

// Draws one triangle per study point that has both intensity and width: full intensity below the
// front point, falling to zero at the rear point. x0 must be the same origin as the one given to
// draw_wall_section, or the triangles come loose from the wall.
void draw_uplift_diagram(plat::LineWriter& w, const haatsu_rec& h, const PressureFrame& f, int x0,
                         double pu_max) {
  if (pu_max <= 1e-9)
    return;
  const double su = kUpliftW / pu_max;
  bool has_prev = false;
  int prev_x = 0;
  for (int k = 0; k < knt_in_use(); ++k) {
    const uplift_rec& u = h.uplift[k];
    if (!(u.pu > kTol && u.B > kTol))
      continue;
    const neg_uplift_rec& pt = g.neg_uplift_pt[k];
    const int xf = fig_x(fv(pt.x_front), x0, f.scale, f.xmin);
    const int yf = f.y(fv(pt.y_front));
    const int xr = fig_x(fv(pt.x_rear), x0, f.scale, f.xmin);
    const int yr = f.y(fv(pt.y_rear));
    // Sheet y grows downward, so adding moves the corner below the front point. With pu_max = 15
    // the scale is 300 / 15 = 20, and an intensity of 7.5 reaches 150 units down.
    const int yd = yf + fig_trunc(su * fv(u.pu));
    pzk_line(w, xf, yf, xf, yd, kLineSolid, 1);
    pzk_line(w, xf, yd, xr, yr, kLineSolid, 1);
    pzk_line(w, xr, yr, xf, yf, kLineSolid, 1);
    // The vertical labels must not overlap when front points lie close together. With the previous
    // label at 1390 and this one due at 1360, 1360 is more than 1390 - 50, so it moves to 1390 -
    // 55 = 1335. prev_x keeps the moved position, so further labels go on stepping left.
    int tx = xf - 10;
    if (has_prev && tx > prev_x - kText)
      tx = prev_x - 55;
    pzk_text(w, std::max(tx, 0), yd - 10, kText, kText, 90, kPenThin,
             intensity_label("%1.3f", fv(u.pu)));
    has_prev = true;
    prev_x = tx;
  }
}

// Draws one figure per active tide row, all with a common frame and scale, so the extents over all
// rows are gathered before the first figure is begun.
void write_haatsu_pza() {
  // Must come first: it sets the shared fig_xmin to fig_ymax that the frame is built from.
  calc_fig_extent(0);
  double pmax = 0.0, hi = 0.0, lo = 0.0;
  haatsu_fig_extent(pmax, hi, lo);
  PressureFrame f;
  f.xmin = fig_xmin;
  // The section's extent is widened by the pressure levels, so that pressure reaching above or
  // below the drawn wall still fits on the sheet.
  f.top = std::max(fig_ymax, hi);
  f.bottom = std::min(fig_ymin, lo);
  const double xs = fig_xmax - fig_xmin, ys = f.top - f.bottom;
  f.scale = section_scale(xs, 1600.0, ys, 2000.0);
  // Adds 100 units of margin above the drawing; the sheet size below is counted in hundreds,
  // rounded down. A height of 8 at scale 200 gives 1600 + 100 = 1700 and a size of 2100 / 100 =
  // 21.
  f.h = fig_trunc(ys * f.scale) + 100;
  const int size = (f.h + 400) / 100;
  const double pu_max = uplift_pu_max();

  PzaFigures set(kPdtHaatsu, "HAATSU");
  plat::LineWriter& w = set.out();
  for (int r = 0; r < kTideMax; ++r) {
    if (!case_on(r, 2))
      continue;
    // The number has to match the $0 line that write_haatsu_pdt prints for the same row: row 1
    // gives HZU03.PZK in both.
    set.begin_figure(sjf<"HZU%02d.PZK">(2 * r + 1), kFigKindReport, size);
    // Without a usable scale the figure is still begun and ended, so each active row keeps its
    // entry in the set.
    if (f.scale > 0.0) {
      draw_haatsu_diagram(w, rec_of(r), f, pmax);
      draw_wall_section(w, 1400, f.h, f.scale, f.xmin, f.bottom, 0);
      draw_uplift_diagram(w, rec_of(r), f, 1400, pu_max);
      draw_levels_right(w, fig_trunc(xs * f.scale) + 1550, f.h, f.scale, f.bottom, -1, 0, 0, 0.0);
    }
    set.end_figure();
  }
  set.finish(std::string("帳票-") + kTitle + "  %s OPEN不可");
}

} // namespace

// Dumps every active tide row without looking at case_flags[5], which holds back only the report
// and its figures.
void write_haatsu_csv() {
  plat::LineWriter w;
  TextLines t(w);
  for (int r = 0; r < kTideMax; ++r) {
    if (!case_on(r, 2))
      continue;
    const haatsu_rec& h = rec_of(r);
    t.line<"%s時 %+7.3fm ">(field_text(g.case_tide_nm[r]).c_str(), fv(g.case_tide[r]));
    t.blank();
    t.line(",【波圧強度】");
    t.line(",no,3 or 4,KntNo,Lv,p");
    for (int j = 0; j < std::clamp(h.n, 0, kHaatsuPcMax); ++j) {
      // Each piece takes two lines, its top level and intensity here and its bottom ones on the
      // next, where the number columns stay blank.
      t.line<",%d,%d,%d,%1.3f,%1.3f">(j, h.shape[j], h.KntNo[j], fv(h.Lv[j][0]), fv(h.p[j][0]));
      t.line<",  ,  ,  ,%1.3f,%1.3f">(fv(h.Lv[j][1]), fv(h.p[j][1]));
    }
    t.blank();
    t.line(",【波圧合力およびモーメント】");
    t.line(",no,,p,h,P,y,M");
    const int cnt = knt_in_use();
    write_plane_csv(t, h.knt, cnt);
    t.blank();
    t.blank();
    t.line(",【揚圧力およびモーメント】");
    t.line(",検討点,,,yk,B,pu,x,pu・x");
    for (int k = 0; k < cnt; ++k) {
      const uplift_rec& u = h.uplift[k];
      // With uplift switched off for the row, zeros are printed in place of the stored values, so
      // the dump shows what is applied and keeps its columns.
      const bool off = g.uplift_off[r] == 1;
      t.put<",%s<%+7.3fm 面>,">(knt_label(k).c_str(), fv(g.knt_tbl[k].y));
      t.line<",0.5,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f">(off ? 0.0 : fv(u.pu), off ? 0.0 : fv(u.B),
                                                   off ? 0.0 : fv(u.U), off ? 0.0 : fv(u.x),
                                                   off ? 0.0 : fv(u.M));
    }
    t.blank();
    t.blank();
  }
  write_engine_file(plat::here(kHaatsuCsv), w.bytes(),
                    "検討点毎の波圧・揚圧力 チェックファイル %s OPEN不可");
}

void write_haatsu_pdt() {
  // This return also skips the figures, because write_haatsu_pza is called only at the end of this
  // function.
  if (g.case_flags[5] != 1)
    return;
  PdtReport rep(kPdtHaatsu, "HAATSU", sjf(kTitle));
  TextLines t(rep.out());
  t.line<"$M0 %s">(sjf(kTitle).c_str());
  pdt_template(t.out(), 1, forms::lines(1));
  // Marks the first active row rather than row 0, which may itself be inactive. It controls the
  // general intensity forms, which would otherwise be missing or repeated.
  bool first = true;
  for (int r = 0; r < kTideMax; ++r) {
    if (!case_on(r, 2))
      continue;
    const haatsu_rec& h = rec_of(r);
    t.line<"$M1  %s時 %+7.3fm ">(field_text(g.case_tide_nm[r]).c_str(), fv(g.case_tide[r]));
    pdt_template(t.out(), first ? 0 : 1, forms::lines(1));
    write_haatsu_wave(h, t);
    write_haatsu_intensity(h, first, t);
    t.line<"$0                  HZU%02d.PZK">(2 * r + 1);
    write_haatsu_forces(h, t);
    pdt_template(t.out(), 0, forms::lines(2));
    // When uplift is off, a heading and a remark stand in for both the intensity and the force
    // section. The design values further down are still written and choose their own forms for
    // this case.
    if (g.uplift_off[r] == 1) {
      t.line("$M2 揚圧力およびモーメント");
      pdt_template(t.out(), 0, forms::lines(2));
      t.line("00    ※ 揚圧力は考慮しない");
    } else {
      write_uplift_intensity(h, t, r);
      write_uplift_forces(h, t);
    }
    // The stability table holds three states per tide row with the receding wave as state 2, so
    // row 1 reads entry 3 × 1 + 2 = 5.
    if (partial())
      write_haatsu_design(t, 3 * r + 2, r);
    first = false;
  }
  rep.finish(std::string("帳票-") + kTitle + "  %s OPEN不可");
  write_haatsu_pza();
}

} // namespace eng
