#include "platform/input_numbers.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/numtext.h"
#include "platform/rounding_rule.h"

namespace plat {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the longest leading part of s (blanks already gone) that reads as a number; 0 when
// none does.
size_t number_length(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    ++i;
  size_t digits = 0;
  while (i < s.size() && is_digit(s[i]))
    ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i]))
      ++i, ++digits;
  }
  if (digits == 0)
    return 0;
  // An exponent counts only with at least one digit after it: "2E" reads as 2.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-'))
      ++j;
    size_t k = j;
    while (k < s.size() && is_digit(s[k]))
      ++k;
    if (k > j)
      i = k;
  }
  return i;
}

// The full-width characters a number is typed with, by their UTF-8 bytes, and their ASCII forms.
struct WideForm {
  std::string_view utf8;
  char ascii;
};
constexpr WideForm kWideForms[] = {
    {"\xEF\xBC\x8E", '.'}, // FULLWIDTH FULL STOP
    {"\xEF\xBC\x8D", '-'}, // FULLWIDTH HYPHEN-MINUS
    {"\xE2\x88\x92", '-'}, // MINUS SIGN (the other reading of the same CP932 character)
    {"\xEF\xBC\x8B", '+'}, // FULLWIDTH PLUS SIGN
    {"\xE3\x80\x80", ' '}, // IDEOGRAPHIC SPACE
};

double read_number(std::string_view number) {
  double v = 0.0;
  // Beyond the double range scan_double_checked refuses the text: that is the 0 of the rule.
  return scan_double_checked(number, v) == RealScan::number ? v : 0.0;
}

std::string without_blanks(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ')
      s += c;
  return s;
}

// Decimal units as literals, so that 3 decimals divide by the same 0.001 as the project files'
// "0.000" form.
constexpr double kUnits[] = {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001, 0.0000001};
constexpr int kMaxDecimals = 7;

} // namespace

namespace {

// The full-width character a number is typed with at the start of rest: its length in bytes and
// its ASCII form; 0 bytes for any other character.
struct WideAt {
  size_t bytes = 0;
  char ascii = 0;
};
WideAt wide_at(std::string_view rest) {
  // FULLWIDTH DIGIT ZERO..NINE: EF BC 90..99.
  if (rest.size() >= 3 && static_cast<unsigned char>(rest[0]) == 0xEF &&
      static_cast<unsigned char>(rest[1]) == 0xBC && static_cast<unsigned char>(rest[2]) >= 0x90 &&
      static_cast<unsigned char>(rest[2]) <= 0x99)
    return {3, static_cast<char>('0' + (static_cast<unsigned char>(rest[2]) - 0x90))};
  for (const WideForm& w : kWideForms)
    if (rest.substr(0, w.utf8.size()) == w.utf8)
      return {w.utf8.size(), w.ascii};
  return {};
}

} // namespace

std::string half_width_number_text(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const WideAt w = wide_at(utf8.substr(i));
    if (w.bytes == 0) {
      out += utf8[i++];
      continue;
    }
    out += w.ascii;
    i += w.bytes;
  }
  return out;
}

std::string full_width_number_note(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    const WideAt w = wide_at(utf8.substr(i));
    if (w.bytes == 0)
      continue;
    const std::string what = w.ascii == ' '
                                 ? std::string("全角の空白")
                                 : "全角の文字「" + std::string(utf8.substr(i, w.bytes)) + "」";
    return what + "があります。数値は半角の数字と記号で書いてください。";
  }
  return "";
}

double leading_number(std::string_view text) {
  std::string s = without_blanks(half_width_number_text(text));
  size_t n = number_length(s);
  return n == 0 ? 0.0 : read_number(std::string_view(s).substr(0, n));
}

bool reads_as_number(std::string_view typed) {
  const std::string text = half_width_number_text(typed);
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos)
    return false;
  size_t e = text.find_last_not_of(' ');
  std::string_view s = std::string_view(text).substr(b, e - b + 1);
  if (number_length(s) != s.size())
    return false;
  double v = 0.0;
  return scan_double_checked(s, v) == RealScan::number;
}

bool begins_with_number(std::string_view text) {
  return number_length(without_blanks(half_width_number_text(text))) > 0;
}

std::string format_number(double value, std::string_view pattern) {
  size_t point = pattern.find('.');
  int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  if (decimals > kMaxDecimals)
    decimals = kMaxDecimals;
  bool integer_digit = point != 0;
  if (!std::isfinite(value)) {
    note_nonfinite();
    value = 0.0;
  }
  double unit = kUnits[decimals];
  // Half away from zero: rule B of the rounding rule, in the main program's form.
  double n = rounded_count(std::fabs(value / unit), 0, 1, RoundingForm::main_program);
  // Beyond 15 digits (integer digits and decimals together) the fixed form shows the binary
  // value's noise, and reading it back changes the value: 99999999999999 with three decimals
  // would gain 0.094 at every leave. Such values show in the exponent form with the shortest
  // digits that read back as the same double.
  static_assert(kFixedDigitsMax == 15);
  if (!(n < 1e15))
    return exponent_text(value);
  std::string s = fmt("%.*f", decimals, n * unit);
  if (!integer_digit && s[0] == '0' && s.size() > 1)
    s.erase(0, 1);
  if (n != 0.0 && value < 0.0)
    s.insert(0, 1, '-');
  return s;
}

std::string typed_number(double value) {
  std::string form = "0.000";
  for (double scale = 1000; form.size() < 8; scale *= 10, form += '0')
    if (std::fabs(value * scale - std::nearbyint(value * scale)) <= 1e-6)
      break;
  return format_number(value, form);
}

std::string shown_number_text(double value, std::string_view pattern) {
  if (!pattern.empty()) {
    std::string s = format_number(value, pattern);
    if (leading_number(s) == value)
      return s;
  }
  std::string s = shortest_double(value);
  return s.find('e') == std::string::npos ? s : exponent_text(value);
}

std::string kept_decimals_notice(std::string_view typed, std::string_view kept) {
  const std::string given = without_blanks(half_width_number_text(typed));
  const size_t length = number_length(given);
  const std::string shown = without_blanks(half_width_number_text(kept));
  if (length == 0 || !reads_as_number(shown) || shown.find_first_of("Ee") != std::string::npos)
    return "";
  const size_t point = shown.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
  const double value = read_number(std::string_view(given).substr(0, length));
  const double held = leading_number(shown);
  const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
  if (held == value || decimals > kMaxDecimals ||
      leading_number(format_number(value, pattern)) != held)
    return "";
  const std::string number = given.substr(0, length);
  return decimals == 0 ? fmt(kKeptInteger, number.c_str(), shown.c_str())
                       : fmt(kKeptDecimals, number.c_str(), decimals, shown.c_str());
}

int16_t to_int16(double value) {
  if (std::isnan(value))
    return 0;
  if (value <= -32768.0)
    return -32768;
  if (value >= 32767.0)
    return 32767;
  double r = std::floor(value + 0.5);
  // A half goes to the even neighbour.
  if (r - value == 0.5 && std::fmod(r, 2.0) != 0.0)
    r -= 1.0;
  return static_cast<int16_t>(r);
}

} // namespace plat
