// The result viewer's store and tables without a window: the store is a view of the engine's
// result file, and each tab's three tables and caption line are built from it as cells. The
// judgements compare the stored values, never the texts shown.
#pragma once

#include <array>
#include <string>

#include "main/results/res_dat.h"
#include "main/results/skip_dat.h"
#include "platform/display_cells.h"

namespace qlv {

inline constexpr plat::Rgb kJudgeBlue{0, 0, 255};
inline constexpr plat::Rgb kJudgeRed{255, 0, 0};
inline constexpr plat::Rgb kJudgeBlack{0, 0, 0};

// Load cases 0..8 have a tab each; tab 9 exists and is never shown.
inline constexpr int kResultTabCnt = 10;

struct Judgement {
  std::string text;
  plat::Rgb color;
  bool operator==(const Judgement&) const = default;
};

Judgement JudgeSlide(double value, double required);
// kijun: 2 the road and river standard; tento_d_sw: its overturning by the distance d.
Judgement JudgeTento(double value, double allowed, int kijun, int tento_d_sw);
Judgement JudgeSnk(double value, double required);
Judgement JudgeHanryoku(double p1, double allow);

// The result store of the viewer: the file's cases by number and what the viewer derives once.
struct ResultStore {
  const ResDat* dat = nullptr;
  const SkipDat* skip = nullptr; // the checks not made; nullptr: every check was made
  std::array<const ResCaseRec*, kResultTabCnt> cases{}; // nullptr: not computed
  int JskajyuBearingSw = 0; // raised when any case carries two base-reaction rows
  int JskajyuStabSw = 0;    // raised when any study point of any case carries two rows
  bool RockOn = false;      // a rock section anywhere: the bearing tables get the rock group
  // The bearing groups (0 sand, 1 clay, 2 improved, 3 rock) in the order of the table's column
  // groups: those with a value in some case first, each in its own order, then the others. Only
  // three groups fit the window beside its scroll bar: the rock group of a wall on rock stands
  // whole in view rather than beyond the three ground groups it has no value in.
  std::array<int, 4> GroupOrder{0, 1, 2, 3};
  int GroupCnt = 3;                        // 4 with the rock group
  std::array<int, kResultTabCnt> AnkaOn{}; // an anchored study point in the case
};

ResultStore MakeResultStore(const ResDat& dat, const SkipDat* skip = nullptr);

std::array<std::string, 9> ResultTabCaptions(const ResultStore& store);
// The lowest computed case, or -1.
int FirstResultTab(const ResultStore& store);
// The legend of the two-row values is shown while either surcharge switch is on.
bool ResultLegendShown(const ResultStore& store);

// One tab: the sliding and overturning table, the base reaction, the bearing capacity, the
// caption line and the note on the checks the table shows as not made (empty without one).
struct ResultTab {
  plat::DisplayCells grd1, Grd3, grd2;
  std::string caption;
  std::string skip_note;
};

// Row 1 of grd1, columns 6 and 7, with the safety-factor method alone.
void SetOverturningHeadings(const ResultStore& store, int i, plat::DisplayCells& grd1);

// Tab i laid out, headed and filled; snk_ticked: its "セルラー抜け出し結果" box.
ResultTab BuildResultTab(const ResultStore& store, int i, bool snk_ticked, int KntNameSw);

} // namespace qlv
