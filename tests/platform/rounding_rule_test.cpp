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

bool library_even(double whole) {
  return std::fmod(whole, 2.0) == 0.0;
}

// The count of units by mode as the library-call form computes it, for 0 <= a < 2^52.
double library_count(double a, int mode, int rule_sw, RoundingForm form) {
  if (mode == 1)
    return std::floor(a + 0.001);
  if (mode == 2)
    return std::floor(a - 0.001) + 1.0;
  if (mode != 0) {
    // the first dropped digit; mode 3 rounds half up when further digits follow it
    double j = std::floor(a + 0.001);
    double ten = 10.0 * a + 0.001;
    double t = std::floor(ten);
    if (mode == 3 && ten - t > 0.001)
      return std::floor(a + 0.501);
    double d = std::fmod(t, 10.0);
    if (d == 5.0)
      return library_even(j) ? j : j + 1.0;
    return d > 5.0 ? j + 1.0 : j;
  }
  double bias = library_bias(a, 14, form);
  if (rule_sw != 0)
    return std::floor(a + 0.5 + bias);
  double i = form == RoundingForm::engine ? std::floor(a + bias) : std::trunc(a);
  double f = a - i;
  if (f > 0.4999 && f < 0.5001)
    return library_even(i) ? i : i + 1.0;
  return std::floor(a + 0.5 + bias);
}

// The whole rule as the library-call form computes it. A coarse quotient (1e15 units and up)
// takes its fraction from the value's remainder.
double library_round(double value, double unit, int mode, int rule_sw, int unit_sw,
                     RoundingForm form) {
  if (mode == 9 || unit == 0.0 || !std::isfinite(unit))
    return value;
  if (unit_sw == 1 && std::fabs(unit - 0.001) < 0.0001)
    unit = 0.01;
  double q = value / unit;
  if (std::isinf(q) && std::isfinite(value))
    return value; // an overflowing quotient leaves the value
  if (form == RoundingForm::main_program && (mode < 0 || mode > 4))
    return 0.0;
  if (mode < 0 || mode > 4)
    mode = 4;
  double s = q >= 0.0 ? 1.0 : -1.0;
  double a = std::fabs(q);
  if (a >= 0x1p52)
    return value;
  double n;
  if (mode == 0 && a >= 1e15) {
    n = std::round(a);
    double f = std::fma(-n, unit, std::fabs(value)) / unit;
    if (rule_sw == 0 && std::fabs(f) > 0.4999 && std::fabs(f) < 0.5001)
      n = library_even(n) ? n : f > 0.0 ? n + 1.0 : n - 1.0;
    else if (f >= 0.5)
      n += 1.0;
    else if (f < -0.5)
      n -= 1.0;
  } else {
    n = library_count(a, mode, rule_sw, form);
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

// A double of random bits: NaNs, infinities and subnormals turn up among the rest.
double random_bits(std::mt19937_64& rng) {
  const std::uint64_t bits = rng();
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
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
    v.push_back(random_bits(rng));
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
          double want = library_round(x, unit, 0, rule_sw, 0, form);
          double got = plat::round_by_rule(x, unit, 0, rule_sw, 0, form);
          ASSERT_TRUE(same(want, got)) << x << " unit " << unit << " rule " << rule_sw;
        }
  for (double x : values)
    for (int digits : {0, 1, 3, 6}) {
      ASSERT_TRUE(same(library_decimals(x, digits), plat::round_decimals_rule_a(x, digits)))
          << x << " digits " << digits;
    }
}

// Quotients where a short way could part from the bias's result: around halves (inside the
// bias, at about ten times it and between), at the edges of rule A's band, a hair around whole
// numbers, at the digits the first-dropped-digit modes look at, on whole parts up to and past
// 1e12, 1e15 and 2^52; both signs, a few units in the last place either side.
std::vector<double> edge_quotients() {
  const double wholes[] = {0.0,      1.0,       2.0,      3.0,      10.0,           11.0,
                           12345.0,  1000001.0, 1e9 + 3,  1e11 + 1, 999999999999.0, 1e12,
                           1e12 + 1, 1e13,      1e14 + 1, 1e15 + 1, 0x1p51 + 1,     0x1p52 - 3};
  std::vector<double> fractions = {0.0,    0.4999, 0.5001, 0.49989, 0.50011, 0.5,
                                   0.0999, 0.1001, 0.05,   0.45,    0.55,    0.95,
                                   0.001,  0.999,  0.0009, 0.9991,  0.5009,  0.4991};
  std::vector<double> v = {0.0,
                           -0.0,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (double w : wholes) {
    std::vector<double> f = fractions;
    for (double times : {0.3, 0.5, 1.0, 2.0, 9.0, 10.0, 11.0, 50.0}) {
      const double d = (w + 1.0) * 1e-14 * times;
      for (double at : {0.0, 0.5, 1.0}) {
        f.push_back(at - d);
        f.push_back(at + d);
      }
    }
    for (double x : f) {
      double lo = w + x, hi = lo;
      for (int i = 0; i < 3; ++i) {
        for (double y : {lo, hi}) {
          v.push_back(y);
          v.push_back(-y);
        }
        lo = std::nextafter(lo, 0.0);
        hi = std::nextafter(hi, std::numeric_limits<double>::infinity());
      }
    }
  }
  // small quotients of every decade
  for (int e = -20; e <= -1; ++e)
    for (double m : {1.0, 4.9999999999999, 5.0, 5.000000000001, 9.99999999999999})
      v.push_back(m * std::pow(10.0, e));
  std::mt19937_64 rng(20261218);
  for (int i = 0; i < 3000; ++i) {
    v.push_back(random_bits(rng));
    v.push_back(static_cast<double>(static_cast<std::int64_t>(rng() % 20000001) - 10000000) /
                1000.0);
    v.push_back(std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 90)));
  }
  return v;
}

// Every mode, known or not, both rules, both forms and the unit switch against the rule
// computed with the library's log10, pow, floor and fmod, over the quotients above in three
// units. The count alone (the boxes' entry) as well.
TEST(RoundingRule, EveryModeGivesTheLibraryResult) {
  const std::vector<double> quotients = edge_quotients();
  for (double q : quotients)
    for (double unit : {1.0, 0.001, 0.01}) {
      const double x = q * unit;
      for (int mode : {0, 1, 2, 3, 4, 9, -1, 5})
        for (int rule_sw : {0, 1})
          for (RoundingForm form : {RoundingForm::engine, RoundingForm::main_program})
            for (int unit_sw : {0, 1}) {
              const double want = library_round(x, unit, mode, rule_sw, unit_sw, form);
              const double got = plat::round_by_rule(x, unit, mode, rule_sw, unit_sw, form);
              ASSERT_TRUE(same(want, got))
                  << std::hexfloat << x << " unit " << unit << " mode " << mode << " rule "
                  << rule_sw << " switch " << unit_sw << " form " << static_cast<int>(form);
            }
    }
  // Units with no multiples (zero, infinite, NaN) and a negative one.
  for (double x : quotients)
    for (double unit : {0.0, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN(), -0.01})
      for (int mode : {0, 2, 9})
        for (int rule_sw : {0, 1})
          for (RoundingForm form : {RoundingForm::engine, RoundingForm::main_program}) {
            const double want = library_round(x, unit, mode, rule_sw, 0, form);
            const double got = plat::round_by_rule(x, unit, mode, rule_sw, 0, form);
            ASSERT_TRUE(same(want, got))
                << std::hexfloat << x << " unit " << unit << " mode " << mode;
          }
  for (double q : quotients) {
    const double a = std::fabs(q);
    if (!(a < 0x1p52))
      continue;
    for (int mode : {0, 1, 2, 3, 4, -1, 5})
      for (int rule_sw : {0, 1})
        for (RoundingForm form : {RoundingForm::engine, RoundingForm::main_program}) {
          const int acts_as = mode < 0 || mode > 4 ? 4 : mode;
          ASSERT_TRUE(same(library_count(a, acts_as, rule_sw, form),
                           plat::rounded_count(a, mode, rule_sw, form)))
              << std::hexfloat << a << " mode " << mode;
        }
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
