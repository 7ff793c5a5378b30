// Defaults of a new project and of an empty wall-block slot.
#pragma once

#include "main/project/project.h"

namespace qlv {

// Turns the project into an empty new project: every design condition, record and table gets
// its default. The process state (folders, paths, titles, caption, data version, marker
// switches, report numbers, rounding switch, trial cancel flag, catalogue folder, slit work
// area) is left alone, and so is KntRec::Spare, a carried item without a default. The legacy
// receding-wave elements without a default of their own are cleared (0, empty names).
void ResetProjectData(Project& prj);

// Gives `fresh`, a project as constructed (every default), what ResetProjectData keeps of `open`:
// the process state and the carried elements. fresh then equals `open` after ResetProjectData,
// at the cost of those few items instead of the whole project.
void CarryOverToNewProject(const Project& open, Project& fresh);

// Empties block slot `slot` (0..19; any other value does nothing): Kind -1 and every field of
// every area at its default. BlkNo and BlkCnt are the caller's business.
void ResetBlk(Project& prj, int slot);

} // namespace qlv
