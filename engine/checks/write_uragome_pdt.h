// Passive-resistance report and its figures.
#pragma once

#include <string_view>

#include "engine/core/result_tables.h"
#include "platform/text_file.h"

namespace eng {

// Writes "%02dURAGOME.PDT" (entry 16) and its figures "%02dURAGOME.PZA"; nothing when no case
// holds a passive-resistance record. A file that cannot be written ends the run naming it.
// Returns 0.
int write_uragome_pdt();

// The explanatory forms at the head of the report for records of the given kind.
void write_uragome_method(plat::LineWriter& w, int kind);

// The block of study point k of tide row `row`, surcharge variant s.
void write_uragome_point(plat::LineWriter& w, int k, int row, int s, const uragome_rec& rec);

// Writes the figure set of every computed point. Returns 0.
int write_uragome_pza();

// The largest fill width (d1, d2, at least 0) of the computed records of the reported cases.
double uragome_fig_extent();

// The passive fill of study point k, its failure plane and its resultant, x0 the wall face.
void write_uragome_fig(plat::LineWriter& w, int x0, int y0, double scale, double xmin, double ymin,
                       double wall_top, double wall_base, int k, const uragome_rec& rec);

// A dimension line with its text: horizontal (text below the line when below is 1, else above)
// and vertical (text turned to run along it).
void draw_uragome_dim_h(int x1, int y1, int x2, int y2, std::string_view text, plat::LineWriter& w,
                        int below);
void draw_uragome_dim_v(int x1, int y1, int x2, int y2, std::string_view text, plat::LineWriter& w);

} // namespace eng
