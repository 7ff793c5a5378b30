#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <type_traits>

#include "platform/numtext.h"
#include "platform/plain_decimal.h"

namespace {

template <class T> plat::RealScan general(const std::string& text, T& v, size_t& used) {
  if constexpr (std::is_same_v<T, double>)
    return plat::scan_double_checked(text, v, &used);
  else
    return plat::scan_float_checked(text, v, &used);
}

template <class T> auto bits(T v) {
  if constexpr (std::is_same_v<T, double>)
    return std::bit_cast<std::uint64_t>(v);
  else
    return std::bit_cast<std::uint32_t>(v);
}

// Where the plain reading takes a text, the general scanner reads the same bits (the sign of a
// zero included) over the same bytes. Returns whether it took it.
template <class T> bool reads_as_general(const std::string& text) {
  T plain = 7, full = 7;
  size_t plain_used = 99, full_used = 99;
  if (!plat::scan_plain_decimal(text, plain, plain_used))
    return false;
  EXPECT_EQ(general(text, full, full_used), plat::RealScan::number) << text;
  EXPECT_EQ(bits(plain), bits(full)) << text << ": " << plain << " against " << full;
  EXPECT_EQ(plain_used, full_used) << text;
  return true;
}

TEST(PlainDecimal, TakesTheFilesNumbersAndLeavesTheRestToTheScanner) {
  struct Case {
    const char* text;
    bool as_double, as_float;
  };
  const Case cases[] = {
      {"0", true, true},
      {"-3", true, true},
      {"22.6,12.5", true, true},
      {"0.15 ", true, true},
      {"-0.0", true, true},
      {"2.45m", true, true},
      {"16777216", true, true},                // 2^24
      {"16777217", true, false},               // beyond a float's exact integers
      {"9007199254740992", true, false},       // 2^53
      {"9007199254740993", false, false},      // beyond a double's
      {"0.0000000001", true, true},            // ten decimals
      {"0.00000000001", true, false},          // eleven
      {"0.000000000000000001", true, false},   // 19 digits
      {"0.0000000000000000001", false, false}, // 20
      {"00000000000000000001", false, false},
      {"1e5", false, false},
      {"1.5E-3", false, false},
      {"0x1A", false, false},
      {"1.", false, false},
      {".5", false, false},
      {"1.2.3", false, false},
      {"+1", false, false},
      {" 1", false, false},
      {"-", false, false},
      {"", false, false},
      {"inf", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reads_as_general<double>(c.text), c.as_double) << c.text;
    EXPECT_EQ(reads_as_general<float>(c.text), c.as_float) << c.text;
  }
}

// Random decimals of up to 20 digits, the point anywhere, followed by what may stand after a
// value: every text the plain reading takes reads alike, near the limits of both types too.
TEST(PlainDecimal, RandomDecimalsReadAsTheScannerReadsThem) {
  std::mt19937_64 rng(156);
  const char* const after[] = {"", ",", ", 3", " ", "\t", "x", "e5", ".", "E", "m"};
  int taken_double = 0, taken_float = 0;
  for (int k = 0; k < 40000; ++k) {
    const int digits = 1 + static_cast<int>(rng() % 20);
    std::string text = rng() % 4 == 0 ? "-" : "";
    const int point = static_cast<int>(rng() % static_cast<unsigned>(digits + 1));
    for (int i = 0; i < digits; ++i) {
      if (i == point && i > 0)
        text += '.';
      // a lead of zeros now and then, and the nines that round up to the next power
      const auto r = rng() % 12;
      text += static_cast<char>(r < 10 ? '0' + r : r == 10 ? '0' : '9');
    }
    text += after[rng() % std::size(after)];
    taken_double += reads_as_general<double>(text);
    taken_float += reads_as_general<float>(text);
  }
  // the sweep reaches the plain reading often, not only its refusals
  EXPECT_GT(taken_double, 10000);
  EXPECT_GT(taken_float, 5000);
}

} // namespace
