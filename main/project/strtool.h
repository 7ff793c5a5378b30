// Module Strtool: fixed-width texts for the report and figure writers. Widths count the bytes of
// the Shift-JIS form in which the files are stored; texts are UTF-8 in memory.
#pragma once

#include <string>
#include <string_view>

namespace qlv {

// value as fixed-point text with decimals digits after the point (none when 0), a leading 0
// below 1, "-" when negative, "+" when above 0 and plus is 1; padded with blanks to width bytes,
// in front when left is 0, behind otherwise. A longer text comes back whole.
std::string FormatFixed(double value, int width, int decimals, int plus, int left);

// text padded with blanks to width bytes, in front when left is 0, behind otherwise; never cut.
std::string PadFixed(std::string_view text, int width, int left);

// Width of text in Shift-JIS bytes: ASCII and half-width katakana 1, every other character 2.
int ByteLen(std::string_view text);

} // namespace qlv
