// The surcharge table Dflg_gm2 of input page 0: up to five loads over Xmin..Xmax with one
// intensity per design state (grouped layout) or per load case (per-case layout).
#pragma once

#include "main/project/project.h"
#include "platform/grid_cells.h"

namespace qlv {

inline constexpr int kJskajyuRows = 5;
inline constexpr const char* kJskajyuGridName = "JS_KAJYU";

// Lays the table out (layout 1 per case, any other value grouped) and fills it from the project.
// Changes no project data.
void LoadJskajyuGrid(plat::GridCells& grid, const Project& prj, int layout);

// Replaces JskajyuX1, JskajyuX2 and JskajyuQ by the table's contents, read in the given layout.
// The widget commits an edit in progress before it calls this.
void StoreJskajyuGrid(const plat::GridCells& grid, Project& prj, int layout);

// The layout switch of opt_gm2(8) / opt_gm2(9): lays the table out in layout `to` and carries the
// texts shown over, so typed rows are not lost before the store (grouped to per case: each state
// into its three tide columns; per case to grouped: the L.W.L. columns).
void SwitchJskajyuLayout(plat::GridCells& grid, const Project& prj, int from, int to);

} // namespace qlv
