/*
 * Reports the bearing capacity check in two forms from the same results: a CSV of worked formulas,
 * and a report of numbered forms with a companion file of figures. Capacities and reactions come
 * ready from shiji_tbl, and the ground sections from g.jib_tbl, so the calculation must have run
 * first. write_shiji_pdt leads the report: base reaction, then for each section the pressure
 * carried down to the ground, the capacity with its judgement, and the figure. Sections of two
 * layers pass through the pressure and capacity steps twice, upper layer first. A cancelled base
 * reaction puts its reason in place of the ground check in both outputs.
 */
#include "engine/checks/write_shiji.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/checks/calc_jib_shiji.h"
#include "engine/checks/calc_shiji.h"
#include "engine/checks/check_not_made.h"
#include "engine/checks/jib_figure.h"
#include "engine/checks/write_gairyoku_ichiran.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/marume.h"
#include "engine/core/report_file.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/mark_range.h"
#include "report_files/check_files.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"

namespace eng {

namespace {

constexpr const char* kCsvFailure = "各ケースの支持力 チェックファイル %s OPEN不可";

// Every number written passes the finite check; texts and integers go through as they are.
template <class T> void check_finite(T v) {
  // Decided at compile time, so string pointers and integers generate no call and can share an
  // argument list with numbers.
  if constexpr (std::is_floating_point_v<T>)
    require_finite(v, "支持力の値");
}

// The CP932 text of a UTF-8 format filled with checked numbers (%s arguments in CP932).
template <class... A> std::string cells(const char* utf8_format, A... args) {
  (check_finite(args), ...);
  // This overload takes a format chosen at run time, such as a section title from a table; the one
  // below has its format fixed as a template argument.
  return sjf(utf8_format, args...);
}

template <plat::Format F, class... A> std::string cells(const A&... args) {
  (check_finite(args), ...);
  return sjf<F>(args...);
}

template <class... A> void csv(TextLines& t, const char* utf8_format, A... args) {
  // cells already returns CP932, so the line goes in raw; converting it a second time would garble
  // the Japanese text.
  t.put_raw(cells(utf8_format, args...));
  t.end();
}
template <plat::Format F, class... A> void csv(TextLines& t, const A&... args) {
  t.put_raw(cells<F>(args...));
  t.end();
}

int section_count() {
  // Limits the stored count to kJibMax, so loops over sections stay within that bound whatever the
  // input says.
  return within(g.jib_cnt, kJibMax);
}

// ecc is b/2 - x, so a negative value puts the resultant beyond the middle and the distance that
// counts is x_rev = b - x. With b = 6 and x = 5, ecc is -2 and x_rev is 1.
bool reversed_triangle(const hanryoku_rec& r) {
  return (r.dist_form == 1 || r.dist_form == 4) && r.ecc < 0.0;
}
// The counterpart with the resultant on the near side: b = 6 and x = 1 give ecc = 2. A triangle
// kind with ecc exactly 0 satisfies neither test and is printed as uniform.
bool plain_triangle(const hanryoku_rec& r) {
  return (r.dist_form == 1 || r.dist_form == 4) && r.ecc > 0.0;
}

void csv_reaction(TextLines& t, const hanryoku_rec& r) {
  csv(t, ",【底面反力】");
  // signed_term delivers the operator together with the value, which is why the format has no
  // minus sign before %s.
  csv<",, x = (Mv-Mh)/V = (%1.3f%s)/%1.3f = %1.3f (m)">(t, r.mv, signed_term('-', r.mh, "").c_str(),
                                                        r.v, r.x);
  csv<",, e = b/2-x = %1.3f/2.0%s = %1.3f (m)">(t, r.b, signed_term('-', r.x, "").c_str(), r.ecc);
  if (r.dist_form == 0 || r.dist_form == 3) {
    // With the size of the eccentricity, p1 is the larger edge pressure on whichever side it lies.
    // For b = 6, v = 600 and e = 0.5 the formulas read 1.5 * 100 = 150 and 0.5 * 100 = 50.
    const double e = std::fabs(r.ecc);
    csv(t, ",,台形分布");
    csv<",,p1 = (1+6*e/b)*(v/b) = (1.0+6.0*%1.3f/%1.3f)*(%1.3f/%1.3f) = %1.3f (kN/m2)">(
        t, e, r.b, r.v, r.b, r.p1);
    csv<",,p2 = (1-6*e/b)*(v/b) = (1.0-6.0*%1.3f/%1.3f)*(%1.3f/%1.3f) = %1.3f (kN/m2)">(
        t, e, r.b, r.v, r.b, r.p2);
    csv<",, b = %1.3f (m)">(t, r.load_b);
  } else if (reversed_triangle(r) || plain_triangle(r)) {
    const bool rev = reversed_triangle(r);
    // The formulas below need the distance to the nearer edge. With v = 300 and a distance of 1.0
    // they give p1 = 2/3 * 300 / 1 = 200 over b' = 3.0, whose triangle again carries 200 * 3 / 2 =
    // 300.
    const double x = rev ? r.x_rev : r.x;
    if (rev) {
      csv(t, ",,三角形分布(逆偏心)");
      csv<",,x' = b-x = %1.3f - %1.3f = %1.3f (m)">(t, r.b, r.x, r.x_rev);
    } else {
      csv(t, ",,三角形分布(通常偏心)");
    }
    csv<",,p1 = 2/3*v/x = 2.0/3.0* %1.3f / %1.3f = %1.3f (kN/m2)">(t, r.v, x, r.p1);
    csv(t, ",,p2 = 0.000 (kN/m2)");
    csv<",,b' = 3*x' = 3.0 * %1.3f = %1.3f (m)">(t, x, r.load_b);
  } else {
    csv(t, ",,等分布");
    csv<",,p1 = p2 = v/b = %1.3f / %1.3f = %1.3f (kN/m2)">(t, r.v, r.b, r.p1);
  }
}

void csv_theta(TextLines& t, const hanryoku_rec& r) {
  csv<",,θ = tan-1(H/V) = tan-1(%1.3f/%1.3f) = %1.1f (度)">(t, r.h, r.v, r.incl_deg);
}

// The weight of the layers passed through, as products; a third part only when there is one.
std::string weight_products(const bunsan_rec& b) {
  // The first two products are written whatever zw says. Unit weights 18 and 10 with thicknesses 2
  // and 1.5 give "18.000*2.000+10.000*1.500".
  std::string s = cells("%1.3f*%1.3f+%1.3f*%1.3f", b.g1, b.h1, b.g2, b.h2);
  if (b.zw >= 3)
    s += cells("+%1.3f*%1.3f", b.g3, b.h3);
  return s;
}

void csv_spread(TextLines& t, const hanryoku_rec& r, const bunsan_rec& b) {
  csv_theta(t, r);
  // The base pressure spreads at 30 degrees plus and minus the load's inclination, so the width
  // grows with depth. For b = 3, D = 2 and θ = 0 it is 3 + 2 * 1.155 = 5.309, and an edge pressure
  // of 200 falls to 3 / 5.309 * 200 = 113.0 before the weight of the layers is added.
  csv<",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = %1.3f + %1.3f*{tan(30+%1.1f)+tan(30-%1.1f)} = %1.3f "
      "(m)">(t, b.width_up, b.t, r.th1_deg, r.th2_deg, b.width);
  const std::string w = weight_products(b);
  csv<",,p1' = b/b1*p1+γ'D = %1.3f/%1.3f*%1.3f + %s = %1.3f (kN/m2) ">(t, b.width_up, b.width,
                                                                       b.q1u, w.c_str(), b.q1l);
  csv<",,p2' = b/b1*p2+γ'D = %1.3f/%1.3f*%1.3f + %s = %1.3f (kN/m2) ">(t, b.width_up, b.width,
                                                                       b.q2u, w.c_str(), b.q2l);
}

void csv_genkai(TextLines& t, const genkai_rec& gk, int judge) {
  csv(t, gk.kind == 0 ? ",,限界法肩幅（砂）" : ",,限界法肩幅（粘土）");
  csv<",,Ln/B=%1.3f    Ln=%1.3f (m)">(t, gk.ratio, gk.crit);
  // no_width replaces the sum l + s/2 by a stated 0, though shoulder and slope are still shown.
  // Otherwise l = 2 and s = 3 give a width of 3.5.
  if (gk.no_width == 1)
    csv<",,上層地盤の水平幅 = 0 (DS1≦DS2、掘削部なし)  l = %1.3f  s = %1.3f">(t, gk.shoulder,
                                                                              gk.slope);
  else
    csv<",,上層地盤の水平幅 = l+s/2 = %1.3f+%1.3f/2 = %1.3f (m)">(t, gk.shoulder, gk.slope,
                                                                  gk.actual);
  // The judgement says where the reaction is taken: 1 at the bottom of the mound, 2 and the rest
  // at the boundary of the two layers. 2 differs by its reason, an upper layer that is finite but
  // kept because of the foundation's shape.
  if (judge == 1)
    csv(t, ",,「捨石マウンド底面に作用する地盤反力」より算定する");
  else if (judge == 2)
    csv(t,
        ",,上層地盤は有限となるが、基礎形状より「二層地盤の境界面に作用する地盤反力」を用いて算定"
        "する");
  else
    csv(t, ",,「二層地盤の境界面に作用する地盤反力」より算定する");
}

// Prints the composite reaction step by step: the spread base pressure and the overburden beside
// it are merged into one resultant P with moments M1 and M2, then replaced by a uniform pressure
// qG over L1 + L2. d is the thickness the pressure spreads through.
void csv_yugen(TextLines& t, const hanryoku_rec& r, const yugen_rec& y, double d) {
  csv(t, ",,合成地盤反力");
  csv_theta(t, r);
  csv<",,Lf1 = x+D・tan(30°+θ) = %1.3f + %1.3f*tan(30°+%1.1f) = %1.3f (m)">(t, r.x_eff, d,
                                                                            r.th1_deg, y.b1);
  csv<",,Lf2 = x+D・tan(30°-θ) = %1.3f + %1.3f*tan(30°-%1.1f) = %1.3f (m)">(t, r.x_eff, d,
                                                                            r.th2_deg, y.b2);
  // Spreading keeps the total load, 2x * q = q' * (Lf1 + Lf2). With x = 1.5, q = 200 and both
  // lengths 3.0 the pressure is 3 / 6 * 200 = 100.
  csv<",,q' = 2・x/(Lf1+Lf2)・q = 2.0*%1.3f/(%1.3f+%1.3f)*%1.3f = %1.3f (kN/m2)">(
      t, r.x_eff, y.b1, y.b2, r.q_eff, y.q);
  csv<",,qR = γ2・D = %1.3f*%1.3f + %1.3f*%1.3f = %1.3f (kN/m2)">(t, y.ga, y.h, y.gas, y.hs, y.p);
  csv<",,LR1 = B/2 + l1 + s1/2 = %1.3f/2 + %1.3f + %1.3f/2 = %1.3f (m)">(t, r.b, y.l1, y.s1,
                                                                         y.l1_len);
  csv<",,LR2 = B/2 + l2 + s2/2 = %1.3f/2 + %1.3f + %1.3f/2 = %1.3f (m)">(t, r.b, y.l2, y.s2,
                                                                         y.l2_len);
  csv<",,P = q'(Lf1+Lf2) + qR(LR1+LR2) = %1.3f*(%1.3f+%1.3f) + %1.3f*(%1.3f+%1.3f) = %1.3f (kN/m)">(
      t, y.q, y.b1, y.b2, y.p, y.l1_len, y.l2_len, y.v_tot);
  // The eccentricity shortens the lever on one side and lengthens it on the other, so it enters M1
  // with minus and M2 with plus. Both go through signed_term because e itself may be negative.
  const double e = r.ecc_spread;
  csv<",,M1 = 1/2・q'・Lf1^2 + 1/2・qR(LR1-e)^2 = 1/2*%1.3f*%1.3f^2 + 1/2*%1.3f*(%1.3f%s)^2 = "
      "%1.3f (kN・m/m2)">(t, y.q, y.b1, y.p, y.l1_len, signed_term('-', e, "").c_str(), y.m1);
  csv<",,M2 = 1/2・q'・Lf2^2 + 1/2・qR(LR2+e)^2 = 1/2*%1.3f*%1.3f^2 + 1/2*%1.3f*(%1.3f%s)^2 = "
      "%1.3f (kN・m/m2)">(t, y.q, y.b2, y.p, y.l2_len, signed_term('+', e, "").c_str(), y.m2);
  // The uniform pressure has the same resultant and moments as the real one. For P = 200 and M1 =
  // M2 = 100 it is 40000 / (2 * 20^2) = 50; the lengths below become 2.0 each, and 50 * 4.0 gives
  // P again.
  csv<",,qG = P^2/( 2(√M1 + √M2)^2 ) = %1.3f^2 / 2*(sqrt(%1.3f)+sqrt(%1.3f))^2 = %1.3f (kN/m2)">(
      t, y.v_tot, y.m1, y.m2, y.q_eq);
  csv<",,L1 = 2/P・√M1・( √M1 + √M2 ) = 2/%1.3f * sqrt(%1.3f) * ( sqrt(%1.3f) + sqrt(%1.3f) ) = "
      "%1.3f (m)">(t, y.v_tot, y.m1, y.m1, y.m2, y.w1);
  csv<",,L2 = 2/P・√M2・( √M1 + √M2 ) = 2/%1.3f * sqrt(%1.3f) * ( sqrt(%1.3f) + sqrt(%1.3f) ) = "
      "%1.3f (m)">(t, y.v_tot, y.m2, y.m1, y.m2, y.w2);
  csv<",,L1+L2 = %1.3f + %1.3f = %1.3f (m)">(t, y.w1, y.w2, y.w1 + y.w2);
}

// The Nq the capacity was computed with: Nq - 1 for computed factors.
double nq_used(const suna_rec& su) {
  return su.calc_nq == 1 ? su.n_q - 1.0 : su.n_q;
}

void csv_suna(TextLines& t, const suna_rec& su) {
  csv(t, ",,砂のqa");
  // The printed formula must use the same factor as the capacity did, or its right side would not
  // yield the printed qa.
  const double nq = nq_used(su);
  // su.f is a multiplier in the partial-factor method and a divisor in the other, and the factor
  // 0.5 is written out in the first formula alone. The choice of the format therefore decides how
  // the stored values read.
  if (g.psf_method == 1)
    csv<",,qa = γR(0.5・β・γ1・B・Nγ + γ2・D・Nq)+γ2・D = %1.2f*(0.5*%1.2f*%1.3f*%1.3f*%1.2f + "
        "(%1.3f*%1.3f+%1.3f*%1.3f)*%1.2f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2)">(
        t, su.f, su.beta, su.gamma_base, su.width, su.n_gamma, su.g1, su.h1, su.g1s, su.h1s, nq,
        su.g2, su.h2, su.g2s, su.h2s, su.qa);
  else
    csv<",,qa = 1/F(β・γ1・B・Nγ + γ2・D・Nq)+γ2・D = 1/%1.1f*(%1.2f*%1.3f*%1.3f*%1.2f + "
        "(%1.3f*%1.3f+%1.3f*%1.3f)*%1.2f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2)">(
        t, su.f, su.beta, su.gamma_base, su.width, su.n_gamma, su.g1, su.h1, su.g1s, su.h1s, nq,
        su.g2, su.h2, su.g2s, su.h2s, su.qa);
}

void csv_nendo(TextLines& t, const nendo_rec& n) {
  csv(t, ",,粘土のqa");
  // Form 0 is clay whose strength does not increase with depth, with the fixed coefficient 5.52.
  // For F = 2.5, Co = 50 and an overburden of 18 the line reads 110.4 + 18 = 128.4.
  if (n.form == 0)
    csv<",,qa = 1/F(5.52・Co)+γ2・D = 1/%1.1f*(5.52*%1.3f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f "
        "(kN/m2) ">(t, n.f, n.c, n.g, n.h, n.gs, n.hs, n.qa);
  else if (n.form == 3 && clay_resistance_factor())
    csv<",,qa = γR(%1.3f・k・B+%1.2f・Co)+γ2・D = %1.2f*(%1.3f*%1.3f*%1.3f+%1.2f*%1.3f) + "
        "%1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ">(t, n.c1, n.c2, n.f, n.c1, n.k, n.width, n.c2,
                                                    n.c, n.g, n.h, n.gs, n.hs, n.qa);
  else
    csv<",,qa = 1/F(%1.3f・k・B+%1.2f・Co)+γ2・D = 1/%1.1f*(%1.3f*%1.3f*%1.3f+%1.2f*%1.3f) + "
        "%1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ">(t, n.c1, n.c2, n.f, n.c1, n.k, n.width, n.c2,
                                                    n.c, n.g, n.h, n.gs, n.hs, n.qa);
}

// Improved ground shares the load between sand and clay: qas is weighted by αs, qac by 1 - αs, and
// the overburden is added once at the end.
void csv_kairyo(TextLines& t, const kairyo_rec& kr) {
  csv(t, ",,SCPのqa");
  csv<",,qas = 1/F・αs・(β・γ1・B・Nγ + γ2・D・Nq) = 1/%1.1f*%1.2f*(%1.2f*%1.3f*%1.3f*%1.2f ">(
      t, kr.fs, kr.alpha, kr.half, kr.gamma_s, kr.width, kr.n_gamma);
  // The sand formula is too long for one line. The 48 blanks set its second half below the first,
  // and the open bracket is closed there.
  t.put(",,");
  t.blanks(48);
  t.put_raw(cells("+ (%1.3f*%1.3f+%1.3f*%1.3f + %1.3f*%1.3f+%1.3f*%1.3f)*%1.2f) = %1.3f (kN/m2)",
                  kr.ga, kr.ha, kr.gas, kr.has, kr.gb, kr.hb, kr.gbs, kr.hbs, kr.n_q, kr.qs));
  t.end();
  csv<",,qac = 1/F(%1.3f・k・B+%1.2f・Co)×(1-αs) = "
      "1/%1.1f*(%1.3f*%1.3f*%1.3f+%1.2f*%1.3f)*(1-%1.2f) "
      "= %1.3f (kN/m2) ">(t, kr.c1, kr.c2, kr.fc, kr.c1, kr.k, kr.width, kr.c2, kr.c, kr.alpha,
                          kr.qc);
  csv<",,qa = qas + qac + γ2・D = %1.3f + %1.3f + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ">(
      t, kr.qs, kr.qc, kr.g, kr.h, kr.gs, kr.hs, kr.qa);
}

// Prints one section of the CSV: the judgement on the upper layer if one was made, the pressure on
// the ground, the capacity of the first layer, and for two-layer kinds the same again for the
// second. k is the surcharge variant and a the section index, shown as a letter from A on.
void csv_section(TextLines& t, const shiji_rec& s, int k, int a) {
  const int kind = g.jib_tbl[a].type;
  const hanryoku_rec& r = s.hanryoku[k];
  const jib_head_rec& h = s.jib_head[k][a];
  csv<",,%c断面">(t, 'A' + a);
  // judge stays 0 where the width of the upper layer was not examined, and the part is then left
  // out.
  if (h.judge > 0)
    csv_genkai(t, s.genkai[k][a], h.judge);
  // Either the composite reaction or the plain spreading was calculated for this section, and
  // spread tells which record holds it.
  if (h.spread == 1) {
    csv_yugen(t, r, s.yugen[k][a], h.ds1);
  } else {
    csv(t, ",,捨石底面の反力");
    csv_spread(t, r, s.bunsan[k][a][0]);
  }
  // Kinds 2 and 4 are sand over another layer, so they start with the sand formula like kind 1;
  // their lower layer follows after the switch.
  switch (kind) {
  case 1:
  case 2:
  case 4:
    csv_suna(t, s.suna[k][a]);
    break;
  case 3:
    csv_nendo(t, s.nendo[k][a]);
    break;
  case 5:
    csv_kairyo(t, s.kairyo[k][a]);
    break;
  case 6:
    csv(t, ",,岩盤のqa");
    csv<",,qa = %1.3f (kN/m2)">(t, s.ganban[k][a].qa);
    break;
  }
  // Level 1 of the spreading record is the pressure at the top of the second layer: clay for kind
  // 2, improved ground for kind 4.
  if (kind == 2 || kind == 4) {
    csv(t, ",,2層目の反力");
    csv_spread(t, r, s.bunsan[k][a][1]);
    if (kind == 2)
      csv_nendo(t, s.nendo[k][a]);
    else
      csv_kairyo(t, s.kairyo[k][a]);
  }
  t.blank();
}

} // namespace

// Goes by state first and by tide row within it, the same order as the report. The text is
// collected in memory and written once after the last case.
void write_shiji_csv() {
  static constexpr const char* kStates[] = {"永続状態", "変動状態(レベル1地震動)",
                                            "変動状態(引波時)"};
  plat::LineWriter file;
  TextLines t(file);
  const int sections = section_count();
  for (int p = 0; p < 3; ++p)
    for (int row = 0; row < 3; ++row) {
      const int c = 3 * row + p;
      if (!case_on(c))
        continue;
      const shiji_rec& s = shiji_tbl[c];
      // Both surcharge variants are printed here, whereas the report stops at the case's row_cnt.
      for (int k = 0; k < kSurVarMax; ++k) {
        t.put_raw(cells<"【%s】 ">(plat::sj(kStates[p]).c_str()));
        // The tide name comes from the table in the file's own encoding and is copied as it is,
        // between two parts that cells has converted.
        t.put_raw(field_view(g.case_tide_nm[row]));
        csv<" %+7.3fm  %s ">(t, g.case_tide[row],
                             plat::sj(k == 0 ? "上載荷重考慮しない" : "上載荷重考慮する").c_str());
        csv_reaction(t, s.hanryoku[k]);
        t.blank();
        csv(t, ",【支持地盤】");
        if (const NotMade why = reaction_not_made(s.hanryoku[k]); why != NotMade::made) {
          // No bearing check: its cleared values are no capacity of the ground.
          t.put_raw(",," + plat::sj(not_made_text(why)));
          t.end();
        } else {
          // Sections whose type is outside 1 to 6 are passed over without a line, but they keep
          // their letter: if the second of three is skipped, the CSV shows A and C.
          for (int a = 0; a < sections; ++a)
            if (g.jib_tbl[a].type >= 1 && g.jib_tbl[a].type <= 6)
              csv_section(t, s, k, a);
        }
        t.blank();
      }
    }
  write_engine_file(plat::here(kShijiCsv), file.bytes(), kCsvFailure);
}

namespace {

constexpr const char* kPdtFailure = "帳票-支持力の検討  %s OPEN不可";
constexpr const char* kPzaFailure = "帳票-地盤反力図  %s OPEN不可";

// Records of the report text, numbers checked before they are formatted.
class Pdt {
public:
  // Keeps a reference to the writer and nothing else. The writer must outlive it, and several Pdt
  // objects on one writer can take turns, which is how the functions below build one text
  // together.
  explicit Pdt(plat::LineWriter& w) : w_(w) {}
  // "$<code>  <form>".
  void form(int code, FormName form) { pdt_template(w_, code, form); }
  void form_fig(int code, FormName form, const char* figure) {
    pdt_template_figure(w_, code, form, figure);
  }
  template <class... A> void field(int no, const char* utf8_format, A... args) {
    // Without arguments the text is not treated as a format, so a percent sign in it would be
    // printed as it stands.
    if constexpr (sizeof...(A) == 0) {
      pdt_field(w_, no, plat::sj_cached(utf8_format));
    } else {
      (check_finite(args), ...);
      pdt_field_sjf(w_, no, utf8_format, args...);
    }
  }
  // A field of text as it stands (UTF-8).
  void text(int no, const std::string& utf8) { pdt_field(w_, no, plat::sj(utf8)); }
  template <class... A> void line(const char* utf8_format, A... args) {
    if constexpr (sizeof...(A) == 0) {
      w_.raw(plat::sj_cached(utf8_format));
    } else {
      (check_finite(args), ...);
      w_.sjfmt(utf8_format, args...);
    }
  }
  template <plat::Format F, class... A> void field(int no, const A&... args) {
    pdt_field(w_, no, cells<F>(args...));
  }
  // Takes text that is already CP932 and skips both the conversion and the finite check, so
  // numbers must have gone through cells before.
  void raw(const std::string& cp932) { w_.raw(cp932); }

private:
  plat::LineWriter& w_;
};

void pdt_theta(Pdt& p, const hanryoku_rec& r) {
  // A uniform reaction is treated as vertical when this switch is set: the report states θ = 0 and
  // does not show H, V or the angle.
  if (r.dist_form == 2 && g.e_neg_angle_sw == 1) {
    p.form(0, forms::lines(1));
    p.field(0, "  反力は等分布とするため、θは 0°とする。");
  } else {
    p.form_fig(0, forms::VXT_SJ11, "VXT_SJ11.PZK");
    p.field<"%8.3f">(2, r.h);
    p.field<"%8.3f">(3, r.v);
    p.field<"%5.1f">(4, r.incl_deg);
  }
}

// Equality passes. The comparison uses the full values, not the three printed decimals, so
// 200.0004 against 200.0000 shows the same figures and still reads OUT. The sign goes into field
// sign_no and the verdict into the next one.
void pdt_judge_leq(Pdt& p, int sign_no, double q1, double qa, const char* ok) {
  if (q1 > qa) {
    p.field(sign_no, "＞");
    p.field(sign_no + 1, "OUT");
  } else {
    p.field(sign_no, "≦");
    p.field(sign_no + 1, ok);
  }
}

} // namespace

void write_resultant(plat::LineWriter& file, const hanryoku_rec& h, const ReactionTerms& t) {
  Pdt p(file);
  // The larger form is used when the anchor or the passive resistance adds to the sums of the load
  // table. Its further fields from 6 on are filled after the early return below.
  p.form(0, t.beyond_sums() ? forms::VXT_SJ06 : forms::VXT_SJ00);
  p.field<"%10.3f">(0, h.mv);
  p.field<"%10.3f">(1, h.mh);
  p.field<"%8.3f">(2, h.v);
  p.field<"%6.3f">(3, h.x);
  p.field<"%6.3f">(4, h.b);
  p.field<"%6.3f">(5, h.ecc);
  if (!t.beyond_sums())
    return;
  // The sums of the force table and what the reaction adds to them, each named in the symbol of
  // the total it enters.
  p.field<"%10.3f">(6, t.sum_mv);
  p.field<"%10.3f">(9, t.sum_mh);
  p.field<"%8.3f">(11, t.sum_v);
  p.field<"%8.3f">(13, t.sum_h);
  p.field<"%8.3f">(15, h.h);
  // The anchor contributes a vertical and a horizontal part with a moment each; without an anchor
  // these four fields are not written.
  if (t.anchor) {
    p.field<"%10.3f">(7, t.tv_m);
    p.field<"%10.3f">(10, t.th_m);
    p.field<"%8.3f">(12, t.tv);
    p.field<"%8.3f">(14, t.th);
  }
  if (t.passive)
    p.field<"%10.3f">(8, t.rm);
  // The equations are put together from the terms that take part. The anchor raises V and MV and
  // lowers H and MH, and the passive moment goes into MV alone, so with both the first line reads
  // MV = ΣMV + TV・x + Rm.
  const std::string anchor_mv = t.anchor ? " + T$SV$Z・x" : "";
  p.text(20, "M$SV$Z = ΣMV" + anchor_mv + (t.passive ? " + R$Sm$Z" : ""));
  p.text(21, std::string("M$SH$Z = ΣMH") + (t.anchor ? " － T$SH$Z・y" : ""));
  p.text(22, std::string("V = ΣV") + (t.anchor ? " + T$SV$Z" : ""));
  p.text(23, std::string("H = ΣH") + (t.anchor ? " － T$SH$Z" : ""));
}

// Writes the heading of one case and variant, then the base reaction and, where a limit is given,
// the toe pressure check. It also prints a cancelled reaction with its reason; the caller decides
// afterwards whether the ground check follows.
int write_shiji_hanryoku(plat::LineWriter& file, int r, int i, int /*mirror*/, int k, int rows,
                         const hanryoku_rec& h, int first) {
  static constexpr const char* kPsfStates[] = {"永続状態", "変動状態(レベル1地震動)",
                                               "変動状態(引き波時)"};
  static constexpr const char* kSfStates[] = {"常  時", "地震時", "引波時"};
  Pdt p(file);
  const char* state = g.psf_method == 1 ? kPsfStates[i] : kSfStates[i];
  const char* variant = rows == 2 ? (k == 0 ? "壁体上の上載荷重を鉛直力として考慮しない場合"
                                            : "壁体上の上載荷重を鉛直力として考慮した場合")
                                  : "";
  p.raw(cells<"$M1 %s ">(plat::sj(state).c_str()) + field_text(g.case_tide_nm[r]) +
        cells<"時%+7.3fm  %s">(g.case_tide[r], plat::sj(variant).c_str()));
  p.form(first == 1 ? 0 : 1, forms::lines(1));
  p.line("$M2 壁体底面における地盤反力");
  // The base of the wall is the last study point, so at least one point must exist by the time
  // this runs.
  const int low = g.knt_cnt - 1;
  // The partial-factor report repeats the load table here with variant 0 for forces and moments,
  // the same variant that the reaction below is made from.
  if (g.psf_method == 1) {
    p.form(0, forms::lines(2));
    p.field(1, "  外力一覧(特性値)");
    write_gairyoku_ichiran(file, 0, 0, r, i, k, low, shousa_tbl[3 * r + i].row[low]);
  }
  write_resultant(
      file, h,
      reaction_terms(shousa_tbl[3 * r + i].row[low], shousa_tbl[3 * r + i].uragome[low], 0, k));
  // Shape and side of the reaction select the form, as in the CSV. The trapezoid prints the size
  // of the eccentricity without its sign; field 10 is b/6, the limit to compare it with.
  if (h.dist_form == 0 || h.dist_form == 3) {
    p.form_fig(0, forms::VXT_SJ01, "VXT_SJ01.PZK");
    p.field<"%6.3f">(0, std::fabs(h.ecc));
    p.field<"%6.3f">(1, h.b);
    p.field<"%8.3f">(2, h.v);
    p.field<"%8.3f">(3, h.p1);
    p.field<"%8.3f">(4, h.p2);
    p.field<"%6.3f">(10, h.b / 6.0);
  } else if (reversed_triangle(h)) {
    p.form(0, forms::VXT_SJ04);
    p.field<"%8.3f">(0, h.v);
    p.field<"%6.3f">(1, h.x);
    p.field<"%8.3f">(2, h.p1);
    p.field<"%6.3f">(3, h.load_b);
    p.field<"%6.3f">(4, h.b);
    p.field<"%6.3f">(5, h.x_rev);
    p.field<"%6.3f">(10, h.b / 6.0);
  } else if (plain_triangle(h)) {
    p.form(0, forms::VXT_SJ02);
    p.field<"%8.3f">(0, h.v);
    p.field<"%6.3f">(1, h.x);
    p.field<"%8.3f">(2, h.p1);
    p.field<"%6.3f">(3, h.load_b);
    p.field<"%6.3f">(10, h.b / 6.0);
  } else {
    p.form(0, forms::VXT_SJ03);
    p.field<"%8.3f">(0, h.v);
    p.field<"%6.3f">(1, h.b);
    p.field<"%8.3f">(2, h.p1);
  }
  // Column 1 of the limits belongs to the seismic state and column 0 to both others. A limit of 0
  // means that none is set, and the section is then left out.
  const double qt = g.sf_tbl[6][i == 1 ? 1 : 0];
  if (const NotMade why = reaction_not_made(h); why != NotMade::made) {
    // A cancelled reaction is no toe pressure to judge: the check is cancelled, and so said.
    p.form(0, forms::lines(1));
    p.raw(plat::sj(std::string("00    ※ ") + not_made_text(why)));
  } else if (qt > 0.0001) {
    p.form(0, forms::VXT_SJ05);
    p.field<"%8.3f">(0, h.p1);
    p.field<"%8.3f">(1, qt);
    pdt_judge_leq(p, 2, h.p1, qt, "OK ");
    p.field(4, "許容端趾圧　ならば　OK");
  }
  return 0;
}

// Prints the explanation of the formulas that apply, chosen by the kinds of ground among the
// sections rather than for each section. The caller does this once in a report.
int write_shiji_siki(plat::LineWriter& file) {
  Pdt p(file);
  const int n = section_count();
  // With no sections the loop does not run and the answer is false for whatever is asked.
  const auto any = [n](auto pred) {
    for (int s = 0; s < n; ++s)
      if (pred(g.jib_tbl[s]))
        return true;
    return false;
  };
  // Tests for up to three types; a caller that needs fewer repeats one, as in any_kind(2, 3, 3).
  const auto any_kind = [&any](int a, int b, int c) {
    return any([=](const jib_rec& j) { return j.type == a || j.type == b || j.type == c; });
  };
  // Two-layer kinds count for both of their layers: type 2 calls for the sand and the clay
  // formulas, type 4 for sand and improved ground.
  const bool sand = any_kind(1, 2, 4), clay = any_kind(2, 3, 3), scp = any_kind(4, 5, 5);
  const bool js = any([](const jib_rec& j) { return j.type == 1 && j.fp_bearing_sw == 1; });
  const bool jc = any([](const jib_rec& j) { return j.type == 3 && j.fp_bearing_sw == 1; });
  if (g.kijun == 2 && (js || jc)) {
    // Paragraph letters are counted as the forms are written, so they stay gapless whichever parts
    // are left out. With both switches, sand and clay the forms take a) and b), then c) for JG23,
    // d) and e) for JG24 and JG25, f) for sand and g) for clay.
    int letter = 0;
    const auto mark = [&p](int m) { p.field<"%c) ">(1, 'a' + m); };
    if (!js && !jc) {
      p.form(1, forms::VNQ_JG30);
    } else {
      p.form(0, forms::VNQ_JG20);
      if (js) {
        p.form_fig(0, forms::VNQ_JG21, "VNQ_JG21.PZK");
        mark(letter++);
      }
      if (jc) {
        p.form_fig(0, forms::VNQ_JG22, "VNQ_JG22.PZK");
        mark(letter++);
      }
      p.form(0, forms::VNQ_JG23);
      mark(letter++);
    }
    p.form(0, forms::VNQ_JG24);
    mark(letter);
    p.form(0, forms::VNQ_JG25);
    mark(letter + 1);
    p.form(0, forms::VNQ_JG26);
    p.form_fig(0, forms::VNQ_JG27, "VNQ_JG27.PZK");
    pdt_figure(file, 0, "VNQ_JG28.PZK");
    letter += 2;
    if (sand) {
      p.form(0, forms::VNQ_JG28);
      mark(letter++);
      p.form(0, !js && !jc ? forms::VNQ_JG33 : forms::VNQ_JG32);
    }
    if (clay) {
      p.form(0, forms::VNQ_JG29);
      mark(letter);
    }
    if (scp) {
      p.form(0, g.kijun == 1 ? forms::VNQ_JBK6 : forms::VNQ_JBK4);
      p.field(0, "** ");
      p.field(1, " **");
    }
    p.form(2, forms::lines(2));
    return 0;
  }
  const bool rock = any_kind(6, 6, 6);
  // Computed bearing factors are looked for in sections of type 1 only; a two-layer section with
  // the same switch does not change the form of the sand formula.
  const bool calc = any([](const jib_rec& j) { return j.type == 1 && j.nr_nq_sw == 1; });
  p.form_fig(0, forms::VNQ_JBK0, "VNQ_JBK0.PZK");
  const auto stars = [&p] {
    p.field(0, "* ");
    p.field(1, " *");
  };
  // Rock has a given capacity and no formula to explain, so a report on rock alone ends after the
  // first form.
  if (rock && !sand && !clay && !scp)
    return 0;
  p.form(0, forms::VNQ_JBK1);
  if (sand) {
    if (g.psf_method == 1)
      p.form(0, calc ? forms::VXT_SJ51 : forms::VXT_SJ52);
    else
      p.form(0, forms::VNQ_JBK2);
    stars();
  }
  if (clay) {
    // For clay both the standard and the method matter: under standard 1 the partial-factor method
    // has its own form, while other standards share one.
    if (g.kijun == 1)
      p.form(0, g.psf_method == 1 ? forms::VXT_SJ53 : forms::VNQ_JBK5);
    else
      p.form(0, forms::VNQ_JBK3);
    stars();
  }
  if (scp) {
    p.form(0, g.kijun == 1 ? forms::VNQ_JBK6 : forms::VNQ_JBK4);
    stars();
  }
  return 0;
}

// Shows whether the upper layer is wide enough to count as a layer of its own: the inclination,
// the critical width with its ratio, the actual width, and the conclusion drawn from judge.
int write_shiji_genkai(plat::LineWriter& file, const genkai_rec& gk, const hanryoku_rec& r,
                       const jib_head_rec& head) {
  Pdt p(file);
  p.form(0, forms::lines(1));
  p.field(0, gk.kind == 0 ? " ** 下層が砂質土地盤の場合の限界法肩幅 **"
                          : " ** 下層が粘性土地盤の場合の限界法肩幅 **");
  pdt_theta(p, r);
  // The kind of distribution selects between two forms for each lower layer. The sand forms share
  // one figure, while each clay form has its own.
  const bool centred = r.dist_kind < 3;
  if (gk.kind == 0)
    p.form_fig(0, centred ? forms::VXT_SJ23 : forms::VXT_SJ24, "VXT_SJ23.PZK");
  else
    p.form_fig(0, centred ? forms::VXT_SJ25 : forms::VXT_SJ26,
               centred ? "VXT_SJ25.PZK" : "VXT_SJ26.PZK");
  p.field<"%5.1f">(4, r.th1_deg);
  p.field<"%5.1f">(13, r.th2_deg);
  p.field<"%3.0f">(5, gk.phi);
  p.field<"%6.3f">(6, gk.k_spiral);
  p.field<"%6.3f">(7, r.x_eff);
  p.field<"%6.3f">(8, head.ds1);
  p.field<"%6.3f">(9, r.b);
  p.field<"%7.3f">(10, gk.ratio);
  p.field<"%7.3f">(11, gk.crit);
  p.field<"%7.3f">(12, gk.actual);
  p.field<"%6.3f">(16, gk.shoulder);
  p.field<"%6.3f">(17, gk.slope);
  // The rule the width follows: a mound embedded at least its thickness, with no excavation,
  // gives the upper layer no width whatever its shoulder.
  p.text(18, gk.no_width == 1 ? "L$Sa$Z = 0 (DS$S1$Z ≦ DS$S2$Z、掘削部なし)" : "L$Sa$Z = l + s/2");
  // Judgements 1 and 2 show the same sign and differ in the conclusion; the text of 2 needs a
  // second field, 20. Any other value leaves sign and conclusion unwritten.
  if (head.judge == 1) {
    p.field(14, "＞ ");
    p.field(15, "よって、「捨石マウンド底面に作用する地盤反力」より算定する。");
  } else if (head.judge == 2) {
    p.field(14, "＞ ");
    p.field(15, "よって、上層地盤は有限となるが、基礎形状より「二層地盤の境界面に");
    p.field(20, "作用する地盤反力」を用いて算定する。");
  } else if (head.judge == 3) {
    p.field(14, "≦ ");
    p.field(15, "よって、「二層地盤の境界面に作用する地盤反力」より算定する。");
  }
  return 0;
}

// Writes the pressure spread down to one level. b already belongs to that level; the level
// argument itself only selects the elevation in the heading, the top of the first or of the second
// layer.
int write_shiji_bunsan(plat::LineWriter& file, const hanryoku_rec& r, const bunsan_rec& b,
                       const jib_head_rec& head, int show_theta, int level) {
  Pdt p(file);
  p.form(0, forms::lines(1));
  if (head.judge == 0)
    p.field(0, " ** 検討面における地盤反力(%+1.3fm) **", level == 0 ? b.y_mb : b.y_lb);
  else
    p.field(0, " ** 二層地盤の境界面に作用する地盤反力 **");
  // The inclination is shown once per section. The caller passes 0 when write_shiji_genkai has
  // printed it already, and again for the second layer.
  if (show_theta == 1)
    pdt_theta(p, r);
  p.form(0, forms::VXT_SJ12);
  p.field<"%5.1f">(4, r.th1_deg);
  p.field<"%5.1f">(13, r.th2_deg);
  p.field<"%6.3f">(5, b.width_up);
  p.field<"%6.3f">(6, b.t);
  p.field<"%6.3f">(7, b.width);
  p.field<"%7.3f">(8, b.q1u);
  // zw is the number of layers passed through and so the number of products: one or two fit into
  // field 9, a third continues in field 14.
  if (b.zw <= 1) {
    p.field<"%6.3f×%6.3f">(9, b.g1, b.h1);
  } else {
    p.field<"%6.3f×%6.3f + %6.3f×%6.3f">(9, b.g1, b.h1, b.g2, b.h2);
    if (b.zw >= 3)
      p.field<"+ %6.3f×%6.3f">(14, b.g3, b.h3);
  }
  p.field<"%7.3f">(10, b.q1l);
  // Field 15 gives the total of the products shown above, so the reader can follow the step from
  // the upper to the lower pressure.
  p.field<"%7.3f">(15, bunsan_weight(b));
  p.field<"%7.3f">(11, b.q2u);
  p.field<"%7.3f">(12, b.q2l);
  return 0;
}

// Writes the composite reaction as four forms in the order of the calculation: effective base
// pressure, its spreading, the overburden beside it, and the equivalent uniform pressure.
int write_shiji_yugen(plat::LineWriter& file, const yugen_rec& y, const hanryoku_rec& r,
                      const jib_head_rec& head) {
  Pdt p(file);
  if (r.dist_form == 0 || r.dist_form == 3)
    p.form(0, forms::VXT_SJ27);
  else if (r.dist_form == 1 || r.dist_form == 4)
    p.form(0, forms::VXT_SJ28);
  else
    p.form(0, forms::VXT_SJ29);
  p.field<"%6.3f">(0, r.load_b);
  p.field<"%6.3f">(1, r.x_eff);
  p.field<"%7.3f">(2, r.p1);
  p.field<"%7.3f">(3, r.p2);
  p.field<"%7.3f">(4, r.q_eff);
  // The effective width is twice the distance x_eff, which puts the resultant in its middle: x_eff
  // = 1.5 gives 3.000.
  p.field<"%6.3f">(5, 2.0 * r.x_eff);
  p.form(0, forms::VXT_SJ30);
  p.field<"%5.1f">(4, r.th1_deg);
  p.field<"%5.1f">(13, r.th2_deg);
  p.field<"%6.3f">(6, head.ds1);
  p.field<"%6.3f">(20, r.x_eff);
  p.field<"%6.3f">(21, y.b1);
  p.field<"%6.3f">(22, y.b2);
  p.field<"%7.3f">(23, r.q_eff);
  p.field<"%7.3f">(24, y.q);
  p.form(0, forms::VXT_SJ31);
  p.field<"%6.3f">(5, r.b);
  // zw tells which layers make up the overburden: 0 the second product alone, 2 the first alone,
  // anything else both. This avoids printing a product of a layer that is not there.
  if (y.zw == 0)
    p.field<"%6.3f ×%6.3f">(9, y.gas, y.hs);
  else if (y.zw == 2)
    p.field<"%6.3f ×%6.3f">(9, y.ga, y.h);
  else
    p.field<"%6.3f×%6.3f＋%6.3f×%6.3f">(9, y.ga, y.h, y.gas, y.hs);
  p.field<"%7.3f">(25, y.p);
  p.field<"%6.3f">(26, y.l1);
  p.field<"%6.3f">(27, y.s1);
  p.field<"%6.3f">(28, y.l1_len);
  p.field<"%6.3f">(29, y.l2);
  p.field<"%6.3f">(30, y.s2);
  p.field<"%6.3f">(31, y.l2_len);
  // Field numbers belong to the form written last, so values already shown above have to be given
  // again for this one.
  p.form_fig(0, forms::VXT_SJ32, "VXT_SJ32.PZK");
  p.field<"%6.3f">(21, y.b1);
  p.field<"%6.3f">(22, y.b2);
  p.field<"%7.3f">(24, y.q);
  p.field<"%7.3f">(25, y.p);
  p.field<"%6.3f">(28, y.l1_len);
  p.field<"%6.3f">(31, y.l2_len);
  p.field<"%8.3f">(32, y.v_tot);
  p.field<"%9.3f">(33, y.m1);
  p.field<"%9.3f">(34, y.m2);
  p.field<"%7.3f">(35, y.q_eq);
  p.field<"%6.3f">(36, y.w1);
  p.field<"%6.3f">(37, y.w2);
  p.field<"%6.3f">(38, y.w1 + y.w2);
  const double e = r.ecc_spread;
  // The form shows LR1 - e and LR2 + e with the sign as part of the field. For e = -0.3 the first
  // becomes "+ 0.300" and the second "- 0.300", which avoids a double sign.
  if (e < 0.0) {
    p.field<"+%6.3f">(7, std::fabs(e));
    p.field<"-%6.3f">(8, std::fabs(e));
  } else {
    p.field<"-%6.3f">(7, e);
    p.field<"+%6.3f">(8, e);
  }
  return 0;
}

// Writes the sand check: where φ comes from, the bearing factors, the capacity formula and its
// judgement. When φ is averaged over layers, a profile is drawn into pza as well.
int write_shiji_suna(plat::LineWriter& file, const suna_rec& su, int c, int s,
                     plat::LineWriter& pza) {
  Pdt p(file);
  // Forms 1 to 5 derive φ from the mean N value with two coefficients and 6 prints φ alone. The
  // remaining values lead to the table that averages φ over the layers.
  if (su.phi_form >= 1 && su.phi_form <= 5) {
    p.form_fig(0, forms::VXT_SJ13, "VXT_SJ13.PZK");
    p.field<"%5.1f">(0, su.n_avg);
    p.field<"%3d">(1, su.phi_a);
    p.field<"%3d">(2, su.phi_b);
    p.field<"%4.1f">(3, su.phi_n);
    p.field<"%3.0f">(4, su.phi);
  } else if (su.phi_form == 6) {
    p.form(0, forms::VXT_SJ14);
    p.field<"%3.0f">(4, su.phi);
  } else {
    // t is added to the numbers 62, 64 and 66 to pick one form of each pair, so it has to be 0 or
    // 1: with 1 the table uses 63, 65 and 67.
    const int t = su.fai_form;
    const int rows = within(su.fai_cnt, kFaiMax);
    p.form_fig(0, forms::VXT_SJ61, "VXT_SJ61.PZK");
    p.form(0, forms::vxt_sj(62 + t));
    p.form(0, forms::vxt_sj(64 + t));
    // Entry 0 is just the level where the profile begins. The layers start at entry 1, each with
    // the level, N value, thickness, unit weight, pressure and φ.
    p.field<"%+7.2f">(1, su.fai_lv[0]);
    for (int i = 1; i < rows; ++i) {
      p.form(0, forms::vxt_sj(64 + t));
      p.field<"%+7.2f">(1, su.fai_lv[i]);
      p.field<"%7.1f">(2, su.fai_n[i]);
      p.field<"%7.2f">(3, su.fai_thk[i]);
      p.field<"%7.2f">(4, su.fai_gamma[i]);
      p.field<"%7.2f">(5, su.fai_pvo[i]);
      p.field<"%7.1f">(6, su.fai_phi[i]);
    }
    p.form(0, forms::vxt_sj(66 + t));
    p.field<"%7.1f">(2, su.fai_n_avg);
    p.field<"%7.1f">(6, su.fai_phi_avg);
    p.form(0, forms::lines(2));
    p.field<"   よって、φ=%4.1f とする。">(1, su.fai_phi_use);
    write_jibf_figure(file, su, c, s, pza);
  }
  const bool calc = su.calc_nq == 1;
  if (calc) {
    p.form(0, forms::VXT_SJ33);
    p.field<"%4.1f">(1, su.phi);
    p.field<"%6.2f">(2, su.n_q);
    p.field<"%6.2f">(3, su.n_gamma);
  }
  if (g.psf_method == 1)
    p.form(0, calc ? forms::VXT_SJ34 : forms::VXT_SJ36);
  else
    p.form(0, calc ? forms::VXT_SJ35 : forms::VXT_SJ15);
  p.field<"%6.2f">(5, su.n_gamma);
  p.field<"%6.2f">(6, su.n_q);
  p.field<"%4.2f">(8, su.f);
  p.field<"%3.0f">(4, su.phi);
  p.field<"%4.2f">(7, su.beta);
  p.field<"%6.3f">(9, su.gamma_base);
  p.field<"%6.3f">(10, su.width);
  // z1 tells which layers form the overburden in the Nq term: 1 both, 0 the second alone, else the
  // first. Two products fill field 11, so the factor Nq moves on to field 12.
  if (su.z1 == 1)
    p.field<"(%6.3f×%6.3f+%6.3f×%6.3f)">(11, su.g1, su.h1, su.g1s, su.h1s);
  else if (calc)
    p.field<"%6.3f×%6.3f×(%6.2f-1.0) }">(11, su.z1 == 0 ? su.g1s : su.g1,
                                         su.z1 == 0 ? su.h1s : su.h1, su.n_q);
  else
    p.field<"%6.3f×%6.3f×%6.2f)">(11, su.z1 == 0 ? su.g1s : su.g1, su.z1 == 0 ? su.h1s : su.h1,
                                  su.n_q);
  // Field 12 finishes the formula. With both layers and a computed Nq of 18.4 it starts with "×(
  // 18.40-1.0) } "; with one layer the factor is already in field 11 and blanks take its place.
  // The plain overburden selected by z2 follows.
  std::string l12;
  if (su.z1 == 1)
    l12 = calc ? cells<"×(%6.2f-1.0) } ">(su.n_q) : cells<"×%6.2f) ">(su.n_q);
  else
    l12 = calc ? std::string(9, ' ') : std::string(" ");
  if (su.z2 == 1)
    l12 += cells<"+ %6.3f×%6.3f+%6.3f×%6.3f">(su.g2, su.h2, su.g2s, su.h2s);
  else if (su.z2 == 0)
    l12 += cells<"+ %6.3f×%6.3f">(su.g2s, su.h2s);
  else
    l12 += cells<"+ %6.3f×%6.3f">(su.g2, su.h2);
  pdt_field(file, 12, l12);
  p.field<"%8.3f">(14, su.qa);
  p.field<"%7.3f">(15, su.q1);
  pdt_judge_leq(p, 16, su.q1, su.qa, "OK ");
  return 0;
}

namespace {

// Rounded outward to a multiple of 5 (marume by 5, down or up as the lower or the upper end).
double round_out_low(double v) {
  // Widening needs the direction to change with the sign, as Round::up here leads away from zero:
  // 27.5 goes down to 25, while -7.5 goes to -10.
  return marume(v, 5.0, v > 0.0001 ? Round::down : Round::up);
}
// The mirror case: 37.5 goes up to 40, and -7.5 moves towards zero to -5.
double round_out_high(double v) {
  return marume(v, 5.0, v > 0.0001 ? Round::up : Round::down);
}

int text_bytes(const std::string& cp932) {
  // In CP932 a full-width character has two bytes and a half-width one has one, so the byte count
  // is the text's width in half characters. The centring below relies on that.
  return static_cast<int>(cp932.size());
}

} // namespace

// Draws φ against elevation for one section and adds a reference to it in the report. Ranges and
// scales are settled first, then come grid, labels, profile and the adopted φ.
int write_jibf_figure(plat::LineWriter& file, const suna_rec& su, int c, int s,
                      plat::LineWriter& pza) {
  // Case 4 with the second section gives JIBF04B.PZK. The same string opens the figure and stands
  // in the report, which ties the two together.
  const std::string name = plat::fmt<"JIBF%02d%c.PZK">(c, 'A' + s);
  pza_begin(pza, name, kFigKindReport, 20, 1);
  pdt_figure(file, 0, name);
  const int rows = within(su.fai_cnt, kFaiMax);
  // The frame is 1100 units wide and 1500 high, the same numbers that the scales further down
  // divide. Vertical coordinates grow downward, so kTop is the smaller one.
  constexpr int kLeft = 700, kRight = 1800, kTop = 300, kBottom = 1800, kH = 50;
  const auto frame = [&] {
    pzk_line(pza, kLeft, kBottom, kLeft, kTop, 0, 2);
    pzk_line(pza, kLeft, kTop, kRight, kTop, 0, 2);
    pzk_line(pza, kRight, kTop, kRight, kBottom, 0, 2);
    pzk_line(pza, kRight, kBottom, kLeft, kBottom, 0, 2);
  };
  const auto titles = [&] {
    const std::string phi = plat::sj<"φ">(), lv = plat::sj<"標高">();
    // 1250 and 1050 are the middle of the frame. Each byte of an 80-unit text takes 40 units, so
    // "φ" with two bytes starts 40 to the left, and the upright title starts 80 below the middle.
    pzk_text(pza, 1250 - text_bytes(phi) * 40 / 2, kTop - 100, 80, 80, 0, 2, phi);
    pzk_text(pza, 550, 1050 + text_bytes(lv) * 40 / 2, 80, 80, 90, 2, lv);
  };
  double pmin = 0, pmax = 0, lmin = 0, lmax = 0;
  if (rows >= 2) {
    // φ is taken from entry 1 on because entry 0 has only a level, while the levels below include
    // entry 0.
    pmin = pmax = su.fai_phi[1];
    for (int i = 1; i < rows; ++i) {
      pmin = std::min(pmin, su.fai_phi[i]);
      pmax = std::max(pmax, su.fai_phi[i]);
    }
    lmin = lmax = su.fai_lv[0];
    for (int i = 0; i < rows; ++i) {
      lmin = std::min(lmin, su.fai_lv[i]);
      lmax = std::max(lmax, su.fai_lv[i]);
    }
    // The margin of 2.5 keeps the profile off the frame and leaves a range even for a single φ.
    // Values of 30 to 35 become 27.5 and 37.5 and are rounded to 25 and 40.
    pmin = round_out_low(pmin - 2.5);
    pmax = round_out_high(pmax + 2.5);
    lmin = round_out_low(lmin - 2.5);
    lmax = round_out_high(lmax + 2.5);
  }
  // For a range of 25 to 40 the scale is 1100 / 15 = 73.33 units per degree. With fewer than two
  // rows both ranges are 0 and no scale exists, hence the test before anything is plotted.
  const double sx = 1100.0 / (pmax - pmin);
  const double sy = 1500.0 / (lmax - lmin);
  // Without two rows, or with a range no scale can draw, the frame and titles alone.
  if (rows < 2 || !plat::drawable_scale(sx) || !plat::drawable_scale(sy)) {
    frame();
    titles();
    pza_end(pza);
    return 0;
  }
  // φ = 30 in a range from 25 lies at 700 + 366 = 1066, with the fraction cut off. Elevation is
  // subtracted from the bottom edge so that higher levels appear higher up.
  const auto X = [&](double phi) { return kLeft + fig_trunc((phi - pmin) * sx); };
  const auto Y = [&](double lv) { return kBottom - fig_trunc((lv - lmin) * sy); };
  frame();
  // Grid lines and labels every 5 only while they fit the frame (one per drawing unit at most):
  // a level of -1e17 leaves the profile drawn and the grid out.
  const bool phi_grid = plat::marks_fit(pmin, pmax, 5.0, kRight - kLeft);
  const bool lv_grid = plat::marks_fit(lmin, lmax, 5.0, kBottom - kTop);
  if (phi_grid) {
    plat::MarkLimit more(kRight - kLeft);
    // The lines at both ends belong to the frame, so the grid starts one step inside: for 25 to 40
    // it draws 30 and 35. The margin of 0.0001 absorbs rounding of the sum.
    for (double v = pmin + 5.0; v < pmax - 0.0001 && more(v); v += 5.0)
      pzk_line(pza, X(v), kBottom, X(v), kTop, 0, 1);
  }
  if (lv_grid) {
    plat::MarkLimit more(kBottom - kTop);
    for (double v = lmin + 5.0; v < lmax - 0.0001 && more(v); v += 5.0)
      pzk_line(pza, kLeft, Y(v), kRight, Y(v), 0, 1);
  }
  if (phi_grid) {
    // Labels include both ends, 25, 30, 35 and 40, and so there is one mark more than there are
    // steps; the limit is raised by one for that.
    plat::MarkLimit more(kRight - kLeft + 1);
    for (double v = pmin; v < pmax + 0.0001 && more(v); v += 5.0) {
      const std::string t = plat::fmt<"%1.0f">(v);
      pzk_text(pza, X(v) - text_bytes(t) * kH / 4, kTop - kH / 2, kH, kH, 0, 2, t);
    }
  }
  if (lv_grid) {
    plat::MarkLimit more(kBottom - kTop + 1);
    for (double v = lmin; v < lmax + 0.0001 && more(v); v += 5.0) {
      const std::string t = plat::fmt<"%1.0f">(v);
      // Elevation labels end 25 units left of the frame: each byte is 25 units wide, so the start
      // moves left with the length of the text.
      pzk_text(pza, kLeft - kH / 2 - text_bytes(t) * kH / 2, Y(v) + kH / 2, kH, kH, 0, 2, t);
    }
  }
  // Each φ is plotted at its entry's level and joined to the next; the last point has no
  // successor, which the inner test takes care of.
  for (int i = 1; i < rows; ++i) {
    if (i + 1 < rows)
      pzk_line(pza, X(su.fai_phi[i]), Y(su.fai_lv[i]), X(su.fai_phi[i + 1]), Y(su.fai_lv[i + 1]), 0,
               2);
    pza.fmt<"A %4d %4d %4d %2d">(X(su.fai_phi[i]), Y(su.fai_lv[i]), 10, 1);
  }
  const int xa = X(su.fai_phi_use);
  // The adopted φ is drawn over the full height with a different line type from the profile, and
  // its label is centred below the frame.
  pzk_line(pza, xa, kBottom, xa, kTop, 1, 2);
  const std::string a = cells<"採用φ=%1.1f">(su.fai_phi_use);
  pzk_text(pza, xa - text_bytes(a) * kH / 4, kBottom + kH * 3 / 2, kH, kH, 0, 2, a);
  titles();
  pza_end(pza);
  return 0;
}

namespace {

// A ratio of the clay check; a zero divisor (a cohesion of zero outside the port standard)
// prints 0 rather than stopping the report on a value nothing was computed from.
double ratio(double a, double b) {
  return std::fabs(b) > 1e-12 ? a / b : 0.0;
}

// Prints the ratio that decided the coefficients, by form. Forms 1 and 2 use c / (k * B), form 3
// the inverse k * B / c: for c = 50, k = 2 and B = 10 that is 2.500 and 0.400.
void clay_ratio_line(Pdt& p, int form, double c, double k, double width) {
  if (form == 1)
    p.field<"(H/B≧0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f">(0, ratio(ratio(c, k), width));
  else if (form == 2)
    p.field<"(H/B＜0.4の場合)  H/B = c$So$Z/(k・B) =%6.3f">(0, ratio(ratio(c, k), width));
  else if (form == 0)
    // No increase of the strength: no ratio decides the coefficients, and the port standard's
    // range of k・B/c does not apply.
    p.field<"(k＜0.00001の場合)  k =%6.3f">(0, k);
  else
    p.field<"(k・B/c$So$Z≦4.0)  k・B/c$So$Z =%6.3f">(0, ratio(k * width, c));
}

} // namespace

int write_shiji_nendo(plat::LineWriter& file, const nendo_rec& n) {
  Pdt p(file);
  // The form of the factor the capacity was computed with: the port standard's resistance factor
  // (its formula is always form 3), else the safety factor, by the strength's increase.
  if (clay_resistance_factor())
    p.form(0, forms::VXT_SJ38);
  else
    p.form(0, n.form == 0 ? forms::VXT_SJ16 : forms::VXT_SJ17);
  clay_ratio_line(p, n.form, n.c, n.k, n.width);
  p.field<"%5.3f">(1, n.c1);
  p.field<"%4.2f">(2, n.c2);
  p.field<"%4.2f">(3, n.f);
  p.field<"%6.3f">(4, n.k);
  p.field<"%6.3f">(5, n.width);
  p.field<"%7.3f">(6, n.c);
  // z says which layers weigh on the clay: 0 the second alone, 1 both over two fields, else the
  // first alone.
  if (n.z == 0) {
    p.field<"%6.3f×%6.3f">(7, n.gs, n.hs);
  } else if (n.z == 1) {
    p.field<"%6.3f×%6.3f">(7, n.g, n.h);
    p.field<"+%6.3f×%6.3f">(8, n.gs, n.hs);
  } else {
    p.field<"%6.3f×%6.3f">(7, n.g, n.h);
  }
  p.field<"%8.3f">(9, n.qa);
  p.field<"%8.3f">(10, overburden_pressure(n.g, n.h, n.gs, n.hs));
  // The judgement has a form of its own, whose fields count from 0 again; it compares the pressure
  // q1 with the qa just derived.
  p.form(0, forms::VXT_SJ18);
  p.field<"%7.3f">(0, n.q1);
  p.field<"%8.3f">(1, n.qa);
  pdt_judge_leq(p, 2, n.q1, n.qa, "OK");
  return 0;
}

// Writes the capacity of improved ground in three forms: the share of the sand, the share of the
// clay, and their sum with the overburden and the judgement.
int write_shiji_kairyo(plat::LineWriter& file, const kairyo_rec& kr) {
  Pdt p(file);
  p.form(0, forms::VXT_SJ19);
  p.field<"%5.1f">(0, kr.phi_s);
  p.field<"%6.2f">(1, kr.n_gamma);
  p.field<"%6.2f">(2, kr.n_q);
  p.field<"%4.2f">(3, kr.half);
  p.field<"%4.1f">(4, kr.fs);
  p.field<"%4.2f">(5, kr.alpha);
  p.field<"%6.3f">(6, kr.gamma_s);
  p.field<"%6.3f">(7, kr.width);
  p.field<"%8.3f">(10, kr.qs);
  // zw tells which products form the overburden in the Nq term. One product (5, 7) goes into field
  // 8, two (1, 4, 6) into field 9, and three (2, 3) start in field 8 and continue in 9. The factor
  // Nq closes the last field used.
  switch (kr.zw) {
  case 5:
    p.field<"%6.3f×%6.3f×%6.2f)">(8, kr.gas, kr.has, kr.n_q);
    break;
  case 7:
    p.field<"%6.3f×%6.3f×%6.2f)">(8, kr.ga, kr.ha, kr.n_q);
    break;
  case 1:
    p.field<"(%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)">(9, kr.gas, kr.has, kr.gbs, kr.hbs, kr.n_q);
    break;
  case 4:
    p.field<"(%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)">(9, kr.ga, kr.ha, kr.gb, kr.hb, kr.n_q);
    break;
  case 6:
    p.field<"(%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)">(9, kr.ga, kr.ha, kr.gas, kr.has, kr.n_q);
    break;
  case 2:
    p.field<"%6.3f×%6.3f">(8, kr.ga, kr.ha);
    p.field<"+%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)">(9, kr.gas, kr.has, kr.gbs, kr.hbs, kr.n_q);
    break;
  case 3:
    p.field<"%6.3f×%6.3f">(8, kr.ga, kr.ha);
    p.field<"+%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)">(9, kr.gb, kr.hb, kr.gbs, kr.hbs, kr.n_q);
    break;
  }
  p.form(0, kr.form == 0 ? forms::VXT_SJ20 : forms::VXT_SJ21);
  clay_ratio_line(p, kr.form, kr.c, kr.k, kr.width);
  p.field<"%5.3f">(1, kr.c1);
  p.field<"%4.2f">(2, kr.c2);
  p.field<"%4.1f">(3, kr.fc);
  p.field<"%6.3f">(4, kr.k);
  p.field<"%6.3f">(5, kr.width);
  p.field<"%7.3f">(6, kr.c);
  p.field<"%5.3f">(7, kr.alpha);
  p.field<"%8.3f">(8, kr.qc);
  p.form(0, forms::VXT_SJ22);
  p.field<"%8.3f">(0, kr.qs);
  p.field<"%8.3f">(1, kr.qc);
  // zo selects the layers of the plain overburden qo: 0 the second product, 1 both, else the
  // first.
  if (kr.zo == 0)
    p.field<"%6.3f×%6.3f">(2, kr.gs, kr.hs);
  else if (kr.zo == 1)
    p.field<"%6.3f×%6.3f + %6.3f×%6.3f">(2, kr.g, kr.h, kr.gs, kr.hs);
  else
    p.field<"%6.3f×%6.3f">(2, kr.g, kr.h);
  p.field<"%8.3f">(3, kr.qo);
  p.field<"%8.3f">(4, kr.qa);
  p.field<"%7.3f">(5, kr.q1);
  pdt_judge_leq(p, 6, kr.q1, kr.qa, "OK");
  return 0;
}

// The capacity of rock is a given value, so there is no formula: qa is stated and compared with
// the pressure q1. As in the other checks, equality passes.
int write_shiji_ganban(plat::LineWriter& file, const ganban_rec& gb) {
  Pdt p(file);
  p.form(0, forms::lines(6));
  p.field(0, " ** 岩盤の許容支持力 **");
  p.field<"  qa =  %8.3f (kN/m$U2$Z)">(1, gb.qa);
  p.field(3, "  岩盤位置の反力  ≦  岩盤の許容支持力  ならば  OK");
  if (gb.q1 > gb.qa)
    p.field<"   %7.3f(kN/m$U2$Z) ＞  %8.3f(kN/m$U2$Z)  ..........  OUT">(4, gb.q1, gb.qa);
  else
    p.field<"   %7.3f(kN/m$U2$Z) ≦  %8.3f(kN/m$U2$Z)  ..........  OK">(4, gb.q1, gb.qa);
  return 0;
}

// Writes the ground check of one case and variant, section by section. The order within a section
// matters, since later parts rely on what was printed before, such as the inclination. pza
// receives the figures that the report refers to.
int write_shiji_jib(plat::LineWriter& file, plat::LineWriter& pza, int r, int i, int /*mirror*/,
                    int k, int intro_done) {
  // Indexed by the section's type; the empty entry 0 makes the types 1 to 6 fit without an offset.
  // Titles of single layers have one place for an elevation and show y_mb alone.
  static constexpr const char* kTitles[] = {"",
                                            "［ 砂質土地盤(%+1.3fm) ］",
                                            "［ 砂質土地盤(%+1.3fm)＋粘性土地盤(%+1.3fm) ］",
                                            "［ 粘性土地盤(%+1.3fm) ］",
                                            "［ 砂質土地盤(%+1.3fm)＋改良地盤(%+1.3fm) ］",
                                            "［ 改良地盤(%+1.3fm) ］",
                                            "［ 岩盤(%+1.3fm) ］"};
  Pdt p(file);
  const int c = 3 * r + i;
  const shiji_rec& s = shiji_tbl[c];
  const hanryoku_rec& h = s.hanryoku[k];
  p.line("$M2 支持地盤の検討");
  p.form(1, forms::lines(1));
  if (intro_done == 0)
    write_shiji_siki(file);
  for (int a = 0; a < section_count(); ++a) {
    const int kind = g.jib_tbl[a].type;
    // This test also protects the index into kTitles, so it has to stay ahead of the heading.
    if (kind < 1 || kind > 6)
      continue;
    const jib_head_rec& head = s.jib_head[k][a];
    p.raw(cells<"$M3 %c断面 ">('A' + a) + cells(kTitles[kind], head.y_mb, head.y_lb));
    p.form(intro_done == 0 ? 1 : 0, forms::lines(1));
    // When the width of the upper layer was examined, that part prints the inclination itself, and
    // the spreading below is then called with show_theta 0.
    if (head.judge > 0)
      write_shiji_genkai(file, s.genkai[k][a], h, head);
    if (head.spread == 0)
      write_shiji_bunsan(file, h, s.bunsan[k][a][0], head, head.judge <= 0 ? 1 : 0, 0);
    else
      write_shiji_yugen(file, s.yugen[k][a], h, head);
    if (kind == 1 || kind == 2 || kind == 4)
      write_shiji_suna(file, s.suna[k][a], c, a, pza);
    else if (kind == 3)
      write_shiji_nendo(file, s.nendo[k][a]);
    else if (kind == 5)
      write_shiji_kairyo(file, s.kairyo[k][a]);
    else
      write_shiji_ganban(file, s.ganban[k][a]);
    // The second layer is checked with the pressure of level 1, after the sand above it has had
    // its own judgement.
    if (kind == 2 || kind == 4) {
      write_shiji_bunsan(file, h, s.bunsan[k][a][1], head, 0, 1);
      if (kind == 2)
        write_shiji_nendo(file, s.nendo[k][a]);
      else
        write_shiji_kairyo(file, s.kairyo[k][a]);
    }
    // The figure gets its data from both levels and from the composite record, and the report then
    // names it through jib_figure_name with the same case, section and variant.
    draw_jib_figure(pza, c, a, k, h, head, s.yugen[k][a], s.bunsan[k][a][0], s.bunsan[k][a][1]);
    pdt_figure(file, 0, jib_figure_name(c, a, k));
  }
  return 0;
}

// Builds the report and its figure file side by side, since figures are drawn at the moment the
// text refers to them. Cases go by state and then by tide row, with one block for each surcharge
// variant in use.
int write_shiji_pdt() {
  PdtReport report(kPdtShiji, "SHIJI", plat::sj<"支持力の検討">());
  PzaFigures figures(kPdtShiji, "SHIJI");
  plat::LineWriter& file = report.out();
  plat::LineWriter& pza = figures.out();
  Pdt p(file);
  p.line("$M0 支持力の検討");
  p.form(1, forms::lines(1));
  // first marks the opening heading, and intro_done makes sure that the explanation of the
  // formulas appears once, ahead of the first ground check.
  int first = 1, intro_done = 0;
  for (int i = 0; i < 3; ++i)
    for (int r = 0; r < 3; ++r) {
      const int c = 3 * r + i;
      if (!case_on(c))
        continue;
      const shiji_rec& s = shiji_tbl[c];
      const int rows = within(s.row_cnt, kSurVarMax);
      for (int k = 0; k < rows; ++k) {
        const hanryoku_rec& h = s.hanryoku[k];
        write_shiji_hanryoku(file, r, i, 1, k, rows, h, first);
        if (reaction_not_made(h) != NotMade::made)
          continue;
        // Without any section defined there is no ground to check; the case still gets its figure,
        // drawn from the records of section 0.
        if (g.jib_cnt <= 0) {
          draw_jib_figure(pza, c, 0, k, h, s.jib_head[k][0], s.yugen[k][0], s.bunsan[k][0][0],
                          s.bunsan[k][0][1]);
          pdt_figure(file, 0, jib_figure_name(c, 0, k));
        } else {
          write_shiji_jib(file, pza, r, i, 1, k, intro_done);
          intro_done = 1;
        }
        first = 0;
      }
    }
  // Both files are written here at the end, the text first, each with its own failure message.
  report.finish(kPdtFailure);
  figures.finish(kPzaFailure);
  return 0;
}

} // namespace eng
