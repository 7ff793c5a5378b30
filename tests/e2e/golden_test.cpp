// The golden comparison itself: it sees any one-character change of any output, and forgives
// nothing but the run date and time.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/cp932.h"
#include "tests/e2e/support/golden.h"

namespace {

using qlv_test::OutputSet;

// The colon is part of the match, so a file whose name merely starts with the wanted one does not
// count; rfind with position 0 looks at the start of the line alone.
bool mentions(const std::vector<std::string>& diffs, const std::string& name) {
  for (const auto& d : diffs)
    if (d.rfind(name + ":", 0) == 0)
      return true;
  return false;
}

// Byte positions to change: the first, one in the middle past the header lines, the last before
// the final line end; none in an empty file (it has no byte to change).
std::set<size_t> positions(const std::string& bytes) {
  if (bytes.empty())
    return {};
  // A set, so in a short file places that fall together are tried once.
  std::set<size_t> at{0};
  // Finds the second line end. With no line end at all the inner find gives npos, npos + 1 wraps
  // to 0, and the outer search fails too, which leaves 0. For "title\r\nline 2\r\nline 3\r\n" the
  // result is 15, past the half at 11, and the places are 0, 15 and 20.
  size_t after_header = bytes.find('\n', bytes.find('\n') + 1);
  after_header = after_header == std::string::npos ? 0 : after_header + 1;
  // A file that ends with its second line has after_header equal to its size, which is no valid
  // index, so it gets no middle place.
  if (std::max(bytes.size() / 2, after_header) < bytes.size())
    at.insert(std::max(bytes.size() / 2, after_header));
  // A file of nothing but line ends gives npos and keeps place 0 alone.
  size_t last = bytes.find_last_not_of("\r\n");
  if (last != std::string::npos)
    at.insert(last);
  return at;
}

// Every stored output of every sample, each changed by one character at a few places.
TEST(GoldenComparison, FailsOnAOneCharacterChangeOfAnyOutput) {
  int files = 0;
  for (const auto& s : qlv::samples::AllSamples()) {
    const OutputSet golden = qlv_test::read_golden(qlv_test::golden_root() / s.id);
    ASSERT_FALSE(golden.empty()) << "no golden copies for " << s.id;
    // The stored set must equal itself first, so that a difference found below can come only from
    // the changed byte.
    ASSERT_TRUE(qlv_test::golden_differences(golden, golden).empty());
    for (const auto& [name, bytes] : golden) {
      ++files;
      for (size_t at : positions(bytes)) {
        // A fresh copy for each place keeps the changes from adding up; the count of exactly one
        // difference relies on it.
        OutputSet changed = golden;
        std::string& b = changed[name];
        // A byte that is already 'x' becomes 'y', since writing 'x' over it would change nothing.
        b[at] = b[at] == 'x' ? 'y' : 'x';
        // Only the changed set is normalised, as a run's outputs are; a change that normalising
        // wiped out would show here as no difference.
        auto diffs = qlv_test::golden_differences(golden, qlv_test::normalise_outputs(changed));
        EXPECT_TRUE(mentions(diffs, name)) << s.id << " " << name << " byte " << at;
        EXPECT_EQ(diffs.size(), 1u) << s.id << " " << name;
      }
    }
  }
  // Without samples the loops would pass having compared nothing.
  EXPECT_GT(files, 0);
}

TEST(GoldenComparison, NamesMissingAndExtraFilesAndTheFirstDifferingLine) {
  const OutputSet golden = {{"program/A.PDT", "title\r\nline 2\r\nline 3\r\n"},
                            {"program/B.CSV", "1,2\r\n"}};
  OutputSet actual = {{"program/A.PDT", "title\r\nline 2\r\nline 3 changed\r\n"},
                      {"data/x.SIN", "1\r\n"}};
  // Differences come in the order of the golden files, then the extra ones: data/x.SIN is last
  // though its name sorts first.
  const auto diffs = qlv_test::golden_differences(golden, actual);
  // An ASSERT, because the lines below index three entries.
  ASSERT_EQ(diffs.size(), 3u);
  EXPECT_NE(diffs[0].find("program/A.PDT: line 3 differs"), std::string::npos) << diffs[0];
  EXPECT_NE(diffs[0].find("line 3 changed"), std::string::npos) << diffs[0];
  EXPECT_EQ(diffs[1], "program/B.CSV: in the golden copies but not written");
  EXPECT_EQ(diffs[2], "data/x.SIN: written but not in the golden copies");

  // A lost line end or a changed one is a difference too.
  actual = golden;
  actual["program/B.CSV"] = "1,2";
  EXPECT_TRUE(mentions(qlv_test::golden_differences(golden, actual), "program/B.CSV"));
  // The text of the line is equal here, so the message speaks of line ends and gives no line
  // number.
  actual["program/B.CSV"] = "1,2\n";
  EXPECT_EQ(qlv_test::golden_differences(golden, actual),
            std::vector<std::string>{"program/B.CSV: line ends differ"});
}

TEST(GoldenComparison, NormalisesOnlyTheRunDateAndTime) {
  struct Case {
    const char* what;
    const char* name;
    std::string bytes;
    std::string expected;
  };
  const std::string title = plat::sj("荷重計算書") + "\r\n";
  const std::string name = plat::sj("ケーソン岸壁-10m");
  // Each stamp field keeps its width ("   8" becomes "  hh"), so the columns after it do not move.
  // The cases that stay guard the other side: one bad field, another line or another file leaves
  // the bytes untouched.
  const Case cases[] = {
      {"report header", "program/08JIJYU.PDT",
       title + "  26  12  13   8  14  21        " + name + "\r\n$E\r\n",
       title + "  YY  MM  DD  hh  mm  ss        " + name + "\r\n$E\r\n"},
      {"report file name in any case", "program/08jijyu.pdt",
       "t\r\n  25   1   2   3   4   5  x\r\n", "t\r\n  YY  MM  DD  hh  mm  ss  x\r\n"},
      {"report part completed by the main program", "program/15HENSIN.PPP",
       "t\r\n  26  12  13   8  14  21  x\r\n", "t\r\n  YY  MM  DD  hh  mm  ss  x\r\n"},
      {"a line 2 that is no stamp stays", "program/00CHKLST.PDT",
       "t\r\n  26  12  1x   8  14  21\r\n", "t\r\n  26  12  1x   8  14  21\r\n"},
      {"line 3 stays", "program/08JIJYU.PDT", "t\r\nx\r\n  26  12  13   8  14  21\r\n",
       "t\r\nx\r\n  26  12  13   8  14  21\r\n"},
      {"eccentric-load file", "program/VNQHSK.DAT",
       "names\r\n   1,   0,  26,  12,  13,   8,  14,  21,\"" + name + "\"\r\n0,0,1\r\n",
       "names\r\n   1,   0,  YY,  MM,  DD,  hh,  mm,  ss,\"" + name + "\"\r\n0,0,1\r\n"},
      {"other files stay", "program/VNQRES.DAT", "t\r\n  26  12  13   8  14  21\r\n",
       "t\r\n  26  12  13   8  14  21\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qlv_test::normalise_output(c.name, c.bytes), c.expected) << c.what;
}

} // namespace
