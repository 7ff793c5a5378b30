#include "platform/input_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "tests/support/rounding_cases.h"

namespace {

struct ReadCase {
  const char* name;
  const char* text;
  double value;
};

// Cases that read the same under any locale; run under "C" and under a decimal-comma one.
const ReadCase kReadCases[] = {
    {"unit after the number", "1.5m", 1.5},
    {"letters only", "abc", 0.0},
    {"empty", "", 0.0},
    {"exponent", "2E-1", 0.2},
    {"unit with letters", "12.5kN", 12.5},
    {"no integer digit", ".95", 0.95},
    {"second point ends it", "1.2.3", 1.2},
    {"blanks anywhere ignored", " - 1 2.5 ", -12.5},
    {"exponent without digits is not one", "2E", 2.0},
    {"exponent sign without digits", "3e+x", 3.0},
    {"sign alone", "-", 0.0},
    {"point alone", ".", 0.0},
    // An input method left in full-width mode: the digits, point, signs and blank it types.
    {"full-width digits", "１２", 12.0},
    {"full-width point", "０．２", 0.2},
    {"full-width minus", "－１．５", -1.5},
    {"minus sign of the other reading", "−３", -3.0},
    {"full-width plus", "＋４", 4.0},
    {"ideographic space skipped", "　１　２", 12.0},
    {"mixed widths", "1２.５", 12.5},
    {"full-width unit after the number", "２．５ｍ", 2.5},
    {"full-width letters are no exponent", "２Ｅ３", 2.0},
    {"full-width comma is no point", "１，５", 1.0},
    {"beyond the double range", "1e400", 0.0},
    {"no infinity text", "inf", 0.0},
    {"comma is not a point", "1,5", 1.0},
};

struct FormatCase {
  const char* name;
  double value;
  const char* pattern;
  const char* text;
};

const FormatCase kFormatCases[] = {
    // printf("%.3f", 1.2345) gives 1.234: the stored double lies below the half.
    {"half lifted over the stored double", 1.2345, "0.000", "1.235"},
    {"hashes add nothing", 400.0, "###0.000", "400.000"},
    {"rounds up into the integer", 25.954, "##0.0", "26.0"},
    {"no integer digit when zero", 0.5, ".000", ".500"},
    {"integer digit kept for .000 above one", 12.25, ".000", "12.250"},
    {"negative below .000", -0.5, ".000", "-.500"},
    {"no minus before a shown zero", -0.0004, "0.000", "0.000"},
    {"half away from zero, negative", -2.5, "0", "-3"},
    {"whole-number pattern", 2.5, "#0", "3"},
    {"two decimals", 5.0, "##0.00", "5.00"},
    {"four decimals", 0.12345, "#0.0000", "0.1235"},
    {"no grouping", 1234567.891, "####0.00", "1234567.89"},
    {"not a number shows zero", std::nan(""), "0.00", "0.00"},
};

struct IntCase {
  const char* name;
  double value;
  int expected;
};

const IntCase kIntCases[] = {
    {"half to the even below", 2.5, 2},  {"half to the even above", 1.5, 2},
    {"negative half to even", -2.5, -2}, {"ordinary rounding", 2.6, 3},
    {"clamped above", 40000.0, 32767},   {"clamped below", -40000.0, -32768},
    {"not a number", std::nan(""), 0},
};

void CheckAll() {
  for (const auto& c : kReadCases)
    EXPECT_DOUBLE_EQ(plat::leading_number(c.text), c.value) << c.name;
  for (const auto& c : kFormatCases)
    EXPECT_EQ(plat::format_number(c.value, c.pattern), c.text) << c.name;
  for (const auto& c : kIntCases)
    EXPECT_EQ(plat::to_int16(c.value), c.expected) << c.name;
}

TEST(InputNumbers, ReadFormatAndIntegerCases) {
  CheckAll();
}

TEST(InputNumbers, SameUnderADecimalCommaLocale) {
  qlv_test::ScopedLocale locale("de_DE.UTF-8");
  if (!locale.ok())
    GTEST_SKIP() << "de_DE.UTF-8 not installed";
  CheckAll();
}

TEST(InputNumbers, WholeTextReadsAsNumber) {
  struct {
    const char* text;
    bool number;
  } cases[] = {
      {" 1.5 ", true},   {"-2e3", true},
      {".5", true},      {"1.5m", false},
      {"", false},       {"  ", false},
      {"1 5", false},    {"1e400", false},
      {"+", false},      {"　－０．２５　", true},
      {"１２ｍ", false}, {"１　２", false},
      {"　", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::reads_as_number(c.text), c.number) << "\"" << c.text << "\"";
}

// Only the characters of a number change: a name or a unit keeps its own full-width letters.
TEST(InputNumbers, HalfWidthNumberTextChangesOnlyTheCharactersOfANumber) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"０１２３４５６７８９", "0123456789"},
      {"－１．５", "-1.5"},
      {"−２", "-2"},
      {"＋３　", "+3 "},
      {"２．５ｍ", "2.5ｍ"},
      {"第１層（砂）", "第1層（砂）"},
      {"abc 1.5", "abc 1.5"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::half_width_number_text(c.typed), c.kept) << c.typed;
}

// A message on a number that does not read names the first full-width character in it, which
// would look like its ASCII form; nothing for a text without one.
TEST(InputNumbers, AFullWidthCharacterOfANumberIsNamed) {
  const std::string tail = "があります。数値は半角の数字と記号で書いてください。";
  EXPECT_EQ(plat::full_width_number_note("３3"), "全角の文字「３」" + tail);
  EXPECT_EQ(plat::full_width_number_note("1．5"), "全角の文字「．」" + tail);
  EXPECT_EQ(plat::full_width_number_note("－1"), "全角の文字「－」" + tail);
  EXPECT_EQ(plat::full_width_number_note("−1"), "全角の文字「−」" + tail);
  EXPECT_EQ(plat::full_width_number_note("1　2"), "全角の空白" + tail);
  EXPECT_EQ(plat::full_width_number_note("33"), "");
  EXPECT_EQ(plat::full_width_number_note("abc"), "");
  EXPECT_EQ(plat::full_width_number_note("Ａ"), "");
}

TEST(InputNumbers, HugeValuesShowInTheExponentFormAndReadBack) {
  // The fixed form of these overflowed once scaled ("inf") or filled a box with 100 digits.
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {2e305, "0.000", "2E+305"},
      {1e308, "0.000", "1E+308"},
      {-1e308, "###0.000", "-1E+308"},
      {9e99, "0.000", "9E+99"},
      {1.7976931348623157e308, ".000", "1.7976931348623157E+308"},
      {1e15, "0", "1E+15"},
      {99999999999999.0, "0", "99999999999999"},
      {std::numeric_limits<double>::infinity(), "0.000", "0.000"},
      {std::nan(""), "0.0", "0.0"},
  };
  for (const auto& c : cases) {
    const std::string shown = plat::format_number(c.value, c.pattern);
    EXPECT_EQ(shown, c.text) << c.value;
    EXPECT_TRUE(plat::reads_as_number(shown)) << shown;
    if (std::isfinite(c.value)) {
      EXPECT_NEAR(plat::leading_number(shown) / c.value, 1.0, 1e-14) << shown;
    }
  }
}

// Shown and read back, a value is the value stored: the text of what was read is the same text,
// the fixed form is within half a unit of the value and the exponent form is the value itself.
// Over magnitudes 1e-6 to 1e308, both signs, every decimal count of the boxes.
TEST(InputNumbers, ShownTextReadsBackAsTheValue) {
  const char* patterns[] = {"0", "0.0", "0.00", "0.000", "0.0000", "###0.000", "##0.00", ".000"};
  const double mantissas[] = {
      1.0, 1.5, 9.999999, 9.99999999999999, 1.2345678901234567, 7.0000000000000009};
  int exponent_forms = 0;
  for (const char* pattern : patterns) {
    const std::string pat = pattern;
    const size_t point = pat.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(pat.size() - point - 1);
    const double unit = std::pow(10.0, -decimals);
    for (int e = -6; e <= 308; ++e)
      for (double m : mantissas)
        for (double sign : {1.0, -1.0}) {
          const double v = sign * m * std::pow(10.0, e);
          if (!std::isfinite(v))
            continue;
          const std::string shown = plat::format_number(v, pattern);
          const double back = plat::leading_number(shown);
          ASSERT_TRUE(plat::reads_as_number(shown)) << shown;
          ASSERT_EQ(plat::format_number(back, pattern), shown) << v << " " << pattern;
          if (shown.find('E') != std::string::npos) {
            ++exponent_forms;
            ASSERT_EQ(back, v) << shown;
            // Only where the fixed form would pass 15 digits: integer digits and decimals.
            ASSERT_GE(std::floor(std::log10(std::fabs(v))) + 1 + decimals, 15) << shown;
          } else {
            ASSERT_LE(std::fabs(back - v), unit * 0.55 + std::fabs(v) * 1e-14) << v << " " << shown;
          }
        }
  }
  EXPECT_GT(exponent_forms, 0);
  // The two of the drift: 99999999999999 gained 0.094 at three decimals, 999999999999999 showed
  // 1000000000000009.000.
  EXPECT_EQ(plat::format_number(99999999999999.0, "###0.000"), "9.9999999999999E+13");
  EXPECT_EQ(plat::format_number(999999999999999.0, "###0.000"), "9.99999999999999E+14");
  EXPECT_EQ(plat::format_number(999999999999.999, "###0.000"), "999999999999.999");
}

// A value committed without rounding shows in its field's pattern only where that text reads back
// to the very same value; otherwise in the shortest text that does, over every magnitude.
TEST(InputNumbers, CommittedValueShowsInItsPatternOnlyWhereThatHoldsItExactly) {
  const struct {
    double value;
    const char* pattern;
    const char* shown;
  } cases[] = {
      {1.0, "###0.000", "1.000"}, {12.0, "0.00", "12.00"},
      {2.5, "0", "2.5"},          {1.2345, "0.000", "1.2345"},
      {0.1, "0.000", "0.100"},    {-0.25, "##0.000", "-0.250"},
      {1e20, "0.000", "1E+20"},   {1.5e-7, "0.000", "1.5E-07"},
      {0.0, "0.000", "0.000"},    {-0.0, "", "0"},
      {3.25, "", "3.25"},         {7.0, "", "7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::shown_number_text(c.value, c.pattern), c.shown) << c.value << " " << c.pattern;
  const double mantissas[] = {1.0, 1.5, 1.2345678901234567, 9.99999999999999};
  for (int e = -12; e <= 308; ++e)
    for (double m : mantissas)
      for (const char* pattern : {"0", "0.000", "###0.00", ""}) {
        const double v = -m * std::pow(10.0, e);
        if (!std::isfinite(v))
          continue;
        const std::string shown = plat::shown_number_text(v, pattern);
        ASSERT_TRUE(plat::reads_as_number(shown)) << shown;
        ASSERT_EQ(plat::leading_number(shown), v) << shown;
      }
}

TEST(InputNumbers, BeginsWithNumber) {
  const std::pair<const char*, bool> cases[] = {
      {"1,5", true}, {"1 2", true},  {"2.5m", true}, {"１．５", true}, {"-.5x", true},
      {"", false},   {"abc", false}, {"-", false},   {"　", false},    {"m2", false},
  };
  for (const auto& [text, begins] : cases)
    EXPECT_EQ(plat::begins_with_number(text), begins) << "\"" << text << "\"";
}

TEST(InputNumbers, ShownTextReadsBackToTheRoundedValue) {
  // Showing and leaving a box rounds a value to its decimals: 0.1234 becomes 0.123.
  EXPECT_DOUBLE_EQ(plat::leading_number(plat::format_number(0.1234, "0.000")), 0.123);
  EXPECT_EQ(plat::leading_int16("  7.5 t"), 8);
}

// A box that kept fewer decimals than were typed names what was typed and what it keeps; a kept
// text holding the typed value, or one that is no rounding of it (a value the box put in place
// of the typed one), says nothing.
TEST(InputNumbers, KeptDecimalsNoticeOnlyWhereAValueIsLost) {
  const std::string kh = "入力された 0.1625 は小数点以下 3 桁の 0.163 として保持されます。";
  struct Case {
    const char* typed;
    const char* kept;
    std::string notice;
  };
  const Case cases[] = {
      {"0.1625", "0.163", kh},
      {"０．１６２５", "0.163", kh}, // an input method in full-width mode
      {" 0.1625 kN", "0.163", kh},
      {"0.16", "0.160", ""},
      {"0.163", "0.163", ""},
      {"0.1600", "0.160", ""}, // trailing zeros lose nothing
      {"0.16249", "0.162", "入力された 0.16249 は小数点以下 3 桁の 0.162 として保持されます。"},
      {"-0.0004", "0.000", "入力された -0.0004 は小数点以下 3 桁の 0.000 として保持されます。"},
      {"1.625e-1", "0.16", "入力された 1.625e-1 は小数点以下 2 桁の 0.16 として保持されます。"},
      {"12.25", "12.3", "入力された 12.25 は小数点以下 1 桁の 12.3 として保持されます。"},
      {"2.6", "3", "入力された 2.6 は整数の 3 として保持されます。"},
      {"0.1625", ".163", kh.substr(0, kh.find("0.163")) + ".163 として保持されます。"},
      {"0.1625", "0.1625", ""},
      {"0.1625", "0.000", ""},   // replaced, not rounded
      {"150.1234", "0.000", ""}, // out of range, replaced by 0
      {"0.169", "0.16", ""},     // cut, not rounded
      {"abc", "0.000", ""},
      {"1E+300", "1E+300", ""},
      {"0.1625", "abc", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::kept_decimals_notice(c.typed, c.kept), c.notice) << c.typed << " " << c.kept;
}

} // namespace
