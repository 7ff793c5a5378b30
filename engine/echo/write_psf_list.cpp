/*
 * Appends the partial-factor list and the anchor list to a report that the caller has open. A
 * template is placed first and the numbered records that fill it follow, so the order of calls is
 * part of the output. The factor blocks come from a table that pairs a template and a row of
 * psf_tbl with bit masks telling how each column is printed.
 */
#include "engine/echo/write_psf_list.h"

#include <algorithm>

#include "engine/core/chk_lines.h"
#include "engine/core/tables.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

constexpr unsigned col(int c) {
  return 1u << c;
}
constexpr unsigned kAllCols = 0x1FFEu; // columns 1 to 12; column 0 is never listed
// Columns 3 and 11, the bits 0x808.
constexpr unsigned kPu = col(3) | col(11);

// One block of factors: the template (offset from the set's base number), its title, the
// factor row, the columns that have a value and those printed with three decimals.
struct FactorBlock {
  // Added to the set's base: offset 3 in set 10 places template 13. Blocks may share a template,
  // since each sends its own title as record 00.
  int templ;
  const char* title;
  int row;
  unsigned cols;
  // Counts only for columns also in cols, as a column without a value gets its dash first.
  unsigned three;
  bool receding_only;
};

constexpr FactorBlock kBlocks[] = {
    {2, "00   摩擦係数  γ$Sf$Z", 0, col(1) | col(5) | col(9), 0, false},
    {3, "00   土圧  γ$SPH$Z", 1, kAllCols, kPu, false},
    {4, "00         γ$SPV$Z", 2, kAllCols, kPu, false},
    {2, "00   残留水位 γ$SRWL$Z", 3, kAllCols, kPu, false},
    {3, "00   引き波波力 γ$SPn$Z", 16, col(9) | col(10) | col(11) | col(12), col(11), true},
    {5, "00   負の揚圧力 γ$SPU$Z", 17, col(9) | col(10) | col(11) | col(12), col(11), true},
    {3, "00   単位体積重量 γ$SRC$Z", 7, kAllCols, kPu, false},
    {4, "00                γ$SNC$Z", 8, kAllCols, kPu, false},
    {5, "00                γ$SSAND$Z", 9, kAllCols, kPu, false},
    {2, "00   照査用震度 γ$SKh$Z", 12, col(5) | col(6) | col(7) | col(8), 0, false},
    {2, "00   構造解析係数 γ$Sa$Z", 11, col(1) | col(2) | col(5) | col(6) | col(9) | col(10), 0,
     false},
};

constexpr char kListTitle[] = "00  【部分係数一覧】";
constexpr char kConditionsHeading[] = "部分係数";
constexpr char kBiasNote[] = "00    ※ μ/Xk：平均値の偏り(平均値/特性値)";
constexpr char kAnchorTitle[] = "00  【タイブルアンカー】";

void templ_chk(plat::LineWriter& w, int number) {
  pdt_template(w, kPlaceNormal, forms::vnq_chk(number));
}

} // namespace

// A flag of 0 opens with a titled list, as write_chklst_pdt asks for; any other value puts the
// list under a heading within a report. When both state flags are set, the receding wave wins.
int write_psf_list(plat::LineWriter& file, int flag) {
  // Template set by the states in use: receding wave, else seismic, else normal only.
  const int t = g.case_flags[5] == 1 ? 10 : g.case_flags[0] == 1 ? 0 : 20;
  if (flag == 0) {
    pdt_template(file, kPlaceFirst, forms::lines(1));
    file.raw(plat::sj(kListTitle));
  } else {
    pdt_reserve(file, 18);
    pdt_heading(file, 1, plat::sj(kConditionsHeading));
    pdt_template(file, kPlaceNormal, forms::lines(1));
  }

  templ_chk(file, t + 1);
  for (const FactorBlock& b : kBlocks) {
    if (b.receding_only && t != 10)
      continue;
    templ_chk(file, t + b.templ);
    file.raw(plat::sj(b.title));
    // The column number doubles as the field number. With kPu, 1.05 prints as 1.050 in column 3
    // and as 1.05 in column 4.
    for (int c = 1; c < kPsfCaseMax; ++c) {
      if (!(b.cols & col(c)))
        file.raw(sjf<"%02d  －  ">(c));
      else if (b.three & col(c))
        file.fmt<"%02d  %1.3f ">(c, g.psf_tbl[b.row][c]);
      else
        file.fmt<"%02d  %1.2f ">(c, g.psf_tbl[b.row][c]);
    }
  }

  pdt_template(file, kPlaceNormal, forms::lines(2));
  file.raw(plat::sj(kBiasNote));

  // Mean-value biases: 27 fields, a dash where the table has no value.
  templ_chk(file, t + 6);
  const double* tbl_rows[] = {g.psf_tbl[1], g.psf_tbl[3]};
  // Both lambdas advance this counter, so a field's number is its place in the calls below, and a
  // call added or dropped renumbers all that follow.
  int f = 1;
  auto value = [&](double v) { file.fmt<"%02d  %1.2f">(f++, v); };
  auto dash = [&] { file.raw(sjf<"%02d  － ">(f++)); };
  for (const double* r : tbl_rows)
    for (int s = 1; s <= kJotaiMax; ++s)
      value(r[4 * s]);
  dash();
  value(g.psf_tbl[12][8]);
  dash();
  // With three states these 15 values are fields 10 to 24, after the dashes at 7 and 9; two more
  // dashes and a value then make 27.
  for (int r : {1, 5, 6, 7, 8})
    for (int s = 0; s < kJotaiMax; ++s)
      value(g.psf_mu[r][s]);
  dash();
  dash();
  value(g.psf_tbl[16][12]);
  return 0;
}

int write_tibulank_list(plat::LineWriter& file) {
  // The count is held to the records present, so neither a negative nor an excessive count can
  // take the loop outside the vector.
  const int n = std::clamp(g.tibulank_cnt, 0, static_cast<int>(g.tibulank.size()));
  pdt_reserve(file, n + 6);
  pdt_template(file, kPlaceNormal, forms::lines(2));
  pdt_template(file, kPlaceNormal, forms::lines(1));
  file.raw(plat::sj(kAnchorTitle));
  pdt_template(file, kPlaceNormal, forms::VXT_TBL11);
  file.fmt<"03  %3.1f">(g.ankar_tas_div[0]);
  file.fmt<"04  %3.1f">(g.ankar_tas_div[1]);
  for (int i = 0; i < n; ++i) {
    const tibulank_rec& a = g.tibulank[i];
    pdt_template(file, kPlaceNormal, forms::VXT_TBL12);
    file.fmt<"01  %s">(field_text(a.name).c_str());
    file.fmt<"02  %8.0f">(a.tus);
    file.fmt<"03  %8.1f">(a.tas[0]);
    file.fmt<"04  %8.1f">(a.tas[1]);
  }
  return 0;
}

} // namespace eng
