// The fixed explanatory pictures of the caisson dialog and its slit sub-dialog, drawn on a
// Canvas in twips (white and green on black).
#pragma once

#include "platform/canvas.h"

namespace qlv {

// Page 1 (5760 x 5460): the seven footing types, each a small section with its list text.
void DrawKsnFootingTypes(Canvas& c, bool caisson);
// Page 3 (4020 x 5460): a section with two fill layers and their thickness marks.
void DrawKsnFillSection(Canvas& c, bool caisson);
// Page 2 while a top-band box has the focus (5760 x 5460): the band with its dimensions.
void DrawKsnHachi(Canvas& c);
// The slit sub-dialog (3600 x 3900): a wall with an opening and the letters of its boxes.
void DrawKsnSlit(Canvas& c);

} // namespace qlv
