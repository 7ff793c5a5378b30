// Return (and the keypad's Enter) in the windows of the programs.
#pragma once

class QAbstractButton;
class QWidget;

namespace plat {

// In `window`, Return in a box, a list or an option commits it and moves on to the next control,
// as Tab does; a button fires only when it has the focus, or when it is `confirming`, the
// window's own default button: Return anywhere else presses that one after the box in edit has
// been left, so the button reads what the box then shows. No other button is drawn or pressed as
// a default. Grids and controls that take Return themselves keep it.
void ReturnMovesOn(QWidget* window, QAbstractButton* confirming = nullptr);

} // namespace plat
