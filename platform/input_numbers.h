// Numbers typed into the input pages and shown there: one reading rule and one display rule for
// every text box and grid cell, independent of the process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// The text with the full-width forms of the characters a number is typed with turned into their
// ASCII forms: the digits ０-９, the point ．, the minus signs － and −, the plus ＋ and the
// ideographic space. An input method left in full-width mode types these; the box shows, keeps
// and computes the ASCII text. Every other character stays as it is.
std::string half_width_number_text(std::string_view utf8);

// What a message on a number that does not read adds where the text holds one of those
// full-width characters, which a file keeps as they are and which look like their ASCII forms
// ("３3" shows as two digits): "全角の文字「３」があります。数値は半角の数字と記号で書いてくだ
// さい。"; "" where it holds none.
std::string full_width_number_note(std::string_view utf8);

// The leading-number rule, on the text as half_width_number_text gives it: half-width blanks are
// ignored wherever they stand; then an optional sign, digits with at most one ".", and an
// optional exponent ("E" or "e", optional sign, digits). The longest leading part that reads so
// is the value; a text that does not begin with a number (the empty text too) gives 0, and so
// does a number beyond the range of a double.
double leading_number(std::string_view text);

// True when the whole text, outer blanks aside, reads as one number by the rule above (the test
// a box applies before it rewrites its text on leaving).
bool reads_as_number(std::string_view text);

// True when the text, by the rule above, begins with a number ("1,5", "2.5m", "1 2" do; "", "abc"
// and "-" do not).
bool begins_with_number(std::string_view text);

// value shown by a display pattern of optional "#", one optional "0" and an optional "." with n
// zeros ("0", "##0.0", "###0.000", ".000"): n fixed decimals rounded half away from zero, at
// least one integer digit (none before the point for ".000" when the integer part is 0), no
// grouping, "." as the point, never a minus sign before a shown zero. A magnitude of 1e15 or more
// is written in the exponent form of general_number (kOtherProgramsForm): "2E+305". Not a number
// or an infinity shows as 0. The text always reads back by leading_number.
std::string format_number(double value, std::string_view pattern);

// A value as typed into a box that keeps three decimals: three, or as many more (up to six) as it
// was typed with, the binary value's noise aside ("-6.0123", "0.00005", "2.500").
std::string typed_number(double value);

// The text a box or cell shows for a value committed without rounding: format_number of the
// pattern where that text reads back to the very same value, else the shortest text that does
// ("1.2345" in a "0.000" field; exponent form for the very large and very small). Never rounds.
std::string shown_number_text(double value, std::string_view pattern);

// The notice of a box that keeps fewer decimals than were typed, naming the typed number and
// kept, the box's text once left, where kept is that number rounded to kept's decimals and another
// value. "" where kept holds the typed value ("0.1600" kept as "0.160") or is no rounding of it
// (a value the box put in its place, a text that is no number).
inline constexpr const char* kKeptDecimals =
    "入力された %s は小数点以下 %d 桁の %s として保持されます。";
inline constexpr const char* kKeptInteger = "入力された %s は整数の %s として保持されます。";
std::string kept_decimals_notice(std::string_view typed, std::string_view kept);

// A value stored into a 16-bit integer field: the nearest integer, a half to the even one,
// clamped to -32768..32767 (the files hold 16 bits); not a number gives 0.
int16_t to_int16(double value);

// leading_number then to_int16: an integer typed into a box or cell.
inline int16_t leading_int16(std::string_view text) {
  return to_int16(leading_number(text));
}

} // namespace plat
