// Residual water pressure report: per tide row the characteristic block and, with partial
// factors, one block per factor case whose design level differs; its figures and the check dump.
#include "engine/actions/write_zansui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/calc_zansui.h"
#include "engine/actions/knt_force_report.h"
#include "engine/actions/pressure_figure.h"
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

// Turns the residual water pressure results in zansui_tbl into a report, a set of figures and a
// CSV dump. Each tide row holds 13 factor cases: 0 is the characteristic one, and j from 1 to 12
// stands for state (j - 1) / 4 and check (j - 1) % 4. psf_flag[j] steers the output: 0 means same
// as the characteristic case, 1 means a block of its own, and 2 marks a receding-wave case that
// equals the permanent one. write_zansui_pdt writes the figures first and then refers to them by
// name from the text. Nothing is recalculated here, so the tables must be filled beforehand.
constexpr double kTol = 0.0001;
constexpr const char* kTitle = "残留水圧の算定";

constexpr const char* kStateNames[kJotaiMax] = {"永続状態", "変動状態:レベル1地震動",
                                                "変動状態:引き波"};
// Indexed by (j - 1) % 4, so the order must stay that of the cases in kCaseLabels.
constexpr const char* kCheckNames[4] = {"滑動用", "転倒用", "平均値", "支持力用"};
constexpr const char* kCaseLabels[kPsfCaseMax] = {"特性値",
                                                  "永続状態-滑動",
                                                  "永続状態-転倒",
                                                  "永続状態-平均値",
                                                  "永続状態-支持力",
                                                  "変動状態-滑動",
                                                  "変動状態-転倒",
                                                  "変動状態-平均値",
                                                  "変動状態-支持力",
                                                  "変動状態(引き波)-滑動",
                                                  "変動状態(引き波)-転倒",
                                                  "変動状態(引き波)-平均値",
                                                  "変動状態(引き波)-支持力"};
// Indexed directly by case number 1 to 3, hence the empty first entry.
constexpr const char* kNotePrefix[4] = {"", "00   ※ 滑動", "00   ※ 転倒", "00   ※ 平均値"};
constexpr int kMeanCheck = 2;
// State 1, check 2: 1 + 4 × 1 + 2 = 7.
constexpr int kSeismicMeanCase = 7; // never printed

double fv(double v) {
  return require_finite(v, "残留水圧の算定");
}

// Shows how the design level was reached, in the form that fits the method. Method 2 factors only
// the height above the tide: with γ = 1.05, RWL = 1.0 and tide 0.4 it is 1.05 × 0.6 + 0.4 = 1.03.
// Under method 1 a negative level is raised: -2.0 with γ = 1.05 gives -2.0 + 0.05 × 2.0 = -1.9,
// where the product would give -2.1. The result itself is read from the record, so these formulas
// must follow the calculation.
void write_zansui_rwl_lines(TextLines& t, const zansui_rwl_rec& c, int state, int check, int form) {
  t.line<"$M2 %s(%s)残留水位 %+7.3fm">(sjf(kCheckNames[check]).c_str(),
                                       sjf(kStateNames[state]).c_str(), fv(c.rwl_d));
  pdt_template(t.out(), form, forms::lines(1));
  const std::string sym = sjf(check == kMeanCheck ? "μ$SRWL$Z/RWL$Sk$Z" : "γ$SRWL$Z");
  if (g.zansui_rwl_method == 2)
    t.line<"00     RWL$Sd$Z = %s・RWL = %1.2f ×(%1.3f %s) %s = %+1.3f (m)">(
        sym.c_str(), fv(c.gamma), fv(c.rwl), signed_term('-', fv(c.tide)).c_str(),
        signed_term('+', fv(c.tide)).c_str(), fv(c.rwl_d));
  else if (g.zansui_rwl_method == 1 && c.rwl < 0.0)
    // The rule adds (γ - 1)|RWL|, which the plain product would not show.
    t.line<"00     RWL$Sd$Z = %s・RWL = %1.3f + (%1.2f - 1)×%1.3f = %+1.3f (m)">(
        sym.c_str(), fv(c.rwl), fv(c.gamma), fv(std::fabs(c.rwl)), fv(c.rwl_d));
  else
    t.line<"00     RWL$Sd$Z = %s・RWL = %1.2f ×%1.3f = %+1.3f (m)">(sym.c_str(), fv(c.gamma),
                                                                    fv(c.rwl), fv(c.rwl_d));
}

// Prints the forces and moments per check plane. The row count is needed before the table starts,
// so it is worked out from the planes first: 3 fixed rows, then for each plane its items and one
// more row. A plane other than the last adds another when it carries a moment above kTol. Two
// planes with 2 and 1 items and no carry give 3 + 3 + 2 = 8.
void write_zansui_forces(TextLines& t, const knt_force_rec* planes, int j) {
  const int cnt = knt_in_use();
  int rows = 3;
  for (int k = 0; k < cnt; ++k)
    rows += std::clamp(planes[k].m, 0, kKntItemMax) + 1 +
            (k < cnt - 1 && std::fabs(planes[k].carry_M) > kTol ? 1 : 0);
  t.line<"$R  %d">(rows);
  pdt_template(t.out(), 0, forms::VNQ_ZSU4);
  // The subscript is plain W without partial factors, Wk for the characteristic case and Wd for a
  // design case.
  const char* sub = g.psf_method == 0 ? "W" : j >= 1 ? "Wd" : "Wk";
  t.line<"01  P$S%s$Z">(sub);
  t.line<"02  P$S%s$Z・y">(sub);
  write_plane_items(t, planes, forms::VNQ_ZSU5, forms::VNQ_ZSU6, forms::VNQ_ZSU7);
  pdt_template(t.out(), 0, forms::lines(1));
}

// Names the checks that have no block of their own because their factors are 1.0. It is printed
// once per tide row, after the characteristic block whose values those checks use.
void write_equal_factor_note(TextLines& t, const zansui_rec& z, int r) {
  auto not_one = [&](std::initializer_list<int> cases) {
    for (int j : cases)
      if (z.psf_flag[j] != 1)
        return true;
    return false;
  };
  const bool normal = case_on(r, 0) && not_one({1, 2, 3, 4});
  // Case 7, the seismic mean, is left out here and passed as 1 in the list below, so it neither
  // triggers the note nor appears in it.
  const bool seismic = case_on(r, 1) && not_one({5, 6, 8});
  const bool receding = case_on(r, 2) && not_one({9, 10, 11, 12});
  if (!(normal || seismic || receding))
    return;
  pdt_template(t.out(), 2, forms::lines(2));
  t.line("00   ※ 以下のケースでは各係数が1.0のため、残留水位の設計用値は特性値と同値となる。");
  t.line("01      よって、各照査時の残留水圧の設計用値として特性値を使用する。");
  const int* f = z.psf_flag;
  struct Line {
    bool on;
    const char* format;
    std::string list;
  };
  // The lists take only cases with flag 0. A receding-wave case with flag 2 is not named here,
  // since it follows the permanent design value and has its own note in write_zansui_pdt.
  const Line lines[] = {
      {case_on(r, 0), "00        永続状態                       %s",
       list_unit_psf_checks(f[1], f[2], f[3], f[4])},
      {case_on(r, 1), "00        レベル1地震動に関する変動状態  %s",
       list_unit_psf_checks(f[5], f[6], 1, f[8])},
      {case_on(r, 2), "00        波浪に関する変動状態(引波時)     %s",
       list_unit_psf_checks(f[9], f[10], f[11], f[12])},
  };
  for (const Line& l : lines) {
    if (!l.on || l.list.empty())
      continue;
    pdt_template(t.out(), 2, forms::lines(1));
    t.line(l.format, l.list.c_str());
  }
}

// ---- figures -----------------------------------------------------------------------------

void zansui_fig_extent(double& pmax, double& pmin, double& hi, double& lo) {
  // Start values that any real level replaces. If no level is found, hi and lo stay so far out
  // that the min and max in write_zansui_pza keep the wall's own extent. pmin starts at 0 so that
  // the zero line is always within the pressure range.
  pmax = -999.0;
  pmin = 0.0;
  hi = -999.0;
  lo = 999.0;
  for (int r = 0; r < kTideUsed; ++r) {
    if (!tide_row_on(r))
      continue;
    for (int j = 0; j <= 8; ++j) {
      const zansui_lv_rec& l = zansui_tbl[r].lst[j];
      for (int i = 0; i < std::clamp(l.n, 0, kZansuiLvMax); ++i) {
        pmax = std::max(pmax, fv(l.p[i]));
        pmin = std::min(pmin, fv(l.p[i]));
        hi = std::max(hi, fv(l.Lv[i]));
        lo = std::min(lo, fv(l.Lv[i]));
      }
    }
  }
}

// The diagram of one factor case landward of the wall line at x0.
void draw_zansui_diagram(plat::LineWriter& w, const zansui_lv_rec& l, const PressureFrame& f,
                         int x0, double pmin, double pmax) {
  // Levels bound the pieces, so n levels give n - 1 pieces and fewer than two leave nothing to
  // draw.
  const int n = std::clamp(l.n, 0, kZansuiLvMax);
  if (n < 2)
    return;
  const double sp = f.scale / 10.0;
  // The width comes from the pressure range of the whole set, not of this case, so the dimension
  // lines stand at the same place in each figure.
  const DiagramLayout layout{
      +1, x0 + fig_trunc((pmax - pmin) * sp) + 50, 50, x0 - 50, 30, 20, 60, x0 - 12, x0 - 75, true};
  PressureDiagram d(w, f, x0, sp, pmin, layout);
  int item = 0;
  for (int i = 1; i < n; ++i) {
    const double pt = fv(l.p[i - 1]), pb = fv(l.p[i]);
    const double lt = fv(l.Lv[i - 1]), lb = fv(l.Lv[i]);
    d.piece(lt, pt, lb, pb);
    // Items are numbered as the stage made them: a uniform piece always gives one.
    if (l.KntNo[i] >= 0) {
      if (std::fabs(pt - pb) < kTol) {
        d.uniform_item(lt, pb, lb, ++item, 40);
      } else {
        // A sloping piece splits into a top and a bottom part, and an end with zero pressure takes
        // no number. From 0 to 5 the bottom part gets number 1 and the top none; a uniform piece
        // below it then gets 2. This must match the numbering of the force table.
        const int top_no = std::fabs(pt) >= kTol ? ++item : 0;
        const int bottom_no = std::fabs(pb) >= kTol ? ++item : 0;
        d.linear_items(lt, pt, lb, pb, pt > kTol, false, top_no, bottom_no, 40);
      }
    }
    // Later pieces label only their lower end, so a level shared by two pieces is not labelled
    // twice. The first piece has to add its upper end itself, if there is pressure there.
    if (i == 1 && pt > kTol)
      d.label(lt, pt, true);
    d.label(lb, pb, true);
    d.height(lt, lb, i == 1);
  }
  d.wall_line(fv(l.Lv[0]), fv(l.Lv[n - 1]));
}

// Writes one figure for the characteristic case and for each case with a nonzero flag, per active
// tide row. All share one frame and scale, so they can be compared with each other.
void write_zansui_pza() {
  // Has to come before the fig_ extents are read into the frame below.
  calc_fig_extent(0);
  double pmax = 0.0, pmin = 0.0, hi = 0.0, lo = 0.0;
  zansui_fig_extent(pmax, pmin, hi, lo);
  PressureFrame f;
  f.xmin = fig_xmin;
  // The frame is widened to take in water levels that lie above or below the wall section.
  f.bottom = std::min(fig_ymin, lo);
  f.top = std::max(fig_ymax, hi);
  const double xs = fig_xmax - fig_xmin, ys = f.top - f.bottom;
  f.scale = section_scale(xs, 1600.0, ys, 1600.0);
  f.h = fig_trunc(ys * f.scale) + 200;
  // The size follows from the drawing height plus margins: a height of 10 at scale 100 gives h =
  // 1000 + 200 = 1200 and size (1200 + 200) / 100 = 14.
  const int size = (f.h + 200) / 100;
  const int x0 = fig_trunc(xs * f.scale) + 1300;

  PzaFigures set(kPdtZansui, "ZANSUI");
  plat::LineWriter& w = set.out();
  for (int r = 0; r < kTideUsed; ++r) {
    if (!tide_row_on(r))
      continue;
    const zansui_rec& z = zansui_tbl[r];
    for (int j = 0; j < kPsfCaseMax; ++j) {
      if (j != 0 && z.psf_flag[j] == 0)
        continue;
      // The name is built from row and case exactly as in the $0 line of write_zansui_pdt, for
      // example ZSU106.PZK for row 1, case 6. Change both together, or the report will point at a
      // figure that does not exist.
      set.begin_figure(sjf<"ZSU%1d%02d.PZK">(r, j), kFigKindReport, size);
      // Without a usable scale the figure is still opened and closed, so the name that the report
      // refers to remains present but empty.
      if (f.scale > 0.0) {
        draw_zansui_diagram(w, z.lst[j], f, x0, pmin, pmax);
        draw_wall_section(w, 900, f.h, f.scale, f.xmin, f.bottom, 0);
        draw_levels_left(w, 800, f.h, f.scale, f.bottom, -1, j == 0 ? 0 : j + 1,
                         fv(z.rwl_case[j].rwl_d), 0, r);
      }
      set.end_figure();
    }
  }
  set.finish(std::string("帳票-") + kTitle + "  %s OPEN不可");
}

} // namespace

// Joins the names of the checks whose flag is 0; any other value leaves a check out. The mean is
// the third argument but comes last in the text. Flags 0, 1, 1, 0 give sliding and bearing. With
// no zero flag the list is empty, which the callers test before printing. The surcharge report
// uses it too.
std::string list_unit_psf_checks(int slide, int over, int mean, int bearing) {
  std::string s;
  if (slide == 0)
    s += "滑動、";
  if (over == 0)
    s += "転倒、";
  if (bearing == 0)
    s += "支持力、";
  if (mean == 0)
    s += "平均値、";
  // Each name brought its own separator, so the last one is cut off. This is done before plat::sj,
  // while the text and the separator literal are still in the same encoding.
  if (!s.empty())
    s.resize(s.size() - std::string("、").size());
  return plat::sj(s);
}

// Dumps all 13 cases of every active tide row, whatever their flags or the factor method, so it
// also shows cases that the report passes over.
void write_zansui_csv() {
  plat::LineWriter w;
  TextLines t(w);
  const int cnt = knt_in_use();
  for (int r = 0; r < kTideUsed; ++r) {
    if (!tide_row_on(r))
      continue;
    const zansui_rec& z = zansui_tbl[r];
    for (int j = 0; j < kPsfCaseMax; ++j) {
      const zansui_rwl_rec& c = z.rwl_case[j];
      t.put<"%s時 %+1.3fm 【%s】 RWLk=%+1.3fm γRWL=%1.3f RWLd=%1.3fm  ">(
          field_text(g.case_tide_nm[r]).c_str(), fv(c.tide), sjf(kCaseLabels[j]).c_str(), fv(c.rwl),
          fv(c.gamma), fv(c.rwl_d));
      // Ends the line begun by put above. Any nonzero flag counts as different here, including 2.
      t.line(z.psf_flag[j] != 0 ? "《特性値と違う》" : "《特性値と同じ》");
      t.blank();
      t.line(",【残留水圧強度】");
      t.line(",no,KntNo,Lv,p");
      const zansui_lv_rec& l = z.lst[j];
      for (int i = 0; i < std::clamp(l.n, 0, kZansuiLvMax); ++i)
        t.line<",%d,%d,%1.3f,%1.3f">(i, l.KntNo[i], fv(l.Lv[i]), fv(l.p[i]));
      t.blank();
      t.line(",【残留水圧およびモーメント】");
      t.line(",no,,pw,h,Pw,y,Pw・y");
      write_plane_csv(t, z.knt[j], cnt);
      t.blank();
      t.blank();
    }
  }
  write_engine_file(plat::here(kZansuiCsv), w.bytes(),
                    "検討点毎の残留水圧 チェックファイル %s OPEN不可");
}

// Writes the figures, then the report text. A row whose characteristic case has no water
// difference, or a residual level below the wall base, gets a single sentence in place of its
// blocks.
void write_zansui_pdt() {
  write_zansui_pza();
  PdtReport rep(kPdtZansui, "ZANSUI", sjf(kTitle));
  TextLines t(rep.out());
  t.line<"$M0 %s">(sjf(kTitle).c_str());
  pdt_template(t.out(), 1, forms::lines(1));
  if (g.zansui_sw == 1) {
    pdt_template(t.out(), 0, forms::lines(2));
    t.line("00   　残留水圧は作用しない");
  } else {
    // Without partial factors only case 0 is printed, and it then goes without a heading because
    // there is nothing to tell it apart from.
    const int cases = g.psf_method != 0 ? kPsfCaseMax : 1;
    bool first_row = true;
    for (int r = 0; r < kTideUsed; ++r) {
      const zansui_rec& z = zansui_tbl[r];
      if (z.done != 1)
        continue;
      t.line<"$M1  %s時 %+1.3fm (R.W.L.= %+1.3fm)">(field_text(g.case_tide_nm[r]).c_str(),
                                                    fv(g.case_tide[r]), fv(g.case_rwl[r]));
      const zansui_rwl_rec& c0 = z.rwl_case[0];
      if (c0.status == kZansuiNoDifference) {
        pdt_template(t.out(), 0, forms::lines(2));
        t.line<"00    水位差 0.0 のため、残留水圧は作用しない。前面水位=%+1.3fm  残留水位=%+1.3fm">(
            fv(c0.tide), fv(c0.rwl));
        // Leaves first_row as it is, so the first row that really prints blocks still gets the
        // form meant for the first one.
        continue;
      }
      if (c0.status == kZansuiBelowEnd) {
        pdt_template(t.out(), 0, forms::lines(2));
        t.line<
            "00    残留水位が堤体底面より下に位置するため残留水圧は作用しない。堤体底面=%+1.3fm">(
            fv(g.wall_base_lv));
        continue;
      }
      pdt_template(t.out(), first_row ? 0 : 1, forms::lines(1));
      first_row = false;
      bool first_block = true;
      for (int j = 0; j < cases; ++j) {
        // A design case needs flag 1 and an active state for this row. (j - 1) / 4 turns the case
        // into its state: j = 9 belongs to state 2, the receding wave.
        if (j >= 1 && (z.psf_flag[j] != 1 || !case_on(r, (j - 1) / 4) || j == kSeismicMeanCase))
          continue;
        const zansui_rwl_rec& c = z.rwl_case[j];
        if (j == 0) {
          if (cases == kPsfCaseMax) {
            t.line<"$M2 残留水位(特性値) %+7.3fm">(fv(c.rwl));
            pdt_template(t.out(), first_block ? 0 : 1, forms::lines(1));
          }
        } else {
          write_zansui_rwl_lines(t, c, (j - 1) / 4, (j - 1) % 4, first_block ? 0 : 1);
        }
        first_block = false;
        pdt_template(t.out(), 0, forms::lines(2));
        t.line<"00     水位差 = %1.3f %s = %1.3f (m)">(
            fv(c.rwl_d), signed_term('-', fv(c.tide)).c_str(), fv(c.dh));
        t.line<"01     残留水圧強度 pw = %1.3f×%1.3f = %1.3f (kN/m$U2$Z)">(fv(c.dh), fv(g.gamma_w),
                                                                           fv(c.pw));
        t.line<"$0                  ZSU%1d%02d.PZK">(r, j);
        write_zansui_forces(t, z.knt[j], j);
        if (j == 0 && g.psf_method != 0)
          write_equal_factor_note(t, z, r);
        // The receding-wave case of the same check lies 8 places further on: j = 1 looks at flag
        // 9. Being inside the loop, the note appears only below a permanent block that was itself
        // printed, which is the value it refers to.
        if (j >= 1 && j <= 3 && case_on(r, 2) && z.psf_flag[j + 8] == 2) {
          pdt_template(t.out(), 2, forms::lines(1));
          t.line<"%s:変動状態(引き波)の係数は永続状態と同じため、永続状態の設計用値を使用する。">(
              sjf(kNotePrefix[j]).c_str());
        }
        pdt_template(t.out(), 2, forms::lines(2));
      }
    }
  }
  rep.finish(std::string("帳票-") + kTitle + "  %s OPEN不可");
}

} // namespace eng
