// What the harbour-standard window hands the slope-stability exports, and what the exports judge
// of its section boxes before they write a file.
#pragma once

#include <vector>

#include "main/eccload/harbour.h"
#include "main/project/project.h"
#include "main/slope_export/bishop_export.h"
#include "platform/box_findings.h"
#include "platform/messages.h"

namespace qlv {

// The window's boxes as values, its rows, the case captions, the run stamp and the trial switch.
HarbourExportInput HarbourExportOf(const HarbourCheck& chk, const Project& prj);

// What a section box holds, which says how the exports judge it.
enum class SbrKind {
  mound_level, // a mound's top or bottom level
  level,       // the wall's base
  width,       // a shoulder or a foot-protection block's width
  height,      // a foot-protection block's height
  slope,       // n of 1 : n
  angle,       // φ
  unit_weight, // saturated, wet or submerged
  cohesion,    // the reference cohesion
  gradient,    // the cohesion's gradient
  block_weight // the foot-protection blocks' unit weight in air
};
extern const SbrKind kSbrKinds[kSbrCnt];

// The findings in the order they are told (all stops): the mounds of both sides whose bottom lies
// above their top or above the wall's base, in one finding with what belongs there (the ground
// page's mound bottom where it gives one); a width, height, slope or cohesion below 0; φ outside
// 0 to 90; a layer's submerged unit weight not below its saturated one (nor below its wet one,
// where that is given). Each names its first box.
std::vector<BoxFinding> FindSdwInputs(const HarbourExportInput& in, const Project& prj);

// False, after the first finding's message, when the export would model no section from the
// boxes; box then holds the box it names.
bool SdwInputsSound(const HarbourExportInput& in, const Project& prj, UserMessages& msg,
                    int* box = nullptr);

} // namespace qlv
