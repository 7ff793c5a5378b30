/*
 * Turns a byte string into one quoted, readable line for test failures. print_text tries strict
 * UTF-8 first and CP932 second; in the other order plain ASCII would be marked as CP932 too.
 */
#include "tests/support/text_printer.h"

#include <cstdio>

#include "platform/cp932.h"

namespace qlv_test {
namespace {

bool trail(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Whether `s` is well-formed UTF-8 (shortest forms, no surrogates).
bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length. 0xC0 and 0xC1 could only start overlong forms, and bytes
    // above 0xF4 lie past U+10FFFF, so they get 0, as a stray trail byte does.
    const std::size_t n = c < 0x80                 ? 1
                          : c >= 0xC2 && c <= 0xDF ? 2
                          : c >= 0xE0 && c <= 0xEF ? 3
                          : c >= 0xF0 && c <= 0xF4 ? 4
                                                   : 0;
    if (n == 0 || i + n > s.size())
      return false;
    for (std::size_t k = 1; k < n; ++k)
      if (!trail(static_cast<unsigned char>(s[i + k])))
        return false;
    const auto c1 = static_cast<unsigned char>(n > 1 ? s[i + 1] : 0);
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) || (c == 0xF0 && c1 < 0x90) ||
        (c == 0xF4 && c1 >= 0x90))
      return false;
    i += n;
  }
  return true;
}

void quoted(std::string_view utf8, std::ostream* os) {
  *os << '"';
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
    case '\r':
      *os << "\\r";
      break;
    case '\n':
      *os << "\\n";
      break;
    case '\t':
      *os << "\\t";
      break;
    case '"':
      *os << "\\\"";
      break;
    case '\\':
      *os << "\\\\";
      break;
    default:
      // Tested on the unsigned value: as a signed char, a UTF-8 byte such as 0xE3 would be
      // negative and be escaped as a control character.
      if (c < 0x20 || c == 0x7F) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        *os << hex;
      } else {
        *os << ch;
      }
    }
  }
  *os << '"';
}

} // namespace

void print_text(std::string_view s, std::ostream* os) {
  if (valid_utf8(s))
    return quoted(s, os);
  if (const auto utf8 = plat::cp932_to_utf8(s)) {
    quoted(*utf8, os);
    *os << " (CP932)";
    return;
  }
  // PrintToString would lead back here through the UniversalTersePrinter specializations and never
  // end.
  testing::internal::PrintStringTo(std::string(s), os);
}

} // namespace qlv_test
