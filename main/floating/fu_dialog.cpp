/*
 * Runs the floating-stability dialog without any widget: it fills the form, moves between
 * caissons, turns box texts into numbers and carries out a calculation. CalculateFu reads the
 * boxes once, checks them, creates the report, hands it to the symmetric or asymmetric driver and
 * shows the returned rows with their judgements. The FuAsym marks link the steps: MarkFuAsym sets
 * them from the geometry, an eccentric load can add one, and they choose the driver. LoadFuForm
 * has to run first, since stepping and calculating index the lists it builds.
 */
#include "main/floating/fu_dialog.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>

#include "main/floating/fu_input_check.h"
#include "main/floating/fu_report.h"
#include "main/project/block_outline.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/write_failure.h"

namespace qlv {

namespace {

constexpr double kTiny = 0.0001;

std::string BoxText(int box, double v) {
  return plat::format_number(v, box == kFuBoxGxTol ? "0.0000" : "0.000");
}

void ClearRow(std::array<FuLabel, kFuResultCnt>& values, std::array<FuLabel, kFuJudgeCnt>& judges,
              const std::string& text) {
  for (FuLabel& l : values)
    l = {text, kFuBlack};
  for (FuLabel& l : judges)
    l = {text, kFuBlack};
}

FuLabel Judge(bool ok) {
  return ok ? FuLabel{"OK", kFuBlue} : FuLabel{"OUT", kFuRed};
}

// x of the caisson's centre line, measured from the sea-side edge.
double CentreLine(const BlkRec& blk) {
  // A width of 10 with a 1.5 sea-side footing puts it at 6.5; the entered load position is
  // compared in the same frame.
  return blk.KsnB / 2 + SeaFootingLength(blk);
}

// Told right after the failed write, whose reason errno still holds.
void CannotWrite(UserMessages& msg, const std::filesystem::path& path) {
  msg.Error(plat::with_write_failure_reason("ファイルに書き込めません。\r\n" + path.string(), errno,
                                            path, "\r\n"),
            kFuCaption);
}

// The result of the calculation that is no number, named as the table's heading names it: the
// values of the rows the status fills, then anything the report met ("" when all are numbers).
std::string NonFiniteResult(int status, const FuResult& before, const FuResult& after,
                            const plat::LineWriter& report) {
  // Entry i names value i of a FuResult, so the two orders have to change together.
  static constexpr const char* kNames[kFuResultCnt] = {
      "GM", "0.05・d",    "喫水 d",   "Gx",        "Gy",   "Cx",
      "Cy", "バラスト厚", "安定材厚", "安定材2厚", "乾舷", "据付余裕"};
  std::vector<const FuResult*> rows;
  // kFuNoState adds no row, so then the report alone is checked.
  if (status == kFuStable || status == kFuStabilised)
    rows.push_back(&before);
  if (status == kFuStabilised || status == kFuAsymmetric)
    rows.push_back(&after);
  for (const FuResult* r : rows)
    for (int i = 0; i < kFuResultCnt; ++i)
      if (!std::isfinite((*r)[i]))
        return kNames[i];
  if (report.nonfinite().met()) {
    const std::string item = report.nonfinite().item();
    return item.empty() ? "報告書に書く数値" : item;
  }
  return {};
}

void WriteSettings(const Project& prj, const FuInputs& in, UserMessages& msg) {
  const auto kfd = FuSideFile(prj, ".KFD");
  // Cleared first, so that a reason left by an earlier call is not shown for this write.
  errno = 0;
  if (!WriteFuSettings(kfd, in))
    CannotWrite(msg, kfd);
}

// The report and the figures of both stages, which must not stay to be printed as a result.
void RemoveFuOutputs(const Project& prj, int cur, int slot) {
  // The error code keeps remove from throwing; a file that is not there is no failure.
  std::error_code ec;
  const std::filesystem::path dir(prj.WorkDir);
  std::filesystem::remove(dir / FuReportName(prj, cur), ec);
  for (int stage = 0; stage < 2; ++stage)
    std::filesystem::remove(dir / FuFigureName(slot, stage), ec);
}

} // namespace

FuStamp FuNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Compares each chamber width with its mirror image: 4, 5, 4 is symmetric, 4, 4, 5 is not. The
// marks are rebuilt from nothing, so one set by an eccentric load is lost.
void MarkFuAsym(FuForm& f, const Project& prj) {
  f.FuAsym.assign(f.FuCaisson.size(), 0);
  for (size_t p = 0; p < f.FuCaisson.size(); ++p) {
    const BlkRec& blk = prj.BlkDat[f.FuCaisson[p]];
    const int nX = std::clamp(blk.KsnCellCntX, 0, kCellMax);
    bool asym = false;
    for (int k = 0; k < nX; ++k)
      if (std::abs(blk.KsnCellX[k] - blk.KsnCellX[nX - 1 - k]) > kTiny)
        asym = true;
    // A footing on one side only.
    if (eng::footing_count(blk.KsnFooting) == 1)
      asym = true;
    f.FuAsym[p] = asym ? 1 : 0;
  }
}

void ShowFuCaisson(FuForm& f, const Project& prj) {
  const int cnt = static_cast<int>(f.FuCaisson.size());
  f.StepButtonsShown = cnt > 1;
  if (f.FuCur < 0 || f.FuCur >= cnt)
    return;
  const int slot = f.FuCaisson[f.FuCur];
  // The letter comes from the slot and not from the place in the list: slot 2 is C even when it is
  // the first caisson.
  f.Label1 = {std::string(" ") + static_cast<char>('A' + slot) + " ", kFuBlack};
  f.Label2 = {prj.BlkDat[slot].KsnName, f.FuAsym[f.FuCur] == 1 ? kFuRed : kFuBlue};
  f.Label3 = {" " + std::to_string(f.FuCur + 1) + "/" + std::to_string(cnt) + " ", kFuBlack};
}

void LoadFuForm(FuForm& f, const Project& prj) {
  f = FuForm{};
  for (int s = 0; s < kBlkMax; ++s)
    if (prj.BlkDat[s].Kind == kKindCaisson)
      f.FuCaisson.push_back(s);
  // The order matters: the marks are sized by the caisson list, and ShowFuCaisson colours the name
  // by them.
  MarkFuAsym(f, prj);
  ClearRow(f.Lbl_KekOrg, f.Lbl_HanOrg, "");
  ClearRow(f.Lbl_Kek, f.Lbl_Han, "");
  std::optional<FuInputs> read;
  if (auto path = FuSettingsToRead(prj))
    read = ReadFuSettings(*path);
  for (int b = 0; b < kFuBoxCnt; ++b) {
    const FuBoxField& fld = kFuBoxes[b];
    // Without settings read, each box falls back to its default text.
    if (!read)
      f.Txt_Inp[b] = fld.Default;
    else if (fld.IsName)
      f.Txt_Inp[b] = read->FuInputName[fld.Index];
    else
      f.Txt_Inp[b] = BoxText(b, read->FuInput[fld.Index]);
  }
  const bool mat = read && read->MatOpt != 0;
  f.Opt_Mat = {!mat, mat};
  f.FuCur = 0;
  ShowFuCaisson(f, prj);
}

void StepFuCaisson(FuForm& f, const Project& prj, int step) {
  const int cnt = static_cast<int>(f.FuCaisson.size());
  if (cnt == 0)
    return;
  // The second modulo brings a negative remainder back into range: from 0 with step -1 in a list
  // of 3, -1 becomes 2.
  f.FuCur = ((f.FuCur + step) % cnt + cnt) % cnt;
  ShowFuCaisson(f, prj);
}

std::string FuLeaveText(int box, const std::string& text) {
  if (box < 0 || box >= kFuBoxCnt || kFuBoxes[box].IsName || !plat::begins_with_number(text))
    return text;
  return plat::format_number(plat::leading_number(text), box == kFuBoxGxTol ? "#0.0000" : "#0.000");
}

FuInputs ReadFuInputs(const FuForm& f) {
  FuInputs in;
  for (int b = 0; b < kFuBoxCnt; ++b) {
    const FuBoxField& fld = kFuBoxes[b];
    if (fld.IsName)
      in.FuInputName[fld.Index] = f.Txt_Inp[b];
    else
      in.FuInput[fld.Index] = plat::leading_number(f.Txt_Inp[b]);
  }
  // The first flag alone decides; LoadFuForm sets the two as opposites.
  in.MatOpt = f.Opt_Mat[0] ? 0 : 1;
  return in;
}

std::string FuReportName(const Project& prj, int cur) {
  // Numbered by list position, unlike the figures, which go by slot: PdtNo 5 and position 1 give
  // 05FYJ01.PDT.
  return plat::fmt("%02dFYJ%02d.PDT", prj.PdtNo[22], cur);
}

void ShowFuResults(const FuResult& r, std::array<FuLabel, kFuResultCnt>& values,
                   std::array<FuLabel, kFuJudgeCnt>& judges, double gmLimit, double freeboardAllow,
                   double marginAllow, double moundDepth) {
  for (int i = 0; i < kFuResultCnt; ++i)
    values[i] = {std::isfinite(r[i]) ? plat::format_number(r[i], "0.000") : kFuNoResult, kFuBlack};
  // A value that is no number is judged neither OK nor OUT.
  auto judge = [](double v, double limit) {
    return std::isfinite(v) && std::isfinite(limit) ? Judge(v >= limit)
                                                    : FuLabel{kFuNoResult, kFuBlack};
  };
  // A caisson that sinks has no GM to show or judge, and no freeboard however little is allowed.
  if (FuSinks(r[kFuResD], r[kFuResFreeboard])) {
    values[kFuResGM] = {kFuNoResult, kFuBlack};
    judges[0] = {kFuNoResult, kFuBlack};
    judges[1] = Judge(false);
  } else {
    judges[0] = judge(r[kFuResGM], gmLimit);
    judges[1] = judge(r[kFuResFreeboard], freeboardAllow);
  }
  // The margin needs both an allowance and a mound depth; if either is missing, the value is
  // blanked as well as the judgement.
  if (marginAllow > kTiny && moundDepth > kTiny) {
    judges[2] = judge(r[kFuResMargin], marginAllow);
  } else {
    judges[2] = {kFuNoResult, kFuBlack};
    values[kFuResMargin] = {kFuNoResult, kFuBlack};
  }
}

bool CalculateFu(FuForm& f, Project& prj, FuDrivers& drivers, UserMessages& msg,
                 const FuClock& clock) {
  if (f.FuCur < 0 || f.FuCur >= static_cast<int>(f.FuCaisson.size()))
    return false;
  const FuInputs in = ReadFuInputs(f);
  const int slot = f.FuCaisson[f.FuCur];
  const BlkRec& blk = prj.BlkDat[slot];

  // A load off the centre line makes the caisson asymmetric until the dialog closes.
  if (std::abs(in.FuInput[kFuInLoadW]) > kTiny && f.FuAsym[f.FuCur] == 0 &&
      std::abs(in.FuInput[kFuInLoadX] - CentreLine(blk)) > kTiny)
    f.FuAsym[f.FuCur] = 1;
  // Reset so that a box from an earlier refusal does not stay marked after a successful check.
  f.FocusBox = -1;
  if (!CheckFuInputs(blk, in, f.FuAsym[f.FuCur] == 1, msg, &f.FocusBox))
    return false;

  // The report is created with its header before anything is calculated.
  const std::filesystem::path reportPath =
      std::filesystem::path(prj.WorkDir) / FuReportName(prj, f.FuCur);
  // One writer serves the header and the body: closing it here proves that the file can be
  // created, then the driver appends and it is closed again.
  plat::LineWriter report;
  report.utf8("浮遊時安定計算");
  const FuStamp t = clock();
  report.utf8(plat::fmt("  %02d  %02d  %02d  %02d  %02d  %02d        ", t.Year % 100, t.Month,
                        t.Day, t.Hour, t.Minute, t.Second));
  errno = 0;
  if (!report.close(reportPath)) {
    CannotWrite(msg, reportPath);
    return false;
  }

  // The asymmetric driver fills one state, so before keeps its zeros there and is not shown.
  FuResult before{}, after{};
  int status = kFuNoState;
  if (f.FuAsym[f.FuCur] == 1)
    status = drivers.CalcFloatingAsym(slot, report, in, after);
  else
    status = drivers.CalcFloatingSym(slot, report, in, after, before);
  // A result that is no number leaves no report and nothing judged: the table would show it as
  // 0.000 and judge that.
  const std::string bad = NonFiniteResult(status, before, after, report);
  if (!bad.empty()) {
    msg.Error(plat::nonfinite_message(bad), kFuCaption);
    RemoveFuOutputs(prj, f.FuCur, slot);
    ClearRow(f.Lbl_KekOrg, f.Lbl_HanOrg, kFuNoResult);
    ClearRow(f.Lbl_Kek, f.Lbl_Han, kFuNoResult);
    WriteSettings(prj, in, msg); // the inputs are numbers and stay for the next opening
    // True, as the run was carried through; FuPdtOn and the .KFU file are not touched here.
    return true;
  }
  errno = 0;
  // A failure here is told, but the results are still shown and the side files still attempted.
  if (!report.close(reportPath))
    CannotWrite(msg, reportPath);

  // The GM limit is taken from the row itself, as it is 0.05 of that state's draft: 0.4 for a
  // draft of 8.
  auto show = [&](const FuResult& r, std::array<FuLabel, kFuResultCnt>& values,
                  std::array<FuLabel, kFuJudgeCnt>& judges) {
    ShowFuResults(r, values, judges, r[kFuResGMLim], in.FuInput[kFuInFreeboardAllow],
                  in.FuInput[kFuInMarginAllow], in.FuInput[kFuInMoundDepth]);
  };
  // The state whose draft goes into the .KFU file, the one after stabilising if there are two;
  // null for kFuNoState, which writes none.
  const FuResult* last = nullptr;
  switch (status) {
  case kFuStable:
    show(before, f.Lbl_KekOrg, f.Lbl_HanOrg);
    ClearRow(f.Lbl_Kek, f.Lbl_Han, kFuNoResult);
    last = &before;
    break;
  case kFuStabilised:
    show(before, f.Lbl_KekOrg, f.Lbl_HanOrg);
    show(after, f.Lbl_Kek, f.Lbl_Han);
    last = &after;
    break;
  case kFuAsymmetric:
    ClearRow(f.Lbl_KekOrg, f.Lbl_HanOrg, kFuNoResult);
    show(after, f.Lbl_Kek, f.Lbl_Han);
    last = &after;
    break;
  default:
    ClearRow(f.Lbl_KekOrg, f.Lbl_HanOrg, kFuNoResult);
    ClearRow(f.Lbl_Kek, f.Lbl_Han, kFuNoResult);
    break;
  }
  // Set for kFuNoState too, but not on the early returns above.
  prj.FuPdtOn = -1;

  if (last) {
    const auto kfu = FuSideFile(prj, ".KFU");
    errno = 0;
    if (!WriteFuResultFile(kfu, (*last)[kFuResD], in.FuInput[kFuInMatT], in.FuInput[kFuInMatGamma]))
      CannotWrite(msg, kfu);
  }
  WriteSettings(prj, in, msg);
  return true;
}

} // namespace qlv
