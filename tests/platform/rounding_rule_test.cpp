// The rounding's bias taken from a table and comparisons must be the very double that log10 and
// pow give: checked against the library-call form over values where the two could part.
#include "platform/rounding_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

using plat::RoundingForm;

double library_bias(double a, int offset, RoundingForm form) {
  if (a == 0.0)
    return form == RoundingForm::engine ? 0.0 : std::pow(10.0, -offset);
  double lg = std::log10(a);
  double k = form == RoundingForm::engine ? std::trunc(lg) : std::floor(lg);
  return std::pow(10.0, std::min(k - offset, -1.0));
}

// Mode 0 as the library-call form computes it.
double library_round(double value, double unit, int rule_sw, RoundingForm form) {
  double q = value / unit;
  if (std::isinf(q) && std::isfinite(value))
    return value; // an overflowing quotient leaves the value
  double s = q >= 0.0 ? 1.0 : -1.0;
  double a = std::fabs(q);
  double bias = library_bias(a, 14, form);
  double n;
  if (a >= 0x1p52)
    return value;
  if (rule_sw != 0) {
    n = std::floor(a + 0.5 + bias);
  } else {
    double i = form == RoundingForm::engine ? std::floor(a + bias) : std::trunc(a);
    double f = a - i;
    if (f > 0.4999 && f < 0.5001)
      n = std::fmod(i, 2.0) == 0.0 ? i : i + 1.0;
    else
      n = std::floor(a + 0.5 + bias);
  }
  return n * s * unit;
}

double library_decimals(double x, int digits) {
  if (x == 0.0)
    return 0.0;
  double scale = std::pow(10.0, digits);
  double v = std::fabs(x) * scale;
  if (v >= 0x1p52)
    return x;
  double bias = library_bias(v, 15, RoundingForm::engine);
  double i = std::floor(v + bias);
  double f = v - i;
  double n = (f > 0.4999 && f < 0.5001) ? (std::fmod(i, 2.0) == 0.0 ? i : i + 1.0)
                                        : std::floor(v + 0.5 + bias);
  n /= scale;
  return x < 0.0 ? -n : n;
}

bool same(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

std::vector<double> hard_values() {
  std::vector<double> v = {0.0,
                           -0.0,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  // Powers of ten and their neighbours a few units in the last place away, and halves.
  for (int e = -330; e <= 310; ++e) {
    for (double base : {1.0, 5.0, 2.5, 9.9995, 0.5}) {
      double p = base * std::pow(10.0, e);
      if (!std::isfinite(p))
        continue;
      double lo = p, hi = p;
      v.push_back(p);
      for (int i = 0; i < 4; ++i) {
        lo = std::nextafter(lo, 0.0);
        hi = std::nextafter(hi, std::numeric_limits<double>::infinity());
        v.push_back(lo);
        v.push_back(hi);
      }
      v.push_back(p * (1.0 + 1e-9));
      v.push_back(p * (1.0 - 1e-9));
    }
  }
  std::mt19937_64 rng(20261213);
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    v.push_back(d);
    v.push_back(static_cast<double>(static_cast<std::int64_t>(rng() % 2000000) - 1000000) / 1000.0);
  }
  return v;
}

TEST(RoundingRule, TableBiasGivesTheLibraryResult) {
  const std::vector<double> values = hard_values();
  for (double x : values)
    for (double unit : {1.0, 0.001, 0.01})
      for (int rule_sw : {0, 1})
        for (RoundingForm form : {RoundingForm::engine, RoundingForm::main_program}) {
          // From 1e15 units on the fraction comes from the value's remainder, not from a bias
          // (ARoundedValueStaysItselfWhenRoundedAgain).
          const double q = std::fabs(x / unit);
          if (q >= 1e15 && q < 0x1p52)
            continue;
          double want = library_round(x, unit, rule_sw, form);
          double got = plat::round_by_rule(x, unit, 0, rule_sw, 0, form);
          ASSERT_TRUE(same(want, got)) << x << " unit " << unit << " rule " << rule_sw;
        }
  for (double x : values)
    for (int digits : {0, 1, 3, 6}) {
      ASSERT_TRUE(same(library_decimals(x, digits), plat::round_decimals_rule_a(x, digits)))
          << x << " digits " << digits;
    }
}

// Quotients a few 1e-14 short of a half, against the results the rule gives by hand: the bias
// is 10^(e - 14), e the decimal exponent of the quotient (truncated toward zero by the engine,
// floored by the main program), and only a shortfall below the bias is lifted over the half.
TEST(RoundingRule, BiasLiftsOnlyWhatLiesWithinItBelowAHalf) {
  struct Case {
    double q;
    int rule_sw;
    RoundingForm form;
    double want;
  };
  constexpr auto E = RoundingForm::engine;
  constexpr auto M = RoundingForm::main_program;
  const Case cases[] = {
      // 1 <= q < 10: e = 0, bias 1e-14 in both forms.
      {2.49999999999996, 1, E, 2.0},  // 4e-14 short: stays below
      {2.499999999999995, 1, E, 3.0}, // 5e-15 short: lifted
      {1.49999999999996, 1, E, 1.0},
      {9.49999999999996, 1, E, 9.0},
      {-2.49999999999996, 1, E, -2.0},
      {2.49999999999996, 1, M, 2.0},
      {2.499999999999995, 1, M, 3.0},
      // 10 <= q < 100: e = 1, bias 1e-13.
      {12.4999999999998, 1, E, 12.0},  // 2e-13 short
      {12.49999999999995, 1, E, 13.0}, // 5e-14 short
      // 0.1 <= q < 1: e = 0 for the engine (bias 1e-14), -1 for the main program (1e-15).
      {0.499999999999996, 1, E, 1.0},
      {0.499999999999996, 1, M, 0.0},
      // Rule A takes such a quotient as a half and goes to the even neighbour.
      {2.49999999999996, 0, E, 2.0},
      {3.49999999999996, 0, E, 4.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::round_by_rule(c.q, 1.0, 0, c.rule_sw, 0, c.form), c.want)
        << c.q << " rule " << c.rule_sw << (c.form == E ? " engine" : " main program");
}

} // namespace

namespace {

// A quotient that overflows leaves the value as it is; before, -1e308 in 0.01 became -inf.
TEST(RoundingRule, HugeValuesStayFinite) {
  for (RoundingForm form : {RoundingForm::engine, RoundingForm::main_program})
    for (int mode : {0, 1, 2, 3, 4})
      for (double v : {-1e308, 1e308, -std::numeric_limits<double>::max()})
        for (double unit : {0.01, 0.001, 0.0001}) {
          const double r = plat::round_by_rule(v, unit, mode, 1, 0, form);
          EXPECT_EQ(r, v) << v << " in " << unit << " mode " << mode;
        }
}

// Rounded again, a rounded value stays itself, and so does its text read back: the rounding
// that saved a value must not carry it on by a unit at the next save (1e11 in 0.001 once became
// 100000000000.001, and gained 0.001 at every save). Values of every decade up to 1e15 in the
// callers' units, both rules and both forms; the text with the unit's decimals, as the files
// write it, wherever it holds all of the value's digits (15 at most).
TEST(RoundingRule, ARoundedValueStaysItselfWhenRoundedAgain) {
  std::mt19937_64 rng(20261214);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  const double units[] = {0.0001, 0.001, 0.01, 0.1, 1.0, 2.0, 5.0, 10.0, 100.0};
  for (int e = -4; e <= 15; ++e)
    for (int i = 0; i < 400; ++i) {
      // the power itself, a multiple of the unit a hair off, and random mantissas
      double x = i == 0 ? 1.0 : i == 1 ? 1.0 + 3e-16 : mantissa(rng);
      x *= std::pow(10.0, e) * (i % 2 == 0 ? 1.0 : -1.0);
      for (double unit : units)
        for (int rule_sw : {0, 1})
          for (RoundingForm form : {RoundingForm::engine, RoundingForm::main_program}) {
            const double r = plat::round_by_rule(x, unit, 0, rule_sw, 0, form);
            ASSERT_EQ(plat::round_by_rule(r, unit, 0, rule_sw, 0, form), r)
                << x << " in " << unit << " gave " << r;
            if (!(std::fabs(r / unit) < 1e15))
              continue;
            const int decimals = unit < 1.0 ? static_cast<int>(std::lround(-std::log10(unit))) : 0;
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", decimals, r);
            const double back = std::strtod(text, nullptr);
            ASSERT_EQ(plat::round_by_rule(back, unit, 0, rule_sw, 0, form), r)
                << x << " in " << unit << " saved as " << text;
          }
    }
}

TEST(RoundingRule, DecimalsRoundByRuleAHalfToEven) {
  struct Case {
    const char* name;
    double value;
    int digits;
    double expected;
  } cases[] = {
      {"area term half to even up", 7.2175, 3, 7.218},
      {"half to even down", 7.2165, 3, 7.216},
      {"negative keeps its sign", -7.2175, 3, -7.218},
      {"1000.5 to even 1000", 1.0005, 3, 1.0},
      {"2001.5 to even 2002", 2.0015, 3, 2.002},
      {"beyond the half band", 1.23451, 3, 1.235},
      {"just below the band", 2.49985, 3, 2.5},
      {"six decimals", 0.0000125, 6, 0.000012},
      {"six decimals, ordinary", 12.3456789, 6, 12.345679},
      {"zero", 0.0, 3, 0.0},
      {"pa of the sample wedge", 83.34649, 3, 83.346},
  };
  for (const auto& c : cases) {
    double got = plat::round_decimals_rule_a(c.value, c.digits);
    EXPECT_DOUBLE_EQ(got, c.expected) << c.name;
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.name;
  }
}

} // namespace
