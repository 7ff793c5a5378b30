// The numbers the input files are made of ("22.6", "-3", "0.15"), read without the general
// scanner: the engine's readers meet ten thousand of them in a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace plat {
namespace plain_decimal_detail {
// The powers of ten a double holds exactly; a float holds the first eleven.
template <class T>
inline constexpr T kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// scan_plain_decimal past the lone "0".
template <class T> bool read_digits(std::string_view text, T& out, std::size_t& used) {
  static_assert(std::is_same_v<T, double> || std::is_same_v<T, float>);
  // 2^53 and 10^22 for a double, 2^24 and 10^10 for a float
  constexpr std::uint64_t kExactMax = std::is_same_v<T, double> ? (1ULL << 53) : (1ULL << 24);
  constexpr int kDecimalsMax = std::is_same_v<T, double> ? 22 : 10;
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool minus = p != end && *p == '-';
  p += minus ? 1 : 0;
  std::uint64_t m = 0;
  int digits = 0, decimals = 0;
  const char* const whole = p;
  for (; p != end && *p >= '0' && *p <= '9'; ++p, ++digits)
    m = m * 10 + static_cast<unsigned>(*p - '0');
  if (p == whole)
    return false;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    for (; p != end && *p >= '0' && *p <= '9'; ++p, ++digits)
      m = m * 10 + static_cast<unsigned>(*p - '0');
    decimals = static_cast<int>(p - fraction);
    if (decimals == 0)
      return false;
  }
  // 19 digits cannot overflow m
  if (digits > 19 || m > kExactMax || decimals > kDecimalsMax)
    return false;
  if (p != end && (*p == '.' || *p == 'e' || *p == 'E' || *p == 'x' || *p == 'X'))
    return false;
  const T v = static_cast<T>(m) / kTens<T>[decimals];
  out = minus ? -v : v;
  used = static_cast<std::size_t>(p - text.data());
  return true;
}
} // namespace plain_decimal_detail

// A plain decimal at the very start of text: an optional minus, digits, and a point with digits
// after it, followed by nothing or by a character that cannot continue a number (not a digit,
// point, exponent letter or the x of a hexadecimal number). With at most as many digits as the
// type holds exactly and at most as many decimals as it has exact powers of ten, the nearest value
// is the one division of the two (both exact, the division rounded once), which is what
// scan_double_checked / scan_float_checked give. True with out and used set as they would set
// them; false for every other text, left to them.
template <class T>
inline bool scan_plain_decimal(std::string_view text, T& out, std::size_t& used) {
  // "0" alone, the item of every unused entry of the tables, the most frequent of all
  if (!text.empty() && text[0] == '0' && (text.size() == 1 || text[1] == ',')) {
    out = 0;
    used = 1;
    return true;
  }
  return plain_decimal_detail::read_digits(text, out, used);
}

} // namespace plat
