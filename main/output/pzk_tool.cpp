#include "main/output/pzk_tool.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "main/output/report_text.h"
#include "main/project/strtool.h"
#include "platform/cp932.h"
#include "platform/input_numbers.h"

namespace qlv {
namespace {

constexpr double kMinSegment = 0.00001;

// The figure format holds 16-bit integers: every number is converted first (nearest, a half to
// the even one, clamped), and the skip rules and the fields work on what is written.
int16_t I(double v) {
  return plat::to_int16(v);
}

// One record: its code, then each value as an integer right-aligned in its width. A value
// that fills its whole field (10000 and more in 5 columns) still gets a blank before it, so
// the record stays readable part by part as the viewer splits it at blanks.
std::string record(char code, std::initializer_list<std::pair<double, int>> fields) {
  std::string out(1, code);
  for (auto [value, width] : fields) {
    std::string f = FormatFixed(I(value), width, 0, 0, 0);
    if (f.empty() || f.front() != ' ')
      out += ' ';
    out += f;
  }
  return out;
}

bool too_short(double x1, double y1, double x2, double y2) {
  return std::hypot(double(I(x2)) - I(x1), double(I(y2)) - I(y1)) < kMinSegment;
}

// A figure text in CP932; a character without CP932 form (typed by the user) becomes "?", so
// the text line that belongs to a K record is never lost.
std::string figure_text(std::string_view utf8) {
  return plat::sj(ReportSafeText(utf8));
}

} // namespace

void WritePzkL(plat::LineWriter& file, double x1, double y1, double x2, double y2, int lineType,
               int pen) {
  if (too_short(x1, y1, x2, y2))
    return;
  file.raw(record('L', {{x1, 5}, {y1, 5}, {x2, 5}, {y2, 5}, {lineType, 2}, {pen, 2}}));
}

void WritePzkY(plat::LineWriter& file, double x1, double y1, double x2, double y2, double headLen,
               double headWidth, int style) {
  if (too_short(x1, y1, x2, y2))
    return;
  file.raw(
      record('Y', {{x1, 5}, {y1, 5}, {x2, 5}, {y2, 5}, {headLen, 4}, {headWidth, 4}, {style, 4}}));
}

void WritePzkP(plat::LineWriter& file, double x1, double y1, double x2, double y2, double x3,
               double y3, int style) {
  file.raw(record('P', {{x1, 5}, {y1, 5}, {x2, 5}, {y2, 5}, {x3, 5}, {y3, 5}, {style, 4}}));
}

void WritePzkA(plat::LineWriter& file, double x, double y, double radius, int style) {
  if (I(radius) == 0)
    return;
  file.raw(record('A', {{x, 5}, {y, 5}, {radius, 4}, {style, 2}}));
}

void WritePzkK(plat::LineWriter& file, double x, double y, double width, double height,
               double angle, int pen, std::string_view text) {
  if (text.empty())
    return;
  file.raw(record('K', {{x, 5}, {y, 5}, {width, 4}, {height, 4}, {angle, 4}, {pen, 2}}));
  file.raw(figure_text(text));
}

} // namespace qlv
