/*
 * Moves the partial factors between the dialog's box texts, the project's partial-factor group and
 * a file of numbers. kPsfTableRows ties these together: its order fixes which factor RowOf
 * returns, while first_box gives the place in the text array. Showing formats the factors into
 * texts; storing parses them back and then rebuilds the elements that have no box. The range check
 * works on the texts alone and storing does not call it, so a caller that wants bad values kept
 * out has to check first. Import fills a copy and touches the group only after a complete read.
 */
#include "main/conditions/psf_dialog.h"

#include <system_error>

#include "main/project/record_io.h"
#include "platform/input_numbers.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"
#include "rules/input_domains.h"

namespace qlv {
namespace {

constexpr unsigned kAllCols = 0xFFF;
// Bit n of the mask stands for column n: Cols({0, 4, 8}) is 1 + 16 + 256 = 0x111.
constexpr unsigned Cols(std::initializer_list<int> cols) {
  unsigned m = 0;
  for (int c : cols)
    m |= 1u << c;
  return m;
}
constexpr unsigned kWeightCols = Cols({0, 1, 2, 4, 5, 8, 9, 10});

using PsfRow = Arr<double, kPsfCases>;

// The factor-table row r of the group, in the order of kPsfTableRows.
template <class G> auto RowOf(G& g, int r) -> decltype((g.PsfMu)) {
  // The double parentheses in the decltype make the result a reference, const when G is const, so
  // StorePsfValues can assign through it. The case numbers are positions in kPsfTableRows: index
  // 7, the row that starts at box 132, is PsfGamma[3].
  switch (r) {
  case 0:
    return g.PsfMu;
  case 1:
    return g.PsfPh;
  case 2:
    return g.PsfPv;
  case 3:
    return g.PsfRwl[0];
  case 4:
  case 5:
  case 6:
  case 7:
    return g.PsfGamma[r - 4];
  case 8:
    return g.PsfKh;
  case 9:
    return g.PsfStruct;
  case 10:
    return g.PsfHikiWave;
  default:
    return g.PsfNegUplift;
  }
}

const char* kSlipPattern = "0.00";

// The factor-table row that holds Txt_Psf(box), or nullptr.
const PsfTableRow* TableRowOfBox(int box) {
  // First boxes do not ascend down the table (72, 132, 84), so every row's own range is tested:
  // box 135 lies in 132 to 143 and gives the eighth row.
  for (const PsfTableRow& row : kPsfTableRows)
    if (box >= row.first_box && box < row.first_box + kPsfCols)
      return &row;
  return nullptr;
}

const eng::ItemDomain& BoxDomain(const PsfBoxRef& box) {
  // Slip and shallow boxes run three states to a row, so index / 3 is the row: slip box 7 is row
  // 2, state 1.
  if (box.kind == PsfBoxKind::Slip)
    return eng::dom::psf_slip_rows[box.index / 3];
  if (box.kind == PsfBoxKind::Shallow)
    return eng::dom::psf_shallow_rows[box.index / 3];
  // A box that no table row holds falls back to the last row's domain, so the null pointer is not
  // dereferenced.
  const PsfTableRow* row = TableRowOfBox(box.index);
  return eng::dom::psf_rows[(row ? *row : kPsfTableRows.back()).domain_row];
}

plat::FileDialogRequest PsfRequest(bool save, const std::string& start_dir) {
  plat::FileDialogRequest r;
  r.save = save;
  r.initial_dir = start_dir;
  r.filters = {{"部分係数ファイル (*.psf)", {"*.psf"}}};
  // The export adds no extension to a name typed without one: the import lists every file too,
  // so such a file can be read back.
  if (!save)
    r.filters.push_back({"すべてのファイル", {"*"}});
  // Only an export asks before replacing a file, and only an import insists that the file exists.
  r.confirm_overwrite = save;
  r.must_exist = !save;
  return r;
}

} // namespace

// Moving or adding a row here needs the same change in the cases of RowOf. first_box has to stay a
// multiple of 4, because PsfBoxPattern tells the check from the box number alone.
const std::array<PsfTableRow, 12> kPsfTableRows = {{
    {"摩擦係数  f", 0, Cols({0, 4, 8}), 0},
    {"土圧水平 PH", 12, kAllCols & ~Cols({6}), 1},
    {"土圧鉛直 PV", 24, kWeightCols, 2},
    {"残留水位 RWL", 36, kAllCols & ~Cols({6}), 3},
    {"RC", 48, kWeightCols, 7},
    {"NC", 60, kWeightCols, 8},
    {"Sand", 72, kWeightCols, 9},
    {"", 132, kWeightCols, 10},
    {"照査用震度", 84, Cols({4, 5, 7}), 12},
    {"構造解析係数", 96, Cols({0, 1, 4, 5, 8, 9}), 11},
    {"引き波波力", 108, Cols({8, 9, 10, 11}), 16},
    {"負の揚圧力", 120, Cols({8, 9, 10}), 17},
}};

const std::array<const char*, 5> kPsfSlipCaptions = {"上載荷重 q", "分割片重量 w'", "tanφ'",
                                                     "粘着力 c'", "構造解析係数 a"};
const std::array<const char*, 2> kPsfShallowCaptions = {"砂質土 γR", "粘性土 γR"};

const char* PsfBoxPattern(int box) {
  // Rows start at multiples of 12 and each state has four checks, so box % 4 is the check. Box 6
  // gives 2: it edits case 7, a mean-value case.
  return box % 4 == 2 ? "0.000" : "0.00";
}

bool PsfBoxEditable(int box) {
  const PsfTableRow* row = TableRowOfBox(box);
  // A number outside the table has no row and counts as not editable.
  return row && ((row->editable >> (box - row->first_box)) & 1u);
}

const char* PsfStateName(int state) {
  static const char* const kStates[] = {"永続", "地震", "波浪"};
  return kStates[state];
}

std::string PsfCaseName(int n) {
  static const char* const kChecks[] = {"滑動", "転倒", "平均値の偏り", "支持力"};
  if (n == 0)
    return "特性値";
  // Case 0 is taken out first, so the rest count from 0: n = 7 gives 6 / 4 = 1 and 6 % 4 = 2,
  // "地震・平均値の偏り".
  return std::string(PsfStateName((n - 1) / 4)) + "・" + kChecks[(n - 1) % 4];
}

void ShowPsfValues(PsfForm& f, const PsfGroup& g) {
  for (int r = 0; r < static_cast<int>(kPsfTableRows.size()); ++r)
    for (int col = 0; col < kPsfCols; ++col) {
      // Case 0 has no box, which is why column col shows element col + 1.
      int box = kPsfTableRows[r].first_box + col;
      f.Txt_Psf[box] = plat::format_number(RowOf(g, r)[col + 1], PsfBoxPattern(box));
    }
  for (int state = 0; state < 3; ++state) {
    for (int row = 0; row < 5; ++row)
      f.Txt_PsfS[3 * row + state] = plat::format_number(g.PsfSlip[row][state], kSlipPattern);
    f.Txt_PsfZ[state] = plat::format_number(g.PsfShallowSand[state], kSlipPattern);
    f.Txt_PsfZ[3 + state] = plat::format_number(g.PsfShallowClay[state], kSlipPattern);
  }
}

void StorePsfValues(const PsfForm& f, PsfGroup& g) {
  // Greyed boxes are stored too, so the form must hold texts for all of them, not just the
  // editable ones.
  for (int r = 0; r < static_cast<int>(kPsfTableRows.size()); ++r)
    for (int col = 0; col < kPsfCols; ++col)
      RowOf(g, r)[col + 1] = plat::leading_number(f.Txt_Psf[kPsfTableRows[r].first_box + col]);
  for (int state = 0; state < 3; ++state) {
    for (int row = 0; row < 5; ++row)
      g.PsfSlip[row][state] = plat::leading_number(f.Txt_PsfS[3 * row + state]);
    g.PsfShallowSand[state] = plat::leading_number(f.Txt_PsfZ[state]);
    g.PsfShallowClay[state] = plat::leading_number(f.Txt_PsfZ[3 + state]);
  }
  // The characteristic value is never factored.
  for (PsfRow* row : {&g.PsfMu, &g.PsfPh, &g.PsfPv, &g.PsfStruct, &g.PsfKh, &g.PsfKhB, &g.PsfKhC,
                      &g.PsfUnity, &g.PsfHikiWave, &g.PsfNegUplift})
    (*row)[0] = 1.0;
  for (int r = 0; r < 4; ++r)
    g.PsfRwl[r][0] = g.PsfGamma[r][0] = 1.0;
  // This has to follow the table loop, since it copies the R.W.L. and PsfKh values just stored
  // there. It starts at 1 to leave case 0 at 1.0.
  for (int n = 1; n < kPsfCases; ++n) {
    for (int r = 1; r < 4; ++r)
      g.PsfRwl[r][n] = g.PsfRwl[0][n];
    g.PsfKhB[n] = g.PsfKhC[n] = g.PsfKh[n];
    g.PsfUnity[n] = 1.0;
  }
}

std::optional<PsfBoxRef> FirstRefusedPsfBox(const PsfForm& f) {
  auto refused = [](PsfBoxKind kind, int index, const std::string& text) {
    // The parsed number travels with the box, so the refusal text judges the same value that
    // failed here.
    const PsfBoxRef box{kind, index, plat::leading_number(text)};
    return eng::in_domain(box.value, BoxDomain(box)) ? std::nullopt : std::optional<PsfBoxRef>(box);
  };
  for (const auto& row : kPsfTableRows)
    for (int col = 0; col < kPsfCols; ++col) {
      const int box = row.first_box + col;
      // The user could not correct a greyed box, so its value must not block the dialog.
      if (!PsfBoxEditable(box))
        continue;
      if (auto r = refused(PsfBoxKind::Table, box, f.Txt_Psf[box]))
        return r;
    }
  for (int i = 0; i < kTxtPsfSCnt; ++i)
    if (auto r = refused(PsfBoxKind::Slip, i, f.Txt_PsfS[i]))
      return r;
  for (int i = 0; i < kTxtPsfZCnt; ++i)
    if (auto r = refused(PsfBoxKind::Shallow, i, f.Txt_PsfZ[i]))
      return r;
  return std::nullopt;
}

std::string PsfRefusalText(const PsfBoxRef& box) {
  std::string item, where;
  if (box.kind == PsfBoxKind::Table) {
    if (const PsfTableRow* row = TableRowOfBox(box.index)) {
      // These four rows share the heading "単重" on screen, so a message has to add it. Box 49 reads
      // "単重 RC" with case 49 - 48 + 1 = 2, "永続・転倒"; the row at 132 has no caption and reads "単重"
      // alone.
      const bool weight = row->first_box == 48 || row->first_box == 60 || row->first_box == 72 ||
                          row->first_box == 132;
      item = weight ? (*row->caption ? std::string("単重 ") + row->caption : "単重") : row->caption;
      // Column col edits factor case col + 1.
      where = PsfCaseName(box.index - row->first_box + 1);
    }
  } else if (box.kind == PsfBoxKind::Slip) {
    item = std::string("円弧すべり ") + kPsfSlipCaptions[box.index / 3];
    where = PsfStateName(box.index % 3);
  } else {
    item = std::string("浅い基礎の支持力 ") + kPsfShallowCaptions[box.index / 3];
    where = PsfStateName(box.index % 3);
  }
  return "部分係数「" + item + "」（" + where + "）" +
         eng::domain_violation(box.value, BoxDomain(box));
}

// The order written here must match ReadPsfFile line by line. The count is 1 + 3 + 4 + 4 + 7 + 5 +
// 1 = 25 lines, and 18 × 13 + 5 × 3 + 6 = 255 numbers.
std::string PsfFileBytes(const PsfGroup& g) {
  RecordWriter out;
  out.Str("QLV0001");
  out.EndLine();
  // Lines 2 to 19 as in the partial-factor section of the conditions file.
  for (const PsfRow* row : {&g.PsfMu, &g.PsfPh, &g.PsfPv})
    WriteDoubles1D(*row, kPsfCases, out);
  WriteDoubles2D(g.PsfRwl, 4, kPsfCases, out);
  WriteDoubles2D(g.PsfGamma, 4, kPsfCases, out);
  for (const PsfRow* row :
       {&g.PsfStruct, &g.PsfKh, &g.PsfKhB, &g.PsfKhC, &g.PsfUnity, &g.PsfHikiWave, &g.PsfNegUplift})
    WriteDoubles1D(*row, kPsfCases, out);
  for (const auto& slip : g.PsfSlip)
    WriteDoubles1D(slip, 3, out);
  for (double v : g.PsfShallowSand)
    out.Dbl(v);
  for (double v : g.PsfShallowClay)
    out.Dbl(v);
  out.EndLine();
  // An empty result signals failure to the caller, which then writes no file.
  return out.ok() ? out.bytes() : std::string();
}

PsfRead ReadPsfFile(const std::vector<std::string>& lines, PsfGroup& g, FileIssue* issue) {
  // A table of rows of 13, 3 and 6 values, which a spreadsheet pads to the widest.
  RecordReader in(lines, RowForm::Table);
  auto failed = [&] {
    if (issue)
      *issue = in.issue();
    return PsfRead::ReadError;
  };
  // Another program's file is told by its first item alone, however its lines run on.
  const std::vector<plat::LineField> first =
      lines.empty() ? std::vector<plat::LineField>{} : plat::line_fields(lines[0]);
  // Only the prefix is compared, so a mark with other digits after "QLV" is still read. An empty
  // file has no first item and is not reported as another program's.
  if (in.ok() && !first.empty() && !first[0].text.starts_with("QLV"))
    return PsfRead::NotOurs;
  std::string mark;
  if (!in.ItemLine(1) || !in.Str(mark))
    return failed();
  // Into a copy: a file that ends early or holds a text among its numbers changes nothing.
  PsfGroup read = g;
  // Once ok is false the && chain skips the later reads.
  bool ok = true;
  for (PsfRow* row : {&read.PsfMu, &read.PsfPh, &read.PsfPv})
    ok = ok && ReadDoubles1D(*row, kPsfCases, in);
  ok = ok && ReadDoubles2D(read.PsfRwl, 4, kPsfCases, in) &&
       ReadDoubles2D(read.PsfGamma, 4, kPsfCases, in);
  for (PsfRow* row : {&read.PsfStruct, &read.PsfKh, &read.PsfKhB, &read.PsfKhC, &read.PsfUnity,
                      &read.PsfHikiWave, &read.PsfNegUplift})
    ok = ok && ReadDoubles1D(*row, kPsfCases, in);
  for (auto& slip : read.PsfSlip)
    ok = ok && ReadDoubles1D(slip, 3, in);
  // The last line holds both rows of the shallow foundation.
  ok = ok && in.ItemLine(6);
  for (auto* row : {&read.PsfShallowSand, &read.PsfShallowClay})
    for (int i = 0; i < 3 && ok; ++i)
      ok = in.Dbl((*row)[i]);
  // The result of the end check comes back through in.ok(), so it has to run before the test
  // below.
  in.EndOfFile();
  if (!ok || !in.ok())
    return failed();
  g = read;
  return PsfRead::Ok;
}

void ExportPsfFile(PsfForm& f, PsfGroup& g, plat::FileDialogs& dialogs, UserMessages& msg,
                   const std::string& start_dir) {
  // Storing comes before the file choice, so a cancelled choice still leaves the boxes' values in
  // g.
  StorePsfValues(f, g);
  auto path = dialogs.Choose(PsfRequest(true, start_dir));
  if (!path)
    return;
  // Written beside the target and renamed over it: a failure leaves an older file whole.
  std::string bytes = PsfFileBytes(g);
  std::error_code error;
  // With empty bytes no write is tried and error keeps its zero value.
  if (bytes.empty() || !plat::write_file_atomic(*path, bytes, error))
    msg.Show(plat::with_write_failure_reason(kPsfWriteErrorText, error.value(), *path, "\r\n"),
             kAppTitle, MsgIcon::Error);
}

void ImportPsfFile(PsfForm& f, PsfGroup& g, plat::FileDialogs& dialogs, UserMessages& msg,
                   const std::string& start_dir) {
  auto path = dialogs.Choose(PsfRequest(false, start_dir));
  if (!path)
    return;
  auto lines = plat::read_lines(*path);
  // This preset text is shown only when the lines could not be read at all; a failed ReadPsfFile
  // overwrites it.
  FileIssue issue{0, "ファイルを開けません。"};
  PsfRead result = lines ? ReadPsfFile(*lines, g, &issue) : PsfRead::ReadError;
  if (result == PsfRead::NotOurs)
    msg.Show(kPsfNotOursText, kPsfNotOursCaption, MsgIcon::Error);
  else if (result == PsfRead::ReadError)
    msg.Show(std::string(kPsfReadErrorText) + "\r\n[" + *path + "]\r\n" + issue.Text(), kAppTitle,
             MsgIcon::Error);
  else
    ShowPsfValues(f, g);
}

} // namespace qlv
