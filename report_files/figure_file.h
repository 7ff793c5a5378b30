// Drawing records of the figure files: a figure set (.PZA) holds one block per figure (name,
// size line, records, "$E"); a standalone figure (.PZK) holds one figure without the "$E".
// Coordinates are integer drawing units, origin top left, y downward. Every number gets a blank
// and four columns, so values from -999 to 9999 stay apart; larger ones still keep the blank.
#pragma once

#include <string_view>

#include "platform/text_file.h"

namespace eng {

// A drawing coordinate from a double, toward zero, kept within int range whatever the input.
// (Inline: a figure takes thousands.)
inline int fig_trunc(double v) {
  if (!(v == v))
    return 0;
  if (v > 1e9)
    return 1000000000;
  if (v < -1e9)
    return -1000000000;
  return static_cast<int>(v);
}

// Marks of a drawing loop (arrows, ticks, hatching) are drawn only this far from the sheet's
// origin: no figure reaches beyond it, while a coordinate clamped by fig_trunc does.
inline constexpr int kFigReach = 8000;

// For a loop `for (x = first; x < end; x += step)` over drawing units: from receives the first
// mark first + k * step (k >= 0) not left of -kFigReach, to the end clipped to kFigReach. False
// when no mark lies on the sheet or the step does not advance.
bool fig_marks_on_sheet(int first, int end, int step, int& from, int& to);

// X = scale((x - ox)c + (y - oy)s) + tx, Y = scale(c(y - oy) - s(x - ox)) + ty.
void fig_transform(double x, double y, double ox, double oy, double c, double s, double scale,
                   double tx, double ty, double& out_x, double& out_y);

// Figure kinds of the size line.
inline constexpr int kFigKindReport = 46; // cross-sections, diagrams, drawn tables
inline constexpr int kFigKindGraph = 45;  // tide-level trial graphs

// Pens and line types in use.
inline constexpr int kLineSolid = 0;
inline constexpr int kLineOther = 1;
inline constexpr int kPenThin = 2;  // most lines and every text
inline constexpr int kPenBlock = 3; // block outlines and frames

// "<kind>" + blanks + "<lines>": the size line, height in report lines. Two blanks in most
// figures, one in the bearing-capacity graphs.
void pzk_size(plat::LineWriter& w, int kind, int lines, int blanks = 2);

// The head of one figure of a set: its name ("BDV00.PZK") and its size line. The figure is
// closed with pdt_end (report_text.h) after its records.
void pza_begin(plat::LineWriter& w, std::string_view figure_name, int kind, int lines,
               int blanks = 2);

// "$E": the end of one figure of a set (a standalone figure has none), after its texts are
// settled (figure_texts.h).
void pza_end(plat::LineWriter& w);

// "L x1 y1 x2 y2 type pen": a straight line. A sheet with columns of its own gives type and pen
// small_columns each.
void pzk_line(plat::LineWriter& w, int x1, int y1, int x2, int y2, int line_type, int pen,
              int small_columns = 1);
// "K x y width height angle pen", then the text (CP932) as its own line; pen in pen_columns.
void pzk_text(plat::LineWriter& w, int x, int y, int width, int height, int angle, int pen,
              std::string_view text, int pen_columns = 1);
// "Y x1 y1 x2 y2 head-length head-width style": an arrow.
void pzk_arrow(plat::LineWriter& w, int x1, int y1, int x2, int y2, int head_len, int head_w,
               int style);
// "P x1 y1 x2 y2 x3 y3 style": a filled triangle.
void pzk_triangle(plat::LineWriter& w, int x1, int y1, int x2, int y2, int x3, int y3,
                  int style = 2);
// "A x y radius style": a circle.
void pzk_circle(plat::LineWriter& w, int x, int y, int radius, int style);
// "#<text>": a comment the viewer skips ("#枠線").
void pzk_comment(plat::LineWriter& w, std::string_view text);

} // namespace eng
