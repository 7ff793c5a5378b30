// Figures of the self-weight and buoyancy reports: "%02dJIJYU.PZA" with the division figure of
// every reported tide row, "%02dFURYOKUA.PZA" with one per tide row and buoyancy case. Each shows
// the wall section, the level column, the division lines and member numbers of the pieces, the
// design water line (buoyancy) and the chain dimensions of the design conditions.
#pragma once

#include "engine/weight/jijyu_tables.h"
#include "platform/text_file.h"

namespace eng {

// Write the figure sets that the self-weight and the buoyancy report name. A set that cannot be
// written ends the run ("帳票-自重算定  <name> OPEN不可" or "帳票-浮力算定  <name> OPEN不可").
// Return 0.
int write_jijyu_pza();
int write_furyoku_pza();

// Division lines of every piece of the set; kind 2 adds the design water line at the set's
// design R.W.L. across the section.
void draw_pc_lines(const blk_pc_set& set, plat::LineWriter& file, int x0, int y0, double scale,
                   double xmin, double ymin, double xmax, int kind);

// Member numbers of the pieces of polygon and rectangular blocks.
void draw_pc_numbers(const blk_pc_set& set, plat::LineWriter& file, int x0, int y0, double scale,
                     double xmin, double ymin);

// Chain dimension of dimension-point list 0 (above the section) or 1 (below), and of list 2 or 3
// right of the section. Each sorts its list in place (by x, by y), so later readers find it
// sorted. Return -1 without drawing for fewer than two points, else 0.
int draw_sunpo_horizontal(plat::LineWriter& file, int list, int x0, int y0, double scale,
                          double xmin, double ymin, double ymax);
int draw_sunpo_vertical(plat::LineWriter& file, int list, int x0, int y0, double scale, double xmin,
                        double ymin, double xmax);

} // namespace eng
