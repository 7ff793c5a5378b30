/*
 * Checks number formatting, text padding and byte counting for fixed-width output. The two tables
 * stand in functions of their own because they run twice, once under the default locale and once
 * under a German one, and must give the same text both times.
 */
#include "main/project/strtool.h"

#include <gtest/gtest.h>

#include "tests/support/rounding_cases.h"

namespace {

void check_format_table() {
  struct Case {
    const char* name;
    double value;
    int width, decimals, plus, left;
    const char* expected;
  } cases[] = {
      {"right-aligned", 1.5, 8, 3, 0, 0, "   1.500"},
      {"left-aligned", 1.5, 8, 3, 0, 1, "1.500   "},
      {"any non-zero left is left-aligned", 1.5, 6, 3, 0, 2, "1.500 "},
      {"plus sign on a positive level", 12.3456, 7, 3, 1, 0, "+12.346"},
      {"minus sign, leading zero", -0.25, 7, 3, 1, 0, " -0.250"},
      {"zero gets no sign", 0.0, 7, 3, 1, 0, "  0.000"},
      {"negative zero shows as zero", -0.0, 7, 3, 1, 0, "  0.000"},
      {"positive shown as zero keeps plus", 0.0001, 1, 3, 1, 0, "+0.000"},
      {"negative shown as zero keeps minus", -0.0001, 7, 3, 0, 0, " -0.000"},
      {"plus other than 1 adds nothing", 1.5, 6, 3, 2, 0, " 1.500"},
      {"never cut", 123456.0, 6, 3, 0, 0, "123456.000"},
      {"no digit grouping", 12345.0, 10, 3, 0, 0, " 12345.000"},
      {"no point without decimals", 2.0, 4, 0, 0, 0, "   2"},
      {"negative integer coordinate", -37.0, 5, 0, 0, 0, "  -37"},
      {"width 1 writes without blanks", 0.5, 1, 3, 0, 0, "0.500"},
      {"one decimal", 1.26, 8, 1, 0, 0, "     1.3"},
  };
  // EXPECT lets the remaining cases run after a failure, and the name tells which one failed.
  for (const auto& c : cases)
    EXPECT_EQ(qlv::FormatFixed(c.value, c.width, c.decimals, c.plus, c.left), c.expected) << c.name;
}

// Width counts bytes, not characters: 土圧式 takes 6, so width 8 adds two blanks, and width 5 gives
// the text back whole.
void check_pad_table() {
  struct Case {
    const char* name;
    const char* text;
    int width, left;
    const char* expected;
  } cases[] = {
      {"full-width text padded behind", "土圧式", 8, 1, "土圧式  "},
      {"full-width text padded in front", "土圧式", 8, 0, "  土圧式"},
      {"exact width unchanged", "土圧式", 6, 1, "土圧式"},
      {"too wide never cut", "土圧式", 5, 1, "土圧式"},
      {"half-width kana count one byte", "ｱｲ", 4, 0, "  ｱｲ"},
      {"empty text", "", 3, 1, "   "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qlv::PadFixed(c.text, c.width, c.left), c.expected) << c.name;
}

TEST(Strtool, FormatFixed) {
  check_format_table();
}

TEST(Strtool, PadFixed) {
  check_pad_table();
}

TEST(Strtool, ByteLenCountsShiftJisBytes) {
  EXPECT_EQ(qlv::ByteLen("abc"), 3);
  EXPECT_EQ(qlv::ByteLen("土圧式"), 6);
  EXPECT_EQ(qlv::ByteLen("ｱｲｳ"), 3);
  // Four ASCII characters count 4 and the superscript two counts 2.
  EXPECT_EQ(qlv::ByteLen("kN/m²"), 6);
  EXPECT_EQ(qlv::ByteLen(""), 0);
}

TEST(Strtool, TablesHoldUnderAnotherLocale) {
  // German writes the decimal point as a comma, so a formatter that followed the locale would give
  // "1,500" here.
  qlv_test::ScopedLocale locale("de_DE.UTF-8");
  // Without the locale the tables would only repeat the earlier tests, so the test is reported as
  // skipped.
  if (!locale.ok())
    GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
  check_format_table();
  check_pad_table();
}

} // namespace
