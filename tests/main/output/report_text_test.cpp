// User texts on their way into CP932 files.
#include "main/output/report_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportSafeText, CharactersWithoutCp932FormBecomeQuestionMarks) {
  const std::pair<const char*, const char*> cases[] = {
      {"岸壁 L.W.L.", "岸壁 L.W.L."},
      {"A\xF0\x9F\x98\x80"
       "B",
       "A?B"},           // an emoji
      {"x\xFFy", "x?y"}, // not UTF-8
      {"", ""},
  };
  for (auto [in, out] : cases)
    EXPECT_EQ(qlv::ReportSafeText(in), out) << in;
}

// A name with text after it on a report's line loses its trailing blanks ("L.W.L. 時", never
// "L.W.L.   時"); its leading ones and those inside it stay.
TEST(ReportName, TrailingBlanksAreNoPartOfIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"L.W.L.  ", "L.W.L."}, {" 任意 潮位\t ", " 任意 潮位"}, {"   ", ""}, {"H.W.L.", "H.W.L."}};
  for (auto [in, out] : cases)
    EXPECT_EQ(qlv::ReportName(in), out) << in;
}

} // namespace
