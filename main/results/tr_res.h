// The tide-level trial table "TR_RES.CSV" of the engine and its grid in the trial window: for
// each state and trial tide level the residual water level, the sliding and overturning safety
// factors of every study point and the base reaction, with the smallest factors in red.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "main/project/project.h"
#include "main/results/exchange_file.h"
#include "main/results/skip_dat.h"
#include "platform/display_cells.h"

namespace qlv {

inline constexpr const char* kTrResName = "TR_RES.CSV";
inline constexpr const char* kTrResDamaged =
    "潮位トライアル結果ファイル [TR_RES.CSV] の内容が正しくありません。";
inline constexpr const char* kTrResCaption = "潮位トライアル結果表示";
// More steps than the engine's trial ever takes mark a damaged table.
inline constexpr int kTrialTableStepMax = 10000;

// One trial step; index [state][...][variant], state 0 normal, 1 seismic; variant 0 without,
// 1 with the surcharge on the wall.
struct TideTrialRec {
  std::array<double, 2> Tide{}, Rwl{};
  std::array<std::array<std::array<double, 2>, kKntMax>, 2> Fs{}, Fo{};
  std::array<std::array<double, 2>, 2> P1{}, P2{}, B{};
};

struct TrialTable {
  int TrialStepCnt = 0;
  int TrialKntCnt = 0;
  int TrialBearingSw = 0;
  int TrialStabSw = 0;
  std::vector<TideTrialRec> TrialRes;
};

// Damaged when an item is missing or not a number, a count is negative, or the table declares
// more than 15 study points or more steps than a trial takes.
ExchangeRead<TrialTable> ParseTrialTable(std::string_view cp932_bytes);
ExchangeRead<TrialTable> ReadTrialTable(const std::filesystem::path& folder);

inline constexpr plat::Rgb kTrialMinRed{255, 0, 0};
inline constexpr plat::Rgb kTrialSeismicBack{255, 255, 224};

// The grid MFG1 of the trial window; a check `skip` names as not made shows "省略" and has no
// place among the smallest factors; a base reaction whose bearing check was cancelled shows
// "省略" for P1 and "----" for P2 and b.
plat::DisplayCells BuildTrialGrid(const TrialTable& t, int KntNameSw,
                                  const SkipDat* skip = nullptr);
// The note below the grid: the reasons of the checks not made; empty without one.
std::string TrialSkipNote(const SkipDat& skip);

} // namespace qlv
