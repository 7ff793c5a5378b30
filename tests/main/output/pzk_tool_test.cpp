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
  qlv::WritePzkK(w, 10, 20, 40, 40, 0, 2, "");
  EXPECT_EQ(w.bytes(), "");
  qlv::WritePzkL(w, 100, 200, 100.00002, 200, 0, 2); // just long enough
  EXPECT_EQ(lines_of(w).size(), 1u);
}

TEST(PzkTool, WideCoordinatesStaySeparated) {
  plat::LineWriter w;
  qlv::WritePzkL(w, 10000, 123456, -1000, 5, 0, 2);
  qlv::WritePzkK(w, 10000, 20, 40, 40, 0, 2, "x");
  auto lines = lines_of(w);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "L 10000 123456 -1000    5 0 2");
  EXPECT_EQ(lines[1], "K 10000   20  40  40   0 2");
  qlv_test::PzaFile f = qlv_test::parse_pzk("F.PZK\r\n46  16\r\n" + w.bytes());
  EXPECT_TRUE(f.problems.empty());
  ASSERT_EQ(f.figures[0].records.size(), 2u);
  EXPECT_EQ(f.figures[0].records[0].values, (std::vector<long>{10000, 123456, -1000, 5, 0, 2}));
}

TEST(PzkTool, TextIsWrittenInCp932AndNeverLost) {
  plat::LineWriter w;
  qlv::WritePzkK(w, 0, 0, 40, 40, 0, 2,
                 "滑動\xE2\x82\xAC"
                 "a"); // the euro sign has no CP932 form
  auto raw = plat::split_lines(w.bytes());
  ASSERT_EQ(raw.size(), 2u);
  EXPECT_EQ(raw[1], plat::sj("滑動?a"));
}

} // namespace
