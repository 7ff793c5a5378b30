// The piece routines of the self-weight and buoyancy stages, one per block kind. Each appends
// the pieces of one block to a piece set for a water level (parts below it weigh with the
// below-water unit weight, or form the buoyancy); the piece weight routine completes them.
#pragma once

#include <vector>

#include "engine/weight/jijyu_tables.h"
#include "engine/weight/list_ksn_members.h"
#include "rules/water_cut.h"

namespace eng {

inline constexpr int kPcSelfWeight = 0; // buoyancy switch: self weight
inline constexpr int kPcBuoyancy = 1;   // buoyancy switch: buoyancy below the level

// Kinds 0 and 1, polygon and rectangle: appends exactly one piece whose members are the
// rectangles and triangles of the outline, cut by the line (x1, y1)-(x2, y2) where the wet and
// saturated unit weights differ (self weight) or where the buoyancy acts.
void div_nin_blk(int blk, blk_pc_set& set, double x1, double y1, double x2, double y2,
                 int buoyancy);

// The outline of a block as its vertex accessors give it.
Outline read_blk_outline(int blk);

// 0 when the division line lies on an edge of the outline, 1 otherwise.
int is_div_line_inner(double x1, double y1, double x2, double y2, const Outline& outline);

// Kind 2, caisson: the concrete piece and one piece per fill layer.
int div_ksn_blk(int blk, const blk_rec& rec, blk_pc_set& set, double level, int buoyancy, int tide);
// Caisson and cellular pieces: a piece of block blk with the block's per-metre length, and one
// member from the caisson frame into it (centroid into section coordinates). A size or centroid
// that is no number ends the run naming the member.
blk_pc_rec& add_ksn_piece(blk_pc_set& set, const blk_rec& r, int blk, int psf_cls, const char* name,
                          int name_size, int cont);
void put_pc_member(blk_pc_rec& pc, const blk_rec& r, int blk, const char* name1, const char* name2,
                   int div, int num, double w, double l, double h, double gam, double xg,
                   double zg);

// Kind 3, cellular block: the body piece and the fill pieces above and below the level.
// In buoyancy mode a level not 0.0001 above the base gives no piece and -1.
int div_cel_blk(int blk, const blk_rec& rec, blk_pc_set& set, double level, int buoyancy, int tide);
// The twelve concrete members of cellular block blk (walls, haunches, footing, slit
// deductions) below the level in buoyancy mode, whole in self-weight mode, in the caisson frame
// with their unit weight in gam; and the chamber centres across.
void list_cel_members(int blk, double level, int buoyancy, bhl_rec& list, double x_c[kKsnCellMax]);
// The distinct values of a list in first-seen order (exact equality) with how often each
// occurs; returns their number.
int group_equal_values(const double* values, int count, double* distinct, int* counts);
// Kind 4, upright wave-absorbing block.
void div_shb_blk(int blk, blk_pc_set& set, double level, int buoyancy);
// Kind 8, layered wave-absorbing block.
void div_shs_blk(int blk, blk_pc_set& set, double level, int buoyancy);
// Kind 5, L-shaped block: mode 0 weight, 1 buoyancy.
// In buoyancy mode a level not 0.0001 above the base gives no piece and -1.
int calc_lbk_jijyu(int blk, blk_pc_set& set, double level, int mode);
// Kind 5 with an inclined front wall (shape 3), called by calc_lbk_jijyu.
int calc_lbk_jijyu_keisha(int blk, blk_pc_set& set, double level, int mode);

} // namespace eng
