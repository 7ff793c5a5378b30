#include "main/results/skip_dat.h"

#include "main/project/project.h"
#include "main/results/item_parser.h"
#include "main/results/tr_res.h"

namespace qlv {

const std::string* SkipDat::Find(const SkipAt& at) const {
  for (const SkipRec& r : Recs)
    if (r.At == at)
      return &r.Reason;
  return nullptr;
}

ExchangeRead<SkipDat> ParseSkipDat(std::string_view cp932_bytes) {
  ExchangeRead<SkipDat> out;
  ItemParser p(cp932_bytes);
  while (!p.AtEnd()) {
    SkipRec r;
    SkipAt& a = r.At;
    p.IntIn(a.Table, kSkipTableRes, kSkipTableTrial, "a table");
    p.IntIn(a.CaseNo, 0, kCaseCnt - 1, "a case number");
    p.IntIn(a.Step, 0, kTrialTableStepMax - 1, "a trial step");
    p.IntIn(a.Point, 0, kKntMax - 1, "a study point");
    p.IntIn(a.Variant, 0, 1, "a surcharge variant");
    p.IntIn(a.Method, kSkipSafety, kSkipBeforeAnchor, "a method");
    p.IntIn(a.Check, kSkipSlide, kSkipBearing, "a check");
    p.LineEndText(r.Reason, "the reason");
    if (p.Failed())
      break;
    out.Data.Recs.push_back(std::move(r));
  }
  p.Close(out);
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
    out.Problem = "the file cannot be read";
    return out;
  }
  return ParseSkipDat(*bytes);
}

std::string SkipNote(const std::vector<std::string>& reasons) {
  std::string out;
  for (const std::string& r : reasons)
    out += (out.empty() ? "※ 省略：" : "／") + r;
  return out;
}

} // namespace qlv
