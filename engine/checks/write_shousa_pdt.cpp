/*
 * Prints the stability results of each active load case, surcharge variant and study point, as
 * partial-factor blocks or as safety-factor blocks. Sums, ratios and most verdicts are read from
 * shousa_tbl, so that table must be filled first; the OK or OUT of the resultant check under kijun
 * 3 is decided here. Each block first reserves a line count worked out from the switches in g,
 * then writes its due headings, the external-force table, the split by base inclination if the
 * base is tilted, and the checks. A template goes out before the numbered fields that belong to
 * it, so template choice, field numbers and reserved count have to change together.
 */
#include "engine/checks/write_shousa_pdt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/actions/calc_jskajyu.h"
#include "engine/actions/knt_force.h"
#include "engine/checks/check_not_made.h"
#include "engine/checks/shousa_report_parts.h"
#include "engine/checks/write_gairyoku_ichiran.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/knt_name.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

constexpr const char* kOpenFailure = "帳票-安定性の照査  %s OPEN不可";

// Lines added to a block by the state-dependent rows of the external-force table.
int state_rows(int state) {
  // State 1 adds one row, or two with dosui_sw at 1; state 2 adds two and state 0 none. Both
  // reports put this in their reserved line count.
  if (state == 1)
    return 1 + (g.dosui_sw == 1 ? 1 : 0);
  return state == 2 ? 2 : 0;
}

double level_of(int k) {
  return g.knt_tbl[k].y;
}

// The decomposition by the base inclination; pad is the blank run after each field number
// (the safety-factor report has one more).
void theta_block(TextLines& t, const shousa_row_rec& row, int var, int l, double theta,
                 const std::string& pad) {
  // The first index picks the quantity, var the set of sums (1 from the partial-factor report, 0
  // from the safety-factor one) and l the surcharge variant.
  const auto s = [&](int q) { return row.sums[q][var][l]; };
  // write_shousa_sf_block counts these 9 lines as its allowance for a tilted base, so a new row
  // here must be added there too.
  pdt_template(t.out(), 0, forms::lines(9));
  t.put_raw("01 " + pad);
  t.line("[底面傾斜角による分力]");
  const std::string p = "   " + pad;
  t.put_raw("02" + p);
  t.line<"Vv = V・cosθ = %10.3f×cos(%6.3f) = %10.3f">(s(sum::v_raw), theta, s(sum::vv));
  t.put_raw("03" + p);
  t.line<"Vh = V・sinθ = %10.3f×sin(%6.3f) = %10.3f">(s(sum::v_raw), theta, s(sum::vh));
  t.put_raw("04" + p);
  t.line<"Hh = H・cosθ = %10.3f×cos(%6.3f) = %10.3f">(s(sum::h_raw), theta, s(sum::hh));
  t.put_raw("05" + p);
  t.line<"Hv = H・sinθ = %10.3f×sin(%6.3f) = %10.3f">(s(sum::h_raw), theta, s(sum::hv));
  // A part that is not positive goes in brackets, 0.000 included.
  t.put_raw("06" + p);
  // Both formats fill the same width: ten characters plain, or eight inside two brackets. A part
  // of -2.5 prints as "-(  -2.500)", which keeps the minus of the formula apart from the sign of
  // the value and leaves the columns aligned.
  t.line(s(sum::hv) >= 0.0001 ? "V  = Vv - Hv  = %10.3f -%10.3f  = %10.3f"
                              : "V  = Vv - Hv  = %10.3f -(%8.3f)  = %10.3f",
         s(sum::vv), s(sum::hv), s(sum::v));
  t.put_raw("07" + p);
  t.line(s(sum::vh) >= 0.0001 ? "H  = Hh + Vh  = %10.3f +%10.3f  = %10.3f"
                              : "H  = Hh + Vh  = %10.3f +(%8.3f)  = %10.3f",
         s(sum::hh), s(sum::vh), s(sum::h));
}

// Any judgement other than 0 or 1 gives blanks, so an unjudged ratio shows no verdict.
const char* pf_judge_text(int judge) {
  return judge == 0 ? "  ≧ 1.00 ... OK " : judge == 1 ? "  ＜ 1.00 ... OUT" : "  ";
}

// The ratio line of a partial-factor check, or in its place why the check was not made.
void pf_ratio_line(TextLines& t, const char* no, double r, double s, double ratio, int judge,
                   NotMade why) {
  // Returning here keeps the stored ratio off the page, since it is no result when the check was
  // not made.
  if (why != NotMade::made) {
    t.put<"%s     ">(no);
    t.put_raw(plat::sj(not_made_text(why)));
    t.end();
    return;
  }
  t.put<"%s     耐力作用比   %1.3f / %1.3f = %1.3f">(no, r, s, ratio);
  t.line(pf_judge_text(judge));
}

// Sliding takes its sums and factors from index 1 and overturning from index 2, each with its own
// load factors. The products are printed as stored, not multiplied again, so the rounded factors
// on a line need not reproduce its result exactly.
void pf_checks(TextLines& t, const shousa_row_rec& row, const shousa_chk_rec& chk, int l) {
  const auto s = [&](int q, int k) { return row.sums[q][k][l]; };
  pdt_template(t.out(), 0, forms::lines(6));
  t.line("00   [滑 動] ");
  t.line<"01     摩擦係数 f$Sd$Z = γ$Sf$Z・f$Sk$Z = %1.2f×%1.2f = %1.2f">(chk.gamma_f[1],
                                                                          chk.mu_k[1], chk.mu_d[1]);
  t.line<"02     耐力  f$Sd$Z・V = %1.2f×%1.3f = %1.3f (kN/m)">(chk.mu_d[1], s(sum::v, 1),
                                                                s(sum::r, 1));
  t.line<"03     作用 γ$Sa$Z・H = %1.2f×%1.3f = %1.3f (kN/m)">(chk.gamma_a[1], s(sum::h, 1),
                                                               s(sum::s, 1));
  pf_ratio_line(t, "04", s(sum::r, 1), s(sum::s, 1), chk.fs[1][l], chk.fs_judge[1][l],
                not_made_of(row, chk, kCheckSlide, 1, l));

  pdt_template(t.out(), 0, forms::lines(6));
  t.line("00   [転 倒] ");
  // The resisting moment carries no factor; only the acting moment is multiplied, by gamma_a[2].
  t.line<"01     耐力      M$SV$Z = %1.3f (kN・m/m)">(s(sum::mv, 2));
  t.line<"02     作用 γ$Sa$Z・M$SH$Z = %1.2f×%1.3f = %1.3f (kN・m/m)">(
      chk.gamma_a[2], s(sum::mh, 2), s(sum::ms, 2));
  pf_ratio_line(t, "03", s(sum::mv, 2), s(sum::ms, 2), chk.fo[2][l], chk.fo_judge[2][l],
                not_made_of(row, chk, kCheckOver, 2, l));
}

// Fields n to n + 3 of a safety-factor form: the factor, the required one, the verdict and the
// relation; a check not made (judgement 2) has a dash for its factor and 省略 for its verdict.
void sf_ratio_fields(TextLines& t, int n, double factor, double required, int judge) {
  // n is 3 for sliding and 9 for overturning, so the fields are 03 to 06 or 09 to 12. All four are
  // written in every case, even when the factor is a dash.
  if (judge == 2)
    t.line<"%02d     ----">(n);
  else
    t.line<"%02d  %7.3f">(n, factor);
  // The required factor is printed even for a check that was not made.
  t.line<"%02d  %4.2f">(n + 1, required);
  if (judge == 0) {
    t.line<"%02d  ... OK ">(n + 2);
    t.line<"%02d  ≧ ">(n + 3);
  } else if (judge == 1) {
    t.line<"%02d  ... OUT">(n + 2);
    t.line<"%02d  ＜ ">(n + 3);
  } else {
    t.line<"%02d  ... 省略">(n + 2);
    t.line<"%02d  ">(n + 3);
  }
}

// Sliding form of the safety-factor report.
void sf_sliding(TextLines& t, const shousa_row_rec& row, const shousa_chk_rec& chk, int s) {
  // No anchor selects the plain form; with an anchor, ankth_sw chooses between two layouts. The
  // field numbers stay the same for all three.
  const FormName form = row.anc_on[0] == 0 ? forms::VNQ_AN03
                        : g.ankth_sw == 0  ? forms::VNQ_AN20
                                           : forms::VNQ_AN22;
  pdt_template(t.out(), 0, form);
  t.line<"00  %10.3f">(row.sums[sum::v][0][s]);
  t.line<"01  %10.3f">(row.sums[sum::h][0][s]);
  t.line<"02  %5.3f">(chk.mu_d[0]);
  sf_ratio_fields(t, 3, chk.fs[0][s], chk.sf_slide[0], chk.fs_judge[0][s]);
  // The anchor fields are written whichever form was chosen, the one for no anchor included.
  t.line<"20  %10.3f">(row.items[item::tv][0]);
  t.line<"21  %10.3f">(row.items[item::th][0]);
}

// Overturning form: a safety factor, or under the road and river standard the eccentricity or
// the distance of the resultant.
void sf_overturning(TextLines& t, int state, const shousa_row_rec& row, const shousa_chk_rec& chk,
                    int s) {
  const double v = row.sums[sum::v][0][s], mv = row.sums[sum::mv][0][s];
  const double mh = row.sums[sum::mh][0][s];
  // Only kijun 3 judges by the resultant; every other value uses the safety factor and leaves
  // here.
  if (g.kijun != 3) {
    const FormName form = row.anc_on[0] == 0 ? forms::VNQ_AN04
                          : g.ankth_sw == 0  ? forms::VNQ_AN21
                                             : forms::VNQ_AN23;
    pdt_template(t.out(), 0, form);
    t.line<"07  %12.3f">(mv);
    t.line<"08  %12.3f">(mh);
    sf_ratio_fields(t, 9, chk.fo[0][s], chk.sf_over[0], chk.fo_judge[0][s]);
    t.line<"22  %12.3f">(row.items[item::tv_m][0]);
    t.line<"23  %12.3f">(row.items[item::th_m][0]);
    return;
  }
  // These come ready from the check record, so only the comparison with the limit is done below.
  const double x = chk.res_x[s], b = chk.base_b[s], e = chk.ecc[s], limit = chk.ecc_allow[s];
  const bool by_ecc = g.tento_d_sw == 0;
  pdt_template(t.out(), 0, by_ecc ? forms::VNQ_AN05 : forms::VNQ_AN06);
  t.line<"00  %10.3f">(v);
  t.line<"07  %12.3f">(mv);
  t.line<"08  %12.3f">(mh);
  t.line<"09  %6.3f">(x);
  t.line<"10  %6.3f">(b);
  if (by_ecc) {
    t.line<"11  %6.3f">(e);
    t.line<"12  %6.3f">(limit);
    // The 3 or 6 is fixed text picked by state. The verdict uses the stored ecc_allow, so a
    // changed limit rule has to be carried into this text separately.
    t.line(state == 1 ? "13    3" : "13    6");
    // The sign of e is ignored and a value within 0.0001 of the limit passes. With a limit of
    // 0.500, 0.50005 is OK and 0.5002 is OUT.
    const bool ok = std::fabs(std::fabs(e) - limit) < 0.0001 || std::fabs(e) < limit;
    t.line(ok ? "14  OK " : "14  OUT");
    t.line(ok ? "15  ≦ " : "15  ＞ ");
    t.line<"16  %6.3f">(std::fabs(e));
    return;
  }
  t.line<"12  %6.3f">(limit);
  // As with the eccentricity, this digit is only printed; the comparison uses the stored limit.
  t.line(state == 1 ? "13    3" : "13    2");
  // x equal to its limit is judged OUT, as the standard's "x > limit" reads.
  const bool ok = !(std::fabs(x - limit) < 0.0001) && x > limit;
  // The tolerance works against x here, the reverse of the eccentricity branch: with a limit of
  // 0.500, 0.50005 is OUT and 0.5002 is OK.
  t.line(ok ? "14  OK " : "14  OUT");
  t.line(ok ? "15  ＞ " : "15  ≦ ");
}

// The checks of the block that were not made, each a line with the reason: where the anchor takes
// the whole action away, the anchor's part and the action it exceeds. The overturning line only
// where a safety factor judges overturning, or where the block leaves out both checks. A block
// without any horizontal force has the one line of its own (no notes).
std::vector<std::string> not_made_notes(const shousa_row_rec& row, const shousa_chk_rec& chk, int s,
                                        bool both) {
  const NotMade slide = not_made_of(row, chk, kCheckSlide, 0, s);
  const NotMade over = not_made_of(row, chk, kCheckOver, 0, s);
  std::vector<std::string> out;
  // The empty list tells the caller to print its single sentence covering both checks.
  if (both && slide == NotMade::no_horizontal && over == NotMade::no_horizontal)
    return out;
  if (slide == NotMade::anchor_horizontal)
    out.push_back(
        plat::fmt<"※ アンカー力の水平分力 T$SH$Z = %1.3f (kN/m) が水平力 H = %1.3f (kN/m) "
                  "以上のため、滑動の検討を省略する">(row.items[item::th][0],
                                                      row.sums[sum::h][0][s]));
  else if (slide == NotMade::no_horizontal)
    out.push_back("※ 水平力が作用しないので滑動の検討を省略する");
  // Under kijun 3 overturning is judged by the resultant, which is still printed when only sliding
  // is left out, so no note about it is due.
  if (g.kijun == 3 && !both)
    return out;
  if (over == NotMade::anchor_moment)
    out.push_back(
        plat::fmt<"※ アンカー力のモーメント T$SH$Z・y = %1.3f (kN・m/m) が転倒モーメント M$SH$Z "
                  "= %1.3f (kN・m/m) 以上のため、転倒の検討を省略する">(row.items[item::th_m][0],
                                                                        row.sums[sum::mh][0][s]));
  else if (over == NotMade::no_horizontal)
    out.push_back("※ 水平力が作用しないので転倒の検討を省略する");
  else if (over == NotMade::no_moment)
    out.push_back("※ 転倒モーメントが作用しないので転倒の検討を省略する");
  return out;
}

void note_lines(TextLines& t, const std::vector<std::string>& notes) {
  // Notes are numbered from 01, leaving field 00 unused; the templates for them therefore have at
  // least one line more than there are notes.
  for (std::size_t i = 0; i < notes.size(); ++i) {
    t.put<"%02d     ">(static_cast<int>(i) + 1);
    t.put_raw(plat::sj(notes[i]));
    t.end();
  }
}

} // namespace

int write_shousa_pf_body(plat::LineWriter& file) {
  TextLines t(file);
  // Passed with the first state heading's template as 0 and with those of later states as 1.
  int flag = 0;
  for (int p = 0; p < 3; ++p) {
    if (!state_on(p))
      continue;
    // The heading waits for the first block of the state, so a state without an active case prints
    // none.
    bool state_due = true;
    for (int r = 0; r < kTideUsed; ++r) {
      if (!case_on(r, p))
        continue;
      // Cases are stored by tide row, three states to a row: row 1, state 2 is case 5.
      const int c = 3 * r + p;
      const int nsur = stab_sur_count(c);
      for (int j = 0; j < nsur; ++j) {
        // Set again for each surcharge variant, because the case heading also names the variant.
        bool case_due = true;
        for (int k = 0; k < knt_in_use(); ++k) {
          const shousa_row_rec& row = shousa_tbl[c].row[k];
          const shousa_chk_rec& chk = shousa_tbl[c].chk[k];
          // Counted before the headings are written, while the due flags still stand: each due
          // heading takes two lines, its text and a one-line template, and the second surcharge
          // variant one more.
          pdt_reserve(file, 20 + other_force_rows(c, k) + state_rows(p) + (j == 1 ? 1 : 0) +
                                (state_due ? 2 : 0) + (case_due ? 2 : 0));
          if (state_due) {
            t.line(state_heading(p, true));
            pdt_template(file, flag, forms::lines(1));
            flag = 1;
            state_due = false;
          }
          if (case_due) {
            t.put_raw(case_heading(r));
            if (nsur == 2)
              t.put(j == 0 ? "  壁体上の上載荷重を鉛直力として考慮しない場合"
                           : "  壁体上の上載荷重を鉛直力として考慮する場合");
            t.end();
            pdt_template(file, 0, forms::lines(1));
            case_due = false;
          }
          pdt_template(file, 0, forms::lines(1));
          // Without section names the points are lettered from a, so k = 2 prints as c点.
          if (g.knt_name_sw != 0)
            t.line<"00    %s(%+7.3fm)">(knt_sec_name(k).c_str(), level_of(k));
          else
            t.line<"00    %c点(%+7.3fm)">('a' + k, level_of(k));
          write_gairyoku_ichiran(file, 1, 2, r, p, j, k, row);
          const double theta = chk.theta_deg[1];
          // A base within 0.0001 degrees of level gets no split.
          if (std::fabs(theta) > 0.0001)
            theta_block(t, row, 1, j, theta, "  ");
          pf_checks(t, row, chk, j);
        }
      }
    }
  }
  return 0;
}

int write_shousa_pf_pdt() {
  const char* title = "安定性の照査(滑動・転倒)";
  PdtReport rep(kPdtShousaPsf, "SHOUSA", plat::sj(title));
  pdt_heading(rep.out(), 0, plat::sj(title));
  pdt_template(rep.out(), 1, forms::lines(1));
  write_shousa_pf_body(rep.out());
  rep.finish(kOpenFailure);
  return 0;
}

int write_shousa_sf_block(plat::LineWriter& file, int tide_row, int state, int sur_var,
                          int sur_count, int point, int state_head, const shousa_row_rec& row,
                          const shousa_chk_rec& checks, int full) {
  TextLines t(file);
  const int c = 3 * tide_row + state;
  const int s = sur_var;
  const double theta = checks.theta_deg[0];
  const bool turned = std::fabs(theta) > 0.0001;
  // Judgement 2 means not made. Only when both checks have it does the block drop its forms.
  const bool skip = checks.fs_judge[0][s] == 2 && checks.fo_judge[0][s] == 2;
  // Worked out ahead of the reservation because the number of notes changes the line count.
  const std::vector<std::string> notes = not_made_notes(row, checks, s, skip);
  // One line beyond the notes themselves: two notes take 3 rows, no notes take 0.
  const int note_rows = notes.empty() ? 0 : static_cast<int>(notes.size()) + 1;
  const int common = other_force_rows(c, point) + state_rows(state) + (turned ? 9 : 0);
  int n = 0;
  if (full == 1) {
    // Rows of the overturning form: 4 for a safety factor, 10 for the eccentricity, 7 for the
    // distance of the resultant.
    const int form_rows = g.kijun != 3 ? 4 : g.tento_d_sw == 0 ? 10 : 7;
    // For example, the first point of a state with a safety factor, level base, first surcharge
    // variant, no notes and no extra force rows needs 7 + 2 + 2 + 6 + 4 = 21 lines.
    n = 7 + common + (state_head == 1 ? 2 : 0) + (point == 0 ? 2 : 0) + (s == 1 ? 1 : 0) +
        (skip ? 2 + std::max(1, note_rows) : 6 + form_rows + note_rows);
  } else {
    n = 10 + common + 1;
  }
  pdt_reserve(file, n);

  if (full == 1) {
    if (state_head == 1) {
      t.line(state_heading(state, false));
      pdt_template(file, 0, forms::lines(1));
    }
    // The case heading hangs on point 0, so the caller must start each surcharge variant with that
    // point.
    if (point == 0) {
      t.put_raw(case_heading(tide_row));
      t.put(" ");
      if (sur_count == 2)
        t.put(s == 0 ? "  壁体上の上載荷重を考慮しない場合" : "  壁体上の上載荷重を考慮する場合");
      t.end();
      pdt_template(file, 0, forms::lines(1));
    }
    pdt_template(file, 0, forms::lines(1));
    if (g.knt_name_sw != 0)
      t.line<"00   %s < %+7.3fm 面 >">(knt_sec_name(point).c_str(), level_of(point));
    else
      t.line<"00   %c点 < %+7.3fm 面 >">('a' + point, level_of(point));
  } else {
    pdt_template(file, 0, forms::lines(2));
    t.line("01   ※ 支持力の検討では以下の壁体上の上載荷重を鉛直力として考慮した値での計算も行う。");
  }

  write_gairyoku_ichiran(file, 0, 0, tide_row, state, s, point, row);
  if (turned)
    theta_block(t, row, 0, s, theta, "   ");
  // The extra block shows forces only. It leaves before the skip test, so it returns 0 even where
  // both checks were left out.
  if (full != 1) {
    pdt_template(file, 0, forms::lines(2));
    return 0;
  }
  if (skip) {
    if (notes.empty()) {
      pdt_template(file, 0, forms::lines(3));
      t.line("01     水平力が作用しないので検討を省略する");
    } else {
      pdt_template(file, 0, forms::lines(note_rows + 1));
      note_lines(t, notes);
    }
    return 1;
  }
  // At least one check was made when control gets here. The other, if left out, shows a dash in
  // its form and its reason in the notes below.
  sf_sliding(t, row, checks, s);
  sf_overturning(t, state, row, checks, s);
  if (!notes.empty()) {
    pdt_template(file, 0, forms::lines(note_rows));
    note_lines(t, notes);
  }
  pdt_template(file, 0, forms::lines(2));
  return 0;
}

int write_shousa_sf_pdt() {
  const char* title = g.psf_method == 1 ? "壁体の安定検討(安全率法)" : "壁体の安定検討";
  PdtReport rep(kPdtShousaSf, "SHOUSA", plat::sj(title));
  plat::LineWriter& file = rep.out();
  pdt_heading(file, 0, plat::sj(title));
  pdt_template(file, 1, forms::lines(1));
  // The last study point in use, or -1 when there is none; the loop over points then does nothing.
  const int low = knt_in_use() - 1;
  for (int p = 0; p < 3; ++p) {
    if (!state_on(p))
      continue;
    // Stays 1 until a block of this state has been written, so the state heading appears once,
    // above the first active case.
    int due = 1;
    for (int r = 0; r < kTideUsed; ++r) {
      if (!case_on(r, p))
        continue;
      const int c = 3 * r + p;
      const int sur_count = stab_sur_count(c);
      for (int s = 0; s < sur_count; ++s)
        for (int k = 0; k <= low; ++k) {
          write_shousa_sf_block(file, r, p, s, sur_count, k, due, shousa_tbl[c].row[k],
                                shousa_tbl[c].chk[k], 1);
          due = 0;
        }
      // With one surcharge variant in the stability check, the last point gets a second force
      // table from variant 1 if the bearing check takes the surcharge. low >= 0 has to be tested
      // before pt_present is indexed with it.
      if (sur_count == 1 && g.jskajyu_bearing_sw == 1 && low >= 0 &&
          jskajyu_tbl[c].pt_present[low] == 1)
        write_shousa_sf_block(file, r, p, 1, 1, low, due, shousa_tbl[c].row[low],
                              shousa_tbl[c].chk[low], 0);
    }
  }
  // Comes after the last block, since finish closes off the report and is given the message for a
  // file that cannot be opened.
  rep.finish(kOpenFailure);
  return 0;
}

} // namespace eng
