// L-shaped block outlines: the visible edges of the three views, one segment list per shape family
// written into the shape figure (figure units) and into the plot command file (millimetres).
#pragma once

#include "engine/quantities/ksn_shape.h"
#include "platform/text_file.h"

namespace eng {

// The outline segments of block b in writing order, from the point lists of s; no groups.
void walk_lbk_outline(int b, const blk_draw_state& s, OutlineSink& sink);
void walk_lbk3_outline(int b, const blk_draw_state& s, OutlineSink& sink);

// The segments as figure lines (kind 0, pen 2) and as "DL" records. The plan is placed with the
// side view's minima.
void draw_lbk_outline_pzk(int b, const blk_draw_state& s, plat::LineWriter& file);
void draw_lbk3_outline_pzk(int b, const blk_draw_state& s, plat::LineWriter& file);
void draw_lbk_outline_plt(int b, const blk_draw_state& s, plat::LineWriter& file);
void draw_lbk3_outline_plt(int b, const blk_draw_state& s, plat::LineWriter& file);

} // namespace eng
