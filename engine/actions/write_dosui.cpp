// Hydrodynamic pressure report: per tide row with a seismic case the Westergaard pressure of the
// characteristic variant and of every design variant whose factor differs, its figures and the
// check dump.
#include "engine/actions/write_dosui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/calc_dosui.h"
#include "engine/actions/knt_force.h"
#include "engine/actions/pressure_figure.h"
#include "engine/actions/write_zansui.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/knt_name.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "report_files/check_files.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// Net pressures up to this value get no detail rows in the report, and intensities below it no
// label in the figure.
constexpr double kTol = 0.0001;
constexpr const char* kTitle = "動水圧の算定";
// Indexed by variant - 1, like kFactorSymbols, because the characteristic variant has no check;
// kVariantNames is indexed by the variant itself.
constexpr const char* kCheckNames[4] = {"滑動用", "転倒用", "平均値", "支持力用"};
constexpr const char* kSeismicState = "変動状態:レベル1地震動";
constexpr const char* kFactorSymbols[4] = {"γ$Skh$Z", "γ$Skh$Z", "μ$SRWL$Z/RWL$Sk$Z", "γ$Skh$Z"};
constexpr const char* kVariantNames[kPsfVarMax] = {"特性値", "変動状態－滑動", "変動状態－転倒",
                                                   "変動状態－平均値", "変動状態－支持力"};
// This holds for the report only: the figure set and the check dump still include the variant.
constexpr int kMeanVariant = 3; // never printed

double fv(double v) {
  return require_finite(v, "動水圧の算定");
}

// Entry 0 of case_flags is the switch tested in write_dosui_pdt, so tide row r is found at 1 + r.
bool seismic_on(int r) {
  return g.case_flags[1 + r] != 0;
}

// Takes the check index, which is the variant number minus 1. The result printed is the stored
// khd, not a product formed here, e.g. 1.20×0.150 = 0.180.
void write_dosui_kd_lines(TextLines& t, const dosui_var_rec& v, int check) {
  t.line<"$M2 %s(%s)設計震度">(sjf(kCheckNames[check]).c_str(), sjf(kSeismicState).c_str());
  pdt_template(t.out(), 1, forms::lines(2));
  t.line<"00     k$Shd$Z = %s・k$Shk$Z = %4.2f×%1.3f = %1.3f">(sjf(kFactorSymbols[check]).c_str(),
                                                               fv(v.gamma_kh), fv(v.kh), fv(v.khd));
}

// Prints one variant: ground level and water depth, then the part above the wall top if the water
// stands over it, then the pressures per study point. Relies on the values in v being complete, as
// nothing is calculated here.
void write_dosui_tables(TextLines& t, const dosui_var_rec& v) {
  pdt_template(t.out(), 0, forms::VXT_DS08);
  t.line<"01  %7.3f  ">(fv(v.ground_lv));
  t.line<"02  %7.3f  ">(fv(v.h));
  pdt_template(t.out(), 0, forms::lines(1));
  const bool over = v.over_top == 1;
  if (over) {
    t.line("$R  5");
    pdt_template(t.out(), 0, forms::lines(1));
    t.line("00   静水面から天端までの動水圧(控除部分)");
    pdt_template(t.out(), 0, forms::VXT_DS03);
    pdt_template(t.out(), 0, forms::VXT_DS04);
    t.line<"02  %6.3f">(fv(v.ded_y));
    t.line<"03  %7.3f">(fv(v.ded_pdw));
    // Stored as a positive amount and printed negative, because it is deducted from the pressure
    // on the full height.
    t.line<"04  %7.3f">(-fv(v.ded_pdw_res));
    t.line<"05  %7.3f">(fv(v.ded_hdw));
    pdt_template(t.out(), 0, forms::lines(1));
  }
  const int cnt = knt_in_use();
  // Has to mirror the loop below: 3 fixed rows, one net row per point, and for points with
  // pressure one detail row, or two with a deduction. Four points, three of them with pressure and
  // a deduction, give 3 + 4 + 3×2 = 13.
  int rows = 3;
  for (int i = 0; i < cnt; ++i)
    rows += 1 + (v.net_pdw_res[i] > kTol ? (over ? 2 : 1) : 0);
  t.line<"$R  %d">(rows);
  pdt_template(t.out(), 0, forms::lines(1));
  t.line("00   検討点毎の動水圧");
  pdt_template(t.out(), 0, forms::VXT_DS05);
  for (int i = 0; i < cnt; ++i) {
    // The same condition as in the row count; changing one without the other makes the announced
    // count wrong.
    if (v.net_pdw_res[i] > kTol) {
      pdt_template(t.out(), 0, forms::VXT_DS06);
      t.line<"02  %6.3f">(fv(v.y_dw[i]));
      t.line<"03  %7.3f">(fv(v.pdw[i]));
      t.line<"04  %7.3f">(fv(v.pdw_res[i]));
      t.line<"05  %7.3f">(fv(v.hdw[i]));
      t.line<"06  %7.3f">(fv(v.arm[i]));
      t.line<"07  %8.3f">(fv(v.m[i]));
      if (over) {
        pdt_template(t.out(), 0, forms::VXT_DS06);
        t.line("01     控除");
        t.line<"04  %7.3f">(-fv(v.ded_pdw_res));
        t.line<"06  %7.3f">(fv(v.ded_arm[i]));
        t.line<"07  %8.3f">(-fv(v.ded_m[i]));
      }
    }
    // The net row is written for every point, also when the detail rows are left out.
    pdt_template(t.out(), 0, forms::VXT_DS07);
    t.line<"01   %s">(knt_level_label(i).c_str());
    t.line<"04  %7.3f">(fv(v.net_pdw_res[i]));
    t.line<"07  %8.3f">(fv(v.net_m[i]));
  }
}

// Dumps one variant in full. Unlike the report it applies no tolerance and keeps deductions with
// their stored sign.
void write_dosui_csv_var(TextLines& t, const dosui_var_rec& v, int r, int k) {
  t.line<" %s時 %+7.3fm 【%s】khd = %1.3f × %1.3f = %1.3f">(
      field_text(g.case_tide_nm[r]).c_str(), fv(g.case_tide[r]), sjf(kVariantNames[k]).c_str(),
      fv(v.gamma_kh), fv(v.kh), fv(v.khd));
  t.line<",,（港外）,地盤高,%lf,,水深Ｈ,%lf,%s">(
      fv(v.ground_lv), fv(v.h), sjf(v.acts == 1 ? "作用する" : "作用しない").c_str());
  const bool over = v.over_top == 1;
  t.line(over ? ",,天端を超えて作用" : ",,通常作用");
  if (over) {
    t.blank();
    t.line(",静水面～天端面までの控除部分");
    t.line(",Lv,,y,pdw,Pdw,Hdw,DL");
    t.line<",%lf,控除（港外）,%lf,%lf,%lf,%lf,%lf">(fv(v.top_lv), fv(v.ded_y), fv(v.ded_pdw),
                                                    fv(v.ded_pdw_res), fv(v.ded_hdw), fv(v.ded_dl));
  }
  t.blank();
  t.line(",,,y,pdw,Pdw,Hdw,DL,Y,Pdw・Y");
  for (int i = 0; i < knt_in_use(); ++i) {
    t.put<",%s %+7.3fm,">(knt_label(i).c_str(), fv(g.knt_tbl[i].y));
    t.line<",%lf,%lf,%lf,%lf,%lf,%lf,%lf">(fv(v.y_dw[i]), fv(v.pdw[i]), fv(v.pdw_res[i]),
                                           fv(v.hdw[i]), fv(v.dl[i]), fv(v.arm[i]), fv(v.m[i]));
    // Each point gets its gross, deduction and net lines whether or not over_top is set, so the
    // line pattern stays the same for all points.
    t.line<",,,,,%lf,,,%lf,%lf">(fv(v.ded_pdw_res), fv(v.ded_arm[i]), fv(v.ded_m[i]));
    t.line<",,,,,%lf,,,,%lf">(fv(v.net_pdw_res[i]), fv(v.net_m[i]));
  }
}

// ---- figures -----------------------------------------------------------------------------

constexpr int kBaseX = 800; // the base line of the diagram
constexpr int kText = 50;

// Covers all present tide rows and all variants, so one pressure scale serves every figure.
// Starting from 0, it returns 0 when no intensity is positive, and write_dosui_pza then leaves the
// diagrams out.
double dosui_pdw_max() {
  double m = 0.0;
  for (int r = 0; r < kTideMax; ++r)
    if (dosui_tbl[r].present == 1)
      for (const dosui_var_rec& v : dosui_tbl[r].var)
        for (int i = 0; i < knt_in_use(); ++i)
          m = std::max(m, fv(v.pdw[i]));
  return m;
}

void diagram_line(plat::LineWriter& w, int x1, int y1, int x2, int y2) {
  pzk_line(w, x1, y1, x2, y2, kLineSolid, 1);
}

// A labelled intensity at (x, y): the leader and the text left of the curve.
void intensity_text(plat::LineWriter& w, int x, int y, double p) {
  diagram_line(w, x - 25, y, x - 425, y);
  // The start is held at 0 so that a wide intensity cannot push the text to a negative coordinate.
  pzk_text(w, std::max(x - 400, 0), y - 10, kText, kText, 0, kPenThin, intensity_label("%7.3f", p));
}

// Draws the pressure to the left of the base line as a chain of short segments down to the level
// of the last study point, then adds the labelled intensity at each point. The frame's scale must
// be positive, because the step is derived from it; write_dosui_pza checks that.
void draw_dosui_diagram(plat::LineWriter& w, const dosui_var_rec& v, const PressureFrame& f,
                        double ps) {
  const int cnt = knt_in_use();
  if (cnt == 0 || ps <= 0.0)
    return;
  const double last_lv = fv(v.eval_lv[cnt - 1]);
  const bool over = v.over_top == 1;
  const int yb = f.y(last_lv);
  // The diagram begins at the wall top when the water stands above it, otherwise at the water
  // level.
  const int yt = f.y(over ? fv(v.top_lv) : fv(v.lv));
  diagram_line(w, kBaseX, yb, kBaseX, yt);
  int px = kBaseX, py = yt;
  double start = fv(v.lv);
  if (over) {
    // With water above the wall top the curve does not start from zero but from the intensity
    // already reached at the top, which is drawn and labelled first.
    px = kBaseX - fig_trunc(fv(v.ded_pdw) * ps);
    diagram_line(w, kBaseX, yt, px, yt);
    intensity_text(w, px, yt, fv(v.ded_pdw));
    start = fv(v.top_lv);
  }
  auto intensity = [&](double y) {
    // Grows with the root of depth times total water depth: khd 0.15, gamma 10.1, h 10 and 2.5
    // below the water level give 7/8×0.15×10.1×5 = 6.628. The lower limit of 0 keeps the root
    // defined for levels above the water.
    return 7.0 / 8.0 * v.khd * v.gamma * std::sqrt(std::max(0.0, (v.lv - y) * v.h));
  };
  // Ten figure units expressed as a level difference; at scale 100 this is 0.1 m.
  const double step = 10.0 / f.scale;
  for (int n = 1;; ++n) {
    // Computed from n instead of by repeated subtraction, so rounding errors do not add up along
    // the curve.
    const double y = start - n * step;
    // Written as a negation so that a NaN level ends the loop too.
    if (!(y > last_lv))
      break;
    const int x = kBaseX - fig_trunc(fv(intensity(y)) * ps), yy = f.y(y);
    // Points that fall on the same figure coordinates would only give segments without length.
    if (x != px || yy != py)
      diagram_line(w, px, py, x, yy);
    px = x;
    py = yy;
  }
  // The loop stops above the last level, so the closing segment goes to it exactly.
  diagram_line(w, px, py, kBaseX - fig_trunc(fv(intensity(last_lv)) * ps), yb);
  for (int i = 0; i < cnt; ++i) {
    if (std::fabs(v.pdw[i]) < kTol)
      continue;
    const int y = f.y(fv(v.eval_lv[i])), x = kBaseX - fig_trunc(fv(v.pdw[i]) * ps);
    diagram_line(w, x, y, kBaseX, y);
    intensity_text(w, x, y, fv(v.pdw[i]));
  }
}

// Draws one figure for every variant of every present tide row, also for variants the report does
// not refer to. Extent, scale and height are the same for all of them.
void write_dosui_pza() {
  calc_fig_extent(0);
  PressureFrame f;
  f.xmin = fig_xmin;
  f.bottom = fig_ymin;
  f.top = fig_ymax;
  const double xs = fig_xmax - fig_xmin, ys = fig_ymax - fig_ymin;
  f.scale = section_scale(xs, 1500.0, ys, 1800.0);
  const double pmax = dosui_pdw_max();
  // Without an intensity above 1e-9 the diagram is left out.
  const double ps = pmax > 1e-9 ? 300.0 / pmax : 0.0;
  // Leaves 200 units above the section: a height of 15 at scale 100 gives h = 1700 and a size of
  // 19.
  f.h = fig_trunc(ys * f.scale) + 200;
  const int size = (f.h + 200) / 100;

  PzaFigures set(kPdtDosui, "DOSUI");
  plat::LineWriter& w = set.out();
  for (int r = 0; r < kTideMax; ++r) {
    if (dosui_tbl[r].present != 1)
      continue;
    for (int k = 0; k < kPsfVarMax; ++k) {
      const dosui_var_rec& v = dosui_tbl[r].var[k];
      // Must match the name written at the end of each variant in write_dosui_pdt; tide row 1 and
      // variant 2 give DSU012.PZK.
      set.begin_figure(sjf<"DSU%02d%1d.PZK">(r, k), kFigKindReport, size);
      // Without a usable scale the figure is still opened and closed, so its name exists in the
      // set.
      if (f.scale > 0.0) {
        draw_wall_section(w, 950, f.h, f.scale, f.xmin, f.bottom, 0);
        draw_dosui_diagram(w, v, f, ps);
        draw_levels_right(w, fig_trunc(xs * f.scale) + 1250, f.h, f.scale, f.bottom, -1, 1,
                          g.dosui_rwl_sw == 1 ? 1 : 0, fv(v.lv));
      }
      set.end_figure();
    }
  }
  set.finish(std::string("帳票-") + kTitle + "  %s OPEN不可");
}

} // namespace

// Writes nothing, not even the figures, unless the first case flag is set and dosui_sw is 1. With
// partial factors all variants are considered, otherwise only variant 0.
void write_dosui_pdt() {
  if (g.case_flags[0] == 0 || g.dosui_sw != 1)
    return;
  const bool partial = g.psf_method == 1;
  const int variants = partial ? kPsfVarMax : 1;
  PdtReport rep(kPdtDosui, "DOSUI", sjf(kTitle));
  TextLines t(rep.out());
  t.line<"$M0 %s">(sjf(kTitle).c_str());
  pdt_template(t.out(), 1, forms::lines(1));
  pdt_template_figure(t.out(), 0, forms::VXT_DS01, "VXT_DS01.PZK");
  if (!partial) {
    t.line<"03  %6.3f">(fv(g.kh_doatsu));
    t.line<"04  %6.3f">(fv(g.dosui_rwl_sw == 1 ? g.dosui_rwl_gamma : g.gamma_w));
  }
  for (int r = 0; r < kTideMax; ++r) {
    if (!seismic_on(r))
      continue;
    const dosui_rec& d = dosui_tbl[r];
    const dosui_var_rec& v0 = d.var[0];
    t.line("$R  5");
    // With a separate water level for this pressure, the heading shows both the tide and the level
    // used; otherwise the level alone is enough.
    if (g.dosui_rwl_sw == 1)
      t.line<"$M1  %s時 %+1.3fm (R.W.L.=%+7.3fm)">(field_text(g.case_tide_nm[r]).c_str(),
                                                   fv(g.case_tide[r]), fv(v0.lv));
    else
      t.line<"$M1  %s時 %+1.3fm ">(field_text(g.case_tide_nm[r]).c_str(), fv(v0.lv));
    pdt_template(t.out(), 0, forms::lines(1));
    // No pressure acts on this row, so a note replaces the tables. It must leave before the
    // variant loop, as write_dosui_pza draws no figure to refer to.
    if (d.present == 0) {
      pdt_template(t.out(), 0, forms::lines(3));
      t.line<"00   前面潮位(%+1.3fm)が壁体底面(%+1.3fm)より下に位置するため動水圧は作用しない">(
          fv(v0.lv), fv(v0.ground_lv));
      continue;
    }
    for (int k = 0; k < variants; ++k) {
      // Variant 0 is always printed; a design variant only if it differs, since its tables would
      // otherwise repeat the characteristic ones.
      if (k == kMeanVariant || (k >= 1 && d.differs[k] == 0))
        continue;
      const dosui_var_rec& v = d.var[k];
      if (k == 0 && variants > 1) {
        t.line<"$M2 特性値 設計震度 Kh=%1.3f">(fv(v.khd));
        pdt_template(t.out(), 0, forms::lines(1));
      } else if (k >= 1) {
        write_dosui_kd_lines(t, v, k - 1);
      }
      write_dosui_tables(t, v);
      if (k == 0 && partial) {
        // Collects the checks that get no tables of their own for the note below. The mean slot is
        // passed as 1, like a differing variant, to keep it out of the list.
        const std::string list = list_unit_psf_checks(d.differs[1], d.differs[2], 1, d.differs[4]);
        if (!list.empty()) {
          pdt_template(t.out(), 0, forms::lines(3));
          t.line<"01   ※ %s照査時の設計震度に関する係数γ$Skh$Zは 1.0 のため設計用値として">(
              list.c_str());
          t.line("02      特性値を使用する。");
        }
      }
      pdt_template(t.out(), 0, forms::lines(1));
      t.line<"$0                  DSU%02d%1d.PZK">(r, k);
    }
  }
  rep.finish(std::string("帳票-") + kTitle + "  %s OPEN不可");
  write_dosui_pza();
}

// Depends only on the present flags, not on the switches that gate the report. The text is
// collected in memory and written in one go at the end.
void write_dosui_csv() {
  plat::LineWriter w;
  TextLines t(w);
  for (int r = 0; r < kTideUsed; ++r) {
    if (dosui_tbl[r].present != 1)
      continue;
    for (int k = 0; k < kPsfVarMax; ++k)
      write_dosui_csv_var(t, dosui_tbl[r].var[k], r, k);
    t.blank();
  }
  write_engine_file(plat::here(kDosuiCsv), w.bytes(),
                    "検討点毎の動水圧 チェックファイル %s OPEN不可");
}

} // namespace eng
