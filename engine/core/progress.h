// The progress lines the engine paints on its caption-only window while it runs.
#pragma once

namespace eng {

// Paints progress line `line` through engine_ui().paint_text:
//   0        the two header lines, then blanks over the trial line and the eleven stage rows;
//   1 to 11  the label of that stage row;
//   -1, -2   the two header lines and the tide-level or seismic-coefficient trial line with value.
// Other line numbers paint nothing.
void show_progress(int line, double value = 0.0);

} // namespace eng
