// Surcharge on the wall report: the vertical loads of the surcharge lying on the wall and, in the
// seismic state, their inertia per factor variant; and the check dump of every active case.
#include "engine/actions/write_jskajyu.h"

#include <algorithm>
#include <string>

#include "engine/actions/calc_jskajyu.h"
#include "engine/actions/knt_force.h"
#include "engine/actions/write_zansui.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/knt_name.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "report_files/check_files.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// Prints the surcharge forces that the calculation has already put in jskajyu_tbl, as a formatted
// report and as a CSV dump. A case index c packs tide row and state as 3 * row + state, and the
// code splits it again with c / 3 and c % 3. The report passes each chosen case to write_block,
// which prints the vertical loads once and, in the seismic state, an inertia block for the
// characteristic values and for each variant whose factors differ. Both outputs only read the
// tables, so the calculation must have run first.
constexpr const char* kTitle = "壁体上の上載荷重の算定";
// Indexed by state, c % 3, like the two state lists below. The report takes this list or kStateSf
// according to partial(), while the CSV uses kStateDump under either method.
constexpr const char* kStatePsf[kJotaiMax] = {"永続状態", "変動状態(レベル1地震動)",
                                              "変動状態(引き波)"};
constexpr const char* kStateSf[kJotaiMax] = {"常 時", "地震時", "引波時"};
constexpr const char* kRowNames[kTideUsed] = {"L.W.L.", "H.W.L.", "任  意"};
constexpr const char* kStateDump[kJotaiMax] = {"常  時", "地震時", "引波時"};
constexpr const char* kVariantNames[kJskVarMax] = {"特性値", "滑  動", "転  倒", "平  均",
                                                   "支持力"};
constexpr const char* kFactorTexts[2] = {"特性値と同じ", "特性値と違う(帳票作成)"};
constexpr int kSeismic = 1;
constexpr int kMeanVariant = 3; // never printed

// Values pass through here just before formatting, so require_finite sees them under this report's
// title.
double fv(double v) {
  return require_finite(v, "壁体上の上載荷重の算定");
}

bool partial() {
  return g.psf_method == 1;
}

// Pieces of a point record, within its arrays.
int pieces(const jskajyu_pt_rec& p) {
  // The stored count is cut to the shortest array, so one index j can be used on all nine without
  // running past an end. A negative count becomes 0, and the point then prints no rows.
  const std::size_t n = std::min({p.w.size(), p.b.size(), p.vd.size(), p.x.size(), p.vd_x.size(),
                                  p.hd.size(), p.y.size(), p.hd_y.size(), p.vk.size()});
  return std::clamp(p.n, 0, static_cast<int>(n));
}

std::string point_label(int i) {
  return knt_label(i) + plat::fmt<"(%+1.3fm)">(fv(g.knt_tbl[i].y));
}

// Counts the rows a block will print, starting from the fixed rows in base. A point adds one row
// per piece, plus a total row when it has more than one. With base 7 and two points of 1 and 3
// pieces the result is 7 + 1 + (3 + 1) = 12. The test for the total row must stay the same as in
// the two table writers.
int block_rows(const jskajyu_pt_rec* var, int base) {
  int rows = base;
  for (int i = 0; i < knt_in_use(); ++i)
    rows += pieces(var[i]) + (pieces(var[i]) > 1 ? 1 : 0);
  return rows;
}

// Prints the vertical table from var[0], the characteristic variant, so it appears once per case
// however many inertia variants follow. The tide row goes into the heading only when the caller
// prints every case separately.
void write_jskajyu_vert(TextLines& t, int c, bool with_tide) {
  const int r = c / 3, s = c % 3;
  const jskajyu_pt_rec* var = jskajyu_tbl[c].var[0];
  const char* state = partial() ? kStatePsf[s] : kStateSf[s];
  t.line<"$R  %d">(block_rows(var, 7));
  if (with_tide)
    t.line<"$M1  %s %+1.3fm  %s">(sjf(kRowNames[r]).c_str(), fv(g.case_tide[r]),
                                  sjf(state).c_str());
  else
    t.line<"$M1  %s">(sjf(state).c_str());
  pdt_template(t.out(), 0, forms::lines(1));
  t.line("$M2  鉛直力");
  pdt_template(t.out(), 0, forms::lines(1));
  pdt_template(t.out(), 0, forms::VXT_JW01);
  t.line(partial() ? "01  Vj$Sk$Z" : "01  Vj");
  for (int i = 0; i < knt_in_use(); ++i) {
    const jskajyu_pt_rec& p = var[i];
    const int n = pieces(p);
    for (int j = 0; j < n; ++j) {
      // A lone piece has no total row below it, so it takes the closing form of the row itself.
      // With several pieces, the total row after the loop ends the group.
      if (n == 1)
        pdt_template_closing(t.out(), 0, forms::VXT_JW02);
      else
        pdt_template(t.out(), 0, forms::VXT_JW02);
      if (j == 0)
        t.line<"01  %s">(point_label(i).c_str());
      t.line<"02  %d">(j + 1);
      t.line<"03  %8.3f ×%7.3f">(fv(p.w[j]), fv(p.b[j]));
      t.line<"05  %8.3f">(fv(p.vd[j]));
      t.line<"06  %7.3f">(fv(p.x[j]));
      t.line<"07  %9.3f">(fv(p.vd_x[j]));
    }
    if (n > 1) {
      pdt_template(t.out(), 0, forms::VXT_JW03);
      t.line<"05  %8.3f">(fv(p.sum_vd));
      t.line<"07  %9.3f">(fv(p.sum_vd_x));
    }
  }
  pdt_template(t.out(), 0, forms::lines(1));
}

// Prints the inertia table of variant k, with k = 0 for the characteristic values. Only that first
// table carries the section heading, which is why its base row count is 5 instead of 4.
void write_jskajyu_inertia(TextLines& t, int c, int k) {
  const jskajyu_pt_rec* var = jskajyu_tbl[c].var[k];
  t.line<"$R  %d">(block_rows(var, k == 0 ? 5 : 4));
  if (k == 0) {
    t.line("$M2  慣性力");
    pdt_template(t.out(), 0, forms::lines(1));
  }
  if (partial()) {
    if (k == 0) {
      t.line<"00   [%s]">(sjf(kVariantNames[0]).c_str());
    } else {
      // The factors of the formula line come from the record that jskajyu_factor_record picks for
      // this variant, not directly from the first point of var[k].
      const jskajyu_pt_rec& f = jskajyu_factor_record(jskajyu_tbl[c], k);
      pdt_template(t.out(), 0, forms::lines(1));
      t.line<"00   [%s]  k$Shd$Z = γ$Skh$Z・k$Shk$Z = %1.2f×%1.3f = %1.3f">(
          sjf(kVariantNames[k]).c_str(), fv(f.gamma_pf), fv(f.kh), fv(f.khd));
    }
  }
  pdt_template(t.out(), 0, forms::VXT_JW04);
  // The column headings follow the method: no subscripts without partial factors, k on everything
  // for the characteristic table, and d on the coefficient and the force for a design variant. Vj
  // keeps its k there, since the vertical load is not factored in this table.
  if (!partial()) {
    t.line("01       Vj        kh");
    t.line("02  Hj");
  } else if (k == 0) {
    t.line("01       Vj$Sk$Z       k$Shk$Z");
    t.line("02  Hj$Sk$Z");
  } else {
    t.line("01       Vj$Sk$Z       k$Shd$Z");
    t.line("02  Hj$Sd$Z");
  }
  for (int i = 0; i < knt_in_use(); ++i) {
    const jskajyu_pt_rec& p = var[i];
    const int n = pieces(p);
    for (int j = 0; j < n; ++j) {
      if (n == 1)
        pdt_template_closing(t.out(), 0, forms::VXT_JW05);
      else
        pdt_template(t.out(), 0, forms::VXT_JW05);
      if (j == 0)
        t.line<"01  %s">(point_label(i).c_str());
      t.line<"02  %d">(j + 1);
      // khd is printed for the characteristic table too, so each variant's record has to hold the
      // coefficient that its hd was made with.
      t.line<"03  %8.3f ×%7.3f">(fv(p.vd[j]), fv(p.khd));
      t.line<"04  %8.3f">(fv(p.hd[j]));
      t.line<"05  %7.3f">(fv(p.y[j]));
      t.line<"06  %9.3f">(fv(p.hd_y[j]));
    }
    if (n > 1) {
      pdt_template(t.out(), 0, forms::VXT_JW06);
      t.line<"04  %8.3f">(fv(p.sum_hd));
      t.line<"06  %9.3f">(fv(p.sum_hd_y));
    }
  }
  pdt_template(t.out(), 0, forms::lines(1));
}

void write_block(TextLines& t, int c, bool with_tide) {
  write_jskajyu_vert(t, c, with_tide);
  if (c % 3 == kSeismic) {
    write_jskajyu_inertia(t, c, 0);
    if (partial()) {
      const int* d = jskajyu_tbl[c].differs_kh;
      // differs_kh sorts the variants: 0 puts a check in this note, 1 gives it a table of its own
      // below. The mean is passed as 1 so that it is not named, because it gets no table either.
      // With d[1] = 0, d[2] = 1 and d[4] = 0, the note names sliding and bearing and only
      // overturning gets a table.
      const std::string list = list_unit_psf_checks(d[1], d[2], 1, d[4]);
      if (!list.empty()) {
        pdt_template(t.out(), 0, forms::lines(1));
        t.line<"00    ※ %sの部分係数は 1.0 のため特性値を使用する。">(list.c_str());
      }
      for (int k = 1; k < kJskVarMax; ++k)
        if (k != kMeanVariant && d[k] == 1)
          write_jskajyu_inertia(t, c, k);
    }
  }
  pdt_template(t.out(), 0, forms::lines(2));
}

} // namespace

// Nothing is written, not even an empty report, when both surcharge switches are 0. Otherwise
// jskajyu_case_sw decides between one block per state and one block per active case.
void write_jskajyu_pdt() {
  if (g.jskajyu_stab_sw == 0 && g.jskajyu_bearing_sw == 0)
    return;
  PdtReport rep(kPdtJskajyu, "JSKAJYU", sjf(kTitle));
  TextLines t(rep.out());
  t.line<"$M0 %s">(sjf(kTitle).c_str());
  pdt_template(t.out(), 1, forms::lines(1));
  if (g.jskajyu_case_sw == 0) {
    // Reorders the case flags into state order: permanent, seismic, receding wave. The index s
    // must match c % 3, because it is used to build c below.
    const int state_flag[kJotaiMax] = {g.case_flags[6], g.case_flags[0], g.case_flags[5]};
    for (int s = 0; s < kJotaiMax; ++s) {
      if (state_flag[s] != 1)
        continue;
      for (int r = 0; r < kTideMax; ++r) {
        const int c = 3 * r + s;
        if (c >= kCaseMax || !case_on(c))
          continue;
        // Only the first active tide row of the state stands for the one set of surcharges.
        if (jskajyu_tbl[c].present == 1)
          write_block(t, c, false);
        // The search ends at the first active row even if that case holds no surcharge, so later
        // rows are not tried and the state prints nothing.
        break;
      }
    }
  } else {
    // Here the surcharge may differ between tide rows, so each block names its row and level.
    for (int c = 0; c < kCaseMax; ++c)
      if (case_on(c) && jskajyu_tbl[c].present == 1)
        write_block(t, c, true);
  }
  rep.finish(std::string("帳票-") + kTitle + "  %s OPEN不可");
}

// Dumps every active case without looking at the report switches or at present, and with all
// variants, including the mean that the report leaves out.
void write_jskajyu_csv() {
  plat::LineWriter w;
  TextLines t(w);
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    const int r = c / 3;
    const jskajyu_rec& rec = jskajyu_tbl[c];
    t.line<"【%s(%+1.3fm) %s】">(sjf(kRowNames[r]).c_str(), fv(g.case_tide[r]),
                                 sjf(kStateDump[c % 3]).c_str());
    for (int k = 0; k < kJskVarMax; ++k) {
      // The vertical and horizontal factors are compared separately, so a variant can differ in
      // one and not in the other. Any nonzero flag selects the second text.
      t.line<",[%s]  V=%s  H=%s">(sjf(kVariantNames[k]).c_str(),
                                  sjf(kFactorTexts[rec.differs_q[k] != 0]).c_str(),
                                  sjf(kFactorTexts[rec.differs_kh[k] != 0]).c_str());
      t.line(",,No,ω,b,Vk,γq,Vd,x,Vd・x,,Kh,γPF,Khd,Hd,y,Hd・y");
      for (int i = 0; i < knt_in_use(); ++i) {
        const jskajyu_pt_rec& p = rec.var[k][i];
        for (int j = 0; j < pieces(p); ++j)
          t.line<",,%d,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,"
                 "%1.3f">(j + 1, fv(p.w[j]), fv(p.b[j]), fv(p.vk[j]), fv(p.gamma_q), fv(p.vd[j]),
                          fv(p.x[j]), fv(p.vd_x[j]), fv(p.kh), fv(p.gamma_pf), fv(p.khd),
                          fv(p.hd[j]), fv(p.y[j]), fv(p.hd_y[j]));
        // put leaves the line open, and the totals that follow complete it. This row is written
        // for every point, even one with a single piece or none, unlike in the report.
        t.put<",,%s,">(point_label(i).c_str());
        t.line<",,,,%1.3f,,%1.3f,,,,,%1.3f,,%1.3f">(fv(p.sum_vd), fv(p.sum_vd_x), fv(p.sum_hd),
                                                    fv(p.sum_hd_y));
      }
      t.blank();
    }
    t.blank();
  }
  write_engine_file(plat::here(kJskajyuCsv), w.bytes(),
                    "検討点毎の上載荷重 チェックファイル %s OPEN不可");
}

} // namespace eng
