// The three views of a caisson or cellular block in its shape figure: outlines, titles and
// chained dimension lines with their measures.
#pragma once

#include <vector>

#include "engine/quantities/ksn_shape.h"
#include "platform/text_file.h"

namespace eng {

// Outline groups of block b, every line in figure units through the view placement of s.
void draw_ksn_outline_pzk(int b, const blk_draw_state& s, plat::LineWriter& file);
// View titles and dimension chains of block b.
void draw_ksn_dims_pzk(int b, const blk_draw_state& s, plat::LineWriter& file);

// One chain of spans (metres) from x0 along the line y (horizontal) or from y0 upward along the
// line x (vertical); d = -1 moves the measures to the other side from span to span. The ticks
// between spans and the measures only: the end marks and the line are the caller's.
void draw_dim_h_pzk(const blk_draw_state& s, int x0, int y, const std::vector<double>& spans, int d,
                    plat::LineWriter& file);
void draw_dim_v_pzk(const blk_draw_state& s, int x, int y0, const std::vector<double>& spans, int d,
                    plat::LineWriter& file);

} // namespace eng
