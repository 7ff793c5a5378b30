// A failed comparison of two texts shows both as text (tests/support/text_printer.h).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/cp932.h"

namespace {

// Each check passes only if the inner comparison fails once and its message contains the given
// text, so the two values must always differ.
TEST(TextPrinter, AFailedComparisonOfTextsPrintsThemAsText) {
  const std::string utf8 = "土圧強度", cp932 = plat::sj("土圧強度\r\n"), other = "土圧";
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(utf8, other), "Which is: \"土圧強度\"");
  // An array of char is a type of its own to GoogleTest, hence a check apart from std::string.
  const char literal[] = "土圧";
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(utf8, literal), "Which is: \"土圧\"");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(std::string_view(utf8), std::string_view(other)),
                          "Which is: \"土圧\"");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(cp932, other), "Which is: \"土圧強度\\r\\n\" (CP932)");
  // Texts inside a container must print the same way.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(std::vector<std::string>{cp932}, std::vector{other}),
                          "Which is: { \"土圧強度\\r\\n\" (CP932) }");
  // Bytes of neither encoding stay escaped.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(std::string("\x81"), other), "Which is: \"\\x81\"");
}

} // namespace
