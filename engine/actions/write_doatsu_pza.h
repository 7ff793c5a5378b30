// Earth-pressure diagrams: "%02dDOATSU.PZA", one figure per active case and study point.
#pragma once

#include "engine/actions/calc_doatsu.h"
#include "platform/text_file.h"

namespace eng {

// Writes the figure set. Returns 0.
int write_doatsu_pza();

// Intensity range (p_min 0, p_max the largest) and level range of the thick layers of every
// study point of every active case; p_max stays -999 and the levels 999 / -999 without any.
void doatsu_fig_range(double& p_min, double& p_max, double& y_min, double& y_max);

// The intensity diagram of study point i of one case, with its values and layer thicknesses.
// Returns 0.
int draw_doatsu_diagram(plat::LineWriter& file, int i, int x0, int y0, double sp, double s,
                        double p_min, double p_max, double y_bot, double y_top,
                        const doatsu_rec& rec);

} // namespace eng
