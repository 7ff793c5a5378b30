// The input domains by their kinds, each at its edges on both sides, and the size bound every
// kept item shares; the rows' own values are walked end to end by the input-domain sweep.
#include "rules/input_domains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using eng::Domain;
using eng::ItemDomain;

TEST(InputDomains, EachKindAtItsEdges) {
  struct Case {
    Domain kind;
    double lo, hi, v;
    bool in;
  } cases[] = {
      {Domain::finite, 0, 0, -1e14, true},
      {Domain::positive, 0, 0, 0.0, false},
      // The calculation works to 0.0001: below it a value is its 0.
      {Domain::positive, 0, 0, 0.00005, false},
      {Domain::positive, 0, 0, 0.0001, true},
      {Domain::non_negative, 0, 0, -1e-300, false},
      {Domain::non_negative, 0, 0, 0.0, true},
      {Domain::open_range, 0, 90, 0.0, false},
      {Domain::open_range, 0, 90, 0.001, true},
      {Domain::open_range, 0, 90, 90.0, false},
      {Domain::closed_open, 0, 1, 0.0, true},
      {Domain::closed_open, 0, 1, 1.0, false},
      {Domain::open_closed, 0, 1, 0.0, false},
      {Domain::open_closed, 0, 1, 1.0, true},
      {Domain::closed_range, 0, 1, -0.0001, false},
      {Domain::closed_range, 0, 1, 1.0, true},
      {Domain::closed_range, 0, 1, 1.0001, false},
      {Domain::whole_number, 0, 0, 3.0, true},
      {Domain::whole_number, 0, 0, 3.5, false},
      {Domain::whole_number, 0, 0, 3e9, false}, // beyond an int
  };
  for (const Case& c : cases) {
    const ItemDomain d{"値", c.kind, c.lo, c.hi};
    EXPECT_EQ(eng::in_domain(c.v, d), c.in)
        << "kind " << static_cast<int>(c.kind) << " [" << c.lo << ", " << c.hi << "], value " << c.v
        << ": \"" << eng::domain_violation(c.v, d) << "\"";
  }
}

// Every kind holds the size bound: 1e15 and more, infinity and nan are refused, naming the bound;
// a row held to its size only keeps its name and refuses nothing else.
TEST(InputDomains, TheSizeBoundHoldsForEveryKind) {
  const ItemDomain positive{"内部摩擦角 φ", Domain::positive};
  for (double v :
       {eng::kInputMagnitudeMax, -eng::kInputMagnitudeMax, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(eng::in_domain(v, positive)) << v;
    EXPECT_NE(eng::domain_violation(v, positive).find("が大きすぎます（絶対値 1e+15 未満）"),
              std::string::npos)
        << v;
    EXPECT_EQ(eng::domain_words(v, positive), "絶対値 1e+15 未満の値") << v;
  }
  EXPECT_TRUE(eng::in_domain(9.99e14, positive));
  const ItemDomain size = eng::size_only(positive);
  EXPECT_STREQ(size.name, "内部摩擦角 φ");
  EXPECT_TRUE(eng::in_domain(-5.0, size));
  EXPECT_FALSE(eng::in_domain(eng::kInputMagnitudeMax, size));
}

TEST(InputDomains, TheStopAndTheWordsNameTheRange) {
  const ItemDomain range{"値", Domain::closed_open, 0, 90};
  EXPECT_EQ(eng::domain_violation(90, range), " 90 が範囲 (0 以上 90 未満) を外れています。");
  EXPECT_EQ(eng::domain_words(90, range), "0以上90未満の値");
  const ItemDomain positive{"値", Domain::positive};
  EXPECT_EQ(eng::domain_violation(0, positive), "が0以下か数値ではありません。");
  EXPECT_EQ(eng::domain_words(0, positive), "0より大きい値");
  EXPECT_EQ(eng::domain_violation(0.00005, positive),
            " 0.00005 が 0.0001 未満で、0 とみなされます。");
  EXPECT_EQ(eng::domain_words(0.00005, positive), "0.0001以上の値");
}

// A value typed into a box is held to the field the reports print its kind in: lengths, levels,
// positions, unit weights, coefficients and factors below 10000, forces and pressures below
// 1000000, on both sides; a row without a box (a value the program derives) and a row held to its
// size only are not.
TEST(InputDomains, ATypedValueIsHeldToItsKindsPrintedField) {
  const ItemDomain typed{"ブロックの寸法", Domain::finite, 0, 0, "壁体構成", "寸法"};
  struct Case {
    lay::Kind kind;
    double v;
    bool in;
  } cases[] = {
      {lay::Kind::length, 9999.999, true},      {lay::Kind::length, 10000.0, false},
      {lay::Kind::level, -9999.999, true},      {lay::Kind::level, -10000.0, false},
      {lay::Kind::x_position, 10000.0, false},  {lay::Kind::factor, 2147483648.0, false},
      {lay::Kind::unit_weight, 10000.0, false}, {lay::Kind::force, 999999.999, true},
      {lay::Kind::force, 1e6, false},           {lay::Kind::pressure, -1e6, false},
      {lay::Kind::other, 1e14, true},           {lay::Kind::count, 1e14, true},
  };
  for (const Case& c : cases) {
    const ItemDomain d = eng::printed_as(typed, c.kind);
    EXPECT_EQ(eng::in_domain(c.v, d), c.in) << lay::kind_name(c.kind) << " " << c.v;
  }
  const ItemDomain length = eng::printed_as(typed, lay::Kind::length);
  EXPECT_EQ(eng::domain_violation(10000, length),
            " 10000 は桁数が多く、帳票の数値欄に収まりません（絶対値 10000 未満）。");
  EXPECT_EQ(eng::domain_words(10000, length), "帳票に印字できる絶対値 10000 未満の値");
  EXPECT_TRUE(eng::in_domain(1e14, eng::size_only(length)));
  const ItemDomain derived{"ブロックの頂点座標", Domain::finite};
  EXPECT_TRUE(eng::in_domain(1e14, eng::printed_as(derived, lay::Kind::length)));
  // The check looks up a value's kind only from this magnitude on: every field takes less.
  for (int k = 0; k <= static_cast<int>(lay::Kind::other); ++k) {
    const double bound = eng::print_bound(static_cast<lay::Kind>(k));
    EXPECT_TRUE(bound == 0.0 || bound >= eng::kPrintBoundLeast)
        << lay::kind_name(static_cast<lay::Kind>(k));
  }
}

} // namespace
