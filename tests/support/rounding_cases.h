// The rounding rule's cases that both programs' routines (RoundValue and marume) must give
// alike, and a guard that runs a test under another process locale.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace qlv_test {

struct RoundingCase {
  const char* name;
  int rule_sw; // 0 rule A, else rule B
  int unit_sw; // line 2 of "MARUME.DAT"
  double value;
  double unit;
  int mode;
  double expected; // its sign bit is checked too
};

// clang-format off
inline constexpr RoundingCase kRoundingCases[] = {
  {"rule B rounds the half up",                 1, 0, 1.2345,   0.001, 0, 1.235},
  {"rule B, two decimals dropped",              1, 0, 12.3456,  0.001, 0, 12.346},
  {"rule B works on the magnitude",             1, 0, -2.5,     1,     0, -3},
  {"rule B bias lifts 100.49999999999999",      1, 0, 1.005,    0.01,  0, 1.01},
  {"any non-zero rule switch is rule B",        2, 0, 2.5,      1,     0, 3},
  {"rule A half to even, down",                 0, 0, 1.2345,   0.001, 0, 1.234},
  {"rule A half to even, up",                   0, 0, 1.2355,   0.001, 0, 1.236},
  {"rule A beyond the half band",               0, 0, 1.23451,  0.001, 0, 1.235},
  {"rule A 2.5 to even 2",                      0, 0, 2.5,      1,     0, 2},
  {"rule A 3.5 to even 4",                      0, 0, 3.5,      1,     0, 4},
  {"rule A -2.5 to even -2",                    0, 0, -2.5,     1,     0, -2},
  {"rule A band above the half",                0, 0, 2.50005,  1,     0, 2},
  {"rule A band below the half",                0, 0, 2.49995,  1,     0, 2},
  {"rule A band below the half, odd",           0, 0, 3.49995,  1,     0, 4},
  {"rule A just above the band",                0, 0, 2.5002,   1,     0, 3},
  {"rule A just below the band",                0, 0, 2.4998,   1,     0, 2},
  {"rule A unit 0.01 to even down",             0, 0, 0.125,    0.01,  0, 0.12},
  {"rule A unit 0.01 to even up",               0, 0, 0.135,    0.01,  0, 0.14},
  {"rule A 100.49999999999999 is in the band",  0, 0, 1.005,    0.01,  0, 1.00},
  {"rule A quotient above 2^31 to even",        0, 0, 2147483648.5, 1, 0, 2147483648.0},
  {"rule A odd quotient above 2^31",            0, 0, 2147483649.5, 1, 0, 2147483650.0},
  {"rule A odd quotient above 2^32, negative",  0, 0, -4294967297.5, 1, 0, -4294967298.0},
  {"unit switch makes 0.001 into 0.01",         1, 1, 1.2345,   0.001, 0, 1.23},
  {"unit switch, second case",                  1, 1, 12.3456,  0.001, 0, 12.35},
  {"unit switch leaves 0.0001 alone",           1, 1, 1.23456,  0.0001, 0, 1.2346},
  {"unit switch leaves 0.01 alone",             1, 1, 12.3456,  0.01,  0, 12.35},
  {"unit switch also in mode 1",                1, 1, 1.2389,   0.001, 1, 1.23},
  {"unit switch 2 has no effect",               1, 2, 1.2345,   0.001, 0, 1.235},
  {"down: within 0.001 below a multiple",       1, 0, 2.9995,   1,     1, 3},
  {"down: beyond the tolerance",                1, 0, 2.998,    1,     1, 2},
  {"down is toward zero",                       1, 0, -2.7,     1,     1, -2},
  {"up: within 0.001 above a multiple",         1, 0, 2.0005,   1,     2, 2},
  {"up: beyond the tolerance",                  1, 0, 2.002,    1,     2, 3},
  {"up is away from zero",                      1, 0, -2.2,     1,     2, -3},
  {"up to 5 (graph axis)",                      1, 0, 12.1,     5,     2, 15},
  {"up of zero stays zero",                     1, 0, 0.0,      1,     2, 0},
  {"mode 3: first dropped 4, more digits",      1, 0, 2.45,     1,     3, 2},
  {"mode 3: first dropped 5, more digits",      1, 0, 2.55,     1,     3, 3},
  {"mode 3: 2.4995 rounds half up",             1, 0, 2.4995,   1,     3, 3},
  {"mode 4: first dropped 5 to even down",      1, 0, 2.59,     1,     4, 2},
  {"mode 4: first dropped 5 to even up",        1, 0, 3.59,     1,     4, 4},
  {"mode 4: first dropped 6 up",                1, 0, 2.61,     1,     4, 3},
  {"mode 4: first dropped 4 down",              1, 0, -2.49,    1,     4, -2},
  {"negative rounded to zero keeps its sign B", 1, 0, -0.0004,  0.001, 0, -0.0},
  {"negative rounded to zero keeps its sign A", 0, 0, -0.0004,  0.001, 0, -0.0},
  {"negative rounded down to zero",             1, 0, -0.4,     1,     1, -0.0},
  {"zero stays zero",                           0, 0, 0.0,      0.001, 0, 0.0},
  {"mode 9 untouched with the unit switch",     1, 1, 1.23456,  0.001, 9, 1.23456},
  {"a zero unit leaves the value alone",        1, 0, 1.23456,  0,     0, 1.23456},
  // The bias 10^(k - 14) would reach a whole unit at 1e14 units and add it to every value; it
  // stays at most a tenth of a unit.
  {"bias of a tenth at 1e13 units lifts .42",   1, 0, 10000000000000.42, 1, 0, 10000000000001.0},
  {"a multiple at 1e14 units stays, rule B",    1, 0, 1e11,     0.001, 0, 1e11},
  {"a multiple at 1e14 units stays, rule A",    0, 0, -1e11,    0.001, 0, -1e11},
  {"bias stays a tenth past 1e14 units",        1, 0, 100000000000000.375, 1, 0, 1e14},
  // From 2^52 on every double is whole: a + 0.5 would round an odd one to its even neighbour.
  {"an odd whole quotient past 2^52 stays",     1, 0, 4503599627370497.0, 1, 0, 4503599627370497.0},
  {"up of an odd whole quotient past 2^52",     1, 0, 4503599627370497.0, 1, 2, 4503599627370497.0},
};
// clang-format on

// Runs every case through round(rule_sw, unit_sw, value, unit, mode); the sign bit must match
// too, so that a negative value rounded to nothing stays -0.0.
template <class Round> void check_rounding_cases(Round round) {
  for (const auto& c : kRoundingCases) {
    double got = round(c.rule_sw, c.unit_sw, c.value, c.unit, c.mode);
    EXPECT_DOUBLE_EQ(got, c.expected) << c.name;
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.name;
  }
}

// Sets the process locale for the life of the object and restores "C" afterwards.
class ScopedLocale {
public:
  explicit ScopedLocale(const char* name) : ok_(std::setlocale(LC_ALL, name) != nullptr) {}
  ~ScopedLocale() { std::setlocale(LC_ALL, "C"); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  bool ok() const { return ok_; }

private:
  bool ok_;
};

} // namespace qlv_test
