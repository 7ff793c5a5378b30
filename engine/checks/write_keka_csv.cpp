#include "engine/checks/write_keka_csv.h"

#include <cmath>
#include <string>

#include "engine/actions/knt_force.h"
#include "engine/checks/check_not_made.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "report_files/check_files.h"

namespace eng {
namespace {

constexpr char kCaseCsvFailure[] = "各ケースの外力 チェックファイル %s OPEN不可";
constexpr char kKntCsvFailure[] = "検討点毎の結果 チェックファイル %s OPEN不可";

void case_line(TextLines& t, int c) {
  static const char* const kStates[3] = {"常  時", "地震時", "引波時"};
  const int r = c / 3;
  t.line<" %s %+7.3fm %s">(field_text(g.case_tide_nm[r]).c_str(), g.case_tide[r],
                           plat::sj(kStates[c % 3]).c_str());
}

// The point label: always by letter, whatever the naming switch of the reports.
void point_label(TextLines& t, int j) {
  t.put<"%c点(%+7.3fm 面)">('a' + j, g.knt_tbl[j].y);
}

void close_file(const plat::LineWriter& w, const char* name, const char* failure) {
  write_engine_file(plat::here(name), w.bytes(), failure);
}

// The load columns of a force row (m 0) or a moment row (m 1, each item's moment beside it):
// the horizontal loads, their sum and the action, then the vertical loads and their sum.
void load_cells(TextLines& t, const shousa_row_rec& row, int k, int l, int m) {
  const auto it = [&](int i) { return row.items[i + m][k]; };
  const auto s = [&](int q) { return row.sums[q][k][l]; };
  // Without the surcharge variant the surcharge is no load, whatever the table holds.
  const double jkh = l == 0 ? 0.0 : it(item::jkh), jkv = l == 0 ? 0.0 : it(item::jkv);
  t.put<",%f,%f,%f,%f,%f,%f,%f,%f,%f,">(it(item::ph), it(item::pw), it(item::wh), it(item::pdw),
                                        it(item::pn), jkh, it(item::tgh),
                                        s(m == 0 ? sum::h : sum::mh), s(m == 0 ? sum::s : sum::ms));
  t.put<",%f,%f,%f,%f,%f,%f,%f,">(it(item::pv), it(item::wv), it(item::wf), it(item::pu), jkv,
                                  it(item::tgv), s(m == 0 ? sum::v : sum::mv));
}

} // namespace

int write_gairyoku_force_row(plat::LineWriter& file, int /*c*/, int j, int k, int l,
                             const shousa_row_rec& row, const shousa_chk_rec& chk) {
  if (k == 2)
    return 1;
  TextLines t(file);
  t.put(",,");
  point_label(t, j);
  load_cells(t, row, k, l, 0);
  t.put<"%f,">(row.sums[sum::r][k][l]);
  if (k == 3 || k == 4) {
    t.line(",---,----");
  } else {
    t.put<",%1.3f,">(chk.mu_d[k]);
    t.put_raw(ratio_or_reason<"%f">(chk.fs[k][l], not_made_of(row, chk, kCheckSlide, k, l)));
    t.end();
  }
  return 0;
}

int write_gairyoku_moment_row(plat::LineWriter& file, int /*c*/, int j, int k, int l,
                              const shousa_row_rec& row, const shousa_chk_rec& chk) {
  if (k == 1)
    return 1;
  TextLines t(file);
  t.put(",,");
  if (k == 2)
    point_label(t, j);
  load_cells(t, row, k, l, 1);
  t.put(",,");
  if (k == 3 || k == 4) {
    t.put(",----,,");
  } else {
    t.put(",");
    t.put_raw(ratio_or_reason<"%f">(chk.fo[k][l], not_made_of(row, chk, kCheckOver, k, l)));
    t.put(",,");
  }
  if (k != 0) {
    t.end();
  } else if (chk.base_b[l] < 0.0001) {
    // An upper point without a vertex on its level has no base, so no resultant position.
    t.line("----,----,----,----");
  } else {
    t.line<"%f,%f,%f,%f">(chk.base_b[l], chk.res_x[l], chk.ecc[l], chk.ecc_allow[l]);
  }
  return 0;
}

int write_hsk_design_rows(plat::LineWriter& file, const hsk_rec& hsk,
                          const hsk_reaction_rec& reaction) {
  TextLines t(file);
  const NotMade why = reaction_not_made(reaction.r);
  const bool cancelled = why != NotMade::made;
  if (cancelled && g.psf_method == 1) {
    // No loading width or intensity comes of a cancelled base reaction: the reason in their place.
    t.line<", %s">(plat::sj(not_made_text(why)).c_str());
    t.line("");
    return 0;
  }
  if (g.psf_method == 1) {
    const hsk_rec& h = hsk;
    t.line<", 2b' = 2(∑V・x - ∑H・y)/∑V = 2.0*(%1.3f %s)/%1.3f = %1.3f (m)">(
        h.mv, signed_term('-', h.mh).c_str(), h.v, h.b2x);
    // q is V over the loaded width used, which is not 2x when the resultant lies behind the
    // middle of the base.
    t.line<", q   = ∑V/2b' = %1.3f/%1.3f = %1.3f (kN/m2)">(h.v, h.load_b, h.q);
    t.line<", qd  = γq・q = %1.3f * %1.3f = %1.3f (kN/m2)">(h.gamma_q, h.q, h.qd);
    t.line<", Hd  = %1.3f (kN/m)">(h.hd);
    t.line("");
    return 0;
  }
  const hanryoku_rec& r = reaction.r;
  t.line<", x = (∑V・x - ∑H・y)/∑V = (%1.3f %s)/%1.3f = %1.3f (m)">(
      r.mv, signed_term('-', r.mh).c_str(), r.v, r.x);
  t.line<", e = B/2-x = %1.3f/2.0 %s = %1.3f (m)">(r.b, signed_term('-', r.x).c_str(), r.ecc);
  if (cancelled) {
    // The resultant's place stands; the reaction, the load and its width do not.
    t.line<", %s">(plat::sj(not_made_text(why)).c_str());
    t.line("");
    return 0;
  }
  const int d = r.dist_form;
  t.line(d == 0 || d == 3 ? ", 台形分布" : d == 1 || d == 4 ? ", 三角形分布" : ", 等分布");
  t.line<", p1 = %1.3f (kN/m2)   p2 = %1.3f (kN/m2)   b' = %1.3f (m)">(r.p1, r.p2, r.load_b);
  t.line<", q  = (p1 + p2)*b'/(4*x) = (%1.3f + %1.3f) * %1.3f / (4 * %1.3f) = %1.3f (kN/m2)">(
      r.p1, r.p2, r.load_b, r.x_eff, reaction.q);
  t.line<", 2b'= 2x = 2.0 * %1.3f = %1.3f (m)">(r.x_eff, reaction.b2x);
  t.line<", H  = %1.3f (kN/m)">(reaction.h);
  t.line("");
  return 0;
}

int write_case_gairyoku_csv() {
  static const char* const kVariants[kPsfVarMax] = {",【特性値】", ",【滑  動】", ",【転  倒】",
                                                    ",【平均値】", ",【支持力】"};
  constexpr const char* kHead = ",ph,pw,wh,pdw,pn,jkH,tgH,作用力,作用・γa,,pv,wv,wf,pu,jkV,tgV,"
                                "耐力,耐力・μ,,μ,F";
  plat::LineWriter file;
  TextLines t(file);
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    case_line(t, c);
    const shousa_rec& rec = shousa_tbl[c];
    for (int k = 0; k < kPsfVarMax; ++k) {
      t.line(kVariants[k]);
      for (int l = 0; l < kSurVarMax; ++l) {
        t.put(l == 0 ? ",,《上載なし》" : ",,《上載あり》");
        t.put(kHead);
        t.line(k == 0 ? ",,B,d,e,B/6 or B/3" : "");
        for (int j = 0; j < knt_in_use(); ++j) {
          write_gairyoku_force_row(file, c, j, k, l, rec.row[j], rec.chk[j]);
          write_gairyoku_moment_row(file, c, j, k, l, rec.row[j], rec.chk[j]);
        }
      }
      t.line("");
    }
    for (int l = 0; l < kSurVarMax; ++l) {
      t.line(l == 0 ? ",《偏心傾斜荷重の設計用値》 ω×" : ",《偏心傾斜荷重の設計用値》 ω○");
      write_hsk_design_rows(file, rec.hsk[l], rec.hsk_reaction[l]);
    }
  }
  close_file(file, kCaseGairyokuCsv, kCaseCsvFailure);
  return 0;
}

int write_knt_keka_csv() {
  plat::LineWriter file;
  TextLines t(file);
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    case_line(t, c);
    t.line(",,標高軸方向作用力,,,,,傾斜角,傾斜角による分力,,,,,傾斜軸方向作用力,,,,,,"
           "受働抵抗なし,,,受働抵抗,,,受働抵抗あり,");
    for (int l = 0; l < kSurVarMax; ++l) {
      t.line<"%s,V,H,MV,MH,,θ(度),Vv,Vh,Hh,Hv,,V,H,MV,MH,,μ,Fs,Fo,,R,MR,,Fs,Fo">(
          plat::sj(l == 0 ? ",ωなし" : ",ωあり").c_str());
      for (int j = 0; j < knt_in_use(); ++j) {
        const shousa_row_rec& row = shousa_tbl[c].row[j];
        const shousa_chk_rec& chk = shousa_tbl[c].chk[j];
        const auto s = [&](int q) { return row.sums[q][0][l]; };
        t.put(",");
        point_label(t, j);
        t.put<",%f,%f,%f,%f">(s(sum::v_raw), s(sum::h_raw), s(sum::mv_raw), s(sum::mh_raw));
        t.put<",,%f">(chk.theta_deg[0]);
        t.put<",%f,%f,%f,%f">(s(sum::vv), s(sum::vh), s(sum::hh), s(sum::hv));
        t.put<",,%f,%f,%f,%f">(s(sum::v), s(sum::h), s(sum::mv), s(sum::mh));
        t.put<",,%f">(chk.mu_d[0]);
        for (int check : {kCheckSlide, kCheckOver})
          t.put_raw("," + ratio_or_reason<"%f">(check == kCheckSlide ? chk.fs[0][l] : chk.fo[0][l],
                                                check_not_made(c, j, check, 0, l)));
        // A point without a passive record was not asked for one: not made, as the other
        // columns of checks not made read, rather than ratios of 0 that read as a failing wall.
        const uragome_rec& u = shousa_tbl[c].uragome[j];
        if (u.kind != 0) {
          t.put<",,%f,%f,">(u.ph, u.mp);
          t.put_raw("," + ratio_or_reason<"%f">(u.fs[l], uragome_not_made(u, kCheckSlide, l)));
          t.put_raw("," + ratio_or_reason<"%f">(u.fo[l], uragome_not_made(u, kCheckOver, l)));
        } else {
          t.put(",,----,----,,----,----");
        }
        t.end();
      }
    }
    t.line("");
  }
  close_file(file, kKntKekaCsv, kKntCsvFailure);
  return 0;
}

} // namespace eng
