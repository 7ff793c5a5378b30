// The main program's figure records (the figures of its own reports), in the layout of its
// record writers: "L", "Y", "P", "A", "K" with every number right-aligned in a fixed field.
// Every number is taken as the 16-bit integer the format holds (nearest, a half to the even
// one, clamped to -32768..32767) before the skip rules look at it.
#pragma once

#include <string_view>

#include "platform/text_file.h"

namespace qlv {

// "L", four coordinates of 5 columns, line type and pen of 2; nothing for a segment shorter
// than 0.00001.
void WritePzkL(plat::LineWriter& file, double x1, double y1, double x2, double y2, int lineType,
               int pen);
// "Y", four coordinates of 5 columns, head length, head width and style of 4; nothing for a
// segment shorter than 0.00001.
void WritePzkY(plat::LineWriter& file, double x1, double y1, double x2, double y2, double headLen,
               double headWidth, int style);
// "P", six coordinates of 5 columns, style of 4: a filled triangle.
void WritePzkP(plat::LineWriter& file, double x1, double y1, double x2, double y2, double x3,
               double y3, int style);
// "A", x and y of 5 columns, radius of 4, style of 2; nothing for radius 0.
void WritePzkA(plat::LineWriter& file, double x, double y, double radius, int style);
// "K", x and y of 5 columns, width, height and angle of 4, pen of 2, then the text (UTF-8) as
// its own line; nothing for an empty text.
void WritePzkK(plat::LineWriter& file, double x, double y, double width, double height,
               double angle, int pen, std::string_view text);

} // namespace qlv
