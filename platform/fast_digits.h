// The digits of the formatters (plat::fmt and the formats known when the program is built): one
// implementation, so both write the same bytes.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace plat::digits {

// Bytes that a piece may write past its end (they are overwritten or dropped): short pieces are
// copied and filled in whole words rather than byte by byte.
inline constexpr std::size_t kSlack = 32;

// The four digits of each number below 10000, "0000" to "9999": a number's digits go four at a
// time from a table rather than one division by ten each.
struct FourDigits {
  char d[10000][4];
  constexpr FourDigits() : d() {
    for (int i = 0; i < 10000; ++i) {
      d[i][0] = static_cast<char>('0' + i / 1000);
      d[i][1] = static_cast<char>('0' + i / 100 % 10);
      d[i][2] = static_cast<char>('0' + i / 10 % 10);
      d[i][3] = static_cast<char>('0' + i % 10);
    }
  }
};
inline constexpr FourDigits kFourDigits;

// The decimal digits of n written backwards ending at end ("0" for 0); returns their start. The
// four bytes before the first digit may be written too.
inline char* digits_back(char* end, std::uint64_t n) {
  while (n >= 10000) {
    const std::uint64_t q = n / 10000;
    end -= 4;
    std::memcpy(end, kFourDigits.d[n - q * 10000], 4);
    n = q;
  }
  std::memcpy(end - 4, kFourDigits.d[n], 4);
  return end - (n >= 1000 ? 4 : n >= 100 ? 3 : n >= 10 ? 2 : 1);
}

inline constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The whole number that a >= 0 rounds to at precision decimals (0 to 9) as printf rounds it,
// where the rounding is plain: the rounded product s differs from the exact a * 10^precision by
// at most half the spacing of doubles at s (that error is bounded, never computed), while s - r
// is a whole multiple of that spacing. So when s - r is below a half, the exact product rounds
// to r, as printf rounds the exact binary value. On a half (0.125 to two places, or a product a
// hair off one), for a value that is not finite or one past 2^50 once scaled it gives up: false.
[[gnu::always_inline]] inline bool plain_rounded(double a, int precision, std::uint64_t& n) {
  if (precision < 0 || precision > 9)
    return false;
  const double s = a * kPow10[precision];
  if (!(s < 0x1p50))
    return false;
  // below 2^52, adding and taking away 2^52 rounds to the nearest whole number, ties to even
  const double r = (s + 0x1p52) - 0x1p52;
  if (!(std::fabs(s - r) < 0.5))
    return false;
  n = static_cast<std::uint64_t>(r);
  return true;
}

// "%.{precision}f" of a >= 0 without the general conversion, where plain_rounded takes it;
// nullptr where it does not. The text is written backwards ending at end, as digits_back writes;
// long_text tells whether its digits without the leading zeros (those of the rounded product)
// pass the 15 of plat::kFixedDigitsMax.
[[gnu::always_inline]] inline char* fixed_fast(char* end, double a, int precision,
                                               bool& long_text) {
  std::uint64_t n = 0;
  if (!plain_rounded(a, precision, n))
    return nullptr;
  long_text = n >= 1000000000000000u;
  char* p = end;
  int k = precision; // decimals still to write
  for (; k >= 4; k -= 4) {
    const std::uint64_t q = n / 10000;
    p -= 4;
    std::memcpy(p, kFourDigits.d[n - q * 10000], 4);
    n = q;
  }
  if (k > 0) {
    const std::uint64_t q = k == 1 ? n / 10 : k == 2 ? n / 100 : n / 1000;
    const std::uint64_t unit = k == 1 ? 10 : k == 2 ? 100 : 1000;
    std::memcpy(p - 4, kFourDigits.d[n - q * unit], 4);
    p -= k;
    n = q;
  }
  if (precision > 0)
    *--p = '.';
  return digits_back(p, n);
}

} // namespace plat::digits
