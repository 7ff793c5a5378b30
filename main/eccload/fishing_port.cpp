/*
 * Computes the load ratios, N, Q and F of the exchange-file rows, takes the edits of φ and N, and
 * stores the outcome. FishingPortCheck holds the rows in dat_ and their results in the shared
 * EccLoadState, where the same index means the same row. Open has to succeed before the other
 * steps: it reads the rows, then the charts if they are not yet loaded, then computes. An edit
 * recomputes its own row in the state; the rows themselves receive φ, N and F in Finish, ahead of
 * the exchange file and the report.
 */
#include "main/eccload/fishing_port.h"

#include <cerrno>
#include <cmath>

#include "main/eccload/fai_charts.h"
#include "main/eccload/fp_report.h"
#include "main/eccload/harbour.h"
#include "main/eccload/hsk_window_file.h"
#include "main/results/skip_dat.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/write_failure.h"

namespace qlv {
namespace {

// F is built on the rounded Q, so the two printed values agree. With γa' 10, B 4, N 5 and V 200, Q
// = 10·4·5/2 = 100 and F = 100·4/200 = 2. V must not be 0.
void CalcQF(const FishingInput& in, const HskDatRow& r, HskFpRec& fp) {
  fp.Q = in.round(in.gamma_a * r.B * fp.N / 2, 0.001, 0);
  fp.F = in.round(fp.Q * r.B / r.V, 0.001, 1);
}

// tanθ = H/V and |ε| = |2e/B|, the absolute value taken before rounding.
void SetLoadRatios(const FishingInput& in, const HskDatRow& r, HskFpRec& fp) {
  // V and B must not be 0 here. H/V keeps its sign, and CalcRowN answers a negative tanθ with N 0.
  fp.TanTheta = in.round(r.H / r.V, 0.001, 0);
  fp.EpsAbs = in.round(std::fabs(2 * r.E / r.B), 0.001, 0);
}

// The value a "0.0" or "0.00" box shows, read back.
double Shown(double v, const char* pattern) {
  // Keeps the stored number equal to the one on the screen: a typed 30.04 shows as 30.0, and the
  // stored 30 then selects a single chart.
  return plat::leading_number(plat::format_number(v, pattern));
}

} // namespace

std::optional<std::string> CalcFishingRows(const FishingInput& in,
                                           std::array<HskFpRec, kHskFpMax>& fp) {
  // Rows past the capacity of fp get no results, and StoreFishingResults leaves them unchanged by
  // the same bound.
  const int cnt = std::min<int>(static_cast<int>(in.rows.size()), kHskFpMax);
  for (int i = 0; i < cnt; ++i) {
    const HskDatRow& r = in.rows[i];
    HskFpRec& f = fp[i];
    if (HskRowCancelled(r)) {
      // The load's inclination and eccentricity stand whatever became of its reaction.
      f = HskFpRec{};
      // The record was just emptied, so no chart number or N of an earlier opening remains. A zero
      // V or B is no error for such a row; its ratios then stay 0.
      f.Phi = r.Phi;
      if (r.V != 0 && r.B != 0)
        SetLoadRatios(in, r, f);
      continue;
    }
    if (r.V == 0)
      return kFpZeroV;
    if (r.B == 0)
      return kFpZeroB;
    SetLoadRatios(in, r, f);
    f.Phi = r.Phi;
    // Has to be set before CalcRowN, which at the opening looks at the stored N to decide whether
    // to keep it.
    f.N = r.N;
    f.F = r.FFishing;
    // CalcRowN compares φ exactly with 30, 35, 40 and 45, so it is rounded before the choice of
    // charts.
    f.Phi = in.round(f.Phi, 0.01, 0);
    // φ 0 marks an N typed by hand: it is kept as after an edit, never extrapolated.
    if (f.Phi != 0)
      CalcRowN(f, in.charts, true, in.round);
    CalcQF(in, r, f);
  }
  return std::nullopt;
}

// The ratios are not computed again, since an edit leaves the loads alone. Division by V in CalcQF
// relies on CalcFishingRows having turned away a zero V.
void RecalcFishingRow(const FishingInput& in, int row, bool keepN, HskFpRec& fp) {
  if (HskRowCancelled(in.rows[row]))
    return;
  if (!keepN && fp.Phi != 0)
    CalcRowN(fp, in.charts, false, in.round);
  CalcQF(in, in.rows[row], fp);
}

BoxLeave LeavePhiBox(const std::string& text, double phi_at_entry, HskFpRec& fp) {
  const double v = plat::leading_number(text);
  // Passing through the box without a change must not recompute, or a chart value would replace an
  // N typed by hand.
  if (v == phi_at_entry)
    return {text, false};
  // A φ outside 0..90, such as 95, becomes 0; the row then keeps its N instead of reading the
  // charts.
  const double typed = v < 0 || v > 90 ? 0 : v;
  fp.Phi = Shown(typed, "0.0");
  return {plat::format_number(fp.Phi, "0.0"), true};
}

BoxLeave LeaveNBox(const std::string& text, HskFpRec& fp) {
  fp.N = Shown(plat::leading_number(text), "0.00");
  return {plat::format_number(fp.N, "0.00"), true};
}

std::array<FpTableRow, kFpTableRows> BuildFishingTable(const std::vector<HskDatRow>& rows,
                                                       const std::array<HskFpRec, kHskFpMax>& fp,
                                                       const CaseNames& names) {
  std::array<FpTableRow, kFpTableRows> t;
  const int cnt = std::min<int>(static_cast<int>(rows.size()), kFpTableRows);
  for (int i = 0; i < cnt; ++i) {
    FpTableRow& row = t[i];
    const HskDatRow& r = rows[i];
    const bool same_case = i > 0 && r.PtNo == rows[i - 1].PtNo;
    if (!same_case)
      row.case_name = names[r.PtNo];
    // A separator depends on the row after it, so it is set from there. PtNo 1, 1, 2 gives dotted,
    // solid, and solid again from the closing step after the loop, with the case name on the first
    // and third rows.
    if (i > 0)
      t[i - 1].below = same_case ? FpSeparator::Dotted : FpSeparator::Solid;
    row.shown = true;
    row.surcharge = SurchargeText(r.TpJ);
    row.tan_theta = plat::format_number(fp[i].TanTheta, "0.000");
    row.eps = plat::format_number(fp[i].EpsAbs, "0.000");
    row.phi = plat::format_number(fp[i].Phi, "0.0");
    row.cancelled = HskRowCancelled(r);
    row.n = row.cancelled ? kHbNoLoad : plat::format_number(fp[i].N, "0.00");
    row.f = row.cancelled ? kNotMadeWord : plat::format_number(fp[i].F, "0.000");
  }
  // The frame closes the table under the eighteenth row.
  if (cnt > 0 && cnt < kFpTableRows)
    t[cnt - 1].below = FpSeparator::Solid;
  return t;
}

void StoreFishingResults(const std::array<HskFpRec, kHskFpMax>& fp, std::vector<HskDatRow>& rows) {
  const int cnt = std::min<int>(static_cast<int>(rows.size()), kHskFpMax);
  for (int i = 0; i < cnt; ++i) {
    rows[i].Phi = fp[i].Phi;
    rows[i].N = fp[i].N;
    rows[i].FFishing = fp[i].F;
  }
}

FishingPortCheck::FishingPortCheck(std::filesystem::path folder, const Project& prj,
                                   EccLoadState& state, UserMessages& msg)
    : folder_(std::move(folder)), prj_(prj), st_(state), msg_(msg) {}

// The result refers to dat_ and the state instead of copying them, so it is built afresh for each
// computation and not kept.
FishingInput FishingPortCheck::Input() const {
  return {dat_.Rows, st_.HskCurves, prj_.JbDat[0].GammaA[1], {prj_.MarumeRuleSw, prj_.MarumeSw}};
}

bool FishingPortCheck::Open() {
  names_ = BuildCaseNames(false, prj_.CaseTideNm[2]);
  std::optional<HskDat> read = OpenHskDat(folder_, msg_);
  if (!read)
    return false;
  dat_ = std::move(*read);
  // Charts that failed are read again at the next opening.
  if (!st_.HskChartsRead && !ReadFaiCharts(folder_, st_, msg_))
    return false;
  // A zero V or B: the row's message, and only the dialog closes (nothing is written).
  if (auto problem = CalcFishingRows(Input(), st_.HskFpDat)) {
    msg_.Show(*problem, kAppTitle, MsgIcon::None);
    msg_.Show(kFpEnd, kAppTitle, MsgIcon::None);
    return false;
  }
  // The current row outlives the dialog in the state, and the file read now may have fewer rows
  // than before.
  if (st_.HskCurRow < 0 || st_.HskCurRow >= RowCount())
    st_.HskCurRow = 0;
  return true;
}

std::array<FpTableRow, kFpTableRows> FishingPortCheck::Table() const {
  return BuildFishingTable(dat_.Rows, st_.HskFpDat, names_);
}

std::string FishingPortCheck::SkipNote() const {
  return EccLoadSkipNote(dat_.Rows);
}

void FishingPortCheck::EnterPhi(int k) {
  // One value serves the whole table, so this has to run on entering a box, before LeavePhi
  // compares against it.
  phi_at_entry_ = st_.HskFpDat[k].Phi;
}

std::string FishingPortCheck::LeavePhi(int k, const std::string& text) {
  if (HskRowCancelled(dat_.Rows[k]))
    return text;
  BoxLeave r = LeavePhiBox(text, phi_at_entry_, st_.HskFpDat[k]);
  if (r.changed)
    RecalcFishingRow(Input(), k, false, st_.HskFpDat[k]);
  st_.HskCurRow = k;
  return r.text;
}

std::string FishingPortCheck::LeaveN(int k, const std::string& text) {
  if (HskRowCancelled(dat_.Rows[k]))
    return text;
  // No ground bears with a negative factor: Q and F would come out below 0 without a word.
  const double typed = Shown(plat::leading_number(text), "0.00");
  // Tested after rounding to two decimals, so -0.004 counts as 0 and passes. On refusal the stored
  // N, Q and F stay as they were.
  if (typed < 0) {
    const HskDatRow& r = dat_.Rows[k];
    msg_.Show(names_[r.PtNo] + " " + SurchargeText(r.TpJ) + " の支持力係数" +
                  kFpRowBoxes[1].caption + " " + plat::format_number(typed, "0.00") +
                  " が負の値です。\r\n" + kFpRowBoxes[1].caption + "は0以上の値を入力して下さい。",
              kEccLoadCaption, MsgIcon::Warning);
    st_.HskCurRow = k;
    return plat::format_number(st_.HskFpDat[k].N, "0.00");
  }
  BoxLeave r = LeaveNBox(text, st_.HskFpDat[k]);
  RecalcFishingRow(Input(), k, true, st_.HskFpDat[k]);
  st_.HskCurRow = k;
  return r.text;
}

FpGraph FishingPortCheck::GraphCheck() {
  const int r = st_.HskCurRow;
  if (r < 0 || r >= RowCount())
    return FpGraph::None;
  const HskFpRec& fp = st_.HskFpDat[r];
  // A row of a cancelled bearing check read no chart.
  if (HskRowCancelled(dat_.Rows[r])) {
    msg_.Show(names_[dat_.Rows[r].PtNo] + " " + SurchargeText(dat_.Rows[r].TpJ) + "\r\n" +
                  qlv::SkipNote({HskRowCancelReason(dat_.Rows[r])}),
              kEccLoadCaption, MsgIcon::None);
    return FpGraph::None;
  }
  if (fp.Phi == 0) {
    msg_.Show(kFpPhiZeroGraph, kEccLoadCaption, MsgIcon::None);
    return FpGraph::None;
  }
  // Set once a window is certain to open; the refusals above leave the former case and variant in
  // place.
  st_.HskCurCase = dat_.Rows[r].PtNo;
  st_.HskCurSur = dat_.Rows[r].TpJ;
  return fp.ChartCnt == 1 ? FpGraph::One : FpGraph::Two;
}

bool FishingPortCheck::Finish() {
  // Must precede the saving, which writes dat_ and not the state. If the report fails afterwards,
  // the exchange file has already been rewritten.
  StoreFishingResults(st_.HskFpDat, dat_.Rows);
  if (!SaveHskDat(folder_, dat_, HskWriter::FishingPort, msg_))
    return false;
  const FpReportInput in{dat_,
                         st_.HskFpDat,
                         st_.HskCurves,
                         names_,
                         {prj_.CaseTide[0], prj_.CaseTide[1], prj_.CaseTide[2]},
                         prj_.JbDat[0].GammaA[1],
                         prj_.PdtNo[20]};
  const plat::NonFiniteWatch watch;
  // Cleared just before the writing so that the reason shown comes from this attempt; a non-finite
  // number met on the way takes precedence over it.
  errno = 0;
  if (!WriteFpReport(folder_, in)) {
    const std::string name = FpReportName(prj_.PdtNo[20]);
    msg_.Error(watch.met() ? plat::nonfinite_message(watch.item())
                           : plat::with_write_failure_reason("--- ERROR ---\n\n報告書ファイル[" +
                                                                 name + "]に書き込めません!",
                                                             errno, folder_ / name, "\n") +
                                 "\n");
    return false;
  }
  return true;
}

} // namespace qlv
