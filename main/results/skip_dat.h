// "VNQSKIP.DAT", written by the engine beside the result file: the checks whose value the result
// tables hold as a number although the check was not made (a ratio of 0.000, a negative base
// reaction), each with the reason in the engine's words. Without the file every check was made.
// One line per check:
//   table, case, step, point, variant, method, check, "reason"
// table 0 the result file VNQRES.DAT (step 0), 1 the tide-level trial table TR_RES.CSV (case 0
// or 1, L.W.L. normal or seismic; step the trial step from 0); point from 0; variant 0 without,
// 1 with the surcharge on the wall; method 0 the safety-factor method, 1 the partial-factor
// method, 2 the safety-factor method before the anchor tension; check 0 sliding, 1 overturning,
// 2 the fill pull-out (method 0 its safety factor, 1 its ratio), 3 the bearing check of a base
// reaction that came out negative (point 0: P1, P2 and b of the trial table).
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "main/results/exchange_file.h"

namespace qlv {

inline constexpr const char* kSkipDatName = "VNQSKIP.DAT";
inline constexpr const char* kSkipDatDamaged =
    "検討省略ファイル [VNQSKIP.DAT] の内容が正しくありません。";

inline constexpr int kSkipTableRes = 0;
inline constexpr int kSkipTableTrial = 1;
inline constexpr int kSkipSafety = 0;
inline constexpr int kSkipPartial = 1;
inline constexpr int kSkipBeforeAnchor = 2;
inline constexpr int kSkipSlide = 0;
inline constexpr int kSkipOver = 1;
inline constexpr int kSkipPullOut = 2;
inline constexpr int kSkipBearing = 3;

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

// Damaged when an item is missing or not of its form, or lies outside its range.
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

// "※ 省略：" and the reasons joined by "／"; empty without a reason.
std::string SkipNote(const std::vector<std::string>& reasons);

} // namespace qlv
