/*
 * Writes the slip report and its figure set side by side, one writer for each. WriteSlipReport
 * walks the rows by state and tide level; each row gets its headings, then either the reason it
 * was left out or the filled-in forms and a figure. The figure's name is written into both outputs
 * and links them. Both are kept in the writers until all rows are done and only then saved, and
 * the returned text is the name of the file that could not be saved, or empty on success.
 */
#include "main/slip/slip_report.h"

#include <filesystem>

#include "main/project/strtool.h"
#include "main/slip/slip_figure.h"
#include "platform/numtext.h"
#include "report_files/report_text.h"

namespace qlv {
namespace {

// The slip report's forms keep an empty figure column: four blanks after the name.
void FormBlankFigure(plat::LineWriter& f, eng::FormName form) {
  eng::pdt_template_figure(f, 0, form, "");
}

// Gives one form entry: the field number, two blanks and the value. Numbering belongs to the form
// written last, so the same number recurs from form to form.
std::string Num(const char* field, double v, int width, int decimals) {
  return std::string(field) + "  " + FormatFixed(v, width, decimals, 0, 0);
}

// Pads to two digits: 7 gives "07", and so "07SUBERIL.PDT".
std::string ReportNo(const Project& prj) {
  return plat::fmt("%02d", prj.PdtNo[19]);
}

// Each form must be followed directly by its own fields, so a field cannot be moved past the next
// form. Results come from SblRes, but φ, the unit weights and kh come from SblInp, which must
// therefore still hold the inputs the row was calculated with.
void BodyLines(plat::LineWriter& f, const SblData& d, int i) {
  const SblResRec& r = d.SblRes[i];
  const SblInpRec& in = d.SblInp;
  const bool step = r.StepSw != 0;
  const int s = d.SblRows[i].Case % 3;
  eng::pdt_template(f, 0, eng::forms::VNB_SB13);
  f.utf8(Num("01", r.Hgt, 6, 3));
  f.utf8(Num("02", r.L3, 6, 3));
  f.utf8(Num("03", r.AlphaDeg, 6, 3));
  // Without a step there is no separate L1, so the remaining lengths move down one number, as in
  // the figure.
  f.utf8(step ? "04  L3 " : "04  L2 ");
  FormBlankFigure(f, r.StepSw == 1 ? eng::forms::VNB_SB02 : eng::forms::VNB_SB03);
  f.utf8(Num("01", r.B1, 6, 3));
  f.utf8(Num("02", r.L1, 6, 3));
  f.utf8(Num("03", r.Hgt2, 6, 3));
  f.utf8(Num("04", r.L2, 6, 3));
  f.utf8(Num("05", r.Hgt, 6, 3));
  f.utf8(Num("06", r.Area, 7, 3));
  f.utf8(Num("07", in.GammaSub, 6, 3));
  f.utf8(Num("08", r.WMound, 7, 3));
  f.utf8(Num("09", r.V, 7, 3));
  f.utf8(Num("10", r.SumW, 7, 3));
  f.utf8(step ? "11  L2 " : "11  L1 ");
  // The form with the block's weight appears only when there is one. The sum after it has a field
  // 03 in both cases and then shows a weight of about 0.
  if (r.WBlock > 0.0001) {
    FormBlankFigure(f, eng::forms::VNB_SB09);
    f.utf8(Num("01", r.BlkB, 6, 3));
    f.utf8(Num("02", r.BlkH, 6, 3));
    f.utf8(Num("03", in.BlkGammaSub, 5, 2));
    f.utf8(Num("04", r.WBlock, 7, 3));
    FormBlankFigure(f, eng::forms::VNB_SB08);
  } else {
    FormBlankFigure(f, eng::forms::VNB_SB07);
  }
  f.utf8(Num("01", r.V, 8, 3));
  f.utf8(Num("02", r.WMound, 7, 3));
  f.utf8(Num("03", r.WBlock, 7, 3));
  f.utf8(Num("04", r.SumW, 8, 3));
  // Only the seismic state adds the inertia of mound and block to H, using the saturated weights.
  // The other two states, the receding wave included, show the wall's H alone.
  if (s == 1) {
    FormBlankFigure(f, eng::forms::VNB_SB05);
    f.utf8(Num("02", r.Area, 7, 3));
    f.utf8(Num("03", in.GammaSat, 6, 3));
    f.utf8(Num("04", in.Kh, 4, 2));
    f.utf8(Num("05", r.HMound, 7, 3));
    if (r.HBlock > 0.0001) {
      FormBlankFigure(f, eng::forms::VNB_SB12);
      f.utf8(Num("01", r.BlkB, 6, 3));
      f.utf8(Num("02", r.BlkH, 6, 3));
      f.utf8(Num("03", in.BlkGammaSat, 5, 2));
      f.utf8(Num("04", in.Kh, 4, 2));
      f.utf8(Num("05", r.HBlock, 7, 3));
      FormBlankFigure(f, eng::forms::VNB_SB11);
    } else {
      FormBlankFigure(f, eng::forms::VNB_SB10);
    }
    f.utf8(Num("01", r.H, 8, 3));
    f.utf8(Num("02", r.HMound, 7, 3));
    f.utf8(Num("03", r.HBlock, 7, 3));
    f.utf8(Num("04", r.SumH, 8, 3));
  } else {
    FormBlankFigure(f, eng::forms::VNB_SB04);
    f.utf8(Num("01", r.H, 8, 3));
  }
  // The verdict compares the stored values, not the rounded text, and the same flag picks both the
  // sign and the OK or OUT beside it.
  const bool ok = SlipRowOk(d, i);
  if (d.SblPsfSw == 0) {
    FormBlankFigure(f, eng::forms::VNB_SB06);
    f.utf8(Num("01", r.SumW, 8, 3));
    f.utf8(Num("02", r.AlphaDeg, 6, 3));
    f.utf8(Num("03", r.SumH, 8, 3));
    f.utf8(Num("04", in.Phi, 6, 3));
    f.utf8(Num("05", r.F, 6, 3));
    f.utf8(std::string(ok ? "06   ≧  " : "06   ＜  ") + FormatFixed(r.Fa, 4, 2, 0, 0) +
           (ok ? "  ..... OK" : "  ..... OUT"));
  } else {
    FormBlankFigure(f, eng::forms::VNB_SB14);
    f.utf8(Num("01", r.SumW, 8, 3));
    f.utf8(Num("02", r.AlphaDeg, 6, 3));
    f.utf8(Num("03", r.SumH, 8, 3));
    f.utf8(Num("04", in.Phi, 6, 3));
    f.utf8(Num("05", r.GammaR, 4, 2));
    f.utf8(Num("06", r.R, 8, 3));
    f.utf8(Num("07", r.S, 8, 3));
    f.utf8(Num("08", r.RS, 6, 3));
    f.utf8(ok ? "09   ≧  1.0  ..... OK" : "09   ＜  1.0  ..... OUT");
  }
}

} // namespace

std::string SlipReportName(const Project& prj) {
  return ReportNo(prj) + "SUBERIL.PDT";
}

std::string SlipFigureSetName(const Project& prj) {
  return ReportNo(prj) + "SUBERIL.PZA";
}

// The value of first tells where the row stands: 1 for the first row of the first state, -1 for
// the first row of a later state, 0 for a row that follows another in the same state. The state
// heading is written unless it is 0.
void WriteSlipReportRow(plat::LineWriter& pdt, plat::LineWriter& pza, const SblData& d,
                        const Project& prj, int i, int first) {
  const SblRowRec& row = d.SblRows[i];
  // Case 5, for example, gives s = 2 and t = 1: the receding wave at the second tide level.
  const int s = row.Case % 3, t = row.Case / 3;
  if (first != 0) {
    pdt.utf8("$M1 " + d.SblStateNm[s]);
    eng::pdt_template(pdt, first == 1 ? 0 : 1, eng::forms::lines(1));
  }
  pdt.utf8(
      "$M2 " + d.SblTideNm[t] + FormatFixed(prj.CaseTide[t], 7, 3, 1, 0) + "m " +
      (row.Variant != 0 ? " 壁体上の上載荷重を考慮した場合" : " 壁体上の上載荷重を考慮しない場合"));
  eng::pdt_template(pdt, first != 0 ? 0 : 1, eng::forms::lines(1));
  if (d.SblLeftOut[i] == 1) {
    // No calculation and no figure: the reason in their place.
    eng::pdt_template(pdt, 0, eng::forms::lines(1));
    pdt.utf8(std::string("00     ※ ") + kSlipNoWidthReason);
    // Returning here also keeps the row out of the figure set, so neither file refers to a figure
    // that does not exist.
    return;
  }
  BodyLines(pdt, d, i);
  // Case and variant make the name distinct: case 4 with variant 1 gives "B_SBR41.PZK". The figure
  // block must carry the same name as the "$0" line.
  const std::string name =
      "B_SBR" + std::to_string(row.Case) + std::to_string(row.Variant) + ".PZK";
  pdt.utf8("$0" + std::string(18, ' ') + name);
  WriteSlipFigure(pza, d, i, name);
}

std::string WriteSlipReport(const SblData& d, const Project& prj) {
  plat::LineWriter pza, pdt;
  pdt.utf8("直線すべり");
  std::string stamp;
  for (int v : d.SblRunDate)
    stamp += FormatFixed(v, 4, 0, 0, 0);
  for (int v : d.SblRunTime)
    stamp += FormatFixed(v, 4, 0, 0, 0);
  pdt.utf8(stamp + std::string(8, ' ') + d.SblRunName);
  pdt.utf8("$M0 直線すべりに対する検討");
  eng::pdt_template(pdt, 0, eng::forms::lines(1));
  // By state, then tide level, then the rows' order in the exchange file.
  int first = 1;
  // For s = 1 the inner test picks case 1 at t = 0, then case 4 at t = 1. A state without rows
  // gets no heading, since headings are written with a row.
  for (int s = 0; s < 3; ++s) {
    for (int t = 0; t < kTideCnt; ++t)
      for (int i = 0; i < d.SblRowCnt && i < kSblSlotCnt; ++i)
        if (d.SblRows[i].Case == 3 * t + s) {
          WriteSlipReportRow(pdt, pza, d, prj, i, first);
          first = 0;
        }
    first = -1;
  }
  pdt.raw("$E");
  pza.raw("$E");
  const std::filesystem::path dir(prj.WorkDir);
  // The figure set is saved first, so a failure here leaves the report unsaved. If the report
  // fails afterwards, the new figure set is already in place.
  if (!pza.close_atomic(dir / SlipFigureSetName(prj)))
    return SlipFigureSetName(prj);
  if (!pdt.close_atomic(dir / SlipReportName(prj)))
    return SlipReportName(prj);
  return {};
}

} // namespace qlv
