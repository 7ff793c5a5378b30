// Buoyancy report: per tide row whether buoyancy acts, per reported case the residual water
// level with its formula, the buoyant pieces and the buoyancy above every study point, and the
// notes on the cases whose design level equals the characteristic one.
#include "engine/weight/write_furyoku_pdt.h"

#include <cmath>
#include <string_view>

#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "engine/weight/jijyu_tables.h"
#include "engine/weight/write_jijyu_pdt.h"
#include "engine/weight/write_jijyu_pza.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// A level smaller than this counts as zero, well under the three decimals the report prints.
constexpr double kSame = 0.0001;
constexpr const char* kOpenError = "帳票-浮力算定  %s OPEN不可";

// Indexed by state, 0 to 2, which write_case derives from the case number; the two tables below
// are both indexed by check, 0 to 3, and must stay in step.
constexpr const char* kStateLabels[] = {"永続状態", "変動状態:レベル1地震動", "変動状態:引き波"};
constexpr const char* kCheckLabels[] = {"滑動用", "転倒用", "平均値", "支持力用"};
constexpr const char* kLevelSymbols[] = {"γ$SRWL$Z", "γ$SRWL$Z", "μ$SRWL$Z/RWL$Sk$Z", "γ$SRWL$Z"};

// Takes texts built at run time and converts them on each call; string literals pick the const
// char* overload below instead.
void put(plat::LineWriter& f, std::string_view utf8) {
  f.raw(plat::sj(utf8));
}
// A constant text, converted once.
void put(plat::LineWriter& f, const char* utf8) {
  f.raw(plat::sj_cached(utf8));
}

// The note after the characteristic tables: which checks use the characteristic level.
void write_char_note(plat::LineWriter& f, int t) {
  // d is indexed by case number: 1 to 3 are the normal checks, 5 and 6 the seismic ones, 9 to 11
  // the receding-wave ones.
  const knt_jf_set& s = knt_jf_tbl[t];
  const int* d = s.furyoku_diff;
  // A zero level gets one note for all checks, and the return keeps the per-state list out.
  if (std::fabs(furyoku_pc[0][t].fur_rwl) < kSame) {
    pdt_template(f, 2, forms::lines(3));
    put(f, "00   ※ 残留水位が±0.000mのため、部分係数を考慮した滑動、転倒、支持力照査時における");
    put(f, "01      水位の設計用値は±0.000mとなる。よって、各照査時の浮力の設計用値として特性値");
    put(f, "02      を使用する。");
    return;
  }
  const bool normal = case_on(t, 0), seismic = g.case_flags[1 + t] == 1, receding = case_on(t, 2);
  // Due when an active state has a check whose flag is not 1. With the normal state on and d[1..3]
  // = 1, 0, 1 the note is due and its line names overturning. The seismic state is judged on two
  // checks, matching furyoku_unit_text2.
  const bool due = (normal && !(d[1] == 1 && d[2] == 1 && d[3] == 1)) ||
                   (seismic && !(d[5] == 1 && d[6] == 1)) ||
                   (receding && !(d[9] == 1 && d[10] == 1 && d[11] == 1));
  if (!due)
    return;
  pdt_template(f, 2, forms::lines(2));
  put(f, "00   ※ 以下のケースでは各係数が1.0のため、残留水位の設計用値は特性値と同値となる。");
  put(f, "01      よって、各照査時の浮力の設計用値として特性値を使用する。");
  auto line = [&](bool on, const char* head, const std::string& text) {
    if (!on || text.empty())
      return;
    pdt_template(f, 2, forms::lines(1));
    put(f, head + text);
  };
  line(normal, "00        永続状態                       ", furyoku_unit_text3(d[1], d[2], d[3]));
  line(seismic, "00        レベル1地震動に関する変動状態  ", furyoku_unit_text2(d[5], d[6]));
  line(receding, "00        波浪に関する変動状態(引波時)     ",
       furyoku_unit_text3(d[9], d[10], d[11]));
}

// One visited case of a row with buoyancy.
void write_case(plat::LineWriter& f, int t, int c, int cases, int& opening) {
  const blk_pc_set& set = furyoku_pc[c][t];
  if (c == 0) {
    if (cases > 1) {
      f.sjfmt<"$M2 残留水位(特性値) %+7.3fm">(require_finite(set.fur_rwl_d, "残留水位"));
      pdt_template(f, opening, forms::lines(1));
    }
  } else {
    // Cases after 0 run in groups of four per state: c = 6 gives state 1 and check 1, seismic
    // overturning.
    write_rwl_design_pdt(f, set.fur_rwl_d, set.fur_rwl, g.case_tide[t], set.fur_psf, (c - 1) / 4,
                         (c - 1) % 4, opening);
  }
  // The caller's loop shares this variable, so the first case written in a row uses 0 and later
  // ones 1.
  opening = 1;

  // With a single case no level heading is written above, so this heading moves up one rank.
  put(f, cases == 1 ? "$M2 各ブロックの浮力、浮心" : "$M3 各ブロックの浮力、浮心");
  pdt_template(f, 0, forms::lines(1));
  write_blk_pc_pdt(f, set, 1);
  pdt_template(f, 0, forms::lines(2));
  f.fmt<"$0                  FDVA%1d%1d.PZK">(t, c);
  write_knt_jf_pdt(knt_jf_tbl[t].furyoku[c], 1, cases == 1 ? 3 : c + 5, f);

  if (g.psf_method == 1 && c == 0)
    write_char_note(f, t);
  // Flag 8 + c is the same check in the receding-wave state, so c = 2 reads flag 10. A flag of 2
  // fails the test for 1 in write_furyoku_pdt, so that case gets no section and this note under
  // the normal case stands in for it.
  if (c >= 1 && c <= 3 && case_on(t, 2) && knt_jf_tbl[t].furyoku_diff[8 + c] == 2) {
    static const char* const heads[] = {"00   ※ 滑動", "00   ※ 転倒", "00   ※ 平均値"};
    pdt_template(f, 2, forms::lines(1));
    put(f, std::string(heads[c - 1]) +
               ":変動状態(引き波)の係数は永続状態と同じため、永続状態の設計用値を使用する。");
  }
  pdt_template(f, 2, forms::lines(2));
}

} // namespace

std::string furyoku_unit_text3(int sliding, int overturning, int mean) {
  return names_of_zero_flags({{sliding, "滑動"}, {overturning, "転倒"}, {mean, "支持力(平均値)"}});
}

std::string furyoku_unit_text2(int sliding, int overturning) {
  return names_of_zero_flags({{sliding, "滑動"}, {overturning, "転倒"}});
}

void write_rwl_design_pdt(plat::LineWriter& f, double design, double rwl, double tide,
                          double factor, int state, int check, int opening) {
  require_finite(design, "残留水位の設計用値");
  require_finite(rwl, "残留水位");
  require_finite(tide, "潮位");
  require_finite(factor, "残留水位の部分係数");
  // Clamped because both values index the label tables; an outside value takes the nearest label.
  state = state < 0 ? 0 : (state > 2 ? 2 : state);
  check = check < 0 ? 0 : (check > 3 ? 3 : check);
  const char* sym = kLevelSymbols[check];
  put(f, plat::fmt<"$M2 %s(%s)残留水位 %+7.3fm">(kCheckLabels[check], kStateLabels[state], design));
  pdt_template(f, opening, forms::lines(2));
  // The rule only picks the formula text; design is printed as passed in, so the text must match
  // how the caller's value was made. For rule 1 with factor 1.10 and level -0.500, the sum form
  // gives -0.450, where the product would give -0.550.
  const int rule = g.zansui_rwl_method;
  if (rule != 0 && rule != 1) {
    // Every rule other than 0 and 1 moves the level from the tide, as the stage does.
    put(f, plat::fmt<"00     %s・RWL = %1.2f ×(%1.3f %s) %s = %+1.3f (m)">(
               sym, factor, rwl, signed_term('-', tide).c_str(), signed_term('+', tide).c_str(),
               design));
  } else if (rule == 1 && rwl < 0.0) {
    // The product form would state a result that the printed product does not give.
    put(f, plat::fmt<"00     %s・RWL = %1.3f + (%1.2f - 1)×%1.3f = %+1.3f (m)">(
               sym, rwl, factor, std::fabs(rwl), design));
  } else {
    // Rule 0, and rule 1 from zero upwards, where both forms agree: 1.10 × 0.500 = 0.550.
    put(f, plat::fmt<"00     %s・RWL = %1.2f ×%1.3f = %+1.3f (m)">(sym, factor, rwl, design));
  }
}

int write_furyoku_pdt() {
  write_furyoku_pza();
  PdtReport rep(kPdtFuryoku, "FURYOKU", plat::sj<"浮力の算定">());
  plat::LineWriter& f = rep.out();
  put(f, "$M0 浮力の算定");
  pdt_template(f, 1, forms::lines(1));

  const int cases = g.psf_method == 1 ? kPsfCaseMax : 1;
  // Stays 0 until a row with buoyancy has been reached; rows without it leave it unchanged.
  int row_opening = 0;
  for (int t = 0; t < kTideMax; ++t) {
    if (!tide_row_on(t))
      continue;
    // The tide name is joined in unconverted between converted parts, since it is already CP932.
    f.raw(plat::sj<"$M1  ">() + field_text(g.case_tide_nm[t]) +
          plat::sj(plat::fmt<"時 %+1.3fm (R.W.L.= %+1.3fm)">(g.case_tide[t], g.case_rwl[t])));
    pdt_template(f, row_opening, forms::lines(1));
    const knt_jf_set& s = knt_jf_tbl[t];
    if (s.furyoku_on != 1) {
      pdt_template(f, 0, forms::lines(3));
      put(f, "00   残留水位は堤体底面以下に位置するため浮力は作用しない");
      continue;
    }
    row_opening = 1;
    int opening = 0;
    for (int c = 0; c < cases; ++c) {
      if (c == 4 || c == 8 || c == 12)
        continue; // the bearing cases are reported with the mean value
      // Case 0 always passes; c = 6 needs flag 6 equal to 1 and state 1 switched on for this row.
      if (c > 0 && (s.furyoku_diff[c] != 1 || !case_on(t, (c - 1) / 4)))
        continue;
      write_case(f, t, c, cases, opening);
    }
  }

  rep.finish(kOpenError);
  return 0;
}

} // namespace eng
