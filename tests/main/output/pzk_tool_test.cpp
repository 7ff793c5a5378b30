/*
 * Drives the record writers through an in-memory line writer and checks the exact bytes they
 * leave. Doubles go in and 16-bit integers come out, so the tests pin rounding, clamping, column
 * widths and the records that are skipped. Most tests compare the output as UTF-8 lines; one also
 * sends it through the report parser, and another compares the raw CP932 bytes.
 */
#include <gtest/gtest.h>

#include "main/output/pzk_tool.h"
#include "platform/cp932.h"
#include "tests/support/report_reader.h"

namespace {

std::vector<std::string> lines_of(const plat::LineWriter& w) {
  return qlv_test::utf8_lines(w.bytes());
}

TEST(PzkTool, RecordLayouts) {
  plat::LineWriter w;
  qlv::WritePzkL(w, 100, 200, 101, 200, 0, 2);
  qlv::WritePzkY(w, 100, 200, 100, 300.4, 35, 20, 1);
  qlv::WritePzkP(w, 1, 2, 3, 4, 5, 6, 2);
  qlv::WritePzkA(w, 50, 60, 7.6, 1);
  // K takes two lines, its numbers and then its text, so these five calls give six lines.
  qlv::WritePzkK(w, 10, 20, 40, 50, 90, 2, "kN/m\\U2");
  std::vector<std::string> want = {
      "L  100  200  101  200 0 2",           "Y  100  200  100  300  35  20   1",
      "P    1    2    3    4    5    6   2", "A   50   60   8 1",
      "K   10   20  40  50  90 2",           "kN/m\\U2",
  };
  EXPECT_EQ(lines_of(w), want);
  EXPECT_TRUE(qlv_test::all_lines_crlf(w.bytes()));
}

TEST(PzkTool, DegenerateRecordsWriteNothing) {
  plat::LineWriter w;
  qlv::WritePzkL(w, 100, 200, 100, 200, 0, 2);
  qlv::WritePzkL(w, 100, 200, 100.000001, 200, 0, 2);
  qlv::WritePzkY(w, 5, 5, 5, 5, 35, 20, 1);
  qlv::WritePzkA(w, 50, 60, 0, 1);
  // An empty text drops both lines of K, although its numbers alone would make a valid record.
  qlv::WritePzkK(w, 10, 20, 40, 40, 0, 2, "");
  // The skip rules look at the integers written: 100.4 is 100.
  qlv::WritePzkL(w, 100.4, 200, 100, 200, 0, 2);
  qlv::WritePzkA(w, 50, 60, 0.4, 1);
  EXPECT_EQ(w.bytes(), "");
  qlv::WritePzkL(w, 100, 200, 101, 200, 0, 2); // one unit is long enough
  EXPECT_EQ(lines_of(w).size(), 1u);
}

TEST(PzkTool, NumbersAreTheIntegersTheFormatHolds) {
  struct Case {
    double v;
    const char* start; // the record up to its second field
  };
  // Nearest, a half to the even one, clamped to 16 bits; no "-0".
  const Case cases[] = {{2.5, "P    2    0"},  {3.5, "P    4    0"},    {-0.4, "P    0    0"},
                        {-2.5, "P   -2    0"}, {40000, "P 32767    0"}, {-40000, "P -32768    0"}};
  for (const Case& c : cases) {
    plat::LineWriter w;
    qlv::WritePzkP(w, c.v, 0, 0, 0, 0, 0, 2);
    const auto lines = lines_of(w);
    ASSERT_EQ(lines.size(), 1u) << c.v;
    EXPECT_EQ(lines[0].substr(0, std::string(c.start).size()), c.start) << c.v;
  }
}

TEST(PzkTool, WideCoordinatesStaySeparated) {
  plat::LineWriter w;
  qlv::WritePzkL(w, 10000, 123456, -1000, 5, 0, 2); // 123456 is clamped to 16 bits
  // 100 with its leading blanks fills five columns; 10000 needs a sixth, so the line grows rather
  // than losing the blank between fields.
  qlv::WritePzkK(w, 10000, 20, 40, 40, 0, 2, "x");
  auto lines = lines_of(w);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "L 10000 32767 -1000    5 0 2");
  EXPECT_EQ(lines[1], "K 10000   20  40  40   0 2");
  // The two lines put in front turn the bare records into a whole file for the parser. It finds
  // two records in three lines, because the text line belongs to its K.
  qlv_test::PzaFile f = qlv_test::parse_pzk("F.PZK\r\n46  16\r\n" + w.bytes());
  EXPECT_TRUE(f.problems.empty());
  ASSERT_EQ(f.figures[0].records.size(), 2u);
  EXPECT_EQ(f.figures[0].records[0].values, (std::vector<long>{10000, 32767, -1000, 5, 0, 2}));
}

TEST(PzkTool, TextIsWrittenInCp932AndNeverLost) {
  plat::LineWriter w;
  // The literal is split before the "a" because a hex escape takes in every hex digit that
  // follows, and "a" is one.
  qlv::WritePzkK(w, 0, 0, 40, 40, 0, 2,
                 "滑動\xE2\x82\xAC"
                 "a"); // the euro sign has no CP932 form
  auto raw = plat::split_lines(w.bytes());
  ASSERT_EQ(raw.size(), 2u);
  EXPECT_EQ(raw[1], plat::sj("滑動?a"));
}

} // namespace
