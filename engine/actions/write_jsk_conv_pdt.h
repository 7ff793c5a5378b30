// Sections of the earth-pressure report that show how the surcharges (straight ground line) or
// the surcharges and the embankment weight (embankment shape) become the uniform surcharge of
// each layer boundary.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/calc_doatsu.h"
#include "platform/text_file.h"

namespace eng {

// One block of a conversion section: study point p and the layer boundary q below layer q - 1.
struct ConvBlock {
  int p, q;
};

// The blocks in writing order: every point (the last alone with sur_w_rule 2; with
// skip_unloaded the points without surcharge are left out), every boundary from the first (the
// study plane alone unless sur_w_rule is 0) whose layer above has a thickness.
std::vector<ConvBlock> conv_blocks(const doatsu_rec& rec, bool skip_unloaded);

// One loaded piece of the straight ground between the wall and the failure plane.
struct JskPiece {
  double x0, x1, w, b, load;
};

// The pieces of block (p, q): from the wall's action point xw to the wedge end X of the layer
// above, cut from the loaded segments of jsk; sum of the loads, width B = X - xw and the
// equivalent load (0 when B is not above 0.0001). The pieces are not limited in number.
struct JskConv {
  std::vector<JskPiece> pieces;
  double xw = 0, x_end = 0, sum = 0, width = 0, equiv = 0;
};
JskConv jsk_conv(const doatsu_rec& rec, const jsk_rec& jsk, int p, int q, double xw);

// Failure angle (degrees) of layer k above boundary q as the sections print it: the bottom
// angle of the layer, or in the seismic state the angle of the wedge from boundary q.
double conv_zeta(const doatsu_pt_rec& pt, int state, int q, int k);

// An angle in degrees split into degrees, minutes and seconds and filled into a UTF-8 format
// taking an int, an int and a double ("%3d°%2d′%5.2f″").
std::string dms_text(double deg, const char* utf8_format);

// "%c点 <%+8.3fm 面 >" (or prefix and number), with the boundary level when sur_w_rule is 0.
std::string conv_heading(const doatsu_rec& rec, int p, int q);

// "JSK%1d%02d%02d.PZK" / "MRD%1d%02d%02d.PZK" of case (row, state), point p, boundary q.
std::string conv_figure_name(const char* kind, int row, int state, int p, int q);

// The straight-ground section. Returns 0.
int write_jsk_conv_pdt(int row, int state, const doatsu_rec& rec, const jsk_rec& jsk,
                       plat::LineWriter& file);

// The embankment section. Returns 0.
int write_mrd_conv_pdt(int row, int state, const doatsu_rec& rec, const jsk_rec& jsk,
                       const doatsu_wedge_rec (&wedge)[kKntMax][kLayMax][2],
                       plat::LineWriter& file);

} // namespace eng
