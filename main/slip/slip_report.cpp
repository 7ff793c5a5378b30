#include "main/slip/slip_report.h"

#include <filesystem>

#include "main/project/strtool.h"
#include "main/slip/slip_figure.h"
#include "platform/numtext.h"

namespace qlv {
namespace {

constexpr const char* kRow = "$0  1行.PFM";

std::string Num(const char* field, double v, int width, int decimals) {
  return std::string(field) + "  " + FormatFixed(v, width, decimals, 0, 0);
}

std::string ReportNo(const Project& prj) {
  return plat::fmt("%02d", prj.PdtNo[19]);
}

void BodyLines(plat::LineWriter& f, const SblData& d, int i) {
  const SblResRec& r = d.SblRes[i];
  const SblInpRec& in = d.SblInp;
  const bool step = r.StepSw != 0;
  const int s = d.SblRows[i].Case % 3;
  f.utf8("$0  VNB_SB13.PFM");
  f.utf8(Num("01", r.Hgt, 6, 3));
  f.utf8(Num("02", r.L3, 6, 3));
  f.utf8(Num("03", r.AlphaDeg, 6, 3));
  f.utf8(step ? "04  L3 " : "04  L2 ");
  f.utf8(r.StepSw == 1 ? "$0  VNB_SB02.PFM    " : "$0  VNB_SB03.PFM    ");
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
  if (r.WBlock > 0.0001) {
    f.utf8("$0  VNB_SB09.PFM    ");
    f.utf8(Num("01", r.BlkB, 6, 3));
    f.utf8(Num("02", r.BlkH, 6, 3));
    f.utf8(Num("03", in.BlkGammaSub, 5, 2));
    f.utf8(Num("04", r.WBlock, 7, 3));
    f.utf8("$0  VNB_SB08.PFM    ");
  } else {
    f.utf8("$0  VNB_SB07.PFM    ");
  }
  f.utf8(Num("01", r.V, 8, 3));
  f.utf8(Num("02", r.WMound, 7, 3));
  f.utf8(Num("03", r.WBlock, 7, 3));
  f.utf8(Num("04", r.SumW, 8, 3));
  if (s == 1) {
    f.utf8("$0  VNB_SB05.PFM    ");
    f.utf8(Num("02", r.Area, 7, 3));
    f.utf8(Num("03", in.GammaSat, 6, 3));
    f.utf8(Num("04", in.Kh, 4, 2));
    f.utf8(Num("05", r.HMound, 7, 3));
    if (r.HBlock > 0.0001) {
      f.utf8("$0  VNB_SB12.PFM    ");
      f.utf8(Num("01", r.BlkB, 6, 3));
      f.utf8(Num("02", r.BlkH, 6, 3));
      f.utf8(Num("03", in.BlkGammaSat, 5, 2));
      f.utf8(Num("04", in.Kh, 4, 2));
      f.utf8(Num("05", r.HBlock, 7, 3));
      f.utf8("$0  VNB_SB11.PFM    ");
    } else {
      f.utf8("$0  VNB_SB10.PFM    ");
    }
    f.utf8(Num("01", r.H, 8, 3));
    f.utf8(Num("02", r.HMound, 7, 3));
    f.utf8(Num("03", r.HBlock, 7, 3));
    f.utf8(Num("04", r.SumH, 8, 3));
  } else {
    f.utf8("$0  VNB_SB04.PFM    ");
    f.utf8(Num("01", r.H, 8, 3));
  }
  const bool ok = SlipRowOk(d, i);
  if (d.SblPsfSw == 0) {
    f.utf8("$0  VNB_SB06.PFM    ");
    f.utf8(Num("01", r.SumW, 8, 3));
    f.utf8(Num("02", r.AlphaDeg, 6, 3));
    f.utf8(Num("03", r.SumH, 8, 3));
    f.utf8(Num("04", in.Phi, 6, 3));
    f.utf8(Num("05", r.F, 6, 3));
    f.utf8(std::string(ok ? "06   ≧  " : "06   ＜  ") + FormatFixed(r.Fa, 4, 2, 0, 0) +
           (ok ? "  ..... OK" : "  ..... OUT"));
  } else {
    f.utf8("$0  VNB_SB14.PFM    ");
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

void WriteSlipReportRow(plat::LineWriter& pdt, plat::LineWriter& pza, const SblData& d,
                        const Project& prj, int i, int first) {
  const SblRowRec& row = d.SblRows[i];
  const int s = row.Case % 3, t = row.Case / 3;
  if (first != 0) {
    pdt.utf8("$M1 " + d.SblStateNm[s]);
    pdt.utf8(first == 1 ? "$0  1行.PFM" : "$1  1行.PFM");
  }
  pdt.utf8(
      "$M2 " + d.SblTideNm[t] + FormatFixed(prj.CaseTide[t], 7, 3, 1, 0) + "m " +
      (row.Variant != 0 ? " 壁体上の上載荷重を考慮した場合" : " 壁体上の上載荷重を考慮しない場合"));
  pdt.utf8(first != 0 ? kRow : "$1  1行.PFM");
  if (d.SblLeftOut[i] == 1) {
    // No calculation and no figure: the reason in their place.
    pdt.utf8(kRow);
    pdt.utf8(std::string("00     ※ ") + kSlipNoWidthReason);
    return;
  }
  BodyLines(pdt, d, i);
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
  pdt.utf8(kRow);
  // By state, then tide level, then the rows' order in the exchange file.
  int first = 1;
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
  if (!pza.close_atomic(dir / SlipFigureSetName(prj)))
    return SlipFigureSetName(prj);
  if (!pdt.close_atomic(dir / SlipReportName(prj)))
    return SlipReportName(prj);
  return {};
}

} // namespace qlv
