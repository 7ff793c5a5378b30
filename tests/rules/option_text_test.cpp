/*
 * Checks how option lines become integers: a leading number read within a width limit, and a table
 * of report numbers filled from optional lines.
 */
#include <gtest/gtest.h>

#include "rules/option_text.h"

namespace {

TEST(OptionText, LeadingIntegerOfTheCutText) {
  struct Case {
    const char* name;
    const char* text;
    size_t width;
    int expect;
  };
  // Blanks count towards the width: four characters of "   12345" leave only the 1. A width of 0
  // means no cut.
  const Case cases[] = {
      {"plain", "1", 8, 1},
      {"blanks and sign", "  -2xyz", 8, -2},
      {"no digits", "x", 8, 0},
      {"empty", "", 8, 0},
      {"nine digits cut after eight", "123456789", 8, 12345678},
      {"cut after four", "123456", 4, 1234},
      {"digits beyond the cut are not seen", "   12345", 4, 1},
      {"not cut", "123456789", 0, 123456789},
  };
  for (const auto& c : cases)
    EXPECT_EQ(eng::option_int(c.text, c.width), c.expect) << c.name;
  std::vector<std::string> one_line = {"7"};
  EXPECT_EQ(eng::option_line_int(one_line, 0, 8), 7);
  EXPECT_EQ(eng::option_line_int(one_line, 1, 8), 0); // a line the file lacks
}

TEST(OptionText, ReportNumberTable) {
  int no[eng::kPdtNoMax];
  // No list at all gives each entry its own index, whereas a given list leaves 0 in entries it
  // does not reach.
  eng::parse_pdt_no(std::nullopt, no);
  for (int i = 0; i < eng::kPdtNoMax; ++i)
    ASSERT_EQ(no[i], i);

  eng::parse_pdt_no(std::vector<std::string>{"5", "x", "7"}, no);
  EXPECT_EQ(no[0], 5);
  EXPECT_EQ(no[1], 0);
  EXPECT_EQ(no[2], 7);
  for (int i = 3; i < eng::kPdtNoMax; ++i)
    ASSERT_EQ(no[i], 0) << i;

  // The 64th line must still be stored while the six after it are dropped.
  std::vector<std::string> many(70, "3");
  eng::parse_pdt_no(many, no); // lines after the 64th are ignored
  EXPECT_EQ(no[63], 3);
}

} // namespace
