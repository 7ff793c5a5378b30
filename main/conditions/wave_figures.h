// The two figures of the wave page's picture box: the wave-pressure distributions of the
// receding-wave formula, drawn on a Canvas in units of 0..100 across and down.
#pragma once

#include "platform/canvas.h"

namespace qlv {

// picture 6: p' = 0.5·w·H; picture 7: standing wave above, breaking wave below. Other numbers
// draw nothing.
void PaintWaveFigure(Canvas& c, int picture);

} // namespace qlv
