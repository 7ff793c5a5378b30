/*
 * Strips what a spreadsheet adds to a table, working from the end: empty fields off a row, padding
 * rows off the content; a value loses its one pair of enclosing quotes.
 */
#include "platform/row_padding.h"

#include <algorithm>

namespace plat {

bool is_row_padding(const LineField& f) {
  return f.text.empty() && !f.quoted;
}

void drop_row_padding(std::vector<LineField>& fields, std::size_t values) {
  while (fields.size() > values && is_row_padding(fields.back()))
    fields.pop_back();
}

std::string_view without_row_padding(std::string_view line) {
  for (;;) {
    // The first value has no comma before it, so it stays even when blank.
    const std::size_t comma = line.rfind(',');
    if (comma == std::string_view::npos || !is_blank_line(line.substr(comma + 1)))
      return line;
    line = line.substr(0, comma);
  }
}

std::string_view table_value(std::string_view whole) {
  const std::string_view t = trim_blanks(whole);
  // A further quote inside, as in "a","b", leaves the text whole, outer blanks included.
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"' &&
      t.substr(1, t.size() - 2).find('"') == std::string_view::npos)
    return t.substr(1, t.size() - 2);
  return whole;
}

std::string_view table_value(const LineField& field) {
  return table_value(field.raw);
}

TextContent table_content(const std::vector<std::string>& lines) {
  TextContent c = file_content(lines);
  auto padding_only = [](std::string_view row) {
    return row.find_first_not_of(", \t") == std::string_view::npos;
  };
  while (c.lines > 0 && padding_only(content_line(lines, c, c.lines - 1))) {
    --c.lines;
    // The size must follow the new last row, not the dropped one.
    c.last_size = c.lines > 0 ? lines[c.lines - 1].size() : 0;
  }
  return c;
}

} // namespace plat
