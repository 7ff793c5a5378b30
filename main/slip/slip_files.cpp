/*
 * Moves the slip check's data between SblData and three files. The rows come in from the
 * calculation's exchange file, the dialog's boxes go to and from a plain list of numbers, and the
 * verdict values go out as comma-separated lines that can be parsed back. Two tables fix the
 * layouts: one gives the order of the input file for both reading and writing, the other the kind
 * and range of each result item. Whatever sets SblResOn has to run before the result lines are
 * gathered, since rows without that mark are passed over.
 */
#include "main/slip/slip_files.h"

#include <array>

#include "main/results/hsk_dat.h"
#include "main/results/item_parser.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv {
namespace {

// The older form is the first 16 entries of kSblInputFields: boxes 0 to 14 and the width switch.
constexpr int kOldFormLines = 16;

// The input file, line by line: boxes 0 to 14, the width switch (-1), boxes 15 to 20.
constexpr std::array<int, 22> kSblInputFields = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                 11, 12, 13, 14, -1, 15, 16, 17, 18, 19, 20};

// The result file, item by item: integers with their range, or a number.
struct SblDatField {
  const char* what;
  bool integer;
  // Read for integer items only; the number items leave both at 0 and are not range-checked.
  int lo, hi;
};
constexpr std::array<SblDatField, 4> kSblDatFields = {{
    {"a case number", true, 0, kCaseCnt - 1},
    {"a surcharge variant", true, 0, 1},
    {"the value", false, 0, 0},
    {"the allowable value", false, 0, 0},
}};

// The items must stand in the order of kSblDatFields, because ParseSblDat takes them back by
// index.
std::array<double, 4> Items(const SblDatLine& l) {
  return {double(l.Case), double(l.Variant), l.Value, l.Allow};
}

} // namespace

// The dialog's inputs, the method switch and the run's date, time and name stay as they are.
void ClearSlipRows(SblData& d) {
  d.SblRowCnt = 0;
  for (int i = 0; i < kSblRowMax; ++i) {
    SblRowRec& r = d.SblRows[i];
    r.Case = r.Variant = 0;
    r.V = r.H = r.B = r.BPrime = 0;
    r.Cancelled = false;
    d.SblRes[i] = SblResRec{};
    d.SblResOn[i] = 0;
    d.SblLeftOut[i] = 0;
  }
}

// Replaces the run's header and the rows only. SblRes, SblResOn and SblLeftOut keep their
// contents, which ClearSlipRows resets. On failure the old row records stay in the table, but a
// count of 0 hides them from loops bounded by SblRowCnt.
bool ReadHskForSlip(SblData& d, const std::filesystem::path& folder, UserMessages& msg) {
  const ExchangeRead<HskDat> hsk = ReadHskDat(folder);
  if (!hsk.Ok()) {
    d.SblPsfSw = 0;
    d.SblRowCnt = 0;
    msg.Show(hsk.Status == ExchangeStatus::Missing ? kSlipHskMissing : kSlipHskDamaged,
             kSlipErrorCaption, MsgIcon::None);
    return false;
  }
  d.SblPsfSw = hsk.Data.PsfSw;
  d.SblRunDate = hsk.Data.RunDate;
  d.SblRunTime = hsk.Data.RunTime;
  d.SblRunName = hsk.Data.ProcFile;
  d.SblRowCnt = 0;
  for (const HskDatRow& h : hsk.Data.Rows) {
    if (d.SblRowCnt >= kSblRowMax)
      break; // the reader refuses more already
    SblRowRec& r = d.SblRows[d.SblRowCnt++];
    r.Case = h.PtNo;
    r.Variant = h.TpJ;
    r.VariantCnt = h.JcalSw;
    r.V = h.V;
    r.H = h.H;
    r.B = h.B;
    r.BPrime = h.BDash;
    r.Cancelled = HskRowCancelled(h);
  }
  return true;
}

std::filesystem::path SblInputPath(const Project& prj) {
  if (prj.SideTitle == "無題" || prj.SidePath.empty())
    return {};
  return std::filesystem::path(prj.SidePath + ".SBL");
}

// With 22 values everything is taken. With 19, for example, only the first 16 are used, the three
// block values are dropped and HasBlocks stays false. Lines after the 22nd are not looked at.
std::optional<SblInputFile> ReadSblInput(const std::filesystem::path& path) {
  if (path.empty())
    return std::nullopt;
  auto lines = plat::read_lines(path);
  if (!lines)
    return std::nullopt;
  // The values up to the first line that is no number; between 16 and 21 of them read as the
  // older form.
  std::vector<double> values;
  for (const std::string& l : *lines) {
    if (values.size() == kSblInputFields.size())
      break;
    if (!plat::reads_as_number(l))
      break;
    values.push_back(plat::leading_number(l));
  }
  if (values.size() < kOldFormLines)
    return std::nullopt;
  SblInputFile f;
  f.HasBlocks = values.size() == kSblInputFields.size();
  const size_t n = f.HasBlocks ? values.size() : kOldFormLines;
  for (size_t k = 0; k < n; ++k) {
    const int box = kSblInputFields[k];
    // The entry -1 marks the switch and must not be used as an index into Box; a switch value
    // other than 0 becomes 1.
    if (box < 0)
      f.WidthSw = values[k] != 0 ? 1 : 0;
    else
      f.Box[box] = values[k];
  }
  return f;
}

// Writes the block values whatever HasBlocks says, so the file is in the newer form even when the
// values came from an older one.
bool WriteSblInput(const std::filesystem::path& path, const SblInputFile& values) {
  plat::LineWriter w;
  for (int box : kSblInputFields)
    w.raw(box < 0 ? std::to_string(values.WidthSw)
                  : plat::general_number(values.Box[box], plat::kOtherProgramsForm));
  return w.close_atomic(path);
}

std::vector<SblDatLine> SlipResultLines(const SblData& d) {
  std::vector<SblDatLine> out;
  for (int i = 0; i < d.SblRowCnt && i < kSblSlotCnt; ++i) {
    if (d.SblResOn[i] == 0)
      continue;
    const SblResRec& r = d.SblRes[i];
    const bool psf = d.SblPsfSw != 0;
    // The pair follows the comparison in SlipRowOk: F against Fa, or R/S against 1.0.
    out.push_back({d.SblRows[i].Case, d.SblRows[i].Variant, psf ? r.RS : r.F, psf ? 1.0 : r.Fa});
  }
  return out;
}

bool WriteSblDat(const std::filesystem::path& folder, const std::vector<SblDatLine>& lines) {
  plat::LineWriter w;
  for (const SblDatLine& l : lines) {
    const std::array<double, 4> items = Items(l);
    std::string text;
    for (size_t k = 0; k < items.size(); ++k)
      text += (k ? "," : "") + plat::general_number(items[k], plat::kOtherProgramsForm);
    w.raw(text);
  }
  return w.close_atomic(plat::find_nocase(folder, kSblDatName));
}

// Items are taken in groups of four. The size test comes before a group is read, so 18 lines pass
// and anything after them fails.
ExchangeRead<std::vector<SblDatLine>> ParseSblDat(std::string_view cp932_bytes) {
  ExchangeRead<std::vector<SblDatLine>> out;
  ItemParser p(cp932_bytes);
  while (!p.AtEnd()) {
    if (static_cast<int>(out.Data.size()) >= kSblRowMax) {
      p.Fail(plat::fmt("more than %d lines", kSblRowMax));
      break;
    }
    std::array<double, 4> items{};
    for (size_t k = 0; k < kSblDatFields.size(); ++k) {
      const SblDatField& f = kSblDatFields[k];
      if (f.integer) {
        int v = 0;
        p.IntIn(v, f.lo, f.hi, f.what);
        items[k] = v;
      } else {
        p.Double(items[k], f.what);
      }
    }
    // Tested once per group and before the push, so a group with a bad item never reaches Data.
    if (p.Failed())
      break;
    out.Data.push_back({int(items[0]), int(items[1]), items[2], items[3]});
  }
  p.Close(out);
  return out;
}

ExchangeRead<std::vector<SblDatLine>> ReadSblDat(const std::filesystem::path& folder) {
  return ReadExchangeFile(folder, kSblDatName, ParseSblDat);
}

} // namespace qlv
