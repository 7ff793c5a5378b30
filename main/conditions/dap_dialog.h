// The earth-pressure strength dialog "土圧強度設定" without its window: the nine load-case
// tables of given earth pressures (strengths by level, or forces per study point), their
// change-point initialisation, their grids and their store.
#pragma once

#include <array>
#include <string>

#include "layouts/dap_layout.h"
#include "main/project/project.h"
#include "platform/grid_cells.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr int kDapTables = lay::kDapTables;
inline constexpr int kDapStrengthRows = 200; // grid rows with the heading row; grown when needed
inline constexpr int kDapForceRows = 16;
inline constexpr int kDapMaxSegs = lay::kDapLevels; // intervals per study point the files hold
inline constexpr long kDapEvenRowColor = 0xD0FFFF;  // study points a, c, e, ...
inline constexpr const char* kDapCaption = "土圧強度設定";
inline constexpr std::array<const char*, kDapTables> kDapTabCaptions = {
    "L.W.L. 常時",   "L.W.L. 地震時", "L.W.L. 引波時",   "H.W.L. 常時",    "H.W.L. 地震時",
    "H.W.L. 引波時", "任意潮位 常時", "任意潮位 地震時", "任意潮位 引波時"};

using DapGrids = std::array<plat::GridCells, kDapTables>;

// The strength form (DapForm 0) or the force form (any other value).
inline bool DapStrengthForm(const Project& prj) {
  return prj.DapForm == 0;
}

// The R.W.L. of the tide row of case t, 0 for a t outside the nine cases.
double GetDapRwl(const Project& prj, int t);
// The tables of the switched-on cases with the level intervals of their study points, split at
// the case's R.W.L.; strengths stay in their slots. A study point with more than 16 intervals
// keeps 16 and is told.
void InitDapStrengthTables(Project& prj, UserMessages& msg);
// The tables of the switched-on cases; forces stay.
void InitDapForceTables(Project& prj);

void LoadDapStrengthGrid(plat::GridCells& g, const DapRec& d);
void LoadDapForceGrid(plat::GridCells& g, const DapRec& d);
// Width of the grid control in twips: its columns and a margin.
int DapGridWidth(const plat::GridCells& g, bool strength);
// Row colours after an edit follow the labels' letters.
void RecolourDapRows(plat::GridCells& g);

// The texts under the tabs: the instruction and the two lines of the note.
std::array<std::string, 3> DapTexts(bool strength);

// Which tables the dialog offers: the tabs enabled and the one made current (-1 none).
struct DapTabs {
  std::array<bool, kDapTables> enabled{};
  int current = -1;
};
// Opening: initialises the present form when no table is active, fills every grid.
DapTabs OpenDapTables(Project& prj, UserMessages& msg, DapGrids& grids);
// "土圧変化点初期化": initialises and refills the grids of the tables now active; the other
// grids keep what they show.
DapTabs InitDapTables(Project& prj, UserMessages& msg, DapGrids& grids);
// "終了": the grids of the active tables into the project.
void StoreDapTables(Project& prj, const DapGrids& grids);

} // namespace qlv
