// Condition figures of the input-conditions report: one figure per active load case with the
// wall section, its levels, the study points, the backfill, the residual water level, the
// embankment layers, the surcharge and the anchor.
#pragma once

#include <string>

#include "platform/text_file.h"

namespace eng {

// Writes "%02dSKJKN.PZA" (report-number entry 1) with one figure "KENTO%02d.PZK" per active
// case and one more "$E" after the last. A file that cannot be written ends the run. Returns 0.
int write_skjkn_pza();

// Name of a design state (0 normal, 1 seismic, 2 receding wave) under the run's method, as the
// figure titles print it (UTF-8).
std::string kento_state_name(int state);

// Frame and title line of the figure of a tide row and state.
void kento_fig_frame(plat::LineWriter& file, int tide_row, int state);

// Study-point table at the right of the sheet, the points' marks and letters, and the anchor
// data box when the anchor method found a tension.
void kento_fig_points(plat::LineWriter& file, int x0, int y0, double scale, double xmin,
                      double ymin);

// Ground surface, residual water level, backfill layers and embankment layers behind the wall,
// from the action points of study point knt up to the right end xmax. Sets fig_end_x, fig_end_y.
void kento_fig_backfill(int knt, plat::LineWriter& file, int x0, int y0, double xmin, double ymin,
                        double xmax, double scale, int tide_row);

// Anchor line from its head down past the lowest level, with its labels.
void kento_fig_anchor(plat::LineWriter& file, int x0, int y0, double scale, double xmin,
                      double ymin);

} // namespace eng
