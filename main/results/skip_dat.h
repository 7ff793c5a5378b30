// "VNQSKIP.DAT" (layouts/skip_layout.h) as the main program reads it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/skip_layout.h"
#include "main/results/exchange_file.h"

namespace qlv {

inline constexpr const char* kSkipDatName = lay::skip_dat::kName;
inline constexpr const char* kSkipDatDamaged =
    "検討省略ファイル [VNQSKIP.DAT] の内容が正しくありません。";

inline constexpr int kSkipTableRes = lay::skip_dat::kTableRes;
inline constexpr int kSkipTableTrial = lay::skip_dat::kTableTrial;
inline constexpr int kSkipSafety = lay::skip_dat::kSafety;
inline constexpr int kSkipPartial = lay::skip_dat::kPartial;
inline constexpr int kSkipBeforeAnchor = lay::skip_dat::kBeforeAnchor;
inline constexpr int kSkipSlide = lay::skip_dat::kSlide;
inline constexpr int kSkipOver = lay::skip_dat::kOver;
inline constexpr int kSkipPullOut = lay::skip_dat::kPullOut;
inline constexpr int kSkipBearing = lay::skip_dat::kBearing;

// What a table shows in place of the value of a check not made.
inline constexpr const char* kNotMadeWord = "省略";

// Where a check stands in the result tables.
struct SkipAt {
  int Table = kSkipTableRes;
  int CaseNo = 0;
  int Step = 0;
  int Point = 0;
  int Variant = 0;
  int Method = kSkipSafety;
  int Check = kSkipSlide;
  bool operator==(const SkipAt&) const = default;
};

struct SkipRec {
  SkipAt At;
  std::string Reason; // UTF-8
};

struct SkipDat {
  std::vector<SkipRec> Recs;
  // The reason the check at `at` was not made; nullptr when it was made.
  const std::string* Find(const SkipAt& at) const;
};

// Damaged when an item is missing or not of its form, or lies outside its range; the problem
// then names the line, the item and what it should hold, in the user's words.
ExchangeRead<SkipDat> ParseSkipDat(std::string_view cp932_bytes);
// The file of the folder; a folder without it reads as every check made (Ok, no record).
ExchangeRead<SkipDat> ReadSkipDat(const std::filesystem::path& folder);

// The distinct reasons of the records that `pick` takes, in file order, each once.
template <class Pick> std::vector<std::string> SkipReasons(const SkipDat& d, Pick pick) {
  std::vector<std::string> out;
  for (const SkipRec& r : d.Recs)
    if (pick(r.At) && std::find(out.begin(), out.end(), r.Reason) == out.end())
      out.push_back(r.Reason);
  return out;
}

// The message of the windows that read the list for a damaged one: kSkipDatDamaged, the line
// and what it should hold, and that a new calculation writes the list again.
std::string SkipDatDamagedText(const ExchangeRead<SkipDat>& read);

// "※ 省略：" and the reasons joined by "／"; empty without a reason.
std::string SkipNote(const std::vector<std::string>& reasons);

} // namespace qlv
