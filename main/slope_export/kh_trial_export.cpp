/*
 * Turns the stored steps of the seismic trial into input for the outside slope program, and runs
 * the exports behind a button. RunSlopeExport checks the section boxes, writes the per-case files
 * and then, if asked, calls WriteKhTrialSdw. That function reads the trial result, builds a
 * section for each step with a load width, merges their search ranges into the last section built
 * and writes the .SDW before the .SDD. KhTrialSddLines supplies the .SDD text and KhTrialStepName
 * the names in the warning.
 */
#include "main/slope_export/kh_trial_export.h"

#include <algorithm>
#include <cerrno>

#include "main/output/report_text.h"
#include "main/project/data_path.h"
#include "main/project/strtool.h"
#include "main/results/khbsp_dat.h"
#include "main/slope_export/export_input.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace qlv {

// A block without a flagged step still gets its heading. Step positions are relative to X0: with
// X0 = 5 and a step X of 2, both position columns hold 7.
std::vector<std::string> KhTrialSddLines(const std::vector<KhbspBlock>& blocks, const Project& prj,
                                         double zb, double X0) {
  std::vector<std::string> out;
  auto f = [](double v, int w) { return FormatFixed(v, w, 3, 0, 0); };
  for (const KhbspBlock& b : blocks) {
    out.push_back(
        ReportName(prj.CaseTideNm[b.Tide]) + " " +
        plat::format_number(prj.CaseTide[b.Tide], "0.000") + "m " +
        (b.Variant == 0 ? "壁体上の上載荷重を考慮しない場合" : "壁体上の上載荷重を考慮した場合"));
    // Only the flag is tested, so a step left out of the data file for want of a circle centre
    // still has its line here.
    for (const KhbspStep& s : b.Steps)
      if (s.Flag == 1)
        out.push_back(f(s.Kh, 1) + "," + f(X0, 10) + "," + f(X0 + s.X, 10) + "," + f(s.Q, 10) +
                      "," + f(zb, 10) + "," + f(s.H, 10) + "," + f(X0 + s.X, 10) + "," + f(zb, 10));
  }
  return out;
}

// Case index is tide row times 3 plus 1, so row 0 gives 1 and row 1 gives 4; the clamp keeps a
// stray Tide inside the table.
std::string KhTrialStepName(const HarbourExportInput& in, const KhbspBlock& b, const KhbspStep& s) {
  // The seismic case of the block's tide row, named as the per-case export names its rows.
  const int c = std::clamp(b.Tide, 0, kTideCnt - 1) * 3 + 1;
  return CaseCaption(in, c) + "-" + (b.Variant != 0 ? "上載あり" : "上載なし") +
         " kh=" + FormatFixed(s.Kh, 1, 3, 0, 0);
}

bool WriteKhTrialSdw(const HarbourExportInput& in, const Project& prj, UserMessages& msg) {
  const auto khbsp = ReadKhbspDat(prj.WorkDir);
  if (!khbsp.Ok()) {
    msg.Show(khbsp.Status == ExchangeStatus::Missing ? kKhbspMissing : kKhbspDamaged, "Error",
             MsgIcon::Error);
    return false;
  }
  const std::string base = DataPathBase(prj);
  // Both extensions have the same length, so one test covers both files: a base of 250 bytes
  // passes, one of 251 is refused.
  if (ByteLen(base + ".SDW") >= 255) {
    msg.Show(kSdwTooLong, kAppTitle, MsgIcon::None);
    return false;
  }
  // Every step with a load width widens the search; the section is the last one's. A step
  // without a search centre is left out and named.
  SdwData last;
  bool any = false, flagged = false;
  std::vector<std::string> skipped;
  // The ranges start inverted so that the first section built sets both ends.
  double cxmin = 999, cxmax = -999, cymin = 999, cymax = -999;
  for (const KhbspBlock& b : khbsp.Data)
    for (const KhbspStep& s : b.Steps) {
      if (s.Flag != 1)
        continue;
      flagged = true;
      const HarbourExportRow row{1, 0, s.B, s.H, s.Q, s.X, 0};
      SdwData d;
      if (!BuildBishopRow(in, row, prj, d)) {
        skipped.push_back(KhTrialStepName(in, b, s));
        continue;
      }
      cxmin = std::min(cxmin, d.CxMin);
      cxmax = std::max(cxmax, d.CxMax);
      cymin = std::min(cymin, d.CyMin);
      cymax = std::max(cymax, d.CyMax);
      // Overwritten by each section built, so geometry and loads come from the last one over all
      // blocks.
      last = d;
      any = true;
    }
  if (!skipped.empty()) {
    // One message for all of them: a trial has many steps, and the cause is usually common.
    std::string text = kNoSlipCentre;
    const size_t shown = std::min(skipped.size(), kKhTrialSkippedShown);
    for (size_t i = 0; i < shown; ++i)
      text += "\r\n" + skipped[i];
    if (skipped.size() > shown)
      text += "\r\n…";
    // Only a warning: the sections that were built still go into the file.
    msg.Show(text, kAppTitle, MsgIcon::Warning);
  }
  if (!any) {
    // Steps with a load width that all lack a centre were named above; no data is made.
    if (!flagged)
      msg.Show(kKhbspNoStep, kAppTitle, MsgIcon::Warning);
    return false;
  }
  // The union of the ranges: steps with X from -10 to 4 and from -6 to 8 give -10 to 8.
  last.CxMin = cxmin, last.CxMax = cxmax, last.CyMin = cymin, last.CyMax = cymax;
  last.Date = in.RunDate;
  last.Time = in.RunTime;
  last.Title.clear();
  last.RoundRule = prj.MarumeRuleSw;
  last.GammaW = prj.GammaW;
  last.Receding = false;
  last.TrialForm = true;
  // PartialFactors tests for exactly 1, so any nonzero method is folded to 1.
  last.PsfSw = prj.PsfMethod != 0 ? 1 : 0;
  last.PfWeight = prj.PsfSlip[1][1];
  last.PfTanPhi = prj.PsfSlip[2][1];
  last.PfCoh = prj.PsfSlip[3][1];
  last.PfStruct = prj.PsfSlip[4][1];
  const std::filesystem::path sdw(base + ".SDW"), sdd(base + ".SDD");
  const plat::NonFiniteWatch watch;
  // Cleared so that an earlier call's error is not told as the reason for this failure.
  errno = 0;
  if (!WriteSdwFile(SdwLayout::Ver1, last, sdw)) {
    msg.Show(watch.met()
                 ? plat::nonfinite_message(watch.item())
                 : plat::with_write_failure_reason(
                       "ファイル [" + sdw.string() + "] が作成できません。", errno, sdw, "\r\n"),
             "Error", MsgIcon::Error);
    return false;
  }
  // The last entry supplies X0; with KntCnt 0 the index -1 is clamped to 0.
  const KntRec& k = prj.KntDat[std::clamp(prj.KntCnt - 1, 0, kKntMax - 1)];
  plat::LineWriter w;
  for (const std::string& l : KhTrialSddLines(khbsp.Data, prj, in.TxtSbr[4], k.X))
    if (!w.utf8_checked(l))
      w.raw("?");
  errno = 0;
  if (!w.close_atomic(sdd)) {
    msg.Show(w.nonfinite().met()
                 ? plat::nonfinite_message(w.nonfinite().item())
                 : plat::with_write_failure_reason(
                       "ファイル [" + sdd.string() + "] が作成できません。", errno, sdd, "\r\n"),
             "Error", MsgIcon::Error);
    return false;
  }
  return true;
}

int RunSlopeExport(int index, const HarbourExportInput& in, const Project& prj, UserMessages& msg) {
  int box = -1;
  if (!SdwInputsSound(in, prj, msg, &box))
    return box;
  WriteBishopSdw(index, in, prj, msg);
  // The order of the conditions matters: the trial files are written only for index 0 with the
  // switch on, and the completion message follows only a true result.
  if (index == 0 && in.KhTrialSw == 1 && WriteKhTrialSdw(in, prj, msg))
    msg.Show(kKhTrialDone, kAppTitle, MsgIcon::None);
  return -1;
}

} // namespace qlv
