// A failed comparison of texts prints them as text: UTF-8 as it is, CP932 (the files' encoding)
// decoded and marked so, each on one line with its control characters escaped ("\r\n"), rather
// than as escaped bytes ("\x93y\x88\xB3"). Every test program takes this header before its own
// sources (the -include of qlv_test_support in tests/CMakeLists.txt).
//
// GoogleTest prints a compared operand through its UniversalTersePrinter, and a C string
// compared with a std::string through FormatForComparison; the specializations below stand in
// for those of std::string, std::string_view and a list of lines. (The printers GoogleTest's
// own headers already instantiate, as that of a std::string inside a container, cannot be
// specialized: a std::string in another container and the C strings of EXPECT_STREQ keep
// GoogleTest's form, which shows valid UTF-8 "As Text" after the bytes.)
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qlv_test {

// `s` quoted as text: UTF-8 as it is; else CP932 decoded, followed by " (CP932)"; else bytes
// escaped as GoogleTest escapes them. Control characters, quotes and backslashes are escaped.
void print_text(std::string_view s, std::ostream* os);

} // namespace qlv_test

namespace testing::internal {

template <> class UniversalTersePrinter<std::string> {
public:
  static void Print(const std::string& s, std::ostream* os) { qlv_test::print_text(s, os); }
};
template <> class UniversalTersePrinter<std::string_view> {
public:
  static void Print(std::string_view s, std::ostream* os) { qlv_test::print_text(s, os); }
};
template <> class UniversalTersePrinter<std::vector<std::string>> {
public:
  static void Print(const std::vector<std::string>& lines, std::ostream* os) {
    *os << "{";
    for (std::size_t k = 0; k < lines.size(); ++k) {
      *os << (k ? ", " : " ");
      qlv_test::print_text(lines[k], os);
    }
    *os << (lines.empty() ? "}" : " }");
  }
};
template <std::size_t N> class FormatForComparison<char[N], std::string> {
public:
  static std::string Format(const char* value) {
    return ::testing::PrintToString(std::string_view(value));
  }
};
template <std::size_t N> class FormatForComparison<const char[N], std::string> {
public:
  static std::string Format(const char* value) {
    return ::testing::PrintToString(std::string_view(value));
  }
};

} // namespace testing::internal
