/*
 * Turns the summary table into the lines of a form report, then has the CSV written.
 * WriteSummaryReport puts out the title lines, walks cases and sections and gives each used record
 * a fresh Report. Record announces a row count, then runs Stability, Bearing, Eccentric and Slips
 * in that order. They pick a template through Form and follow it with lines that start with a
 * field number, so the template and the fields written after it must change together.
 */
#include "main/summary/summary_report.h"

#include <filesystem>

#include "main/output/report_text.h"
#include "main/project/strtool.h"
#include "main/summary/summary_cases.h"
#include "main/summary/summary_csv.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "report_files/report_text.h"

namespace qlv {
namespace {

constexpr const char* kDash = "────────";
constexpr const char* kHead1 = " 壁体上の上載荷重を     ";
constexpr const char* kHead2Without = "       考慮しない場合   ";
constexpr const char* kHead2With = "       考慮した場合     ";

bool Seismic(int c) {
  return c == 1 || c == 4 || c == 7;
}

// Writes one record. It keeps references to the writer, the table and the record, so these must
// outlive it. two_ is fixed at construction: a CaseNo[1] of -1 means there is no with-surcharge
// case, and the one-column templates are used.
class Report {
public:
  Report(plat::LineWriter& w, const MtmData& m, const MtmRec& r)
      : w_(w), m_(m), r_(r), two_(r.CaseNo[1] != -1) {}

  std::string V(double v, int width) const { return FormatFixed(v, width, m_.MtmDecimals, 0, 0); }
  void Line(const std::string& l) { w_.utf8(l); }
  // A form line of the two- or one-column template, closing the block when asked.
  void Form(eng::FormName two, eng::FormName one, bool closing) {
    if (closing)
      eng::pdt_template_closing(w_, 0, two_ ? two : one);
    else
      eng::pdt_template(w_, 0, two_ ? two : one);
  }
  std::string Label(int k) const {
    // The level keeps three decimals whatever MtmDecimals says. For k = 0 the label starts with
    // the prefix and 1 when MtmNameSw is set, and with a点 otherwise.
    const std::string level = FormatFixed(r_.KntY[k], 7, 3, 1, 0);
    if (m_.MtmNameSw != 0)
      return m_.MtmPrefix + std::to_string(k + 1) + " (" + level + "m)";
    return std::string(" ") + char('a' + k) + "点 (" + level + "m) ";
  }
  // value, sign and allowable of a safety factor.
  std::string Safety(double f, double fa) const {
    // Equality passes: f = fa prints ≧. The sign comes from the stored values, so two numbers that
    // look equal with one decimal can still stand beside ＜.
    return V(f, 8) + " " + (f >= fa ? "≧" : "＜") + " " + V(fa, 5) + "    ";
  }
  // A check the engine did not make: its reason in place of the value and the comparison.
  std::string Katsudo(int k, int col, const char* field) const {
    if (!r_.KatsudoSkip[k][col].empty())
      return std::string(field) + "     " + r_.KatsudoSkip[k][col];
    return std::string(field) + "     " + Safety(r_.KatsudoF[k][col], r_.KatsudoFa[k][col]);
  }
  // A pull-out line: the value and its limit, or the reason the engine did not make the check;
  // " *" names it in the footnote either way.
  std::string Nuke(int k, int col, const char* field) const {
    const double f = r_.NukeF[k][col], fa = r_.NukeFa[k][col];
    return std::string(field) + "     " +
           (r_.NukeSkip[k][col].empty() ? V(f, 8) + " " + (f >= fa ? "≧" : "＜") + " " + V(fa, 5)
                                        : r_.NukeSkip[k][col]) +
           " *  ";
  }
  std::string Tento(int k, int col, const char* field) const {
    if (!r_.TentoSkip[k][col].empty())
      return std::string(field) + "     " + r_.TentoSkip[k][col];
    const double f = r_.TentoF[k][col], fa = r_.TentoFa[k][col];
    const bool seismic = Seismic(r_.CaseNo[0]);
    if (m_.MtmKijun >= 2 && m_.MtmTentoD != 0)
      return std::string(field) + "   d=" + V(f, 6) + " " + (f > fa ? "＞" : "≦") +
             (seismic ? " B/3=" : " B/2=") + V(fa, 6);
    // The two fields change roles here: TentoFa holds |e| and TentoF the limit. With TentoFa = 0.5
    // and TentoF = 0.4 in a case other than 1, 4 and 7 the line reads |e| 0.5 ＞ B/6 0.4.
    if (m_.MtmKijun >= 2)
      return std::string(field) + "  |e|=" + V(fa, 6) + " " + (fa > f ? "＞" : "≦") +
             (seismic ? " B/3=" : " B/6=") + V(f, 6);
    return std::string(field) + "     " + Safety(f, fa);
  }

  void Stability() {
    // Sliding for the whole set of points comes first, then overturning as a second block. The
    // form of the last point, k = n - 1, closes a block.
    const int n = m_.MtmKntCnt;
    for (int k = 0; k < n; ++k) {
      Form(eng::forms::VXT_MT01, eng::forms::VXT_MT05, k == n - 1);
      if (k == 0)
        Line("01  滑  動");
      Line("02  " + Label(k));
      Line(Katsudo(k, 0, "03"));
      Line(r_.StabOn[k][1] == 1 ? Katsudo(k, 1, "04") : std::string("04      ") + kDash);
    }
    for (int k = 0; k < n; ++k) {
      // With a pull-out check in either column the point takes two forms, overturning first and
      // pull-out below. Closing then moves to the second form, so that the block is not ended
      // between the two.
      const bool nuke = r_.NukeOn[k][0] == 1 || r_.NukeOn[k][1] == 1;
      if (nuke)
        Form(eng::forms::VXT_MT21, eng::forms::VXT_MT25, false);
      else
        Form(eng::forms::VXT_MT01, eng::forms::VXT_MT05, k == n - 1);
      if (k == 0)
        Line("01  転  倒");
      Line("02  " + Label(k));
      Line(Tento(k, 0, "03"));
      Line(r_.StabOn[k][1] == 1 ? Tento(k, 1, "04") : std::string("04      ") + kDash);
      if (nuke) {
        // Kept until Record has written the other rows, since the note that the asterisk refers to
        // stands below them.
        footnote_ = true;
        Form(eng::forms::VXT_MT01, eng::forms::VXT_MT05, k == n - 1);
        if (r_.NukeOn[k][0] == 1)
          Line(Nuke(k, 0, "03"));
        if (r_.StabOn[k][1] == 1 && r_.NukeOn[k][1] == 1)
          Line(Nuke(k, 1, "04"));
        else
          Line(std::string("04      ") + kDash);
      }
    }
  }

  // One column of bearing row j; fields are 05, 09, 11, 06 for column 0 and 07, 10, 12, 08 for 1.
  void BearingColumn(int j, int col) {
    const char* f1 = col == 0 ? "05" : "07";
    const char* f2 = col == 0 ? "09" : "10";
    const char* f3 = col == 0 ? "11" : "12";
    const char* fs = col == 0 ? "06" : "08";
    if (r_.ShijiCancel[col] != eng::BearingCancel::made) {
      // No check was made: in place of the values and the comparison, that and why.
      Line(std::string(f1) + "  " + eng::kBearingCancelHead);
      Line(std::string(fs) + "  " + eng::bearing_cancel_cause(r_.ShijiCancel[col]));
      return;
    }
    const std::string p1 = V(r_.ShijiP1[j][col], 8), p2 = V(r_.ShijiP2[j][col], 8),
                      b = V(r_.ShijiB[j][col], 8);
    const std::string unit = " kN/m$U2$Z       ";
    // Rows after the first carry a single value when QgSw is 1, so p2 and b are not written. These
    // branches have to match the template Bearing chose for row j.
    if (j >= 1 && r_.QgSw == 1) {
      Line(std::string(f1) + "  q$SG$Z=" + p1 + unit);
    } else if (j == 0 && r_.ShijiQa[0][col] > 0.0001) {
      Line(std::string(f1) + "  P$S1$Z =" + p1 + unit);
      Line(std::string(f2) + "  P$S2$Z =" + p2 + unit);
      Line(std::string(f3) + "   b =" + b + " m       ");
    } else if (j == 0) {
      Line(std::string(f1) + "      P$S1$Z =" + p1 + " kN/m$U2$Z   ");
      Line(std::string(f2) + "      P$S2$Z =" + p2 + " kN/m$U2$Z   ");
      Line(std::string(f3) + "       b =" + b + " m       ");
    } else {
      Line(std::string(f1) + "  P$S1$Z'=" + p1 + unit);
      Line(std::string(f2) + "  P$S2$Z'=" + p2 + unit);
      Line(std::string(f3) + "   b =" + b + " m        ");
    }
    // Bearing pressure passes at or below qa, the reverse of the safety factors: 120 against 100
    // prints ＞, 100 against 100 prints ≦.
    Line(std::string(fs) + "     " + (r_.ShijiP1[j][col] > r_.ShijiQa[j][col] ? "＞" : "≦") +
         " qa =" + V(r_.ShijiQa[j][col], 8) + " kN/m$U2$Z");
  }

  void Bearing() {
    // The eccentric row, if shown, ends this block, so the last bearing row leaves the closing to
    // it.
    const bool ecc = HskShown(r_, 0) || (two_ && HskShown(r_, 1));
    for (int j = 0; j < r_.ShijiCnt && j < kMtmShijiMax; ++j) {
      const bool closing = j == r_.ShijiCnt - 1 && !ecc;
      if (j >= 1 && r_.QgSw == 1)
        Form(eng::forms::VXT_MT02, eng::forms::VXT_MT06, closing);
      else if (r_.ShijiQa[j][0] >= 0.0001 || j != 0 || (two_ && r_.ShijiQa[j][1] >= 0.0001))
        Form(eng::forms::VXT_MT14, eng::forms::VXT_MT15, closing);
      else
        Form(eng::forms::VXT_MT16, eng::forms::VXT_MT17, closing);
      if (j == 0)
        Line("01  支持力");
      Line("03  " + PadFixed(r_.ShijiNm[j], 16, 1));
      Line("04  " + PadFixed(r_.ShijiLvTxt[j], 16, 1));
      BearingColumn(j, 0);
      if (r_.ShijiOn[1] == 1)
        BearingColumn(j, 1);
    }
  }

  // "F=" / "Fmin=" lines of the eccentric and slip rows; under the partial-factor method the
  // values are resistance/action ratios, named as such.
  std::string FactorLine(const char* field, bool slip, double f, double fa) const {
    const std::string sign = f >= fa ? "≧" : "＜";
    const MtmFactorNames names = MtmFactorNamesOf(m_.MtmPf);
    if (m_.MtmPf != 0)
      return std::string(field) + "  " + (slip ? names.min_value : names.value) + "=" + V(f, 6) +
             " " + sign + " " + names.required + "=" + V(fa, 6);
    return std::string(field) + "  " + (slip ? "Fmin=" : "   F=") + V(f, 6) + " " + sign +
           " Fa=" + V(fa, 6);
  }

  // One column of the eccentric row: F, the reason the engine made no check, or a dash.
  std::string EccentricColumn(int col, const char* field) const {
    // The reason is tested first: a column with a skip text prints it even when HskOn is set.
    if (!r_.HskSkip[col].empty())
      return std::string(field) + "     " + r_.HskSkip[col];
    if (r_.HskOn[col] != 0)
      return FactorLine(field, false, r_.HskF[col], r_.HskFa[col]);
    return std::string(field) + "      " + kDash;
  }

  void Eccentric() {
    if (!HskShown(r_, 0) && !HskShown(r_, 1))
      return;
    Form(eng::forms::VXT_MT01, eng::forms::VXT_MT05, true);
    Line("02  " + PadFixed(r_.HskNm, 16, 1));
    Line(EccentricColumn(0, "03"));
    if (two_)
      Line(EccentricColumn(1, "04"));
  }

  // One column of a slip row that shows something: Fmin, or why the slip left the row out.
  std::string SlipColumn(int u, int col, const char* field) const {
    if (!r_.SbrSkip[u][col].empty())
      return std::string(field) + "     " + r_.SbrSkip[u][col];
    return FactorLine(field, true, r_.SbrF[u][col], r_.SbrFa[u][col]);
  }

  void Slips() {
    bool circular = false;
    for (int u = 0; u < kMtmSbrRows; ++u) {
      // The count tells which columns hold something: 0 drops the row, 2 puts a dash on the left,
      // less than 2 puts one on the right, and a higher count fills both.
      const int n = SlipCount(r_, u);
      if (n == 0)
        continue;
      // Row 0, the straight slip, closes its block at once. The circular title waits for the first
      // later row with content, so it still appears when row 1 is empty and row 2 is not.
      Form(eng::forms::VXT_MT03, eng::forms::VXT_MT07, u == 0);
      if (u == 0) {
        Line("01  直線すべり");
      } else if (!circular) {
        Line("01  円形すべり");
        circular = true;
      }
      Line("02  " + PadFixed(r_.SbrNm[u], 12, 1));
      Line(n == 2 ? std::string("03      ") + kDash : SlipColumn(u, 0, "03"));
      if (two_)
        Line(n < 2 ? std::string("04      ") + kDash : SlipColumn(u, 1, "04"));
    }
  }

  void Record(const std::string& case_name, int s) {
    // The count goes out before the rows and so is worked out in advance. With 2 study points, 2
    // bearing rows under QgSw 1, an eccentric row and 2 slip rows it is 8 + (4 + 2) + 1 + 2 = 17.
    int rows = 4 + 2 * m_.MtmKntCnt;
    for (int j = 0; j < r_.ShijiCnt && j < kMtmShijiMax; ++j)
      rows += j >= 1 && r_.QgSw == 1 ? 2 : 4;
    if (HskShown(r_, 0) || HskShown(r_, 1))
      ++rows;
    for (int u = 0; u < kMtmSbrRows; ++u)
      rows += SlipCount(r_, u) > 0 ? 1 : 0;
    Line("$R   " + std::to_string(rows) + " ");
    eng::pdt_template(w_, 0, eng::forms::lines(2));
    // The section letter is added from two sections on: s = 1 gives B.
    Line("01    " + case_name +
         (m_.MtmSecCnt >= 2 ? "  " + std::string(1, char('A' + s)) + " 断面" : ""));
    if (two_) {
      eng::pdt_template(w_, 0, eng::forms::VXT_MT00);
      Line(std::string("01  ") + kHead1);
      Line(std::string("02  ") + kHead2Without);
      Line(std::string("03  ") + kHead1);
      Line(std::string("04  ") + kHead2With);
    } else {
      eng::pdt_template(w_, 0, eng::forms::VXT_MT04);
      Line(std::string("01  ") + kHead1);
      Line(std::string("02  ") + kHead2Without);
    }
    Stability();
    Bearing();
    Eccentric();
    Slips();
    if (footnote_) {
      eng::pdt_template(w_, 0, eng::forms::lines(1));
      Line("00     * セルラー中詰め抜け出しの検討結果");
    }
  }

private:
  plat::LineWriter& w_;
  const MtmData& m_;
  const MtmRec& r_;
  bool two_;
  bool footnote_ = false;
};

} // namespace

std::string SummaryReportName(const Project& prj) {
  return plat::fmt("%02d", prj.PdtNo[2]) + "MATOM.PDT";
}

std::string WriteSummaryReport(const MtmData& m, const Project& prj) {
  const auto names = SummaryCaseNames(prj);
  plat::LineWriter w;
  w.utf8("検討結果のまとめ");
  std::string stamp;
  // Each number of the date and time takes a field of four characters without decimals, which
  // keeps the title after the eight blanks at a fixed column.
  for (int v : m.MtmRunDate)
    stamp += FormatFixed(v, 4, 0, 0, 0);
  for (int v : m.MtmRunTime)
    stamp += FormatFixed(v, 4, 0, 0, 0);
  w.utf8(stamp + std::string(8, ' ') + m.MtmTitle);
  w.utf8("$N0 検討結果のまとめ");
  eng::pdt_template(w, 0, eng::forms::lines(1));
  w.utf8("00    《検討結果のまとめ》");
  for (int c = 0; c < m.MtmCaseCnt; ++c)
    for (int s = 0; s < m.MtmSecCnt; ++s) {
      const MtmRec& r = m.Rec(c, s);
      // A slot with -1 in both columns holds no case and is passed over; -1 on just one side still
      // gets a report.
      if (r.CaseNo[0] == -1 && r.CaseNo[1] == -1)
        continue;
      // A new object per record, so the footnote flag of one record does not carry over to the
      // next.
      Report(w, m, r).Record(names[c], s);
    }
  w.raw("$E");
  // When the report fails its name is returned at once and the CSV is not tried. If just the CSV
  // fails, the report already written stays.
  if (!w.close_atomic(std::filesystem::path(prj.WorkDir) / SummaryReportName(prj)))
    return SummaryReportName(prj);
  if (!WriteSummaryCsv(m, prj))
    return kSummaryCsvName;
  return {};
}

} // namespace qlv
