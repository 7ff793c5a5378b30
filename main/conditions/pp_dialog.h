// The passive-resistance dialog "受働抵抗" without its window: the R and MR tables of the
// three tide rows, the resisting soil body of every study point, and the three switches.
#pragma once

#include <array>
#include <string>

#include "main/project/project.h"
#include "platform/grid_cells.h"

namespace qlv {

inline constexpr int kPpRows = 16; // 15 study points under the heading row
inline constexpr std::array<const char*, 4> kPpTabCaptions = {
    "L.W.L.時 受働抵抗", "H.W.L.時 受働抵抗", "任意潮位時 受働抵抗", "受働土圧諸元"};

// The grids and option groups of the dialog. The options hold the index chosen, -1 none.
struct PpForm {
  std::array<plat::GridCells, 3> DGridPpA; // R and MR of the tide rows
  plat::GridCells DGridPpB;                // resisting soil body
  int Option3 = -1;                        // PpMode
  int Option1 = -1;                        // PpShijiSw
  int Option2 = -1;                        // PpFpConv
};

// Row label of study point p: "a点 ( -3.500m)", "Sec.1 ( -3.500m)", or the bare "a" / "Sec.1"
// of a study point not registered.
std::string PpRowLabel(const Project& prj, int p);

void FillPpTideGrid(plat::GridCells& g, const Project& prj, int tide);
void FillPpSoilGrid(plat::GridCells& g, const Project& prj);
void ShowPpInput(PpForm& f, const Project& prj);
// The grids (their edits already committed) and the options into the project.
void StorePpInput(const PpForm& f, Project& prj);

} // namespace qlv
