/*
 * Formats each drawing command as a text line led by its own letter or sign and hands it to the
 * caller's LineWriter in call order. A named figure opens with pza_begin and closes with pza_end,
 * the drawing calls going between them.
 */
#include "engine/core/figure_file.h"

#include <string>

#include "engine/core/report_text.h"
#include "platform/numtext.h"

namespace eng {

void pzk_size(plat::LineWriter& w, int kind, int lines, int blanks) {
  w.raw(plat::fmt("%d", kind) + std::string(blanks < 1 ? 1 : blanks, ' ') + plat::fmt("%d", lines));
}

void pza_begin(plat::LineWriter& w, std::string_view figure_name, int kind, int lines, int blanks) {
  w.raw(figure_name);
  pzk_size(w, kind, lines, blanks);
}

void pza_end(plat::LineWriter& w) {
  pdt_end(w);
}

void pzk_line(plat::LineWriter& w, int x1, int y1, int x2, int y2, int line_type, int pen) {
  w.raw(plat::fmt("L %4d %4d %4d %4d %1d %1d", x1, y1, x2, y2, line_type, pen));
}

void pzk_text(plat::LineWriter& w, int x, int y, int width, int height, int angle, int pen,
              std::string_view text) {
  // The text goes out by itself, not through the format, so a "%" in it stays as it is.
  w.raw(plat::fmt("K %4d %4d %4d %4d %4d %1d", x, y, width, height, angle, pen));
  w.raw(text);
}

void pzk_arrow(plat::LineWriter& w, int x1, int y1, int x2, int y2, int head_len, int head_w,
               int style) {
  w.raw(plat::fmt("Y %4d %4d %4d %4d %4d %4d %1d", x1, y1, x2, y2, head_len, head_w, style));
}

void pzk_triangle(plat::LineWriter& w, int x1, int y1, int x2, int y2, int x3, int y3, int style) {
  w.raw(plat::fmt("P %4d %4d %4d %4d %4d %4d %1d", x1, y1, x2, y2, x3, y3, style));
}

void pzk_circle(plat::LineWriter& w, int x, int y, int radius, int style) {
  w.raw(plat::fmt("A %4d %4d %4d %1d", x, y, radius, style));
}

void pzk_comment(plat::LineWriter& w, std::string_view text) {
  w.raw("#" + std::string(text));
}

} // namespace eng
