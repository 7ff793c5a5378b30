// The section's data as the checks, the calculation file and the drawing read it: the extent of
// the blocks and the embankment, and the crown level the calculation carries. Display-free and
// independent of the view.
#pragma once

#include "main/project/project.h"

namespace qlv {

// Raw extent of the section: block vertices and embankment points, before defaults and margins.
// 9999.9 (minima) and -9999.9 (maxima) when there is no such point; BlkTopY counts the blocks
// alone.
struct SectionExtent {
  double Xmin = 9999.9, Xmax = -9999.9, Ymin = 9999.9, Ymax = -9999.9;
  double BlkTopY = -9999.9;
};

// Always of the current data: a copy kept from the last fit would belong to another wall after
// New, an import or an edit.
SectionExtent SectionDataExtent(const Project& prj);

// True when at least one block slot is used.
bool AnyBlockUsed(const Project& prj);

// The crown level the calculation carries: the entered one, or with the automatic crown
// (JknTopSw 0) the top of the blocks when a block exists.
double CrestLevel(const Project& prj);
// Stores the automatic crown level in JknTopLv; called before every snapshot, save and run.
void ApplyAutoCrest(Project& prj);

} // namespace qlv
