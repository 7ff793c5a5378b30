// L-shaped block drawings: the point lists of the section, the side view and the plan, their
// extents and the sheet layout of the shape figure.
#pragma once

#include "engine/core/tables.h"
#include "engine/quantities/ksn_shape.h"

namespace eng {

// Counterforts drawn for block r: the stored count within the gap row's entries, one for the
// inclined-front shape (its plan is defined for one only).
int lbk_drawn_fuheki_cnt(const blk_rec& r);
// The gap row as drawn: entry 0 centres a single counterfort for the inclined-front shape. A copy,
// the block table keeps what was read.
void lbk_drawn_gaps(const blk_rec& r, double (&gap)[8]);

// Fill the three point lists of block b: shapes 1, 2 and 4, and shape 3 (inclined front wall).
void calc_lbk_shape(int b, blk_draw_state& s);
void calc_lbk3_shape(int b, blk_draw_state& s);
// The builder for the block's shape.
void calc_lbk_any_shape(int b, blk_draw_state& s);
// Extents and sizes of the three lists.
void calc_lbk_extent(blk_draw_state& s);
// Scale and view origins of the shape figure from the extents and the dimension pitch. False
// when a pair of view sizes sums to nothing: the figure then holds its frame and title only.
bool layout_lbk_sheet(blk_draw_state& s);

} // namespace eng
