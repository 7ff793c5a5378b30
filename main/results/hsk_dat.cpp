#include "main/results/hsk_dat.h"

#include <cmath>
#include <iterator>

#include "main/project/record_io.h"
#include "main/results/item_parser.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv {
namespace {

// The 23 items of a record, read and written in this order.
struct HskItem {
  // Each entry sets either i or d; the loops test d first and take i otherwise.
  int HskDatRow::*i = nullptr; // an integer item, else
  double HskDatRow::*d = nullptr;
  int lo = 0, hi = -1; // an integer's range when lo <= hi
  const char* what = "a record value";
};

// The first 20 entries match kNames index by index, so an entry that moves needs its name moved
// with it.
constexpr HskItem kHskItems[] = {
    {&HskDatRow::PtNo, nullptr, 0, kCaseCnt - 1, "a case number"},
    {&HskDatRow::TpJ, nullptr, 0, 1, "a surcharge variant"},
    {&HskDatRow::JcalSw, nullptr, 1, 2, "a row count"},
    {nullptr, &HskDatRow::V},
    {nullptr, &HskDatRow::H},
    {nullptr, &HskDatRow::B},
    {nullptr, &HskDatRow::BDash},
    {nullptr, &HskDatRow::X},
    {nullptr, &HskDatRow::E},
    {nullptr, &HskDatRow::P1},
    {nullptr, &HskDatRow::P2},
    {nullptr, &HskDatRow::FAllow},
    {nullptr, &HskDatRow::FBishop},
    {nullptr, &HskDatRow::N},
    {nullptr, &HskDatRow::FFishing},
    {nullptr, &HskDatRow::Phi},
    {nullptr, &HskDatRow::Incl},
    {nullptr, &HskDatRow::LoadQ},
    {nullptr, &HskDatRow::LoadH},
    {nullptr, &HskDatRow::LoadW},
    {&HskDatRow::Flag, nullptr, 0, -1, "the loading-width form code"},
    {nullptr, &HskDatRow::VMean, 0, -1, "the mean V"},
    {nullptr, &HskDatRow::HMean, 0, -1, "the mean H"},
};
static_assert(std::size(kHskItems) == 23);

void ReadRow(ItemParser& p, HskDatRow& r) {
  for (const HskItem& it : kHskItems) {
    // The default range 0..-1 is empty and stands for any integer: PtNo with 0..8 goes to IntIn,
    // Flag with 0..-1 to Int.
    if (it.d)
      p.Double(r.*it.d, it.what);
    else if (it.lo <= it.hi)
      p.IntIn(r.*it.i, it.lo, it.hi, it.what);
    else
      p.Int(r.*it.i, it.what);
  }
}

// Line 2 as it stands in the file, without its line end.
std::string SecondLine(std::string_view bytes) {
  size_t a = bytes.find('\n');
  if (a == std::string_view::npos)
    return {};
  size_t b = bytes.find('\n', a + 1);
  // With line ends at offsets 10 and 16, the 5 bytes from offset 11 are taken, a carriage return
  // among them if there is one. Without a second line end the count is npos, which takes the rest.
  std::string_view line = bytes.substr(a + 1, b == std::string_view::npos ? b : b - a - 1);
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);
  return std::string(line);
}

} // namespace

ExchangeRead<HskDat> ParseHskDat(std::string_view cp932_bytes) {
  ExchangeRead<HskDat> out;
  HskDat& d = out.Data;
  ItemParser p(cp932_bytes);
  p.SkipLine("the item names");
  p.Int(d.PsfSw, "the partial-factor switch");
  p.Int(d.DeriveSw, "the derivation switch");
  for (int& v : d.RunDate)
    p.Int(v, "the run date");
  for (int& v : d.RunTime)
    p.Int(v, "the run time");
  p.LineEndText(d.ProcFile, "the processing-file name");
  while (!p.AtEnd()) {
    // Tested before a record is read, so exactly kHskRowMax records pass and one more is an error.
    if (static_cast<int>(d.Rows.size()) >= kHskRowMax) {
      p.Fail(plat::fmt("more than %d records", kHskRowMax));
      break;
    }
    HskDatRow row;
    ReadRow(p, row);
    // The half-read row is dropped, while the rows before it stay in Data under the Damaged
    // status.
    if (p.Failed())
      break;
    d.Rows.push_back(row);
  }
  p.Close(out);
  // Line2 stays empty after a failure, which makes FormatHskDat and HskProcFileBytes fall back on
  // the parsed values.
  if (out.Ok())
    d.Line2 = SecondLine(cp932_bytes);
  return out;
}

std::string HskFactorProblem(const HskDat& d) {
  // The test is a negated "greater than" so that NaN is reported too; "0 or less" would let it
  // through.
  for (size_t i = 0; i < d.Rows.size(); ++i)
    if (!(d.Rows[i].FAllow > 0))
      return plat::fmt(
          "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]の %d 行目の許容Fが0以下です。\n",
          static_cast<int>(i) + 3);
  return {};
}

ExchangeRead<HskDat> ReadHskDat(const std::filesystem::path& folder) {
  return ReadExchangeFile(folder, kHskDatName, ParseHskDat);
}

std::string HskProcFileBytes(const HskDat& d) {
  // The outermost quotes bound the name, so quotes inside it survive: with quotes at 20 and 26,
  // the 5 bytes between are returned. A lone quote gives b equal to a and falls back on ProcFile.
  const size_t a = d.Line2.find('"'), b = d.Line2.rfind('"');
  if (a == std::string::npos || b <= a)
    return plat::sj(d.ProcFile);
  return d.Line2.substr(a + 1, b - a - 1);
}

namespace {

constexpr const char* kNames[] = {
    "PtNo", "TpJ",   "JcalSw",       "V", "H",         "B", "b'", "x", "e", "p1",
    "p2",   "許容F", "結果F-Bishop", "N", "結果F漁港", "φ", "i",  "q", "H", "2b'"};

} // namespace

// Integer items have no d and are passed over. An item beyond the 20 names is given by its
// position: VMean, at index 21, is reported as value 22.
std::string HskNonFiniteItem(const HskDat& d) {
  for (size_t i = 0; i < d.Rows.size(); ++i)
    for (size_t k = 0; k < std::size(kHskItems); ++k)
      if (kHskItems[k].d && !std::isfinite(d.Rows[i].*kHskItems[k].d))
        return plat::fmt(
            "--- ERROR ---\n\n計算結果ファイル[VNQHSK.DAT]の %d 行目の %s が数値になりません。\n",
            static_cast<int>(i) + 3,
            k < std::size(kNames) ? kNames[k]
                                  : plat::fmt("%d 番目の値", static_cast<int>(k) + 1).c_str());
  return {};
}

std::string FormatHskDat(const HskDat& d, HskWriter who) {
  std::string line;
  for (const char* n : kNames)
    line += (line.empty() ? "\"" : ",\"") + plat::sj(n) + "\"";
  std::string out = line + "\r\n";
  if (!d.Line2.empty()) {
    out += d.Line2;
  } else {
    out += plat::fmt("%d,%d,%d,%d,%d,%d,%d,%d,\"", d.PsfSw, d.DeriveSw, d.RunDate[0], d.RunDate[1],
                     d.RunDate[2], d.RunTime[0], d.RunTime[1], d.RunTime[2]);
    out += plat::sj(d.ProcFile) + "\"";
  }
  out += "\r\n";
  for (const HskDatRow& r : d.Rows) {
    line.clear();
    for (const HskItem& it : kHskItems) {
      if (!line.empty())
        line += ',';
      // v counts for double items alone; an integer item is printed straight from the row.
      double v = it.d ? r.*it.d : r.*it.i;
      // Only one method's result stands in the file: the other window's is written as 0.
      if ((it.d == &HskDatRow::FBishop && who == HskWriter::FishingPort) ||
          (it.d == &HskDatRow::FFishing && who == HskWriter::Harbour))
        v = 0;
      line += it.d ? NumberText(v) : std::to_string(r.*it.i);
    }
    out += line + "\r\n";
  }
  return out;
}

bool WriteHskDat(const std::filesystem::path& folder, const HskDat& d, HskWriter who) {
  return plat::write_file_atomic(plat::find_nocase(folder, kHskDatName), FormatHskDat(d, who));
}

} // namespace qlv
