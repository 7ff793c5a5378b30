// The files a user keeps as tables and may save from a spreadsheet: the padding of its rows and
// the quotes around its values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_lines.h"

namespace plat {

// An empty value a spreadsheet pads a row with: unquoted, blanks at most.
bool is_row_padding(const LineField& field);
// The files a user keeps as tables and may save from a spreadsheet, which pads every row to the
// widest of its table with empty values and may quote any value. Such a row reads as the
// values before its padding: the empty values (unquoted, blanks at most) after the first
// `values` of a line are none, and are dropped from fields.
void drop_row_padding(std::vector<LineField>& fields, std::size_t values);
// The same for a line taken whole (a name line): the line without the empty values after its
// last one.
std::string_view without_row_padding(std::string_view line);
// A value of such a file: one pair of quotes around the whole value (blanks around them aside) is
// the spreadsheet's quoting and no part of it; anything else is taken as it stands.
std::string_view table_value(const LineField& field);
std::string_view table_value(std::string_view whole);
// The same for a file a user keeps as a table (see drop_row_padding): the rows of padding alone
// (bare commas, blanks) a spreadsheet leaves after the last row of the table are no content
// either, as the padding of a row is none.
TextContent table_content(const std::vector<std::string>& lines);

} // namespace plat
