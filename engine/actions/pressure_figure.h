// Pressure diagrams beside the wall section of the receding-wave and residual water figures:
// the frame that maps levels to the sheet, and the pieces, diagonals, item numbers, intensity
// labels and height dimensions of one diagram.
#pragma once

#include <string>

#include "engine/core/figure_primitives.h"
#include "platform/text_file.h"

namespace eng {

struct PressureFrame {
  double xmin = 0.0, bottom = 0.0, top = 0.0;
  double scale = 0.0; // drawing units per metre; 0 when the extent gives none
  int h = 100;        // Y of the lowest level
  int y(double lv) const { return h - fig_trunc((lv - bottom) * scale); }
};

// The smaller of x_room / xs and y_room / ys; a divisor that is not above 1e-9 is left out, and
// 0 (nothing to draw to scale) when both are.
double section_scale(double xs, double x_room, double ys, double y_room);

// Where the labels and dimensions of a diagram stand.
struct DiagramLayout {
  int dir;       // -1 drawn seaward (left of the wall line), +1 landward
  int label_x;   // labels: right end when dir is -1, left end when +1
  int text;      // label text size
  int dim_x;     // height dimension line
  int arrow_len; // its arrow sizes, used when the piece spans more than arrow_min
  int arrow_w;
  int arrow_min;
  int tick_from; // ticks at the first top and every bottom
  int tick_to;
  bool shift_heights; // move a height text left when it would overlap the previous one
};

class PressureDiagram {
public:
  // sp: drawing units per kN/m2; p0: the intensity drawn on the wall line.
  PressureDiagram(plat::LineWriter& w, const PressureFrame& f, int wall_x, double sp, double p0,
                  const DiagramLayout& layout);

  int x(double p) const;

  // The outline of one piece: the two horizontal lines to the wall line and the outer edge.
  void piece(double lt, double pt, double lb, double pb);
  // The diagonal of a linear piece (kind 1) from its upper outer corner to the wall line at the
  // bottom, or, with from_bottom, from its lower outer corner to the wall line at the top; with
  // numbers, the given item numbers (0 for none) at the centroids of its two triangles.
  void linear_items(double lt, double pt, double lb, double pb, bool diagonal, bool from_bottom,
                    int top_no, int bottom_no, int size);
  // An item number at the centre of a uniform piece.
  void uniform_item(double lt, double pt, double lb, int no, int size);
  // An intensity label at level lv; a label closer than 1.6 text heights to the previous one
  // moves down and its leader is kinked. Without a leader the label goes 1.2 text heights below
  // the previous one.
  void label(double lv, double p, bool leader);
  // The height dimension of a piece and its ticks (the top tick for the first piece only).
  void height(double lt, double lb, bool first);
  void wall_line(double l_top, double l_bottom);

private:
  void text(int x, int y, int size, int angle, const std::string& cp932);

  plat::LineWriter& w_;
  const PressureFrame& f_;
  int wall_;
  double sp_, p0_;
  DiagramLayout l_;
  bool has_label_ = false;
  int prev_label_ = 0;
  bool has_height_ = false;
  int prev_height_x_ = 0, prev_height_top_ = 0;
};

// "%7.3f kN/m" with the viewer's superscript 2 (CP932).
std::string intensity_label(const char* number_format, double p);

} // namespace eng
