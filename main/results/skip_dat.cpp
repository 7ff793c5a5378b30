#include "main/results/skip_dat.h"

#include <algorithm>
#include <iterator>

#include "main/project/project.h"
#include "main/results/item_parser.h"
#include "main/results/tr_res.h"
#include "platform/numtext.h"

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

} // namespace

ExchangeRead<SkipDat> ParseSkipDat(std::string_view cp932_bytes) {
  ExchangeRead<SkipDat> out;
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
      if (p.Failed())
        where = plat::fmt("%d 行目の %d 番目の項目（%s）が正しくありません。", line,
                          static_cast<int>(i) + 1, it.name) +
                (it.field ? plat::fmt("%d～%d の整数", it.lo, it.hi)
                          : std::string("二重引用符で囲んだ文")) +
                "が入ります（1 行に 7 つの整数と理由の 8 項目）。";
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
