// Fill pull-out trace file and report: every number of the check as the engineer recomputes
// it by hand, point by point.
#include "engine/checks/write_snaka.h"

#include <string>
#include <string_view>

#include "engine/checks/calc_snaka.h"
#include "engine/core/cp932_text.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/knt_name.h"
#include "engine/core/report_file.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "report_files/check_files.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// Loads and pressures at or below this are worded as absent: a q of 0.00005 gets the fixed "0.000"
// line instead of a product. It chooses wording only and changes no stored result.
constexpr double kEps = 0.0001;

// Text built from UTF-8 literals, CP932 names and locale-free numbers; "\n" ends a line.
class Text : public Cp932Text<Text> {
public:
  // A template record on a line of its own.
  Text& form(int code, FormName templ) {
    s_ += pdt_template_text(code, templ) + "\n";
    return *this;
  }
  const std::string& bytes() const { return s_; }
  // Writes the finished lines (a CP932 trail byte is never 0x0A).
  void to(plat::LineWriter& w) {
    // The loop hands over each line without its break. `from` marks where the line still being
    // built starts.
    std::size_t from = 0;
    for (std::size_t at; (at = s_.find('\n', from)) != std::string::npos; from = at + 1)
      w.raw(std::string_view(s_).substr(from, at - from));
    // The unfinished tail is kept, so the same Text can go on after a flush: from "AB\nCD" the
    // writer gets "AB" and "CD" stays for the next call.
    s_.erase(0, from);
  }
};

// Values of one printed number: every number passes the engine's finite check first.
double v(double x) {
  return require_finite(x, "中詰め抜け出しの出力値");
}

std::string f3(double x) {
  return plat::fmt<"%1.3f">(v(x));
}

// The index is the case number modulo 3, so it has to be 0, 1 or 2; there is no check here.
const char* state_name(int state) {
  static const char* const names[] = {"常  時", "地震時", "引波時"};
  return names[state];
}

// Only the report changes its wording with psf_method 1. The trace file keeps the short names of
// state_name.
const char* state_name_pdt(int state) {
  static const char* const psf[] = {"永続状態", "変動状態(レベル1地震動)", "変動状態(引波時)"};
  return g.psf_method == 1 ? psf[state] : state_name(state);
}

// Takes an index into g.blk_no, not a stack position. Letters start again after Z: number 27 gives
// 27 % 26 = 1, so 'B'. The number must not be negative, or the character falls before 'A'.
char blk_letter(int b) {
  return static_cast<char>('A' + g.blk_no[b] % 26);
}

// Both flags count: a finished point inside a case that is not marked done stays out of trace and
// report.
bool reported(int c, int j) {
  return snaka_tbl[c].done == 1 && snaka_tbl[c].pt[j].done == 1;
}

// Keeps the loops over study points within 0 to kKntMax whatever the input count holds.
int knt_count() {
  return g.knt_cnt < 0 ? 0 : (g.knt_cnt > kKntMax ? kKntMax : g.knt_cnt);
}

// The load terms of q: "  q = " (trace) or "00    q = " (report) already written; breaks go
// only between terms, after every third one.
void q_terms(Text& t, const snaka_pt_rec& p, const Text& brk) {
  // The term ends in " + ", so at least one layer term has to follow. The callers see to that by
  // coming here only with q_cnt of 2 or more.
  if (p.omega > kEps)
    t.uf<"%1.3f + ">(v(p.omega));
  for (int i = 0; i < p.q_cnt; ++i) {
    if (i > 0)
      t.u(" + ");
    t.uf<"%6.3f × %6.3f">(v(p.q_h[i]), v(p.q_gamma[i]));
    // With 3 terms there is no break, as nothing follows the third. With 4 the break comes after
    // the third, and the new line opens with " + ".
    if ((i + 1) % 3 == 0 && i + 1 < p.q_cnt)
      t.raw(brk.bytes());
  }
}

// "1/2×(p1 + p2) × dh" of the levels owned by stack position e, two to a line.
void p_terms(Text& t, const snaka_pt_rec& p, int e, const Text& brk) {
  // Counts the terms written for this block, not the levels passed, because levels of other blocks
  // are skipped. The level loop starts at 1, since a term spans the levels i-1 and i.
  int n = 0;
  for (int i = 1; i < p.p_cnt; ++i) {
    if (p.p_owner[i] != e)
      continue;
    if (n > 0) {
      // The break comes before the third, fifth and later odd terms. Here it is set before a term
      // rather than after one, because it is not known in advance whether the block owns another
      // level.
      if (n % 2 == 0)
        t.raw(brk.bytes());
      t.u(" + ");
    }
    // Area of a trapezoid left as factors: pressures 10.000 and 14.000 over 2.000 stand for
    // 24.000. The sum itself is not formed here; the callers print p_sum behind the terms.
    t.uf<"1/2×(%1.3f + %1.3f) × %1.3f">(v(p.p_val[i - 1]), v(p.p_val[i]), v(p.p_dh[i]));
    ++n;
  }
}

// Only the joined list, as "2.000 + 3.500"; the caller sets the brackets and the factor around it.
// Without walls the result is empty.
std::string arms(const snaka_wall_rec& w) {
  std::string s;
  for (int k = 0; k < w.wall_cnt; ++k)
    s += (k > 0 ? " + " : "") + f3(w.arm[k]);
  return s;
}

// One term per block in stack order. Both callers use it only for stacks of more than one block,
// and print mf_total as the sum.
std::string mf_sums(const snaka_pt_rec& p) {
  std::string s;
  for (int e = 0; e < p.blk_cnt; ++e)
    s += (e > 0 ? " + " : "") + f3(p.wall[e].mf_sum);
  return s;
}

// F with its verdict against the required value, or where it was not computed a dash and
// "省略", its reason following on a line of its own (not_made_line).
std::string fs_text(const snaka_pt_rec& p, int l) {
  // The stored factor is read only when it was computed, so a value that was left out never meets
  // the finite check. The returned text ends its own line, and callers add no break.
  if (snaka_fs_not_made(p, l) != NotMade::made)
    return "----  ... 省略\n";
  // The verdict is asked from snaka_fs_ok, not taken from the rounded figure printed beside it.
  return f3(p.fs[l]) +
         plat::fmt(snaka_fs_ok(p, l) ? "  ≧ %1.2f  ... OK\n" : "  ＜ %1.2f  ... OUT\n",
                   v(p.fs_req[l]));
}

// The ratio ("%6.3f") with its verdict against 1.0, or the same dash.
std::string ratio_text(const snaka_pt_rec& p, int l) {
  // Same rule as fs_text: a ratio that was not made is not read. The limit 1.0 is plain text here;
  // the comparison is done by snaka_ratio_ok.
  if (snaka_ratio_not_made(p, l) != NotMade::made)
    return "  ----  ... 省略\n";
  return plat::fmt<"%6.3f">(v(p.ratio[l])) +
         (snaka_ratio_ok(p, l) ? "  ≧ 1.0  ... OK\n" : "  ＜ 1.0  ... OUT\n");
}

// Why a value was not computed, after `lead`; nothing when it was.
std::string not_made_line(std::string_view lead, NotMade why) {
  // An empty result lets callers append the note without a test of their own. Otherwise the line
  // comes complete with its break.
  if (why == NotMade::made)
    return "";
  return std::string(lead) + "※ " + not_made_text(why) + "\n";
}

// The four lines of Wt with their sums (trace file).
void wt_lines(Text& t, double mv, double wf, double uf, double wt) {
  // Wt takes the fill weight less its buoyancy off the vertical moment: 500 - (120 - 40) = 420.
  // The result is passed in and not worked out here, so the four arguments must come from the same
  // set, characteristic or design.
  t.uf<"  Wt = %1.3f - ( %1.3f - %1.3f ) = %1.3f  (kN･m/m)\n">(v(mv), v(wf), v(uf), v(wt));
  t.uf<"    壁体に作用する全鉛直力モーメント : %10.3f (kN･m/m)\n">(v(mv));
  t.uf<"    控除する中詰め材の重量モーメント : %10.3f (kN･m/m)\n">(v(wf));
  t.uf<"    控除する中詰め材の浮力モーメント : %10.3f (kN･m/m)\n">(v(uf));
}

// Builds the whole block of one point in a Text and flushes it at the end. Load, pressure and wall
// resistance come once; the overturning part repeats for each of the sur_n surcharge variants, the
// index l of the result arrays.
void write_snaka_txt_pt(plat::LineWriter& w, int tide, int state, int j, const snaka_pt_rec& p,
                        int sur_n) {
  Text t;
  t.u(std::string(90, '=') + "\n");
  // The tide name is already CP932 and goes in byte for byte with raw, while u takes the UTF-8
  // literals.
  t.raw(field_view(g.case_tide_nm[tide]));
  // The state's name is a constant; no width counts its bytes.
  t.uf<"  %+1.3f(m) [%s]   ">(v(g.case_tide[tide]), plat::sj_const(state_name(state)).c_str());
  if (g.knt_name_sw == 0)
    t.uf<" %c点 < %+7.3fm 面 >\n">('a' + j, v(g.knt_tbl[j].y));
  else
    t.u(" ").raw(knt_sec_name(j)).uf<" < %+7.3fm 面 >\n">(v(g.knt_tbl[j].y));
  t.u(std::string(90, '-') + "\n");

  t.u("載荷重\n");
  // ω gets a line of its own only if q is printed as a sum below; with q at zero it is left out.
  if (p.q > kEps && p.omega > kEps)
    t.uf<"  ω = %1.3f (kN/m2)\n">(v(p.omega));
  if (p.q <= kEps) {
    t.u("  q =  0.000 (kN/m2)\n");
  } else if (p.q_cnt < 2) {
    // A q_cnt of 0 also ends up here and prints slot 0, so q_h[0] and q_gamma[0] have to be finite
    // even without a layer.
    if (p.omega > kEps)
      t.uf<"  q =  %1.3f + %1.3f × %1.3f  = %1.3f (kN/m2)\n">(v(p.omega), v(p.q_h[0]),
                                                              v(p.q_gamma[0]), v(p.q));
    else
      t.uf<"  q =  %1.3f × %1.3f  = %1.3f (kN/m2)\n">(v(p.q_h[0]), v(p.q_gamma[0]), v(p.q));
  } else {
    t.u("  q = ");
    q_terms(t, p, Text().u("\n   "));
    t.uf<" = %6.3f (kN/m2)\n">(v(p.q));
  }

  t.u("\n中詰め土圧強度\n");
  // The product q × K is shown only where it gives a pressure; otherwise the plain value stands
  // alone.
  if (p.p_val[0] > kEps)
    t.uf<"  DL = %+7.3f(m)    p = %6.3f × %4.2f = %7.3f (kN/m2)\n">(v(p.p_lv[0]), v(p.q), v(p.k),
                                                                    v(p.p_val[0]));
  else
    t.uf<"  DL = %+7.3f(m)    p = %7.3f (kN/m2)\n">(v(p.p_lv[0]), v(p.p_val[0]));
  for (int i = 1; i < p.p_cnt; ++i) {
    // Only kind 3 is shown as growth through a layer, dh × γ × K on top of the pressure one level
    // higher: 2.000 × 10.000 × 0.60 + 12.000 = 24.000. Other kinds print the stored value without
    // a formula.
    if (p.p_kind[i] == 3)
      t.uf<"  DL = %+7.3f(m)    p = %6.3f × %6.3f × %4.2f + %7.3f = %7.3f (kN/m2)\n">(
          v(p.p_lv[i]), v(p.p_dh[i]), v(p.p_gamma[i]), v(p.k), v(p.p_val[i - 1]), v(p.p_val[i]));
    else
      t.uf<"  DL = %+7.3f(m)    p = %7.3f (kN/m2)\n">(v(p.p_lv[i]), v(p.p_val[i]));
  }
  t.u("\n\n");

  for (int e = 0; e < p.blk_cnt; ++e) {
    const snaka_wall_rec& wl = p.wall[e];
    if (p.blk_cnt > 1)
      t.uf<"ブロック%c部分\n">(blk_letter(p.blk_idx[e]));
    t.u("中詰め土圧\n  P = ");
    // Levels name their owner by stack position, so e is passed here, while the block letter above
    // needs the table index blk_idx[e].
    p_terms(t, p, e, Text().u("\n   "));
    t.uf<" = %1.3f  (kN/m)\n\n">(v(wl.p_sum));
    t.u("中詰めによる壁面摩擦によって生じる抵抗力\n");
    t.uf<"  F = %1.3f × %1.2f = %1.3f (kN/m)\n\n">(v(wl.p_sum), v(p.f), v(wl.f_force));
    t.u("中詰めによる壁面摩擦によって生じる抵抗モーメント\n");
    // The arms are put in between two formatted parts because their number varies: 100.000 ×
    // (2.000 + 3.500) = 550.000.
    t.uf<"  Mf = %1.3f × (">(v(wl.f_force)).u(arms(wl)).uf<") = %1.3f (kN･m/m)\n\n">(v(wl.mf_sum));
  }
  if (p.blk_cnt > 1)
    t.u("\n抵抗モーメントの合計\n  ∑Mf = ").u(mf_sums(p)).uf<" = %1.3f (kN･m/m)\n">(v(p.mf_total));
  if (g.psf_method == 1)
    t.uf<"  Mfd = %1.2f × %1.3f = %1.3f (kN･m/m)\n">(v(p.gamma_mf), v(p.mf_total), v(p.mf_d));

  // The trace prints both checks for each variant, safety factor and design ratio, whatever
  // psf_method is. The report prints just one of them.
  for (int l = 0; l < sur_n; ++l) {
    t.u("\n\n");
    // The variants are named only when there are two: index 0 leaves the surcharge on the wall out
    // of the vertical force, index 1 counts it.
    if (sur_n > 1)
      t.u(l == 0 ? "《壁体上の上載荷重を鉛直力として考慮しない場合》\n"
                 : "《壁体上の上載荷重を鉛直力として考慮する場合》\n");
    t.u("\n中詰重量を除いた全鉛直力モーメント(特性値)\n");
    wt_lines(t, p.mv_k[l], p.wf_k[l], p.uf_k[l], p.wt_k[l]);
    t.u("\n全水平力モーメント(特性値)\n");
    t.uf<"  Ph = %1.3f  (kN･m/m)\n\n">(v(p.ph_k[l]));
    t.u("転倒に対する安全率\n");
    // The fraction takes three lines: numerator, bar with the result, denominator. Their order and
    // leading blanks keep the numbers over and under the bar.
    t.uf<"       %9.3f +%9.3f  \n">(v(p.wt_k[l]), v(p.mf_total));
    t.u("   F = ─────────── = ").u(fs_text(p, l));
    t.uf<"              %9.3f     \n">(v(p.ph_k[l]));
    t.u(not_made_line("  ", snaka_fs_not_made(p, l)) + "\n\n");
    t.u("中詰重量を除いた全鉛直力モーメント(設計用値)\n");
    wt_lines(t, p.mv_d[l], p.wf_d[l], p.uf_d[l], p.wt_d[l]);
    t.u("\n全水平力モーメント(設計用値)\n");
    t.uf<"  Ph = %1.3f  (kN･m/m)\n\n">(v(p.ph_d[l]));
    t.u("照査\n");
    t.uf<"  耐力   Wt + Mfd = %8.3f + %8.3f  = %8.3f (kN・m/m)\n">(v(p.wt_d[l]), v(p.mf_d),
                                                                   v(p.r_d[l]));
    // The factor γa is applied to act_ph, a field apart from the ph_d printed above, for example
    // 1.20 × 100.000 = 120.000.
    t.uf<"  作用力 γa・Ph  = %4.2f × %8.3f     = %8.3f (kN・m/m)\n">(v(p.gamma_a[l]),
                                                                     v(p.act_ph[l]), v(p.s_d[l]));
    t.u("  耐力作用比\n");
    t.uf<"           %8.3f / %8.3f = ">(v(p.r_d[l]), v(p.s_d[l])).u(ratio_text(p, l));
    t.u(not_made_line("  ", snaka_ratio_not_made(p, l)));
  }
  t.u(std::string(90, '-') + "\n\n\n\n\n");
  t.to(w);
}

// The same hand calculation as the trace, laid out as report records. Record numbers start again
// at 00 after a template, so an added line needs room in its template or a template of its own.
void write_snaka_pdt_pt(plat::LineWriter& w, const snaka_pt_rec& p, int sur_n) {
  Text t;
  t.form(0, forms::lines(1)).u("00   載荷重\n").form(2, forms::lines(1));
  if (p.q > kEps && p.omega > kEps)
    t.uf<"00   ω = %1.3f (kN/m$U2$Z)\n">(v(p.omega)).form(2, forms::lines(1));
  if (p.q <= kEps) {
    t.u("00    q =  0.000 (kN/m$U2$Z)\n");
  } else if (p.q_cnt < 2) {
    if (p.omega > kEps)
      t.uf<"00    q =  %1.3f + %1.3f × %1.3f  = %1.3f (kN/m$U2$Z)\n">(v(p.omega), v(p.q_h[0]),
                                                                      v(p.q_gamma[0]), v(p.q));
    else
      t.uf<"00    q =  %1.3f × %1.3f  = %1.3f (kN/m$U2$Z)\n">(v(p.q_h[0]), v(p.q_gamma[0]), v(p.q));
  } else {
    t.u("00    q = ");
    // The break carries a template and a new "00" record, because a continued sum in the report is
    // a further record and not just a further line.
    q_terms(t, p, Text().u("\n").form(2, forms::lines(1)).u("00     "));
    t.uf<" = %6.3f (kN/m$U2$Z)\n">(v(p.q));
  }
  t.form(2, forms::lines(1)).form(0, forms::lines(1));
  t.uf<"00   中詰め土圧強度 (土圧係数 K=%4.2f)\n">(v(p.k));
  if (p.p_val[0] > kEps)
    t.form(2, forms::lines(1))
        .uf<"00    DL = %+7.3f (m)    p = %6.3f × %4.2f = %7.3f (kN/m$U2$Z)\n">(
            v(p.p_lv[0]), v(p.q), v(p.k), v(p.p_val[0]));
  else
    t.form(2, forms::lines(1))
        .uf<"00    DL = %+7.3f (m)    p = %7.3f (kN/m$U2$Z)\n">(v(p.p_lv[0]), v(p.p_val[0]));
  for (int i = 1; i < p.p_cnt; ++i) {
    if (p.p_kind[i] == 3)
      t.form(2, forms::lines(1))
          .uf<"00    DL = %+7.3f (m)    p = %6.3f × %6.3f × %4.2f + %7.3f = "
              "%7.3f (kN/m$U2$Z)\n">(v(p.p_lv[i]), v(p.p_dh[i]), v(p.p_gamma[i]), v(p.k),
                                     v(p.p_val[i - 1]), v(p.p_val[i]));
    else
      t.form(2, forms::lines(1))
          .uf<"00    DL = %+7.3f (m)    p = %7.3f (kN/m$U2$Z)\n">(v(p.p_lv[i]), v(p.p_val[i]));
  }
  t.form(2, forms::lines(1));

  // Stacks of several blocks get one more blank, which sets the lines in under their block
  // heading. A single block has no heading and no indent.
  const std::string pre = p.blk_cnt > 1 ? " " : "";
  for (int e = 0; e < p.blk_cnt; ++e) {
    const snaka_wall_rec& wl = p.wall[e];
    if (p.blk_cnt > 1)
      t.form(0, forms::lines(1)).uf<"00   ブロック%c部分\n">(blk_letter(p.blk_idx[e]));
    t.form(0, forms::lines(1))
        .u("00   ")
        .u(pre)
        .u("中詰め土圧\n")
        .form(2, forms::lines(1))
        .u("00     ")
        .u(pre)
        .u("P = ");
    // The continuation repeats the indent, so wrapped terms stay under the first ones in both
    // layouts.
    p_terms(t, p, e, Text().u("\n").form(2, forms::lines(1)).u("00      ").u(pre));
    t.uf<" = %1.3f  (kN/m)\n">(v(wl.p_sum)).form(2, forms::lines(1));
    t.form(0, forms::lines(3)).u("00   ").u(pre).u("中詰めによる壁面摩擦によって生じる抵抗力\n");
    t.u("01     ").u(pre).uf<"F = P・f = %1.3f × %1.2f = %1.3f (kN/m)\n">(v(wl.p_sum), v(p.f),
                                                                          v(wl.f_force));
    t.form(0, forms::lines(1))
        .u("00   ")
        .u(pre)
        .u("中詰めによる壁面摩擦によって生じる抵抗モーメント\n");
    t.form(2, forms::lines(1))
        .u("00     ")
        .u(pre)
        .uf<"Mf = F・l = %1.3f × (">(v(wl.f_force))
        .u(arms(wl))
        .uf<") = %1.3f (kN・m/m)\n">(v(wl.mf_sum));
    t.form(2, forms::lines(1));
  }
  if (p.blk_cnt > 1)
    t.form(0, forms::lines(1))
        .u("00   抵抗モーメントの合計\n")
        .form(2, forms::lines(1))
        .u("00    ∑Mf = ")
        .u(mf_sums(p))
        .uf<" = %1.3f (kN・m/m)\n">(v(p.mf_total))
        .form(2, forms::lines(1));
  // This needs a two-line template, one line for the heading in 00 and one for the formula in 01.
  if (g.psf_method == 1)
    t.form(2, forms::lines(2))
        .u("00   抵抗モーメントの設計用値(γ$SMf$Z=γ$SWSAND$Z)\n")
        .uf<"01     Mf$Sd$Z = γ$SMf$Z × Mf = %1.2f × %1.3f = %1.3f (kN・m/m)\n">(
            v(p.gamma_mf), v(p.mf_total), v(p.mf_d))
        .form(2, forms::lines(1));
  t.form(2, forms::lines(1));

  const bool psf = g.psf_method == 1;
  // Stays empty for one variant. With two it becomes a blank that indents the records below the
  // variant's heading.
  std::string vp;
  for (int l = 0; l < sur_n; ++l) {
    if (sur_n == 1) {
      t.form(0, forms::lines(6));
    } else {
      vp = " ";
      t.form(0, forms::lines(2))
          .u(l == 0 ? "00  〔壁体上の上載荷重を鉛直力として考慮しない場合〕\n"
                    : "00  〔壁体上の上載荷重を鉛直力として考慮した場合〕\n");
      t.form(2, forms::lines(6));
    }
    // One set of values is chosen for all four numbers, design under psf_method 1 and
    // characteristic otherwise. Mixing the sets would make the printed Wt sum disagree with its
    // terms.
    const double mv = psf ? p.mv_d[l] : p.mv_k[l], wf = psf ? p.wf_d[l] : p.wf_k[l];
    const double uf = psf ? p.uf_d[l] : p.uf_k[l], wt = psf ? p.wt_d[l] : p.wt_k[l];
    t.u("00   ").u(vp).u("中詰重量を除いた全鉛直力モーメント\n");
    t.u("01     ").u(vp).uf<"Wt = %1.3f - ( %1.3f - %1.3f ) = %1.3f  (kN・m/m)\n">(v(mv), v(wf),
                                                                                   v(uf), v(wt));
    t.u("02       ").u(vp).uf<"壁体に作用する全鉛直力モーメント : %10.3f (kN・m/m)\n">(v(mv));
    t.u("03       ").u(vp).uf<"控除する中詰め材の重量モーメント : %10.3f (kN・m/m)\n">(v(wf));
    t.u("04       ").u(vp).uf<"控除する中詰め材の浮力モーメント : %10.3f (kN・m/m)\n">(v(uf));
    t.form(0, forms::lines(3)).u("00   ").u(vp).u("全水平力モーメント\n");
    t.u("01     ").u(vp).uf<"Ph = %1.3f  (kN・m/m)\n">(v(psf ? p.ph_d[l] : p.ph_k[l]));
    // Without partial factors the check is the safety factor, with them the ratio of resistance to
    // action.
    if (!psf) {
      t.form(0, forms::lines(6)).u("00   ").u(vp).u("転倒に対する安全率\n");
      t.u("01   ").u(vp).uf<"      %9.3f +%9.3f  \n">(v(p.wt_k[l]), v(p.mf_total));
      t.u("02   ").u(vp).u("  F = ─────────── = ").u(fs_text(p, l));
      t.u("03   ").u(vp).uf<"             %9.3f     \n">(v(p.ph_k[l]));
      // The reason takes field 04, which is free after 00 to 03. When the factor was computed the
      // text is empty and no record is written.
      t.u(not_made_line("04   " + vp + "  ", snaka_fs_not_made(p, l)));
    } else {
      t.form(0, forms::lines(7)).u("00   ").u(vp).u("照査\n");
      t.u("01   ").u(vp).uf<" 耐力   Wt + Mf$Sd$Z = %8.3f + %7.3f  = %8.3f (kN・m/m)\n">(
          v(p.wt_d[l]), v(p.mf_d), v(p.r_d[l]));
      t.u("02   ").u(vp).uf<" 作用力 γ$Sa$Z・Ph  = %4.2f × %8.3f    = %8.3f (kN・m/m)\n">(
          v(p.gamma_a[l]), v(p.act_ph[l]), v(p.s_d[l]));
      t.u("03   ").u(vp).u(" 耐力作用比\n");
      t.u("04   ")
          .u(vp)
          .uf<"           %8.3f /%8.3f = ">(v(p.r_d[l]), v(p.s_d[l]))
          .u(ratio_text(p, l));
      // Field 05 is the spare one here, as the ratio already takes 03 and 04.
      t.u(not_made_line("05   " + vp + "  ", snaka_ratio_not_made(p, l)));
    }
  }
  t.to(w);
}

} // namespace

// Case 4 and point 2 give "SNAKA042.PZK". The report record and the figure set both take the name
// from here, which keeps reference and figure matched.
std::string snaka_figure_name(int c, int j) {
  return plat::fmt<"SNAKA%02d%1d.PZK">(c, j);
}

int write_snaka_txt() {
  plat::LineWriter w;
  const int n = knt_count();
  for (int c = 0; c < kCaseMax; ++c)
    for (int j = 0; j < n; ++j)
      if (reported(c, j))
        write_snaka_txt_pt(w, c / 3, c % 3, j, snaka_tbl[c].pt[j], snaka_tbl[c].sur_n[j]);
  write_engine_file(plat::here(kSnakaTxt), w.bytes(),
                    "中詰め抜け出し チェックファイル %s OPEN不可");
  return 0;
}

int write_snaka_pdt() {
  bool any = false;
  // Looked up before the report object exists, so that without a checked case nothing is started
  // and the figures are skipped as well.
  for (const snaka_rec& s : snaka_tbl)
    any = any || s.done == 1;
  if (!any)
    return 1;

  PdtReport rep(kPdtSnaka, "SNAKA", plat::sj<"中詰め抜け出しの検討">());
  plat::LineWriter& w = rep.out();
  Text t;
  t.u("$M0 中詰め抜け出しの検討\n").form(1, forms::lines(1));
  const int n = knt_count();
  bool first_case = true;
  for (int c = 0; c < kCaseMax; ++c) {
    if (snaka_tbl[c].done != 1)
      continue;
    const int tide = c / 3;
    t.u("$M1 ").raw(field_view(g.case_tide_nm[tide]));
    t.u(plat::fmt<"%+7.3fm %s  \n">(v(g.case_tide[tide]), state_name_pdt(c % 3)));
    t.form(first_case ? 0 : 1, forms::lines(1));
    // Cleared only after a heading was written, so cases that are skipped do not use up the first
    // heading's template code.
    first_case = false;
    bool first_pt = true;
    for (int j = 0; j < n; ++j) {
      if (!reported(c, j))
        continue;
      if (g.knt_name_sw == 0)
        t.u(plat::fmt<"$M2 %c点 < %+7.3fm 面 >\n">('a' + j, v(g.knt_tbl[j].y)));
      else
        t.u("$M2 ").raw(knt_sec_name(j)).uf<" < %+7.3fm 面 >\n">(v(g.knt_tbl[j].y));
      t.form(first_pt ? 0 : 1, forms::lines(1));
      first_pt = false;
      // The headings must reach the writer now. write_snaka_pdt_pt fills a Text of its own and
      // flushes it straight to w, so headings still held in t would land behind the point's lines.
      t.to(w);
      write_snaka_pdt_pt(w, snaka_tbl[c].pt[j], snaka_tbl[c].sur_n[j]);
      t.u("$0" + std::string(18, ' ') + snaka_figure_name(c, j) + "\n");
    }
  }
  // The figure record of the last point is still in t, as the flush inside the loop comes before
  // it is added.
  t.to(w);
  rep.finish("帳票-中詰め抜け出し  %s OPEN不可");
  return write_snaka_pza();
}

} // namespace eng
