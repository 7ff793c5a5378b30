/*
 * Builds the text of the eccentric inclined load report in memory and writes it out at the end.
 * For each active state, tide row and surcharge variant it prints the load table and the
 * inclination H/V at the last study point, then either the reason why no check follows or the
 * loads for the slip-circle check. The partial-factor method goes through psf_sections, the
 * safety-factor method through write_hensin_reaction and sf_bishop. Results are taken from
 * shousa_tbl and shiji_tbl, which must be filled first. Each block closes with a marker line,
 * whichever way it went.
 */
#include "engine/checks/write_hensin_ppp.h"

#include <cmath>
#include <string>

#include "engine/actions/knt_force.h"
#include "engine/checks/check_not_made.h"
#include "engine/checks/shousa_report_parts.h"
#include "engine/checks/write_gairyoku_ichiran.h"
#include "engine/checks/write_shiji.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

constexpr const char* kOpenFailure = "帳票-偏心傾斜荷重  %s OPEN不可";

// Below this inclination the check is not needed; 0.100 itself included.
constexpr double kInclLimit = 0.100001;

// The figure is named as its form.
void hk_form(plat::LineWriter& w, FormName form, bool with_figure) {
  // Cuts the form's name at its last dot and appends .PZK, so a new form with a figure needs a
  // figure file of the same stem.
  const std::string_view stem = form.text().substr(0, form.text().rfind('.'));
  if (with_figure)
    pdt_template_figure(w, 0, form, std::string(stem) + ".PZK");
  else
    pdt_template(w, 0, form);
}

// Loading width and load intensity, then the design values for the slip-circle check.
void psf_sections(TextLines& t, int state, int k, const hsk_rec& h) {
  // The seismic state has its own heading and goes without the figures, since both hk_form calls
  // here take !seismic.
  const bool seismic = state == 1;
  t.line(seismic ? "$M3 載荷幅および載荷重" : "$M3 載荷幅の平均値および載荷重の平均値");
  hk_form(t.out(),
          h.kind == 0   ? forms::VXT_HK00
          : h.kind == 1 ? forms::VXT_HK04
                        : forms::VXT_HK05,
          !seismic);
  t.line<"01  %9.3f">(h.mv);
  t.line<"02  %9.3f">(h.mh);
  t.line<"03  %9.3f">(h.v);
  t.line<"04  %6.3f">(h.b2x);
  t.line<"05  %8.3f">(h.q);
  t.line<"06  %6.3f">(h.load_b);

  t.line("$M3 ビショップ法に用いる設計用値");
  hk_form(t.out(), forms::VXT_HK01, !seismic);
  t.line<"01  %4.2f">(h.gamma_q);
  t.line<"02  %8.3f">(h.q);
  t.line<"03  %8.3f">(h.qd);
  t.line<"04  %6.3f">(h.load_b);

  const double tg = h.tgh;
  // A further horizontal force under 0.0001 in size counts as absent, and its term is left out of
  // the equation. Where it is present, %+1.3f prints its sign: 12.5, 3.0 and -1.25 read "12.500 +
  // 3.000 -1.250".
  const bool other = !(std::fabs(tg) < 0.0001);
  const char* hd = "00     H$Sd$Z  = P$SHd$Z + P$Swd$Z";
  if (state == 0) {
    // The number given to forms::lines is the number of text lines that follow, here one;
    // splitting or joining an equation below means changing it too.
    pdt_template(t.out(), 0, forms::lines(1));
    if (!other)
      t.line<"%s = %1.3f + %1.3f = %1.3f (kN/m)">(plat::sj(hd).c_str(), h.phd, h.pwd, h.hd);
    else
      t.line<"%s + T$Sgh$Z = %1.3f + %1.3f %+1.3f = %1.3f (kN/m)">(plat::sj(hd).c_str(), h.phd,
                                                                   h.pwd, tg, h.hd);
    return;
  }
  // The state of the receding wave adds the term Pnd to the equation; with a further force the
  // line is split in two, hence lines(2).
  if (state == 2) {
    if (!other) {
      pdt_template(t.out(), 0, forms::lines(1));
      t.line<"%s + P$Snd$Z = %1.3f + %1.3f + %1.3f = %1.3f (kN/m)">(plat::sj(hd).c_str(), h.phd,
                                                                    h.pwd, h.pnd, h.hd);
    } else {
      pdt_template(t.out(), 0, forms::lines(2));
      t.line<"%s + P$Snd$Z + T$Sgh$Z">(plat::sj(hd).c_str());
      t.line<"01         = %1.3f + %1.3f + %1.3f %+1.3f  = %1.3f (kN/m)">(h.phd, h.pwd, h.pnd, tg,
                                                                          h.hd);
    }
    return;
  }
  const std::string seis = plat::sj(hd) + plat::sj<" + P$SFd$Z + P$Sdwd$Z">();
  // Variant 0 leaves the surcharge out, so its inertia force HJ appears in the equations of
  // variant 1 further down and not here.
  if (k == 0) {
    pdt_template(t.out(), 0, forms::lines(2));
    if (!other) {
      t.line<"%s">(seis.c_str());
      t.line<"01         = %1.3f + %1.3f + %1.3f + %1.3f = %1.3f (kN/m)">(h.phd, h.pwd, h.pfd,
                                                                          h.pdwd, h.hd);
    } else {
      t.line<"%s + T$Sgh$Z">(seis.c_str());
      t.line<"01         = %1.3f + %1.3f + %1.3f + %1.3f %+1.3f = %1.3f (kN/m)">(
          h.phd, h.pwd, h.pfd, h.pdwd, tg, h.hd);
    }
    return;
  }
  if (!other) {
    pdt_template(t.out(), 0, forms::lines(2));
    t.line<"%s + H$SJ$Z">(seis.c_str());
    t.line<"01         = %1.3f + %1.3f + %1.3f + %1.3f + %1.3f = %1.3f (kN/m)">(h.phd, h.pwd, h.pfd,
                                                                                h.pdwd, h.hj, h.hd);
  } else {
    pdt_template(t.out(), 0, forms::lines(3));
    t.line<"%s + H$SJ$Z + T$Sgh$Z">(seis.c_str());
    t.line<"01         = %1.3f + %1.3f + %1.3f + %1.3f + %1.3f %+1.3f">(h.phd, h.pwd, h.pfd, h.pdwd,
                                                                        h.hj, tg);
    t.line<"02         = %1.3f  (kN/m)">(h.hd);
  }
}

// The loads handed to the slip-circle check in the safety-factor method.
void sf_bishop(TextLines& t, const hsk_reaction_rec& hr) {
  t.line("$M3 ビショップ法に用いる荷重");
  // A second edge pressure of practically zero selects the other form, but record 01 is written in
  // both cases and then reads 0.000.
  pdt_template(t.out(), 0, std::fabs(hr.r.p2) < 0.0001 ? forms::VXT_HK03 : forms::VXT_HK02);
  t.line<"00  %8.3f">(hr.r.p1);
  t.line<"01  %8.3f">(hr.r.p2);
  t.line<"02  %7.4f">(hr.r.x_eff);
  t.line<"03  %6.3f">(hr.r.load_b);
  t.line<"04  %8.3f">(hr.q);
  t.line<"05  %6.3f">(hr.b2x);
  t.line<"06  %8.3f">(hr.h);
}

} // namespace

// Case 5 with variant 1 gives the digits " 51" after the fixed text. The reader of the marker
// depends on this exact spacing, so the format must not change on one side alone.
std::string hsk_end_marker(int c, int k) {
  return plat::fmt<"## HSK END   %2d%1d">(c, k);
}

int write_hensin_reaction(plat::LineWriter& file, const hsk_reaction_rec& record,
                          const ReactionTerms& terms) {
  TextLines t(file);
  const hanryoku_rec& r = record.r;
  t.line("$M3 壁体底面における地盤反力");
  write_resultant(file, r, terms);
  // One sixth of the base width is the limit of eccentricity up to which the whole base stays in
  // compression: a base of 6.0 m gives 1.000.
  const double b6 = r.b / 6.0;
  const int kind = r.dist_form;
  // Kinds 0 and 3 are the trapezoid, 1 and 4 the triangle. For a triangle the sign of ecc tells
  // which edge the resultant is near, and a negative one needs the extra distance x_rev.
  if (kind == 0 || kind == 3) {
    pdt_template_figure(file, 0, forms::VXT_SJ01, "VXT_SJ01.PZK");
    t.line<"00  %6.3f">(std::fabs(r.ecc));
    t.line<"01  %6.3f">(r.b);
    t.line<"02  %8.3f">(r.v);
    t.line<"03  %8.3f">(r.p1);
    t.line<"04  %8.3f">(r.p2);
    t.line<"10  %6.3f">(b6);
  } else if ((kind == 1 || kind == 4) && r.ecc < 0.0) {
    pdt_template(file, 0, forms::VXT_SJ04);
    t.line<"00  %8.3f">(r.v);
    t.line<"01  %6.3f">(r.x);
    t.line<"02  %8.3f">(r.p1);
    t.line<"03  %6.3f">(r.load_b);
    t.line<"04  %6.3f">(r.b);
    t.line<"05  %6.3f">(r.x_rev);
    t.line<"10  %6.3f">(b6);
  } else if ((kind == 1 || kind == 4) && r.ecc > 0.0) {
    pdt_template(file, 0, forms::VXT_SJ02);
    t.line<"00  %8.3f">(r.v);
    t.line<"01  %6.3f">(r.x);
    t.line<"02  %8.3f">(r.p1);
    t.line<"03  %6.3f">(r.load_b);
    t.line<"10  %6.3f">(b6);
  } else {
    // Takes whatever the branches above left over and prints a uniform pressure, so p1 alone is
    // enough.
    pdt_template(file, 0, forms::VXT_SJ03);
    t.line<"00  %8.3f">(r.v);
    t.line<"01  %6.3f">(r.b);
    t.line<"02  %8.3f">(r.p1);
  }
  return 0;
}

int write_hensin_ppp() {
  const bool psf = g.psf_method == 1;
  PdtReport rep(kPdtHensin, "HENSIN", plat::sj<"安定性の照査(偏心傾斜荷重)">(), "PPP");
  plat::LineWriter& file = rep.out();
  TextLines t(file);
  t.line(psf ? "$M0 安定性の照査(偏心傾斜荷重)" : "$M0 偏心傾斜荷重に対する検討");
  pdt_template(file, 1, forms::lines(1));
  // The check is made at the last study point in use. Without any point low is -1, and the loop
  // condition then skips all states before the tables are indexed.
  const int low = knt_in_use() - 1;
  bool first_state = true;
  for (int p = 0; p < 3 && low >= 0; ++p) {
    if (!state_on(p))
      continue;
    t.line(state_heading(p, psf));
    pdt_template(file, first_state ? 0 : 1, forms::lines(1));
    first_state = false;
    bool first_block = true;
    for (int r = 0; r < kTideUsed; ++r) {
      if (!case_on(r, p))
        continue;
      // The state is the outer loop, so the report is grouped by state while the table is not:
      // state 1 visits cases 1, 4, 7 as far as kTideUsed allows.
      const int c = 3 * r + p;
      const int rows = within(shiji_tbl[c].row_cnt, kSurVarMax);
      for (int k = 0; k < rows; ++k) {
        t.put_raw(case_heading(r));
        t.put(" ");
        if (rows == 2)
          t.put(k == 0 ? "壁体上の上載荷重を考慮しない場合" : "壁体上の上載荷重を考慮する場合");
        t.end();
        pdt_template(file, first_block ? 0 : 1, forms::lines(1));
        first_block = false;
        t.line(!psf     ? "$M3 外力一覧"
               : p == 1 ? "$M3 外力一覧(特性値)"
                        : "$M3 平均値の偏りを考慮した各外力の平均値");
        pdt_template(file, 0, forms::lines(1));
        // Factor variant 3 holds the mean values of the partial-factor method and 0 the
        // characteristic ones. Giving the same variant for forces and moments also selects the
        // table heading for a single set.
        const int var = psf ? 3 : 0;
        write_gairyoku_ichiran(file, var, var, r, p, k, low, shousa_tbl[c].row[low]);
        pdt_template(file, 0, forms::lines(1));

        const hsk_rec& h = shousa_tbl[c].hsk[k];
        const hsk_reaction_rec& hr = shousa_tbl[c].hsk_reaction[k];
        // Each method keeps its own inclination record. With H = 12 and V = 100 the value 0.120
        // passes the limit and the check is printed; 0.080 ends in the remark that it is omitted.
        const double incl = psf ? h.incl : hr.incl;
        pdt_template(file, 0, forms::lines(4));
        t.line("00    荷重傾斜率 i");
        t.line<"01      i = H/V = %1.3f / %1.3f = %6.3f">(psf ? h.h : hr.r.h, psf ? h.v : hr.r.v,
                                                          incl);
        const ReactionTerms terms =
            reaction_terms(shousa_tbl[c].row[low], shousa_tbl[c].uragome[low], 0, k);
        if (!psf && terms.anchor)
          t.line("02      H = ΣH － T$SH$Z、V = ΣV + T$SV$Z (外力一覧の合計とアンカー張力)");
        if (const NotMade why = reaction_not_made(hr.r); why != NotMade::made) {
          // The loads of a cancelled base reaction are no eccentric load: the case is not
          // checked, whatever its inclination, and its marker takes no F.
          t.line<"03     ※ %s">(plat::sj(not_made_text(why)).c_str());
        } else if (incl < kInclLimit) {
          t.line("03     i<0.1のため偏心傾斜荷重に対する検討を省略する。");
        } else if (psf) {
          psf_sections(t, p, k, h);
        } else {
          write_hensin_reaction(file, hr, terms);
          pdt_template(file, 0, forms::lines(1));
          sf_bishop(t, hr);
        }
        // Written outside the branches above, so a cancelled or omitted case gets its marker as
        // well.
        file.raw(hsk_end_marker(c, k));
      }
    }
  }
  rep.finish(kOpenFailure);
  return 0;
}

} // namespace eng
