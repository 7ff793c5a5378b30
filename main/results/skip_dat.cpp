#include "main/results/skip_dat.h"

#include <algorithm>
#include <iterator>

#include "main/project/project.h"
#include "main/results/item_parser.h"
#include "main/results/tr_res.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/text_encoding.h"
#include "platform/text_file.h"

namespace qlv {

const std::string* SkipDat::Find(const SkipAt& at) const {
  for (const SkipRec& r : Recs)
    if (r.At == at)
      return &r.Reason;
  return nullptr;
}

namespace {

// The items of a line, in their order: an integer within lo..hi, or (lo > hi) the reason.
struct SkipItem {
  int SkipAt::*field;
  int lo, hi;
  const char* what; // for the log
  const char* name; // for the user
};
constexpr SkipItem kSkipItems[] = {
    {&SkipAt::Table, kSkipTableRes, kSkipTableTrial, "a table", "表の番号"},
    {&SkipAt::CaseNo, 0, kCaseCnt - 1, "a case number", "荷重ケースの番号"},
    {&SkipAt::Step, 0, kTrialTableStepMax - 1, "a trial step", "トライアルの段"},
    {&SkipAt::Point, 0, kKntMax - 1, "a study point", "検討点の番号"},
    {&SkipAt::Variant, 0, 1, "a surcharge variant", "壁体上の上載荷重の有無"},
    {&SkipAt::Method, kSkipSafety, kSkipBeforeAnchor, "a method", "検討方法の番号"},
    {&SkipAt::Check, kSkipSlide, kSkipBearing, "a check", "検討の番号"},
    {nullptr, 1, 0, "the reason", "省略の理由"},
};

constexpr const char* kSkipItemsPerLine = "1 行に 7 つの整数と理由の 8 項目";

// Line `line` (from 1) of the file, without its line end.
std::string_view LineOf(std::string_view bytes, int line) {
  for (int n = 1; n < line; ++n) {
    const size_t lf = bytes.find('\n');
    if (lf == std::string_view::npos)
      return {};
    bytes.remove_prefix(lf + 1);
  }
  bytes = bytes.substr(0, bytes.find('\n'));
  if (!bytes.empty() && bytes.back() == '\r')
    bytes.remove_suffix(1);
  return bytes;
}

// A line whose reason is sound and quoted but followed by more values: what follows it, in the
// user's words; "" where the reason itself is at fault.
std::string AfterTheReason(std::string_view line, int n) {
  for (int k = 0; k < 7; ++k) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos)
      return "";
    line.remove_prefix(comma + 1);
  }
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
    line.remove_prefix(1);
  const size_t close = line.rfind('"');
  if (!line.starts_with('"') || close == 0 || close == std::string_view::npos)
    return "";
  std::string_view after = line.substr(close + 1);
  while (!after.empty() && (after.front() == ' ' || after.front() == '\t'))
    after.remove_prefix(1);
  if (!after.starts_with(','))
    return "";
  const std::vector<plat::LineField> more = plat::line_fields(after.substr(1));
  const auto empty = [](const plat::LineField& f) { return f.text.empty() && !f.quoted; };
  if (std::all_of(more.begin(), more.end(), empty))
    return plat::fmt("%d 行目の 8 番目の項目（省略の理由）のあとに空の値が %d 個続いています。表計"
                     "算ソフトで保存したファイルと思われます（%s）。",
                     n, static_cast<int>(more.size()), kSkipItemsPerLine);
  const auto first = std::find_if_not(more.begin(), more.end(), empty);
  return plat::fmt("%d 行目の %d 番目の項目「%s」は余分です（%s）。", n,
                   9 + static_cast<int>(first - more.begin()),
                   plat::quoted_item(first->raw).c_str(), kSkipItemsPerLine);
}

} // namespace

ExchangeRead<SkipDat> ParseSkipDat(std::string_view cp932_bytes) {
  ExchangeRead<SkipDat> out;
  // Read as CP932, a reason written in UTF-8 would show garbled, and a mark before the first
  // table number would be taken for a wrong one.
  if (const auto e = plat::foreign_encoding(plat::split_lines(cp932_bytes))) {
    out.Status = ExchangeStatus::Damaged;
    out.Problem = plat::fmt("%d 行目: ", e->line) + e->text;
    return out;
  }
  ItemParser p(cp932_bytes);
  std::string where; // the line and item that failed, in the user's words
  if (p.Failed()) {
    const long lines = std::count(cp932_bytes.begin(), cp932_bytes.end(), '\n') + 1;
    where = plat::fmt("%ld 行目（最後の行）に行末がなく、ファイルが途中で切れています。", lines);
  }
  while (!p.AtEnd()) {
    const int line = p.Line();
    SkipRec r;
    for (size_t i = 0; i < std::size(kSkipItems) && !p.Failed(); ++i) {
      const SkipItem& it = kSkipItems[i];
      if (it.field)
        p.IntIn(r.At.*it.field, it.lo, it.hi, it.what);
      else
        p.LineEndText(r.Reason, it.what);
      if (p.Failed() && !it.field)
        where = AfterTheReason(LineOf(cp932_bytes, line), line);
      if (p.Failed() && where.empty())
        where = plat::fmt("%d 行目の %d 番目の項目（%s）が正しくありません。", line,
                          static_cast<int>(i) + 1, it.name) +
                (it.field ? plat::fmt("%d～%d の整数", it.lo, it.hi)
                          : std::string("二重引用符で囲んだ文")) +
                "が入ります（" + kSkipItemsPerLine + "）。";
    }
    if (p.Failed())
      break;
    out.Data.Recs.push_back(std::move(r));
  }
  p.Close(out);
  if (!where.empty())
    out.Problem = where;
  return out;
}

ExchangeRead<SkipDat> ReadSkipDat(const std::filesystem::path& folder) {
  const std::filesystem::path path = plat::find_nocase(folder, kSkipDatName);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    ExchangeRead<SkipDat> none;
    none.Status = ExchangeStatus::Ok;
    return none;
  }
  // A file that is there but cannot be read would pass its checks for made ones.
  const auto bytes = plat::read_file_bytes(path);
  if (!bytes) {
    ExchangeRead<SkipDat> out;
    out.Status = ExchangeStatus::Damaged;
    out.Problem = "ファイルを読めません。";
    return out;
  }
  return ParseSkipDat(*bytes);
}

std::string SkipDatDamagedText(const ExchangeRead<SkipDat>& read) {
  std::string text = kSkipDatDamaged;
  if (!read.Problem.empty())
    text += "\r\n" + read.Problem;
  return text + "\r\n新しく計算を実行すると、このファイルは書き直されます。";
}

std::string SkipNote(const std::vector<std::string>& reasons) {
  std::string out;
  for (const std::string& r : reasons)
    out += (out.empty() ? "※ 省略：" : "／") + r;
  return out;
}

} // namespace qlv
