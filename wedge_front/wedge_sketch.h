// The two explanatory sketches beside the inputs, in pixels of a 250 x 280 picture: 1 a gravity
// wall with an inclined back, 2 an L-shaped wall with its virtual back face (delta = beta').
#pragma once

#include "platform/canvas.h"

namespace twq {

inline constexpr int kSketchWidth = 250, kSketchHeight = 280;
// Character height of the sketch's letters, in pixels (8 points at 96 dpi).
inline constexpr double kSketchTextSize = 11;

// Draws sketch 1 (delta_mode 0) or sketch 2 (any other mode) on a white picture.
void DrawWedgeSketch(qlv::Canvas& c, int delta_mode);

} // namespace twq
