// The pictures of the ground page: one schematic section per ground type (image numbers 1 to 5,
// 8 and 9 for the fishing-port standard, 10 rock), drawn on the picture box in its own twips.
#pragma once

#include "platform/canvas.h"

namespace qlv {

inline constexpr double kGroundPicW = 5415, kGroundPicH = 2985;

// An unknown number draws the empty picture.
void DrawGroundPicture(Canvas& c, int picture);

} // namespace qlv
