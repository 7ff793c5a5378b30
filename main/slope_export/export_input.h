// What the harbour-standard window hands the slope-stability exports, and the mound they can
// model from it.
#pragma once

#include "main/eccload/harbour.h"
#include "main/project/project.h"
#include "main/slope_export/bishop_export.h"
#include "platform/messages.h"

namespace qlv {

// The window's boxes as values, its rows, the case captions, the run stamp and the trial switch.
HarbourExportInput HarbourExportOf(const HarbourCheck& chk, const Project& prj);

// The box of a side's mound bottom that lies above that side's mound top (sea side first), or -1.
// Equal levels are a mound of no height; a top above the wall's base is the cover stones'.
int MoundBottomAboveTop(const HarbourExportInput& in);

// False, with a message naming the box, when the export would model a mound upside down.
bool SdwMoundSound(const HarbourExportInput& in, UserMessages& msg);

} // namespace qlv
