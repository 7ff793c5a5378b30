/*
 * Splits item lines into values, finds where a file's content ends and words the messages about
 * lines that break the layout. each_field holds the splitting rules; line_fields collects its
 * values and line_value_count counts them, with a shortcut for lines without quotes that must give
 * the same number. Fields and content lines are views into the caller's text, which must outlive
 * them. file_content comes before content_line, which needs its result to cut the last line.
 */
#include "platform/record_lines.h"

#include <algorithm>

#include "platform/numtext.h"
#include "platform/row_padding.h"

namespace plat {
namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

constexpr char kDosEof = '\x1A';

} // namespace

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && is_blank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back()))
    s.remove_suffix(1);
  return s;
}

bool is_blank_line(std::string_view line) {
  return trim_blanks(line).empty();
}

namespace {

// Calls take(field) for each value of the line.
template <class Take> void each_field(std::string_view line, Take take) {
  if (is_blank_line(line))
    return;
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && is_blank(line[pos]))
      ++pos;
    std::size_t comma;
    if (pos < line.size() && line[pos] == '"') {
      std::size_t close = line.find('"', pos + 1);
      // Without a closing quote the value takes the rest of the line, and no comma in it parts
      // anything.
      if (close == std::string_view::npos)
        close = line.size();
      // The search starts behind the closing quote, so commas inside the string are passed over.
      // From "a,b" x, 2 the first field has the text a,b and a raw form that keeps the quotes and
      // the x.
      comma = line.find(',', std::min(close + 1, line.size()));
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      take(LineField{line.substr(pos + 1, close - pos - 1), true,
                     trim_blanks(line.substr(pos, end - pos))});
    } else {
      comma = line.find(',', pos);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      const std::string_view text = trim_blanks(line.substr(pos, end - pos));
      take(LineField{text, false, text});
    }
    if (comma == std::string_view::npos)
      return;
    // After a trailing comma pos equals the line's size, and the next pass reports one more, empty
    // value: 1,2, holds three.
    pos = comma + 1;
  }
}

} // namespace

void line_fields(std::string_view line, std::vector<LineField>& out) {
  out.clear();
  each_field(line, [&](const LineField& f) { out.push_back(f); });
}

std::vector<LineField> line_fields(std::string_view line) {
  std::vector<LineField> out;
  line_fields(line, out);
  return out;
}

int line_value_count(std::string_view line) {
  // Without a quote every comma parts two values, and a line of blanks holds none. (Two plain
  // passes over the line: each one a library search or a loop the compiler widens.)
  if (line.find('"') == std::string_view::npos) {
    const auto commas = std::count(line.begin(), line.end(), ',');
    // A line with a comma is never blank, so the blank test matters only at zero commas. Two
    // commas alone make three empty values, as each_field would report.
    return commas > 0 ? 1 + static_cast<int>(commas) : is_blank_line(line) ? 0 : 1;
  }
  int n = 0;
  each_field(line, [&](const LineField&) { ++n; });
  return n;
}

std::string value_count_text(int expected, int found) {
  return fmt("値が %d 個あるはずの行に %d 個あります。", expected, found);
}

std::string value_count_text(int expected, const std::vector<LineField>& fields) {
  const int found = static_cast<int>(fields.size());
  std::string text = value_count_text(expected, found);
  // Also keeps a negative count from moving the iterator below in front of the first field.
  if (expected < 0 || found <= expected)
    return text;
  // One surplus value that is not padding drops the hint: with 8 expected and 20 found, all 12
  // from the ninth on must pass.
  if (!std::all_of(fields.begin() + expected, fields.end(), is_row_padding))
    return text;
  return text + fmt("最後の値のあとに空の値が %d 個続いています。表計算ソフトで保存したファイル"
                    "と思われます。",
                    found - expected);
}

namespace {

template <class Line> TextContent content_of(std::span<const Line> lines) {
  std::size_t n = lines.size();
  std::size_t last = n > 0 ? lines[n - 1].size() : 0;
  // Only the last byte of the last line is looked at; a mark anywhere else stays part of the
  // content.
  if (last > 0 && lines[n - 1].back() == kDosEof) {
    --last;
    // A mark on a line of its own leaves nothing of that line.
    if (last == 0 && n > 1) {
      --n;
      last = lines[n - 1].size();
    }
  }
  // Drops a single empty line: "a" and two empty lines leave two lines, the last of size 0. A lone
  // mark has become an empty line by now, so such a file ends with no lines at all.
  if (n > 0 && last == 0) {
    --n;
    last = n > 0 ? lines[n - 1].size() : 0;
  }
  return {n, last};
}

} // namespace

TextContent file_content(const std::vector<std::string>& lines) {
  return content_of(std::span<const std::string>(lines));
}

TextContent file_content(std::span<const std::string_view> lines) {
  return content_of(lines);
}

std::string_view content_line(const std::vector<std::string>& lines, const TextContent& content,
                              std::size_t i) {
  std::string_view line = lines[i];
  // Only the last content line can be shorter than its stored text. content must come from these
  // same lines, and i is not checked here.
  return i + 1 == content.lines ? line.substr(0, content.last_size) : line;
}

std::string lines_after_end_text(int last_line) {
  return fmt("ファイルは %d 行目で終わるはずが、続きの行があります。", last_line);
}

std::string newer_version_text(int version, int current) {
  return fmt("このファイルはデータバージョン %d で、このシステム (データバージョン %d) より新しい"
             "版で書かれています。",
             version, current);
}

} // namespace plat
