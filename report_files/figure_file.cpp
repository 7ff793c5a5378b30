#include "report_files/figure_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>

#include "report_files/figure_texts.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// A figure record: its letter, then each value as " %*d" with its width. Figure files
// hold thousands of such lines, so they are put together here, line end included, rather than
// through the formatter.
struct Field {
  int value, width;
};

// " %4d" of each number from 0 to 9999 less its blank: the most of a figure's fields.
using FourColumns = std::array<char, 4>;
constexpr std::array<FourColumns, 10000> kFourColumns = [] {
  std::array<FourColumns, 10000> table{};
  for (int n = 0; n < 10000; ++n) {
    int rest = n;
    for (int k = 3; k >= 0; --k) {
      table[n][k] = k < 3 && rest == 0 ? ' ' : static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
  }
  return table;
}();

// "%*d" of any value at p; returns the end.
char* put_digits(char* p, int value, int width) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  for (auto n = end - digits; n < width; ++n)
    *p++ = ' ';
  for (const char* d = digits; d != end; ++d)
    *p++ = *d;
  return p;
}

// " %*d" of one field at p; returns the end.
[[gnu::always_inline]] inline char* put_field(char* p, int value, int width) {
  *p++ = ' ';
  if (width == 4 && value >= 0 && value < 10000) {
    std::memcpy(p, kFourColumns[value].data(), 4);
    return p + 4;
  }
  if (width == 1 && value >= 0 && value < 10) {
    *p = static_cast<char>('0' + value);
    return p + 1;
  }
  return put_digits(p, value, width);
}

// A template on the fields: each record's layout is known where it is written, and its fields
// are put one after another without a loop.
template <class... F> void put_record(plat::LineWriter& w, char letter, const F&... fields) {
  char line[8 + 16 * sizeof...(F)];
  char* p = line;
  *p++ = letter;
  ((p = put_field(p, fields.value, fields.width)), ...);
  *p++ = '\r';
  *p++ = '\n';
  w.record(line, static_cast<std::size_t>(p - line));
}

} // namespace

void pzk_size(plat::LineWriter& w, int kind, int lines, int blanks) {
  const auto digits = [&w](int v) {
    char text[16];
    w.raw_no_eol(std::string_view(
        text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, v).ptr - text)));
  };
  digits(kind);
  w.raw_no_eol(std::string(blanks < 1 ? 1 : blanks, ' '));
  digits(lines);
  w.raw("");
}

void pza_begin(plat::LineWriter& w, std::string_view figure_name, int kind, int lines, int blanks) {
  w.raw(figure_name);
  pzk_size(w, kind, lines, blanks);
}

void pza_end(plat::LineWriter& w) {
  settle_figure_texts(w);
  pdt_end(w);
}

void pzk_line(plat::LineWriter& w, int x1, int y1, int x2, int y2, int line_type, int pen,
              int small_columns) {
  put_record(w, 'L', Field{x1, 4}, Field{y1, 4}, Field{x2, 4}, Field{y2, 4},
             Field{line_type, small_columns}, Field{pen, small_columns});
}

void pzk_text(plat::LineWriter& w, int x, int y, int width, int height, int angle, int pen,
              std::string_view text, int pen_columns) {
  // The record is noted as it is made, so that settling the figure need not read it back.
  char line[8 + 16 * 6];
  char* p = line;
  *p++ = 'K';
  p = put_field(p, x, 4);
  const auto x_end = static_cast<std::size_t>(p - line);
  p = put_field(p, y, 4);
  const auto y_end = static_cast<std::size_t>(p - line);
  p = put_field(p, width, 4);
  p = put_field(p, height, 4);
  p = put_field(p, angle, 4);
  p = put_field(p, pen, pen_columns);
  const std::string_view record(line, static_cast<std::size_t>(p - line));
  note_text_record(w, w.size(), record, x, y, height, angle, x_end, y_end);
  // The record and its text in one piece where the text is short, as most are.
  char both[sizeof line + 2 + 128 + 2];
  if (text.size() > 128) {
    w.raw(record);
    w.raw(text);
    return;
  }
  char* b = std::copy(record.begin(), record.end(), both);
  *b++ = '\r';
  *b++ = '\n';
  b = std::copy(text.begin(), text.end(), b);
  *b++ = '\r';
  *b++ = '\n';
  w.record(both, static_cast<std::size_t>(b - both));
}

void pzk_arrow(plat::LineWriter& w, int x1, int y1, int x2, int y2, int head_len, int head_w,
               int style) {
  put_record(w, 'Y', Field{x1, 4}, Field{y1, 4}, Field{x2, 4}, Field{y2, 4}, Field{head_len, 4},
             Field{head_w, 4}, Field{style, 1});
}

void pzk_triangle(plat::LineWriter& w, int x1, int y1, int x2, int y2, int x3, int y3, int style) {
  put_record(w, 'P', Field{x1, 4}, Field{y1, 4}, Field{x2, 4}, Field{y2, 4}, Field{x3, 4},
             Field{y3, 4}, Field{style, 1});
}

void pzk_circle(plat::LineWriter& w, int x, int y, int radius, int style) {
  put_record(w, 'A', Field{x, 4}, Field{y, 4}, Field{radius, 4}, Field{style, 1});
}

void pzk_comment(plat::LineWriter& w, std::string_view text) {
  w.raw("#" + std::string(text));
}

bool fig_marks_on_sheet(int first, int end, int step, int& from, int& to) {
  if (step <= 0)
    return false;
  long long f = first;
  if (f < -kFigReach)
    f += (-kFigReach - f + step - 1) / step * static_cast<long long>(step);
  const long long t = std::min<long long>(end, kFigReach + 1);
  if (f >= t)
    return false;
  from = static_cast<int>(f);
  to = static_cast<int>(t);
  return true;
}

void fig_transform(double x, double y, double ox, double oy, double c, double s, double scale,
                   double tx, double ty, double& out_x, double& out_y) {
  out_x = scale * ((x - ox) * c + (y - oy) * s) + tx;
  out_y = scale * (c * (y - oy) - s * (x - ox)) + ty;
}

} // namespace eng
