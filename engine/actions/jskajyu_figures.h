// Drawing routines of the surcharge and embankment figures that the condition figures of the
// input-conditions report use too.
#pragma once

#include "engine/actions/calc_doatsu.h"
#include "platform/text_file.h"

namespace eng {

// Widens a figure extent (model metres) by the surcharge ranges loaded in case column 0 (an end
// at 999 or more, a range to infinity, is left out) and, with the embankment polygon on, by every
// embankment shape point.
void jskajyu_fig_extent(double& xmin, double& xmax, double& ymin, double& ymax);

// Load scale of the surcharge blocks: 150 / the largest surcharge intensity over all ranges and
// cases, or 0 when that is not above 0 (then no surcharge is drawn).
void jskajyu_fig_scale(double& load_scale);

// The surcharge of the ground surface shape jsk as load blocks with arrows and intensity labels
// above the ground line. knt is not used; label_kind 1 labels "ω'=", otherwise "ω =".
void draw_jskajyu_load(int knt, plat::LineWriter& file, const jsk_rec& jsk, int x0, int y0,
                       double xmin, double ymin, double scale, double load_scale, int label_kind);

// Arrows every step units under the top line of a load block of height h, from x1 to x2.
void draw_load_arrows(int x1, int x2, int y1, int y2, int h, int step, plat::LineWriter& file);

// x of the wall back at a level: the largest x where the horizontal line at the level meets an
// edge of a related block. Returns 0, or 1 with x = 0 when nothing is met.
int wall_back_x_at_level(double level, double& x);

// The ground-surface hatch mark at (x, y) in drawing units, turned by angle (radians).
void draw_ground_mark(plat::LineWriter& file, int x, int y, double angle);

} // namespace eng
