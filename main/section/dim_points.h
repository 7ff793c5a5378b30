// Page 6 "寸法線": the change points of the dimension lines of the block-division figure, five
// kinds of at most 50 block-outline vertices each, registered and cleared with the mouse.
#pragma once

#include "main/section/editor_context.h"

namespace qlv {

inline constexpr int kSpKinds = 5;

// A press on the canvas while page 6 is shown: the first selected option of opt_SP(0..9)
// registers (even index) or clears (odd index) a point of kind index / 2.
void EditDimPointByMouse(const EditorContext& c, int button, float x, float y);

// cmd_SP(kind): clears every point of the kind after the question.
void ClearDimPoints(const EditorContext& c, int kind);

} // namespace qlv
