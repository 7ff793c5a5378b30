// The three views of an L-shaped block in its shape figure: titles, dimension chains and, for the
// inclined front wall, the wall-thickness and haunch marks.
#pragma once

#include "engine/quantities/ksn_shape.h"
#include "platform/text_file.h"

namespace eng {

// Titles and chains of block b, after its outline: shapes 1, 2 and 4, and shape 3.
void draw_lbk_dims_pzk(int b, const blk_draw_state& s, plat::LineWriter& file);
void draw_lbk3_dims_pzk(int b, const blk_draw_state& s, plat::LineWriter& file);

} // namespace eng
