// The explanatory figures 1 to 12 of tabs "設計 - 3" and "設計 - 4": simple labelled
// schematics of what each option means, drawn on a Canvas.
#pragma once

#include "platform/canvas.h"

namespace qlv {

// Size of a figure in its own units (the picture box's pixels).
inline constexpr double kJknFigureW = 285, kJknFigureH = 325;

// Paints figure 1 to 12 on a cleared canvas; any other number paints nothing.
void PaintJknFigure(Canvas& c, int figure);

} // namespace qlv
