/*
 * Turns the rows of the eccentric-load results into table texts, takes the F typed for them, and
 * writes rows, ground values and report back. HarbourCheck holds one session: Open has to succeed
 * first, since it fills the rows, ground texts and case names that the other methods read. LeaveF
 * changes the rows in memory, ConfirmFinish looks for rows still lacking an F, and Finish puts the
 * rows on disk. The ground texts go their own way through SaveSbb, which Finish does not call.
 */
#include "main/eccload/harbour.h"

#include <algorithm>
#include <cerrno>

#include "main/eccload/hensin_report.h"
#include "main/eccload/hsk_window_file.h"
#include "main/project/record_io.h"
#include "main/results/skip_dat.h"
#include "main/section/view_state.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace qlv {
namespace {

constexpr const char* kToeTip =
    "根固ブロックを考慮する場合、根固ブロック幅を含めない長さを入力して下さい";
constexpr const char* kTopTip =
    "被覆石を考慮する場合、「マウンド天端+被覆石厚さ」の標高を入力してください";

// The suffix is appended, not swapped for an extension, so a dot in the name survives: "port.v2"
// gives "port.v2.SBB".
std::filesystem::path SbbPath(const Project& prj) {
  return std::filesystem::path(prj.SidePath + ".SBB");
}

// Without a path the side file would be called just ".SBB", so an empty path counts as untitled
// too.
bool Untitled(const Project& prj) {
  return prj.SideTitle == "無題" || prj.SidePath.empty();
}

} // namespace

// The order here is also the line order of the side file. The last two entries are the ones a
// 24-number file lacks; a field inserted further up would shift the values of existing files.
const std::array<SbrField, kSbrCnt> kSbrFields = {{
    {"法肩幅      （港外側）", 0, 0, false, kToeTip},
    {"捨石法勾配（港外側） 1：", 0, 2.0, false, nullptr},
    {"法肩幅      （港内側）", 0, 0, false, kToeTip},
    {"捨石法勾配（港内側） 1：", 0, 1.5, false, nullptr},
    {"壁体底面高", 0, 0, true, nullptr},
    {"φ", 1, 35.0, false, nullptr},
    {"γ （飽和）", 1, 20.0, false, nullptr},
    {"γ （湿潤）", 1, 18.0, false, nullptr},
    {"基準粘着力", 1, 20.0, false, nullptr},
    {"粘着力勾配", 1, 0, false, nullptr},
    {"φ", 2, 45.0, false, nullptr},
    {"γ （飽和）", 2, 20.0, false, nullptr},
    {"γ （湿潤）", 2, 18.0, false, nullptr},
    {"基準粘着力", 2, 0, false, nullptr},
    {"粘着力勾配", 2, 0, false, nullptr},
    {"捨石天端高（港外側）", 0, 0, true, kTopTip},
    {"捨石下端高（港外側）", 0, 0, false, nullptr},
    {"捨石天端高（港内側）", 0, 0, true, kTopTip},
    {"捨石下端高（港内側）", 0, 0, false, nullptr},
    {"根固ブロックB（港外側）", 0, 0, false, nullptr},
    {"根固ブロックH（港外側）", 0, 0, false, nullptr},
    {"根固ブロックB（港内側）", 0, 0, false, nullptr},
    {"根固ブロックH（港内側）", 0, 0, false, nullptr},
    {"根固ブロックγ（水上）", 0, 22.6, false, nullptr},
    {"γ （水中）", 1, 10.0, false, nullptr},
    {"γ （水中）", 2, 10.0, false, nullptr},
}};

HarbourCaptions HarbourModeCaptions(bool psf) {
  if (psf)
    return {"Hd (設計用値)", "qd (設計用値)", "2b'd (設計用値)", "耐力作用比",
            "クリップボードへ  Hd，qd，2b'd をコピー"};
  return {"H", "q", "2b'", "安全率 F", "クリップボードへ  H，q，2b' をコピー"};
}

void DeriveHskRows(std::vector<HskDatRow>& rows, const RoundRule& round) {
  for (HskDatRow& r : rows) {
    // Both are divisors below. A row with either at zero gets 0 for the derived values but keeps
    // the LoadH it came with.
    if (r.V != 0 && r.X != 0) {
      r.LoadH = r.H;
      r.Incl = round(r.H / r.V, 0.001, 0);
      // The trapezoid (p1 + p2) * b' / 2 is spread evenly over the width 2x. With p1 = 300, p2 =
      // 100, b' = 6 and x = 2 the load 1200 gives q = 300 over a width of 4.
      r.LoadQ = round((r.P1 + r.P2) * r.BDash / 4 / r.X, 0.001, 0);
      r.LoadW = round(r.X * 2, 0.001, 0);
    } else {
      r.Incl = r.LoadQ = r.LoadW = 0;
    }
  }
}

std::array<HbTableRow, kHbTableRows> BuildHarbourTable(const std::vector<HskDatRow>& rows,
                                                       const CaseNames& names) {
  std::array<HbTableRow, kHbTableRows> t;
  const int cnt = std::min<int>(static_cast<int>(rows.size()), kHbTableRows);
  for (int k = 0; k < cnt; ++k) {
    const HskDatRow& r = rows[k];
    HbTableRow& row = t[k];
    // Only the first of neighbouring rows with the same PtNo carries the case name. The line under
    // a row depends on the row after it, so each pass sets the separator of row k - 1.
    const bool same_case = k > 0 && r.PtNo == rows[k - 1].PtNo;
    if (!same_case)
      row.case_name = names[r.PtNo];
    if (k > 0)
      t[k - 1].below = same_case ? FpSeparator::Dotted : FpSeparator::Solid;
    row.shown = true;
    row.surcharge = SurchargeText(r.TpJ);
    row.h = plat::format_number(r.LoadH, "0.000");
    const bool cancelled = HskRowCancelled(r);
    row.q = cancelled ? kHbNoLoad : plat::format_number(r.LoadQ, "0.000");
    row.w = cancelled ? kHbNoLoad : plat::format_number(r.LoadW, "0.000");
    row.f_enabled = HarbourRowTakesF(r);
    // Cancellation is tested first: f_enabled is false for a cancelled row too, which would
    // otherwise read as needing no check.
    row.f = cancelled       ? kNotMadeWord
            : row.f_enabled ? plat::format_number(r.FBishop, "0.000")
                            : kHbNoCheck;
  }
  if (cnt > 0 && cnt < kHbTableRows)
    t[cnt - 1].below = FpSeparator::Solid;
  return t;
}

bool HarbourRowTakesF(const HskDatRow& r) {
  // With the limit just above 0.1, an Incl of 0.100 takes no F and 0.101 does.
  return r.Incl >= kHbInclMin && !HskRowCancelled(r);
}

std::string EccLoadSkipNote(const std::vector<HskDatRow>& rows) {
  std::vector<std::string> reasons;
  for (const HskDatRow& r : rows) {
    const std::string why = HskRowCancelReason(r);
    // A reason shared by several rows is listed once, in the order of first appearance.
    if (!why.empty() && std::find(reasons.begin(), reasons.end(), why) == reasons.end())
      reasons.push_back(why);
  }
  return SkipNote(reasons);
}

std::string LeaveFBox(const std::string& text, HskDatRow& row) {
  // The two fixed words are display texts, not input, so they must not overwrite FBishop.
  if (text == kHbNoCheck || text == kNotMadeWord || HskRowCancelled(row))
    return text;
  const std::string shown = LeaveSbrBox(text);
  // Read from the formatted text, so the stored F is the one displayed: 1.2344 is kept as 1.234.
  row.FBishop = plat::leading_number(shown);
  return shown;
}

std::string LeaveSbrBox(const std::string& text) {
  return plat::begins_with_number(text) ? plat::format_number(plat::leading_number(text), "0.000")
                                        : text;
}

SbrTexts DefaultSbrTexts(double data_ymin) {
  SbrTexts t;
  for (int k = 0; k < kSbrCnt; ++k)
    t[k] = plat::format_number(kSbrFields[k].data_ymin ? data_ymin : kSbrFields[k].def, "0.000");
  return t;
}

std::optional<SbrTexts> ReadSbbFile(const Project& prj) {
  if (Untitled(prj))
    return std::nullopt;
  auto lines = plat::read_lines(SbbPath(prj));
  if (!lines)
    return std::nullopt;
  std::vector<double> v;
  for (const std::string& l : *lines) {
    if (l.find_first_not_of(" \t") == std::string::npos)
      continue;
    // One line that is no number rejects the whole file, because the values are known only by
    // their position. Open then falls back to the defaults.
    if (!plat::reads_as_number(l))
      return std::nullopt;
    v.push_back(plat::leading_number(l));
  }
  // Only 24 or 26 numbers pass; 25 would leave one of the two added values unknown.
  if (v.size() < 24 || v.size() == 25 || v.size() > kSbrCnt)
    return std::nullopt;
  if (v.size() == 24)
    v.insert(v.end(), {10.0, 10.0});
  SbrTexts t;
  for (int k = 0; k < kSbrCnt; ++k)
    t[k] = plat::format_number(v[k], "0.000");
  return t;
}

std::string FormatSbbFile(const SbrTexts& texts) {
  std::string out;
  for (const std::string& t : texts)
    out += NumberText(plat::leading_number(t)) + "\r\n";
  return out;
}

bool WriteSbbFile(const Project& prj, const SbrTexts& texts) {
  if (Untitled(prj))
    return false;
  return plat::write_file_atomic(SbbPath(prj), FormatSbbFile(texts));
}

std::string BuildClipboardText(const std::vector<HskDatRow>& rows, const CaseNames& names,
                               bool psf) {
  std::string out =
      psf ? "部分係数法検討パターン\t壁体上の上載荷重考慮\tV(特性値)\tH(特性値)\tV(平均値)"
            "\tH(平均値)\ti(平均値)\tHd(設計用値)\tqd(設計用値)\t2b'd(設計用値)\r\n"
          : "安全率法検討パターン\t壁体上の上載荷重考慮\tV\tH\ti\tq\t2b'\r\n";
  for (const HskDatRow& r : rows) {
    out += names[r.PtNo] + "\t" + (r.TpJ == 0 ? "なし" : "あり");
    // The order must match the title line above: ten columns with psf, seven without, counting the
    // pattern, the surcharge and the two load values added below.
    const std::vector<double> values =
        psf ? std::vector<double>{r.V, r.H, r.VMean, r.HMean, r.Incl, r.LoadH}
            : std::vector<double>{r.V, r.H, r.Incl};
    for (double v : values)
      out += "\t" + NumberText(v);
    // A cancelled bearing check hands on no load intensity or width.
    for (double v : {r.LoadQ, r.LoadW})
      out += "\t" + (HskRowCancelled(r) ? std::string(kNotMadeWord) : NumberText(v));
    out += "\r\n";
  }
  return out;
}

// The project and the message port are held by reference and must outlive this object.
HarbourCheck::HarbourCheck(std::filesystem::path folder, const Project& prj, UserMessages& msg)
    : folder_(std::move(folder)), prj_(prj), msg_(msg) {}

bool HarbourCheck::Open() {
  std::optional<HskDat> read = OpenHskDat(folder_, msg_);
  if (!read)
    return false;
  dat_ = std::move(*read);
  // Has to come before anything reads Incl or the loads, as the table, the F rule and the
  // clipboard text all use them.
  if (dat_.DeriveSw == 1)
    DeriveHskRows(dat_.Rows, {prj_.MarumeRuleSw, prj_.MarumeSw});
  // The lowest level of the data as they are now, not of the last view fit.
  sbr_ = ReadSbbFile(prj_).value_or(DefaultSbrTexts(SectionDataExtent(prj_).Ymin));
  // Psf() reads dat_, so the names can be built only once the data are in place.
  names_ = BuildCaseNames(Psf(), prj_.CaseTideNm[2]);
  return true;
}

std::array<HbTableRow, kHbTableRows> HarbourCheck::Table() const {
  return BuildHarbourTable(dat_.Rows, names_);
}

std::string HarbourCheck::LeaveF(int k, const std::string& text) {
  // The table has a fixed number of lines, so k may point past the last row; such a text is handed
  // back unchanged.
  if (k < 0 || k >= static_cast<int>(dat_.Rows.size()))
    return text;
  return LeaveFBox(text, dat_.Rows[k]);
}

bool HarbourCheck::SaveSbb() {
  // Cleared so that the message cannot give the reason of an earlier, unrelated failure.
  errno = 0;
  // WriteSbbFile gives false for an untitled data set as well; testing that first keeps it from
  // being reported as an error.
  if (Untitled(prj_) || WriteSbbFile(prj_, sbr_))
    return true;
  msg_.Error(plat::with_write_failure_reason("--- ERROR ---\n\nファイル[" +
                                                 SbbPath(prj_).filename().string() +
                                                 "]に書き込めません!",
                                             errno, SbbPath(prj_), "\n") +
             "\n");
  return false;
}

std::vector<int> HarbourCheck::RowsWithoutF() const {
  std::vector<int> rows;
  // Rows beyond the table have no box to type an F into, so they are not asked for.
  const int cnt = std::min<int>(static_cast<int>(dat_.Rows.size()), kHbTableRows);
  for (int k = 0; k < cnt; ++k)
    if (HarbourRowTakesF(dat_.Rows[k]) && dat_.Rows[k].FBishop == 0)
      rows.push_back(k);
  return rows;
}

bool HarbourCheck::ConfirmFinish(int* focus) {
  const std::vector<int> rows = RowsWithoutF();
  if (rows.empty())
    return true;
  std::string text =
      std::string(HarbourModeCaptions(Psf()).F) + " が入力されていない行があります。";
  for (int k : rows) {
    std::string name = names_[dat_.Rows[k].PtNo];
    // Drops the padding blanks. For a name of blanks only, npos + 1 wraps to 0 and the whole name
    // is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    text += "\r\n  " + name + " " + SurchargeText(dat_.Rows[k].TpJ);
  }
  text += "\r\nこの行の判定 (OK/OUT) は報告書に出力されません。\r\nこのまま終了しますか？";
  if (msg_.Ask(text, kEccLoadCaption, MsgButtons::YesNo, MsgIcon::Warning, MsgAnswer::No) ==
      MsgAnswer::Yes)
    return true;
  if (focus)
    *focus = rows.front();
  return false;
}

bool HarbourCheck::Finish() {
  // The rows go first: if they cannot be saved, the report is left as it was. If the report fails
  // afterwards, the saved rows stay.
  if (!SaveHskDat(folder_, dat_, HskWriter::Harbour, msg_))
    return false;
  errno = 0;
  // Only Failed is an error. NoPart means there was no report part to complete, and finishing
  // still succeeds.
  if (WriteHensinReport(folder_, prj_.PdtNo[15], dat_.Rows, Psf()) == HensinWrite::Failed) {
    const std::string name = plat::fmt("%02dHENSIN.PDT", prj_.PdtNo[15]);
    msg_.Error(plat::with_write_failure_reason("--- ERROR ---\n\n報告書ファイル[" + name +
                                                   "]に書き込めません!",
                                               errno, folder_ / name, "\n") +
               "\n");
    return false;
  }
  return true;
}

} // namespace qlv
