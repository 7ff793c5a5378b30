/*
 * Drives the summary dialog: loads the table, switches case and section tabs, scrolls the
 * stability rows and makes the report. Loading is a chain in which each step runs only while
 * MtmLoadOk is -1. The captions file is read after the result files, so that its texts replace the
 * default ones. Form input is stored to the table before a tab change or a report.
 */
#include "main/summary/summary_dialog.h"

#include <cerrno>
#include <filesystem>

#include "main/summary/mtm_captions.h"
#include "main/summary/mtm_load.h"
#include "main/summary/summary_report.h"
#include "platform/numtext.h"
#include "platform/write_failure.h"

namespace qlv {

void LoadSummaryDialog(MtmForm& f, MtmData& m, const Project& prj, UserMessages& msg) {
  const std::filesystem::path folder(prj.WorkDir);
  m.MtmNameSw = prj.KntNameSw;
  m.MtmPrefix = "Sec.";
  m.MtmCaseCnt = kMtmCaseCnt;
  m.MtmLoadOk = -1;
  LoadMtmResults(m, folder, msg);
  if (m.MtmLoadOk == -1)
    LoadMtmHsk(m, folder, msg);
  if (m.MtmLoadOk == -1)
    LoadMtmSbl(m, folder);
  if (m.MtmLoadOk == -1)
    ReadMtmCaptions(m, folder);
  if (m.MtmLoadOk != -1)
    return;
  MarkMtmSurColumns(m);
  // Four points or fewer fit; at the last position the rows show the last three and a blank.
  f.VsbVisible = m.MtmKntCnt - 1 >= 4;
  // With 6 points the maximum is 3, and the rows then show points 3, 4, 5 (from 0) and a blank.
  f.VsbMax = f.VsbVisible ? m.MtmKntCnt - 3 : 12;
  f.VsbValue = 0;
  ResetSummaryLabels(f, m.MtmPf);
  m.MtmCaseTab = 0;
  m.MtmSecTab = 0;
  RefreshMtm(f, m);
  // A case without results still has CaseNo -1, so its tab stays disabled.
  for (int c = 0; c < kMtmCaseCnt; ++c)
    f.CaseTabEnabled[c] = m.Rec(c, 0).CaseNo[0] == c;
  for (int s = 0; s < 5; ++s)
    f.SecTabEnabled[s] = s < m.MtmSecCnt;
  for (int c = 0; c < kMtmCaseCnt; ++c)
    if (f.CaseTabEnabled[c]) {
      // Case 0 is already on show from the refresh above; otherwise the first enabled case is
      // selected.
      if (c != 0)
        SelectSummaryCase(f, m, c);
      break;
    }
}

bool SummaryClosesOnActivate(const MtmData& m) {
  return m.MtmLoadOk == 0;
}

void SelectSummaryCase(MtmForm& f, MtmData& m, int c) {
  // Must come before MtmCaseTab changes, while it still names the case the input belongs to.
  StoreSummaryInput(f, m);
  m.MtmCaseTab = c;
  f.VsbValue = 0;
  RefreshMtm(f, m);
}

void SelectSummarySection(MtmForm& f, MtmData& m, int s) {
  StoreSummaryInput(f, m);
  m.MtmSecTab = s;
  f.VsbValue = 0;
  RefreshMtm(f, m);
}

void ScrollSummary(MtmForm& f, const MtmData& m, int value) {
  f.VsbValue = value;
  ShowMtmStabRows(f, m, value);
}

bool SummaryMakeReport(MtmForm& f, MtmData& m, const Project& prj,
                       const std::function<int()>& ask_decimals, UserMessages& msg) {
  StoreSummaryInput(f, m);
  // A writer refuses a value that is no number: then that is what the message names.
  const plat::NonFiniteWatch watch;
  const auto fail = [&](const std::string& name) {
    // Saved at once, before building the message can change errno.
    const int error = errno;
    msg.Show(watch.met() ? plat::nonfinite_message(watch.item())
                         : plat::with_write_failure_reason(
                               "ファイル [" + name + "] が作成できません。", error,
                               std::filesystem::path(prj.WorkDir) / name, "\r\n"),
             "Error", MsgIcon::Error);
    return false;
  };
  // Cleared so that an older error is not given as the reason.
  errno = 0;
  if (!WriteMtmCaptions(m, prj.WorkDir))
    return fail(kMtmDatName);
  const int decimals = ask_decimals();
  // An answer outside 1 to 3 becomes 3.
  m.MtmDecimals = decimals >= 1 && decimals <= 3 ? decimals : 3;
  errno = 0;
  const std::string failed = WriteSummaryReport(m, prj);
  if (!failed.empty())
    return fail(failed);
  return true;
}

} // namespace qlv
