/*
 * Writes the user's summary captions and slip values to a text file and reads them back into the
 * summary table. Both directions walk the cases and, inside each, the sections, in fixed 13-line
 * blocks, and both take the caption order from Captions, so a change there alters the file's
 * layout. The read checks the line count, the block heads and the numbers on a probe table, and
 * swaps it in once every block has passed.
 */
#include "main/summary/mtm_captions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "main/output/report_text.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv {
namespace {

// One head line, two slip lines (one per surcharge column) and ten captions.
constexpr int kBlockLines = 13;

// Case 2 with section index 1 gives "2,B断面". The reader compares this text exactly, so it also
// guards the order of the blocks.
std::string BlockHead(int c, int s) {
  return std::to_string(c) + "," + std::string(1, char('A' + s)) + "断面";
}

// The ten caption lines of a record, in file order.
std::array<std::string*, 10> Captions(MtmRec& r) {
  return {&r.ShijiNm[0],    &r.ShijiLvTxt[0], &r.ShijiNm[1], &r.ShijiLvTxt[1], &r.ShijiNm[2],
          &r.ShijiLvTxt[2], &r.HskNm,         &r.SbrNm[0],   &r.SbrNm[1],      &r.SbrNm[2]};
}

std::string Trim(std::string s) {
  const size_t b = s.find_first_not_of(' ');
  // For a blank or empty text b is npos, and substr would throw.
  if (b == std::string::npos)
    return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Six numbers of a slip line; nothing when an item is missing or no number.
std::optional<std::array<double, 6>> SlipNumbers(std::string_view line) {
  std::array<double, 6> out{};
  size_t pos = 0;
  for (int n = 0; n < 6; ++n) {
    const size_t comma = line.find(',', pos);
    const std::string_view item =
        line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    // The first five items need a comma after them. The sixth may end the line, and whatever
    // follows its comma is ignored.
    if (!plat::reads_as_number(item) || (n < 5 && comma == std::string_view::npos))
      return std::nullopt;
    out[n] = plat::leading_number(item);
    pos = comma + 1;
  }
  return out;
}

} // namespace

std::string SummaryCaptionText(std::string_view utf8) {
  std::string one_line(utf8);
  std::replace(one_line.begin(), one_line.end(), '\r', ' ');
  std::replace(one_line.begin(), one_line.end(), '\n', ' ');
  return ReportSafeText(one_line);
}

bool WriteMtmCaptions(const MtmData& m, const std::filesystem::path& folder) {
  plat::LineWriter w;
  for (int c = 0; c < m.MtmCaseCnt; ++c)
    for (int s = 0; s < m.MtmSecCnt; ++s) {
      // A copy, because Captions hands out pointers to non-const strings and m is const here.
      MtmRec r = m.Rec(c, s);
      w.utf8(BlockHead(c, s));
      for (int k = 0; k < 2; ++k) {
        std::string line;
        for (int u = 0; u < kMtmSbrRows; ++u)
          line += (u ? "," : "") + plat::general_number(r.SbrF[u][k], plat::kOtherProgramsForm) +
                  "," + plat::general_number(r.SbrFa[u][k], plat::kOtherProgramsForm);
        w.raw(line);
      }
      for (std::string* text : Captions(r))
        w.utf8(SummaryCaptionText(*text));
    }
  return w.close_atomic(plat::find_nocase(folder, kMtmDatName));
}

void ReadMtmCaptions(MtmData& m, const std::filesystem::path& folder) {
  const auto lines = plat::read_lines(plat::find_nocase(folder, kMtmDatName));
  if (!lines)
    return;
  // With 9 cases and 2 sections this is 13 * 9 * 2 = 234 lines.
  const size_t expected = size_t(kBlockLines) * m.MtmCaseCnt * m.MtmSecCnt;
  if (lines->size() != expected)
    return;
  // Read into a copy first, so a damaged file leaves the table as the results left it.
  std::vector<MtmRec> copy = m.MtmTbl;
  MtmData probe;
  probe.MtmTbl.swap(copy);
  size_t at = 0;
  for (int c = 0; c < m.MtmCaseCnt; ++c)
    for (int s = 0; s < m.MtmSecCnt; ++s) {
      MtmRec& r = probe.Rec(c, s);
      if (plat::sj_to_utf8_lossy((*lines)[at]) != BlockHead(c, s))
        return;
      for (int k = 0; k < 2; ++k) {
        const auto n = SlipNumbers((*lines)[at + 1 + k]);
        if (!n)
          return;
        // Fresh straight-slip values of "VNQSBL.DAT" win over the stored ones.
        for (int u = m.MtmSblRead == 1 ? 1 : 0; u < kMtmSbrRows; ++u) {
          // Items alternate value and required value by row: row 1 takes items 2 and 3.
          r.SbrF[u][k] = (*n)[2 * u];
          r.SbrFa[u][k] = (*n)[2 * u + 1];
        }
      }
      int t = 0;
      for (std::string* text : Captions(r))
        *text = Trim(SummaryCaptionText(plat::sj_to_utf8_lossy((*lines)[at + 3 + t++])));
      at += kBlockLines;
    }
  m.MtmTbl.swap(probe.MtmTbl);
  m.MtmLoadOk = -1;
}

} // namespace qlv
