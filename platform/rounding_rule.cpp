#include "platform/rounding_rule.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace plat {
namespace {

// Every value is rounded on its way into a report, and a trial does so for every step: log10
// and pow per rounding cost more than the rest of the chain. Powers of ten come from a table of
// std::pow's own results and the exponent from comparisons with them, so the bias is the same
// double the two library calls give.
constexpr int kPowLow = -400;
constexpr int kPowHigh = 400;

// 10^e for kPowLow <= e <= kPowHigh, and the bounds within which a quotient's exponent is
// decided by comparison alone. Made on first use, not at start-up: other start-up code may
// round already.
struct Pow10Table {
  std::array<double, kPowHigh - kPowLow + 1> pow;
  std::array<double, kPowHigh - kPowLow + 1> above; // 10^e (1 + 1e-9)
  std::array<double, kPowHigh - kPowLow + 1> below; // 10^e (1 - 1e-9)
  Pow10Table() {
    for (int i = kPowLow; i <= kPowHigh; ++i) {
      const auto at = static_cast<std::size_t>(i - kPowLow);
      pow[at] = std::pow(10.0, i);
      above[at] = pow[at] * (1.0 + 1e-9);
      below[at] = pow[at] * (1.0 - 1e-9);
    }
  }
  double of(int e) const {
    return e < kPowLow || e > kPowHigh ? std::pow(10.0, e)
                                       : pow[static_cast<std::size_t>(e - kPowLow)];
  }
};

// The rare case kept out of line, so that the common one inlines into the rounding.
[[gnu::noinline]] double log10_by_library(double a, bool toward_zero) {
  double lg = std::log10(a);
  return toward_zero ? std::trunc(lg) : std::floor(lg);
}

// floor(log10 a) (trunc with toward_zero) for a > 0, as std::log10 would give it. Away from
// the powers of ten the comparison decides; within 1e-9 of one, log10 itself does.
[[gnu::always_inline]] inline double log10_whole(double a, bool toward_zero, const Pow10Table& t) {
  if (a >= 1e-290 && a <= 1e290) {
    // a = m 2^two with 1 <= m < 2; two log10(2), floored, is within one of the answer.
    const int two = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1023;
    auto i = static_cast<std::size_t>(((two * 78913) >> 18) - kPowLow);
    if (t.pow[i] > a)
      --i;
    else if (t.pow[i + 1] <= a)
      ++i;
    if (a > t.above[i] && a < t.below[i + 1]) {
      const int k = static_cast<int>(i) + kPowLow;
      return toward_zero && k < 0 ? k + 1.0 : k;
    }
  }
  return log10_by_library(a, toward_zero);
}

// The bias never exceeds a tenth of a unit. Uncapped, it reaches a whole unit for quotients of
// 1e14 and above (1e15 in the decimal-count form) and adds one unit to every value, a whole
// multiple too, each time it is rounded: 1e11 in 0.001 became 100000000000.001, and again at
// every save. Below those quotients the cap changes nothing.
constexpr int kLargestBiasExponent = -1;

// Lifts a quotient whose floating-point form lies a hair below a half over it: a relative bias
// of about 1e-14 (1e-15 for the decimal-count form).
[[gnu::always_inline]] inline double bias_of(double a, int exponent_offset, RoundingForm form) {
  static const Pow10Table table;
  if (a == 0.0)
    return form == RoundingForm::engine ? 0.0 : table.of(-exponent_offset);
  double k = log10_whole(a, form == RoundingForm::engine, table);
  if (!std::isfinite(k))
    return std::pow(10.0, k - exponent_offset);
  return table.of(std::min(static_cast<int>(k) - exponent_offset, kLargestBiasExponent));
}

// From 2^52 on every double is a whole number, and a + 0.5 would round to the even neighbour:
// an odd quotient would gain one.
constexpr double kAllWhole = 4503599627370496.0;
// From 1e15 on a quotient's doubles lie an eighth of a unit apart or more: value / unit of a
// value stored as a multiple may land half a unit away from it, and the next rounding would
// carry it on by one unit.
constexpr double kCoarseQuotient = 1e15;

// Whole numbers stay in doubles throughout: quotients above 2^31 keep their parity. Below 2^63
// the cast to a 64-bit integer is exact and costs less than the library's remainder.
constexpr double kWholeInInt64 = 9223372036854775808.0; // 2^63

bool is_even(double whole) {
  if (std::fabs(whole) < kWholeInInt64)
    return (static_cast<std::int64_t>(whole) & 1) == 0;
  return std::fmod(whole, 2.0) == 0.0;
}

// whole mod 10 with the sign of whole, as std::fmod gives it (the sign of a zero aside).
double last_digit(double whole) {
  if (std::fabs(whole) < kWholeInInt64)
    return static_cast<double>(static_cast<std::int64_t>(whole) % 10);
  return std::fmod(whole, 10.0);
}

double rule_b(double a, double bias) {
  return std::floor(a + 0.5 + bias);
}

// A fraction within 0.0001 of a half counts as a half and goes to the even neighbour.
double rule_a(double a, double i, double bias) {
  double f = a - i;
  if (f > 0.4999 && f < 0.5001)
    return is_even(i) ? i : i + 1.0;
  return rule_b(a, bias);
}

[[gnu::noinline]] double ordinary_by_bias(double a, int rule_sw, RoundingForm form) {
  double bias = bias_of(a, 14, form);
  if (rule_sw != 0)
    return rule_b(a, bias);
  double i = form == RoundingForm::engine ? std::floor(a + bias) : std::trunc(a);
  return rule_a(a, i, bias);
}

// Quotients below this take the short way when their fraction is clear of a half.
constexpr double kShortWayBelow = 1e12;

// The bias is at most 1e-14 max(a, 1) in either form. A fraction further than ten times that
// from a half cannot be carried over it: the count is the whole part, or one more above a
// half, and rule A's band needs no bias either. Near a whole number the bias may lift the
// integer part by one, but then the fraction is negative and lies outside the band, so the
// count is the same. Gives the bias's result for every such quotient, without the bias.
// The same holds for the decimal-count form, whose bias is a tenth of that.
[[gnu::always_inline]] inline bool clear_of_half(double a, int rule_sw, double& count) {
  if (!(a >= 0.0 && a < kShortWayBelow))
    return false;
  const double i = static_cast<double>(static_cast<std::int64_t>(a));
  const double f = a - i; // exact
  if (!(std::fabs(f - 0.5) > (a + 1.0) * 1e-13))
    return false;
  if (rule_sw == 0 && f > 0.4999 && f < 0.5001)
    count = is_even(i) ? i : i + 1.0;
  else
    count = f > 0.5 ? i + 1.0 : i;
  return true;
}

[[gnu::always_inline]] inline double ordinary(double a, int rule_sw, RoundingForm form) {
  double count;
  return clear_of_half(a, rule_sw, count) ? count : ordinary_by_bias(a, rule_sw, form);
}

// Modes 3 and 4 decide on the first dropped digit; mode 3 rounds half up when further digits
// follow it.
double first_dropped_digit(double a, bool look_further) {
  double j = std::floor(a + 0.001);
  double ten = 10.0 * a + 0.001;
  double t = std::floor(ten);
  if (look_further && ten - t > 0.001)
    return std::floor(a + 0.501);
  double d = last_digit(t);
  if (d == 5.0)
    return is_even(j) ? j : j + 1.0;
  return d > 5.0 ? j + 1.0 : j;
}

// Ordinary rounding of a coarse quotient: the fraction comes from the remainder of the value
// itself (fma gives it with one rounding), not from the quotient's double.
double ordinary_coarse(double magnitude, double unit, double a, int rule_sw) {
  double n = std::round(a);
  double f = std::fma(-n, unit, magnitude) / unit;
  if (rule_sw == 0 && std::fabs(f) > 0.4999 && std::fabs(f) < 0.5001) {
    double other = f > 0.0 ? n + 1.0 : n - 1.0;
    return is_even(n) ? n : other;
  }
  if (f >= 0.5)
    return n + 1.0;
  if (f < -0.5)
    return n - 1.0;
  return n;
}

[[gnu::always_inline]] inline double count_of(double a, int mode, int rule_sw, RoundingForm form) {
  if (a >= kAllWhole)
    return a;
  switch (mode) {
  case 0:
    return ordinary(a, rule_sw, form);
  case 1:
    return std::floor(a + 0.001);
  case 2:
    return std::floor(a - 0.001) + 1.0;
  case 3:
    return first_dropped_digit(a, true);
  default:
    return first_dropped_digit(a, false);
  }
}

} // namespace

double rounded_count(double a, int mode, int rule_sw, RoundingForm form) {
  return count_of(a, mode, rule_sw, form);
}

namespace {

// The rule beyond the common call, kept out of line so that the common call needs no frame.
[[gnu::noinline]] double round_in_full(double value, double unit, int mode, int rule_sw,
                                       int unit_sw, RoundingForm form) {
  if (mode == 9)
    return value;
  // A zero or non-finite unit has no multiples to round to; the value passes unchanged rather
  // than turning into NaN.
  if (unit == 0.0 || !std::isfinite(unit))
    return value;
  if (unit_sw == 1 && std::fabs(unit - 0.001) < 0.0001)
    unit = 0.01;

  double q = value / unit;
  // A value whose quotient overflows (-1e308 in 0.01) is a whole multiple of the unit as far as
  // a double can tell; dividing on would give -inf.
  if (std::isinf(q) && std::isfinite(value))
    return value;
  if (form == RoundingForm::main_program && (mode < 0 || mode > 4))
    return 0.0;
  double s = q >= 0.0 ? 1.0 : -1.0;
  double a = std::fabs(q);
  // A quotient beyond the doubles' whole numbers is a multiple already, and the value is the
  // multiple it stands for (n × unit could differ from it in the last place).
  if (a >= kAllWhole)
    return value;
  double n = mode == 0 && a >= kCoarseQuotient ? ordinary_coarse(std::fabs(value), unit, a, rule_sw)
                                               : count_of(a, mode, rule_sw, form);
  // n × s × unit keeps the sign on a magnitude that rounds to zero (-0.0004 gives -0.0).
  return n * s * unit;
}

} // namespace

double round_by_rule(double value, double unit, int mode, int rule_sw, int unit_sw,
                     RoundingForm form) {
  // The common call first: ordinary rounding of a quotient clear of a half. A zero or NaN unit
  // gives no quotient below 1e12; an infinite one (a quotient of zero) is kept out by name.
  if (mode == 0) {
    const double u = unit_sw == 1 && std::fabs(unit - 0.001) < 0.0001 ? 0.01 : unit;
    const double q = value / u;
    double count;
    if (std::fabs(u) <= std::numeric_limits<double>::max() &&
        clear_of_half(std::fabs(q), rule_sw, count))
      return count * (q >= 0.0 ? 1.0 : -1.0) * u;
  }
  return round_in_full(value, unit, mode, rule_sw, unit_sw, form);
}

double round_decimals_rule_a(double x, int digits) {
  if (x == 0.0)
    return 0.0;
  double scale = std::pow(10.0, digits);
  double v = std::fabs(x) * scale;
  if (v >= kAllWhole)
    return x;
  double n;
  if (!clear_of_half(v, 0, n)) {
    double bias = bias_of(v, 15, RoundingForm::engine);
    n = rule_a(v, std::floor(v + bias), bias);
  }
  n /= scale;
  return x < 0.0 ? -n : n;
}

} // namespace plat
