/*
 * Writes the anchor tension results twice: as a printed report and as a CSV file. Both read the
 * finished anchor and stability tables and the chosen catalogue entry, so they must run after the
 * checks and the anchor selection; apart from the moments in the report, the figures are taken
 * from there and not worked out again. In the report, pdt_template places a form and the put lines
 * after it start with the two-digit number of the field they fill, so the order of these calls
 * decides where each text lands.
 */
#include "engine/checks/write_ankar.h"

#include <cmath>
#include <string>

#include "engine/actions/knt_force.h"
#include "engine/checks/calc_shousa.h"
#include "engine/checks/check_not_made.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/knt_name.h"
#include "engine/core/marume.h"
#include "engine/core/report_file.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "report_files/check_files.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

constexpr char kCsvFailure[] = "必要アンカー張力CSV  %s OPEN不可";
constexpr char kPdtFailure[] = "帳票-アンカー張力の算定  %s OPEN不可";
constexpr const char* kStates[] = {"常  時", "地震時", "引波時"};

// Every number written passes the one finiteness check of the engine's files.
double fin(double v) {
  return require_finite(v, "アンカーの値");
}

// One line of the report from a UTF-8 format; %s arguments are CP932.
template <class... A> void put(plat::LineWriter& w, const char* utf8_format, A... args) {
  w.raw(sjf(utf8_format, args...));
}
template <plat::Format F, class... A> void put(plat::LineWriter& w, const A&... args) {
  w.sjfmt<F>(args...);
}

// States 0, 1 and 2 use case_flags 7, 8 and 9.
bool state_listed(int p) {
  return g.case_flags[7 + p] == 1;
}

// Depends on the switch alone, not on the case as stab_sur_count does, so with the switch on, a
// case without a surcharge still gets its second table or rows.
int surcharge_variants() {
  return g.jskajyu_stab_sw == 1 ? 2 : 1;
}

// "Sec.3" or "c点".
std::string point_name(int j) {
  return g.knt_name_sw != 0 ? knt_sec_name(j) : sjf<"%c点">('a' + j);
}

std::string state_name(int p) {
  return plat::sj(kStates[p]);
}

// Writes one table per active tide row and surcharge variant, with a line per study point selected
// for the anchor and two columns per listed state.
void write_required_tables(plat::LineWriter& w) {
  int listed = 0;
  for (int p = 0; p < kJotaiMax; ++p)
    listed += state_listed(p) ? 1 : 0;
  for (int r = 0; r < 3; ++r) {
    if (!tide_row_on(r))
      continue;
    for (int l = 0; l < surcharge_variants(); ++l) {
      pdt_template(w, 0, forms::lines(1));
      put<"00     %s時%s">(w, field_text(g.case_tide_nm[r]).c_str(),
                           plat::sj(l == 1 ? " (壁体上の上載荷重を考慮)" : "").c_str());
      // The form depends on the number of listed states: with two, the head is form 22 and each
      // point line form 32.
      pdt_template(w, 0, forms::vxt_tbl(20 + listed));
      // Fields are numbered by listed state, not by state index: with only states 0 and 2 listed,
      // they start at fields 1 and 3. The point lines below must count the same way to stay under
      // their headings.
      for (int p = 0, f = 1; p < kJotaiMax; ++p)
        if (state_listed(p)) {
          put<"%02d  %s">(w, f, state_name(p).c_str());
          f += 2;
        }
      for (int j = 0; j < knt_in_use(); ++j) {
        if (g.ankar_knt_sw[j] != 1)
          continue;
        pdt_template(w, 0, forms::vxt_tbl(30 + listed));
        put<"00  %s">(w, point_name(j).c_str());
        for (int p = 0, f = 1; p < kJotaiMax; ++p) {
          if (!state_listed(p))
            continue;
          // Cases run through the states within each tide row, so row 2 and state 1 give case 7.
          const int c = 3 * r + p;
          // An inactive case leaves its two fields empty, but f still advances below so that later
          // states keep their columns.
          if (case_on(c)) {
            put<"%02d  %8.3f">(w, f, fin(ankar_tbl.ankar_req[c][j][l][0]));
            put<"%02d  %8.3f">(w, f + 1, fin(ankar_tbl.ankar_req[c][j][l][1]));
          }
          f += 2;
        }
      }
      pdt_template(w, 0, forms::lines(1));
    }
  }
}

// A tension per metre under 0.0001 counts as none, and the state is then left out of the sections
// that ask here.
bool has_tension(int p) {
  return ankar_tbl.ankar_t[p] >= 0.0001;
}

void write_design_tension(plat::LineWriter& w) {
  pdt_template(w, 0, forms::lines(1));
  put(w, "00    ※ 設計アンカー張力を以下とする。");
  for (int p = 0; p < kJotaiMax; ++p)
    if (has_tension(p)) {
      pdt_template(w, 2, forms::lines(1));
      put<"00      [%s]     %8.3f (kN/m)">(w, state_name(p).c_str(), fin(ankar_tbl.ankar_t[p]));
    }
  pdt_template(w, 2, forms::lines(2));

  put(w, "$M1 設計アンカー張力およびモーメント");
  pdt_template(w, 0, forms::lines(1));
  pdt_template(w, 0, forms::lines(2));
  put<"00    アンカー設置角度  %6.3f (度)    アンカー設置位置( x=%1.3f , y=%1.3f )">(
      w, fin(g.ankar_alpha), fin(g.ankar_x), fin(g.ankar_y));
  for (int p = 0; p < kJotaiMax; ++p) {
    if (!has_tension(p))
      continue;
    // The components come from the table and the printed formulas only show their relation: T =
    // 100 at 30 degrees gives TV = 50.000 and TH = 86.603.
    const double t = fin(ankar_tbl.ankar_t[p]), tv = fin(ankar_tbl.ankar_tv[p]),
                 th = fin(ankar_tbl.ankar_th[p]);
    pdt_template(w, 0, forms::lines(4));
    put<"00      [%s]">(w, state_name(p).c_str());
    put<"01        T$SV$Z = T・sinα = %8.3f × sin%6.3f   =  %8.3f (kN/m)">(w, t, g.ankar_alpha, tv);
    put<"02        T$SH$Z = T・cosα = %8.3f × cos%6.3f   =  %8.3f (kN/m)">(w, t, g.ankar_alpha, th);
    for (int j = 0; j < knt_in_use(); ++j) {
      if (g.ankar_knt_sw[j] != 1)
        continue;
      // Lever arms run from the study point to the anchor, x for the vertical component and y for
      // the horizontal one. An anchor at y = 4.0 above a point at y = 1.5 has dy = 2.5, so TH =
      // 100 gives a moment of 250.000.
      const double dx = fin(g.ankar_x - g.knt_tbl[j].x), dy = fin(g.ankar_y - g.knt_tbl[j].y);
      pdt_template(w, 0, forms::lines(4));
      put<"00        %s(%+7.3fm 面)">(w, point_name(j).c_str(), fin(g.knt_tbl[j].y));
      put<"01        T$SV$Z・x = %8.3f × %7.3f             = %9.3f (kN・m/m)">(
          w, tv, dx, fin(marume(dx * tv, 0.001, Round::ordinary)));
      put<"02        T$SH$Z・y = %8.3f × %7.3f             = %9.3f (kN・m/m)">(
          w, th, dy, fin(marume(dy * th, 0.001, Round::ordinary)));
    }
  }

  pdt_template(w, 2, forms::lines(1));
  put(w, "$M1 1本あたりの必要張力");
  pdt_template(w, 0, forms::lines(1));
  pdt_template(w, 0, forms::lines(1));
  put<"00    アンカー設置間隔 %6.3f (m)">(w, fin(g.ankar_pitch));
  // Unlike the sections above, this one shows each listed state, even with no tension. The product
  // is read from ankar_tt: 50 kN/m at a spacing of 2.5 m should appear as 125 kN per anchor.
  for (int p = 0; p < kJotaiMax; ++p)
    if (state_listed(p)) {
      pdt_template(w, 0, forms::lines(1));
      put<"00      [%s]     %8.3f ×%6.3f  =   %8.3f (kN/本)">(
          w, state_name(p).c_str(), fin(ankar_tbl.ankar_t[p]), fin(g.ankar_pitch),
          fin(ankar_tbl.ankar_tt[p]));
    }
}

void write_choice(plat::LineWriter& w, const tibulank_rec& a) {
  pdt_template(w, 0, forms::lines(2));
  put(w, "$M1 アンカーの選定");
  pdt_template(w, 0, forms::lines(1));
  pdt_template(w, 0, forms::lines(5));
  put<"00    アンカーを[%s]と仮定する。">(w, field_text(a.name).c_str());
  put<"01       引張荷重        Tus              = %4.0f   (kN/本)">(w, fin(a.tus));
  static constexpr const char* kTas[] = {
      "02       許容荷重 常  時 Tas = 1/%3.1f・Tus = %6.1f (kN/本)",
      "03       許容荷重 地震時 Tas = 1/%3.1f・Tus = %6.1f (kN/本)",
      "04       許容荷重 引波時 Tas = 1/%3.1f・Tus = %6.1f (kN/本)",
  };
  // The first two allowable loads are printed whatever their flags say, the third only when its
  // state is listed. The format is picked at run time, which is why the put overload with a format
  // argument is used.
  for (int p = 0; p < kJotaiMax; ++p)
    if (p < 2 || g.case_flags[9] == 1)
      put(w, kTas[p], fin(g.ankar_tas_div[p]), fin(a.tas[p]));
  // The "<" and "OK" are fixed text and nothing is compared here; the line relies on the selection
  // having picked an entry whose allowable load exceeds the tension.
  for (int p = 0; p < kJotaiMax; ++p)
    if (has_tension(p)) {
      pdt_template(w, 0, forms::lines(1));
      put<"00      [%s]     %8.3f (kN/本)   <  %6.1f (kN/本)  ...  OK">(
          w, state_name(p).c_str(), fin(ankar_tbl.ankar_tt[p]), fin(a.tas[p]));
    }
}

void write_length(plat::LineWriter& w, const tibulank_rec& a) {
  pdt_template(w, 0, forms::lines(2));
  put(w, "$R  11");
  put(w, "$M1 アンカー体定着長");
  pdt_template(w, 0, forms::lines(1));
  put(w, "$M2 テンドン付着長");
  pdt_template(w, 0, forms::VNQ_ANK0);
  // This part decides by the tension per anchor, not per metre as has_tension does, because both
  // length tables start from that value.
  const auto per_anchor = [](int p) { return std::fabs(ankar_tbl.ankar_tt[p]) >= 0.0001; };
  for (int p = 0; p < kJotaiMax; ++p)
    if (per_anchor(p)) {
      pdt_template(w, 0, forms::VNQ_ANK1);
      put<"00  [%s]">(w, state_name(p).c_str());
      put<"01  %8.3f">(w, fin(ankar_tbl.ankar_tt[p]));
      put<"02  %5.1f">(w, fin(a.tendon_dia));
      put<"03  %5.2f">(w, fin(g.ankar_tau_a));
      put<"04  %8.1f">(w, fin(ankar_tbl.ankar_la1[p]));
    }
  put(w, "$M2 アンカー体定着長");
  pdt_template(w, 0, forms::VNQ_ANK2);
  for (int p = 0; p < kJotaiMax; ++p)
    if (per_anchor(p)) {
      pdt_template(w, 0, forms::VNQ_ANK3);
      put<"00  [%s]">(w, state_name(p).c_str());
      put<"01  %8.3f">(w, fin(ankar_tbl.ankar_tt[p]));
      put<"02  %4.1f">(w, fin(g.ankar_sf[p]));
      put<"03  %5.1f">(w, fin(a.body_dia));
      put<"04  %5.2f">(w, fin(g.ankar_tau));
      put<"05  %8.1f">(w, fin(ankar_tbl.ankar_la2[p]));
    }
  pdt_template(w, 0, forms::lines(4));
  // The required, minimum and adopted lengths are read as stored; the "therefore" line does not
  // choose between them here.
  put<"01     定着長      %4.1f (m)">(w, fin(ankar_tbl.ankar_la_req));
  put<"02     最小定着長  %4.1f (m)">(w, fin(g.ankar_len_min));
  put<"03     したがって、定着長 %4.1f (m)">(w, fin(ankar_tbl.ankar_len));
}

} // namespace

// Returns 1 when the anchor method is cancelled because the wall's own weight suffices, else 0.
// The required tensions are printed in both cases, since they are what shows the reason for
// cancelling.
int write_ankar_pdt() {
  PdtReport rep(kPdtShousaPsf, "ANKAR", plat::sj<"アンカー張力の算定">());
  plat::LineWriter& w = rep.out();
  put(w, "$M0 アンカー張力の算定");
  pdt_template(w, 1, forms::lines(1));
  put(w, "$M1 各検討ケースでの必要アンカー張力");
  pdt_template(w, 0, forms::lines(1));
  write_required_tables(w);

  if (ankar_on == 0) {
    pdt_template(w, 0, forms::lines(3));
    put(w,
        "01    ※ 壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。");
    // Both exits must call finish, as the report is completed there.
    rep.finish(kPdtFailure);
    return 1;
  }
  write_design_tension(w);
  // The run has ended already when no anchor type carries the tensions.
  if (ankar_sel >= 0 && ankar_sel < static_cast<int>(g.tibulank.size())) {
    const tibulank_rec& a = g.tibulank[ankar_sel];
    write_choice(w, a);
    write_length(w, a);
  }
  rep.finish(kPdtFailure);
  return 0;
}

// Collects the whole text in memory and hands it to write_engine_file at the end, so the output
// file is not touched while the lines are being built.
int write_ankar_csv() {
  plat::LineWriter file;
  TextLines t(file);
  t.blank();
  t.line("アンカー諸元");
  t.line<",取付位置,x,(m),%1.3f">(fin(g.ankar_x));
  t.line<",,y,(m),%1.3f">(fin(g.ankar_y));
  t.line<",傾角,α,(度),%1.3f">(fin(g.ankar_alpha));
  t.line<",間隔,L,(m),%1.4f">(fin(g.ankar_pitch));
  t.blank();

  t.line("必要アンカー引張力");
  t.line(",,Tmax,TV,TH,Tmax(本)");
  t.line(",,(kN/m),(kN/m),(kN/m),(kN/本)");
  // All three states get a row here, listed or not, so the block has a fixed height.
  for (int p = 0; p < kJotaiMax; ++p)
    t.line<",%s,%1.3f,%1.3f,%1.3f,%1.3f">(state_name(p).c_str(), fin(ankar_tbl.ankar_t[p]),
                                          fin(ankar_tbl.ankar_tv[p]), fin(ankar_tbl.ankar_th[p]),
                                          fin(ankar_tbl.ankar_tt[p]));
  t.blank();

  t.line("対応アンカー");
  if (ankar_sel < 0 || ankar_sel >= static_cast<int>(g.tibulank.size())) {
    t.line(",必要張力を満足するアンカーなし");
  } else {
    const tibulank_rec& a = g.tibulank[ankar_sel];
    t.line<",種別,,%s">(field_text(a.name).c_str());
    t.line<",常時許容荷重,,%f">(fin(a.tas[0]));
    t.line<",地震時許容荷重,,%f">(fin(a.tas[1]));
  }
  t.blank();

  t.line("各ケース結果");
  t.line(",,,,,,,,,,,,,,,,,必要アンカー張力,,,アンカー張力を考慮した結果,");
  t.line(",,,,,,V,H,MV,MH,,F滑動,F転倒,μ,Fa滑動,Fa転倒,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,F滑動,F転倒");
  t.line(",,,,,,(kN/m),(kN/m),(kN・m/m),(kN・m/m),,,,,,,,(kN/m),(kN/m)");
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    // Splits the case number back into tide row and state: case 7 is row 2, state 1.
    t.put<",%s">(field_text(g.case_tide_nm[c / 3]).c_str());
    t.put<",%s">(state_name(c % 3).c_str());
    for (int l = 0; l < surcharge_variants(); ++l) {
      // The second variant does not repeat tide and state; its extra commas keep the surcharge
      // text in the third column after the leading blank.
      t.put(l == 0 ? ",上載なし" : ",,,上載あり");
      for (int j = 0; j < knt_in_use(); ++j) {
        const shousa_row_rec& row = shousa_tbl[c].row[j];
        const shousa_chk_rec& chk = shousa_tbl[c].chk[j];
        // Later points of a variant skip the tide, state and surcharge columns, so the point name
        // stays in its own column.
        if (j > 0)
          t.put(",,,");
        t.put<",%c点(%+7.3fm 面),">('a' + j, fin(g.knt_tbl[j].y));
        for (int q : {sum::v, sum::h, sum::mv, sum::mh})
          t.put<",%1.3f">(fin(row.sums[q][0][l]));
        t.put(",");
        // The plain ratios fill the columns before the required tension; fs and fo further down
        // fill those under the result with the anchor. Each ratio is paired with the reason lookup
        // for the same point, check and variant.
        t.put_raw("," + ratio_or_reason<"%1.3f">(fin(chk.fs_plain[0][l]),
                                                 plain_check_not_made(c, j, kCheckSlide, l)));
        t.put_raw("," + ratio_or_reason<"%1.3f">(fin(chk.fo_plain[0][l]),
                                                 plain_check_not_made(c, j, kCheckOver, l)));
        // These values have no surcharge index, so both variants of a point show the same ones;
        // the anchor forces and moments below behave likewise.
        for (double v : {chk.mu_d[0], chk.sf_slide[0], chk.sf_over[0]})
          t.put<",%1.3f">(fin(v));
        t.put(",");
        t.put<",%1.3f,%1.3f">(fin(ankar_tbl.ankar_req[c][j][l][0]),
                              fin(ankar_tbl.ankar_req[c][j][l][1]));
        t.put(",");
        for (int it : {item::tv, item::th, item::tv_m, item::th_m})
          t.put<",%1.3f">(fin(row.items[it][0]));
        t.put_raw("," + ratio_or_reason<"%1.3f">(fin(chk.fs[0][l]),
                                                 check_not_made(c, j, kCheckSlide, 0, l)));
        t.put_raw("," + ratio_or_reason<"%1.3f">(fin(chk.fo[0][l]),
                                                 check_not_made(c, j, kCheckOver, 0, l)));
        t.end();
      }
    }
  }
  write_engine_file(plat::here(kAnkarCsv), file.bytes(), kCsvFailure);
  return 0;
}

// Takes the same file name that write_ankar_csv writes, looked up in the current directory.
void remove_ankar_csv() {
  plat::remove_nocase(".", kAnkarCsv);
}

} // namespace eng
