/*
 * Runs the slip dialog on plain records: SblForm holds what the user sees, SblData the rows,
 * inputs and results. LoadSlipDialog fills both from files or defaults. SlipCalcCommand checks the
 * boxes, takes the inputs over, calculates, refills the grid and writes three outputs. The boxes
 * are addressed by index throughout, so kBoxField, kBoxDefault and the box numbers in the checks
 * must stay in step.
 */
#include "main/slip/slip_dialog.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include "main/output/report_text.h"
#include "main/results/skip_dat.h"
#include "main/slip/slip_calc.h"
#include "main/slip/slip_files.h"
#include "main/slip/slip_input_check.h"
#include "main/slip/slip_report.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/write_failure.h"

namespace qlv {
namespace {

// Box k holds this field of SblInpRec (the width switch is the option).
constexpr std::array<double SblInpRec::*, kSblBoxCnt> kBoxField = {
    &SblInpRec::BaseLv,     &SblInpRec::TopLvIn,  &SblInpRec::BotLvIn,   &SblInpRec::ShoulderIn,
    &SblInpRec::SlopeIn,    &SblInpRec::Phi,      &SblInpRec::GammaSat,  &SblInpRec::GammaSub,
    &SblInpRec::Kh,         &SblInpRec::TopLvOut, &SblInpRec::BotLvOut,  &SblInpRec::ShoulderOut,
    &SblInpRec::SlopeOut,   &SblInpRec::SfNormal, &SblInpRec::SfSeismic, &SblInpRec::BlkBIn,
    &SblInpRec::BlkHIn,     &SblInpRec::BlkBOut,  &SblInpRec::BlkHOut,   &SblInpRec::BlkGammaSat,
    &SblInpRec::BlkGammaSub};

// Defaults of the boxes and the pattern they are shown in; NaN stands for DataYmin.
struct BoxDefault {
  double value;
  const char* pattern;
};
constexpr double kDataYmin = __builtin_nan("");
constexpr std::array<BoxDefault, kSblBoxCnt> kBoxDefault = {{
    {kDataYmin, "0.000"}, {kDataYmin, "0.000"}, {0, "0.000"},  {0, "0.000"},
    {1.5, "0.000"},       {40, "0.000"},        {20, "0.000"}, {10, "0.000"},
    {0.1, "0.000"},       {kDataYmin, "0.000"}, {0, "0.000"},  {0, "0.000"},
    {1.5, "0.000"},       {1.2, "0.00"},        {1.0, "0.00"}, {0, "0.00"},
    {0, "0.00"},          {0, "0.00"},          {0, "0.00"},   {22.6, "0.00"},
    {12.5, "0.00"},
}};
// Boxes from here on belong to the foot-protection blocks; an input file without blocks leaves
// them at their defaults.
constexpr int kFirstBlockBox = 15;

// Captions by label index.
constexpr std::array<const char*, kSblBoxCnt> kLabelCaption = {
    "壁体底面高",
    "捨石天端高（港内側）",
    "捨石下端高（港内側）",
    "法肩幅      （港内側）",
    "捨石法勾配（港内側） 1：",
    "捨石 φ",
    "捨石 γ （飽和）",
    "捨石 γ’（水中）",
    "設計震度",
    "捨石天端高（港外側）",
    "捨石下端高（港外側）",
    "法肩幅      （港外側）",
    "捨石法勾配（港外側） 1：",
    "安全率（常時）",
    "安全率（地震時）",
    "根固ブロックB（港外側）",
    "根固ブロックH（港外側）",
    "根固ブロック γ （飽和）",
    "根固ブロック γ’（水中）",
    "根固ブロックB（港内側）",
    "根固ブロックH（港内側）",
};

// The forces (V, H, ΣW, ΣH) take five integer digits and a sign, the widths b and the angle two,
// the state three characters: the forces' columns are widened by what the others give, so the
// grid keeps its total width.
constexpr std::array<int, 11> kColWidth = {840, 750,  840,  1020, 1020, 735,
                                           735, 1020, 1020, 735,  1080};
// Eighteen rows under the heading fit the grid's height without a vertical bar, which would
// cover the last column.
constexpr int kDataRowHeight = 225;
// Indexed by Case % 3. ShowSlipGrid also uses these texts as the keys for locking cells, so the
// cell text and the lock must come from this one table.
constexpr std::array<const char*, 3> kStateNm = {"常  時", "地震時", "引波時"};

void SetBoxDefault(SblForm& f, int box, double DataYmin) {
  const BoxDefault& b = kBoxDefault[box];
  // Only NaN differs from itself, so this comparison picks the boxes that take DataYmin.
  f.Txt_Sbr[box] = plat::format_number(b.value != b.value ? DataYmin : b.value, b.pattern);
}

std::string RowLabel(const SblData& d, int i) {
  // Case 4, for example, gives the tide name 4 / 3 = 1 and the state 4 % 3 = 1, "地震時".
  const SblRowRec& r = d.SblRows[i];
  return d.SblTideNm[r.Case / 3] + " " + kStateNm[r.Case % 3] + " " +
         (r.Variant == 0 ? "上載なし" : "上載あり");
}

std::string CannotWrite(const std::string& name) {
  return "ファイル [" + name + "] が作成できません。";
}

} // namespace

int SlipLabelOfBox(int box) {
  // The labels list the outer block's size first, the boxes the inner one's. Box 15 (BlkBIn)
  // therefore has label 19, and box 17 (BlkBOut) has label 15. Up to 14 both numbers agree.
  static constexpr std::array<int, kSblBoxCnt> label = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                        11, 12, 13, 14, 19, 20, 15, 16, 17, 18};
  return label[box];
}

void SetSlipDefaults(SblForm& f, double DataYmin) {
  for (int k = 0; k < kSblBoxCnt; ++k)
    SetBoxDefault(f, k, DataYmin);
  f.Opt_Sbr = 0;
}

void LoadSlipDialog(SblForm& f, SblData& d, const Project& prj, double DataYmin,
                    UserMessages& msg) {
  for (int k = 0; k < kSblBoxCnt; ++k)
    f.Lbl_Sbr[k] = kLabelCaption[k];
  // Rows and tide names must be in place before ShowSlipGrid below, which takes its cells from
  // them.
  ClearSlipRows(d);
  ReadHskForSlip(d, prj.WorkDir, msg);
  for (int t = 0; t < kTideCnt; ++t)
    d.SblTideNm[t] = ReportName(prj.CaseTideNm[t]);
  for (int s = 0; s < 3; ++s)
    d.SblStateNm[s] = kStateNm[s];
  if (auto in = ReadSblInput(SblInputPath(prj))) {
    const int shown = in->HasBlocks ? kSblBoxCnt : kFirstBlockBox;
    for (int k = 0; k < kSblBoxCnt; ++k) {
      // Values from the file show three decimals in every box, while defaults follow their own
      // pattern: a factor of 1.2 reads 1.200 from the file but 1.20 as a default.
      if (k < shown)
        f.Txt_Sbr[k] = plat::format_number(in->Box[k], "0.000");
      else
        SetBoxDefault(f, k, DataYmin);
    }
    f.Opt_Sbr = in->WidthSw == 0 ? 0 : 1;
  } else {
    SetSlipDefaults(f, DataYmin);
  }
  ShowSlipGrid(f, d);
  const bool psf = d.SblPsfSw != 0;
  // Set after the general captions, since the words of these two depend on the method.
  // SlipCalcCommand builds its message on a factor from the same captions.
  f.Lbl_Sbr[13] = psf ? "部分係数γR（常時）" : "安全率（常時）";
  f.Lbl_Sbr[14] = psf ? "部分係数γR（地震時）" : "安全率（地震時）";
}

void ShowSlipGrid(SblForm& f, const SblData& d) {
  plat::GridCells& g = f.DYLGrd;
  g.ClearAll();
  // One row more than the data rows, for the heading: data row i sits in grid row i + 1.
  g.SetRowCount(kSblRowMax + 1);
  g.SetColCount(static_cast<int>(kColWidth.size()));
  g.SetHeaderRows(1);
  g.SetHeaderCols(3);
  for (size_t c = 0; c < kColWidth.size(); ++c)
    g.SetColWidth(static_cast<int>(c), kColWidth[c]);
  g.SetLayoutCode(4);
  g.SetColLayoutCode(0, 4);
  g.SetColLayoutCode(1, 4);
  g.RowText(0, std::string("潮 位\t\t\tＶ\tＨ\tＢ\tb'\tΣＷ\tΣＨ\tα\t") +
                   (d.SblPsfSw != 0 ? "耐力作用比" : "Ｆ"));
  g.SetDefaultRowHeight(kDataRowHeight);
  g.SetRowHeight(0, 270);
  // Only V and H of a filled row are for the user.
  g.SetColFormat(3, "0.000");
  g.SetColFormat(4, "0.000");
  for (int c = 3; c < g.ColCount(); ++c) {
    // Column 1 holds the state name and is empty in an unfilled row, which locks all its value
    // columns. From column 5 on the state names lock the cell too, so a filled row leaves only
    // columns 3 and 4 open.
    g.LockColumnWhen(c, 1, "");
    if (c >= 5)
      for (const char* st : kStateNm)
        g.LockColumnWhen(c, 1, st);
  }
  // Colours are kept apart from the cell texts; without this a row that has lost its result would
  // keep its old colour.
  f.CellColor.clear();
  // A value of 0 or less, or NaN, shows as a blank cell.
  auto shown = [](double v) { return v > 0 ? plat::format_number(v, "0.000") : std::string(); };
  for (int i = 0; i < d.SblRowCnt && i < kSblRowMax; ++i) {
    const SblRowRec& r = d.SblRows[i];
    const SblResRec& res = d.SblRes[i];
    const int row = i + 1;
    g.SetCellText(row, 0, d.SblTideNm[r.Case / 3]);
    g.SetCellText(row, 1, kStateNm[r.Case % 3]);
    g.SetCellText(row, 2, r.Variant == 0 ? "上載なし" : "上載あり");
    g.SetCellNumber(row, 3, r.V);
    g.SetCellNumber(row, 4, r.H);
    g.SetCellText(row, 5, plat::format_number(r.B, "0.000"));
    // A cancelled bearing check gave no loading width; with the base width B the row is computed
    // all the same.
    g.SetCellText(row, 6, r.Cancelled ? kSlipNoWidth : plat::format_number(r.BPrime, "0.000"));
    if (d.SblLeftOut[i] == 1) {
      g.SetCellText(row, 10, kNotMadeWord);
      // Columns 7 to 9 stay blank, as ClearAll left them.
      continue;
    }
    g.SetCellText(row, 7, shown(res.SumW));
    g.SetCellText(row, 8, shown(res.SumH));
    g.SetCellText(row, 9, shown(res.AlphaDeg));
    // The partial-factor method shows the ratio R/S, the other one the safety factor F, matching
    // the heading. Only a positive result gets a colour.
    const double result = d.SblPsfSw != 0 ? res.RS : res.F;
    if (result > 0) {
      g.SetCellText(row, 10, shown(result));
      f.CellColor[{row, 10}] = SlipRowOk(d, i) ? kSlipOkColor : kSlipOutColor;
    }
  }
}

std::string SlipSkipNote(const SblData& d) {
  // The first such row is enough, as the note names the reason and not the row.
  for (int i = 0; i < d.SblRowCnt && i < kSblRowMax; ++i)
    if (d.SblLeftOut[i] == 1)
      return SkipNote({kSlipNoWidthReason});
  return {};
}

SblInpRec SlipInputsOfBoxes(const SblForm& f) {
  SblInpRec in;
  // Box k goes straight into its field through the member pointer. Nothing is stored in SblData
  // here, so SlipCalcCommand can check the inputs before it takes them over.
  for (int k = 0; k < kSblBoxCnt; ++k)
    in.*kBoxField[k] = plat::leading_number(f.Txt_Sbr[k]);
  in.WidthSw = f.Opt_Sbr == 0 ? 0 : 1;
  return in;
}

void StoreSlipInputs(const SblForm& f, SblData& d) {
  d.SblInp = SlipInputsOfBoxes(f);
}

bool SlipCalcCommand(SblForm& f, SblData& d, const Project& prj, UserMessages& msg) {
  auto box = [&](int k) { return plat::leading_number(f.Txt_Sbr[k]); };
  f.FocusBox = -1;
  // Crown less bottom must be at least 0.0001 on both sides: a crown of -3 over a bottom of -3
  // gives 0 and stops here. The focus goes to the bottom level, box 2 for the inner side first,
  // else box 10.
  if (box(1) - box(2) < 0.0001 || box(9) - box(10) < 0.0001) {
    msg.Show(kSlipMoundMessage, kSlipInputCaption, MsgIcon::Warning);
    f.FocusBox = box(1) - box(2) < 0.0001 ? 2 : 10;
    return false;
  }
  // Written as a negation so that NaN is refused as well; the factor check below does the same.
  if (!(box(5) < 90)) {
    msg.Show(kSlipPhiMessage, kSlipInputCaption, MsgIcon::Warning);
    f.FocusBox = 5;
    return false;
  }
  // Fa (γR) of 0 or less would judge every row of its state OK: named with the first row that
  // needs it (the receding-wave state takes the normal value).
  for (int i = 0; i < d.SblRowCnt && i < kSblRowMax; ++i) {
    // A row that will not be computed needs no factor, so it cannot stop the command.
    if (SlipRowLeftOut(d.SblRows[i], f.Opt_Sbr))
      continue;
    const int k = d.SblRows[i].Case % 3 == 1 ? 14 : 13;
    if (!(box(k) > 0)) {
      msg.Show(f.Lbl_Sbr[k] + kSlipFactorMessage + "\r\n" + RowLabel(d, i) + kSlipFactorHint,
               kSlipInputCaption, MsgIcon::Warning);
      f.FocusBox = k;
      return false;
    }
  }
  if (!TellBoxFindings(msg, FindSlipInputs(SlipInputsOfBoxes(f), d, SlipCrown(prj)),
                       kSlipInputCaption, &f.FocusBox))
    return false;
  for (int i = 0; i < d.SblRowCnt && i < kSblRowMax; ++i) {
    // V and H may have been edited in the grid. They must be read before ShowSlipGrid, which
    // clears the grid and refills it from SblRows. Nothing in SblRows changes until the checks
    // above have passed.
    d.SblRows[i].V = plat::leading_number(f.DYLGrd.CellText(i + 1, 3));
    d.SblRows[i].H = plat::leading_number(f.DYLGrd.CellText(i + 1, 4));
  }
  StoreSlipInputs(f, d);
  const std::vector<int> failed = CalcStraightSlip(d, prj.MarumeRuleSw, prj.MarumeSw);
  // Failed rows are only told; the grid and the files still follow with the other rows.
  if (!failed.empty()) {
    std::string text = kSlipNoResultMessage;
    for (int i : failed)
      text += "\r\n" + RowLabel(d, i);
    msg.Show(text, kSlipInputCaption, MsgIcon::Warning);
  }
  ShowSlipGrid(f, d);
  // A writer refuses a value that is no number: then that is what the message names.
  auto refused = [&](const plat::NonFiniteWatch& watch, const std::string& name) {
    // Taken first, because the calls that build the message may change errno.
    const int error = errno;
    msg.Show(watch.met()
                 ? plat::nonfinite_message(watch.item())
                 : plat::with_write_failure_reason(
                       CannotWrite(name), error, std::filesystem::path(prj.WorkDir) / name, "\r\n"),
             kSlipErrorCaption, MsgIcon::Error);
  };
  // Each write gets its own watch and a cleared errno, so a message cannot carry the reason of an
  // earlier write.
  const plat::NonFiniteWatch report_watch;
  errno = 0;
  const std::string report = WriteSlipReport(d, prj);
  if (!report.empty())
    refused(report_watch, report);
  const std::filesystem::path sbl = SblInputPath(prj);
  // With an empty path the input file is skipped, while the report and the result data are still
  // written.
  if (!sbl.empty()) {
    SblInputFile in;
    for (int k = 0; k < kSblBoxCnt; ++k)
      in.Box[k] = d.SblInp.*kBoxField[k];
    in.WidthSw = d.SblInp.WidthSw;
    // Makes the next load take all the boxes from the file, the block boxes included.
    in.HasBlocks = true;
    const plat::NonFiniteWatch sbl_watch;
    errno = 0;
    if (!WriteSblInput(sbl, in))
      refused(sbl_watch, sbl.string());
  }
  const plat::NonFiniteWatch dat_watch;
  errno = 0;
  if (!WriteSblDat(prj.WorkDir, SlipResultLines(d)))
    refused(dat_watch, kSblDatName);
  // True means that the checks passed and the calculation ran. A failed write is told by a message
  // and does not stop the writes after it.
  return true;
}

} // namespace qlv
