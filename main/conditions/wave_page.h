// Input page 3 "引波条件": the wave-pressure formula and the wave table Dflg_Fnami, one row per
// check tide, as a plain record with its load and store. The widget (ui/wave_page.h) shows it.
#pragma once

#include "main/project/project.h"
#include "platform/grid_cells.h"

namespace qlv {

inline constexpr const char* kWaveGridName = "NAMI_A";
inline constexpr int kWaveGridDefaultColWidth = 900; // columns without a width of their own

struct WaveForm {
  // 0 "p' = 0.5･w･H" (picture 6), 1 "重複波／砕波" (picture 7); -1 none on (a stored formula
  // outside them, stored back unchanged). A list cell of the table is empty likewise.
  int opt_gm10 = 0;
  plat::GridCells Dflg_Fnami;
};

// Project into the page; changes no project data.
void LoadWavePage(WaveForm& f, const Project& prj);
// Page into the project. The widget commits an edit in progress first.
void StoreWavePage(const WaveForm& f, Project& prj);

} // namespace qlv
