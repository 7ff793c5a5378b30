// The fixed sketches of the L-shaped block dialog, drawn on a Canvas in twips (white and green
// on black): the shape kinds, the dimensions of one kind, and the backfill layers.
#pragma once

#include "platform/canvas.h"

namespace qlv {

// Page 1 (4000 x 5000): the four shape kinds with their list texts and the placement point.
void DrawLbkShapes(Canvas& c);
// Page 2 (4000 x 5000): image 5..11 of the dialog's list, the section of a shape kind with
// its dimension letters (image 7 the inclined front), and Bb between two counterforts.
void DrawLbkDimensions(Canvas& c, int image);
// Page 3 (4000 x 5000): image 1..4, the section of shape kind `image` with two layers.
void DrawLbkLayers(Canvas& c, int image);

} // namespace qlv
