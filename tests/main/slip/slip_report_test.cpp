// The straight-slip report and figure set: their order of sections, the forms of the body and
// golden copies of the worked rows.
#include "main/slip/slip_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/slip/slip_calc.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/main/slip/slip_fixture.h"
#include "tests/support/golden_copy.h"
#include "tests/support/program_folder.h"

namespace {

using qlv_test::HskRowCase;

// The bytes are kept as written, in CP932, for the golden copies; the lines are converted so that
// tests can compare them with UTF-8 literals.
struct Written {
  std::vector<std::string> pdt, pza; // UTF-8 lines
  std::string pdt_bytes, pza_bytes;
};

struct SlipReportTest : ::testing::Test {
  // Calculates before writing, because the report prints the results held in d. A second call in
  // the same test overwrites both files, so their contents are read into the returned value at
  // once.
  Written Write(qlv::SblData& d) {
    qlv::CalcStraightSlip(d, prj->MarumeRuleSw, 0);
    // An empty string means success; on failure it is the name of the file. EXPECT is used because
    // an ASSERT macro cannot stand in a function that returns a value.
    EXPECT_EQ(qlv::WriteSlipReport(d, *prj), "");
    Written w;
    w.pdt_bytes = qlv_test::read_text(dir.path() / "19SUBERIL.PDT");
    w.pza_bytes = qlv_test::read_text(dir.path() / "19SUBERIL.PZA");
    w.pdt = plat::split_lines(plat::sj_to_utf8_lossy(w.pdt_bytes));
    w.pza = plat::split_lines(plat::sj_to_utf8_lossy(w.pza_bytes));
    return w;
  }
  // Lines of the section that begins with the n-th "$M2" line (from 0), up to the next one.
  static std::vector<std::string> Section(const Written& w, int n) {
    std::vector<std::string> out;
    // Starting at -1 keeps the title lines before the first "$M2" out of section 0. A "$M1"
    // heading that follows a section is counted to that section, and an n beyond the last gives an
    // empty list, which callers must not index.
    int seen = -1;
    for (const std::string& l : w.pdt) {
      if (l.rfind("$M2 ", 0) == 0)
        ++seen;
      if (seen == n)
        out.push_back(l);
    }
    return out;
  }
  // Compares whole lines, so leading and trailing blanks in the expected text count.
  static bool Has(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }

  // Must be declared before prj, whose initializer takes the folder's path.
  qlv_test::TempDir dir;
  std::unique_ptr<qlv::Project> prj = qlv_test::SlipProject(dir.path().string());
};

void ExpectGolden(const std::string& name, const std::string& bytes) {
  qlv_test::expect_golden_copy("tests/main/slip/golden", name, bytes);
}

TEST_F(SlipReportTest, NoRows) {
  auto d = qlv_test::WorkedData({});
  const Written w = Write(*d);
  // The numbers of the run date and time are set four wide. Without rows no "$M1" or "$M2" heading
  // follows the opening lines, and the figure set is its end mark alone.
  const std::vector<std::string> pdt = {"直線すべり", "  26  12  13   9   5  30        岸壁検討",
                                        "$M0 直線すべりに対する検討", "$0  1行.PFM", "$E"};
  EXPECT_EQ(w.pdt, pdt);
  EXPECT_EQ(w.pza_bytes, "$E\r\n");
}

// The worked rows (normal and seismic, both without surcharge) as golden copies; a few lines by
// hand: F 3.368 against 1.20, the seismic H terms 60.5 and 8.475, R/S of partial factors.
TEST_F(SlipReportTest, WorkedRowsGolden) {
  auto d = qlv_test::WorkedData({{0, 0}, {1, 0}});
  const Written w = Write(*d);
  const auto normal = Section(w, 0), seismic = Section(w, 1);
  // A tide of 0 is printed without a sign, while the other tides of the project appear as +1.500
  // and -0.750.
  EXPECT_EQ(normal[0], "$M2 L.W.L.  0.000m  壁体上の上載荷重を考慮しない場合");
  EXPECT_TRUE(Has(normal, "05   3.368"));
  EXPECT_TRUE(Has(normal, "06   ≧  1.20  ..... OK"));
  EXPECT_TRUE(Has(normal, "$0  VNB_SB04.PFM    "));
  EXPECT_TRUE(Has(seismic, "05   60.500")); // H mound = 30.25 * 20 * 0.1
  EXPECT_TRUE(Has(seismic, "05    8.475")); // H block = 2.5 * 1.5 * 22.6 * 0.1
  // The sum of the horizontal forces: 100 from the wall + 60.5 from the mound + 8.475 from the
  // block.
  EXPECT_TRUE(Has(seismic, "04   168.975"));
  EXPECT_TRUE(Has(seismic, "06   ≧  1.00  ..... OK"));
  ExpectGolden("19SUBERIL.PDT", w.pdt_bytes);
  ExpectGolden("19SUBERIL.PZA", w.pza_bytes);

  auto p = qlv_test::WorkedData({{0, 0}}, 1);
  const Written wp = Write(*p);
  const auto psf = Section(wp, 0);
  EXPECT_TRUE(Has(psf, "$0  VNB_SB14.PFM    "));
  EXPECT_TRUE(Has(psf, "06   696.347"));
  EXPECT_TRUE(Has(psf, "07   248.103"));
  // 696.347 / 248.103 = 2.8067, which the next line expects as 2.806, cut and not rounded. The
  // limit has one decimal here, against two for the safety factors.
  EXPECT_TRUE(Has(psf, "08   2.806"));
  EXPECT_TRUE(Has(psf, "09   ≧  1.0  ..... OK"));
}

// Which heading and template lines open a section.
TEST_F(SlipReportTest, SectionOpenings) {
  {
    SCOPED_TRACE("seismic rows only");
    // Case 4 is the seismic case at the second tide, as case 1 is at the first; cases 0, 3 and 6
    // are the normal ones at the three tides.
    auto d = qlv_test::WorkedData({{4, 0}});
    const Written w = Write(*d);
    ASSERT_GE(w.pdt.size(), 8u);
    // Indexes 0 to 3 hold the title, the run line, the "$M0" heading and its template line, so the
    // first case heading is at 4.
    EXPECT_EQ(w.pdt[4], "$M1 地震時");
    EXPECT_EQ(w.pdt[5], "$1  1行.PFM");
    EXPECT_EQ(w.pdt[6], "$M2 H.W.L. +1.500m  壁体上の上載荷重を考慮しない場合");
    EXPECT_EQ(w.pdt[7], "$0  1行.PFM");
  }
  {
    SCOPED_TRACE("two variants of a case, and the arbitrary tide");
    auto d = qlv_test::WorkedData({{3, 0}, {3, 1}, {6, 1}});
    const Written w = Write(*d);
    EXPECT_EQ(w.pdt[4], "$M1 常  時");
    EXPECT_EQ(w.pdt[5], "$0  1行.PFM");
    EXPECT_EQ(w.pdt[6], "$M2 H.W.L. +1.500m  壁体上の上載荷重を考慮しない場合");
    EXPECT_EQ(w.pdt[7], "$0  1行.PFM");
    const auto second = Section(w, 1);
    EXPECT_EQ(second[0], "$M2 H.W.L. +1.500m  壁体上の上載荷重を考慮した場合");
    EXPECT_EQ(second[1], "$1  1行.PFM");
    EXPECT_EQ(Section(w, 2)[0], "$M2 任意潮位 -0.750m  壁体上の上載荷重を考慮した場合");
    // All three rows are normal ones, so the heading is not repeated when the variant or the tide
    // changes.
    EXPECT_EQ(std::count(w.pdt.begin(), w.pdt.end(), "$M1 常  時"), 1);
    // The digits in the name are the row's case and variant, here 3 and 1. The same name has to
    // stand in the report and in the figure set.
    EXPECT_TRUE(Has(w.pdt, "$0                  B_SBR31.PZK"));
    EXPECT_TRUE(Has(w.pza, "B_SBR31.PZK"));
    EXPECT_EQ(w.pza.back(), "$E");
    EXPECT_EQ(w.pza[w.pza.size() - 2], "$E"); // the last block's end, then the set's
  }
}

TEST_F(SlipReportTest, JudgementAndBlockForms) {
  {
    SCOPED_TRACE("F equal to Fa is OK");
    auto d = qlv_test::WorkedData({{0, 0}});
    // The limit is printed as 3.37 but judged as 3.368: compared with the printed value, F 3.368
    // would be OUT. The next block's 3.369 prints the same 3.37 and does fail.
    d->SblInp.SfNormal = 3.368;
    EXPECT_TRUE(Has(Section(Write(*d), 0), "06   ≧  3.37  ..... OK"));
  }
  {
    SCOPED_TRACE("F below Fa is OUT");
    auto d = qlv_test::WorkedData({{0, 0}});
    d->SblInp.SfNormal = 3.369;
    EXPECT_TRUE(Has(Section(Write(*d), 0), "06   ＜  3.37  ..... OUT"));
  }
  {
    SCOPED_TRACE("block weight 0.0001 counts as none");
    auto d = qlv_test::WorkedData({{1, 0}});
    // A block of 1 by 1 makes the weight equal to the unit weight, 0.0001 both saturated and
    // submerged.
    d->SblInp.BlkBOut = 1, d->SblInp.BlkHOut = 1;
    d->SblInp.BlkGammaSub = 0.0001, d->SblInp.BlkGammaSat = 0.0001;
    const auto s = Section(Write(*d), 0);
    EXPECT_TRUE(Has(s, "$0  VNB_SB07.PFM    "));
    EXPECT_FALSE(Has(s, "$0  VNB_SB09.PFM    "));
    EXPECT_TRUE(Has(s, "$0  VNB_SB10.PFM    "));
  }
  {
    SCOPED_TRACE("a row without result is OUT");
    auto d = qlv_test::WorkedData({{0, 0, 0, 0, 0, 0}});
    // The worked slip line is 10 + 2.5 + 3 + 2 * 4 = 23.5 long horizontally; these zeros leave it
    // no length. The limit is then printed as 0.00 although the inputs hold 1.2.
    d->SblInp.ShoulderOut = d->SblInp.SlopeOut = d->SblInp.BlkBOut = 0;
    EXPECT_TRUE(Has(Section(Write(*d), 0), "06   ＜  0.00  ..... OUT"));
  }
}

TEST_F(SlipReportTest, UnwritableFolderNamesTheFile) {
  auto d = qlv_test::WorkedData({{0, 0}});
  prj->WorkDir = (dir.path() / "missing").string();
  // Called directly because Write expects the report to succeed. Neither file can be created in
  // the missing folder, and the name returned is the figure set's.
  qlv::CalcStraightSlip(*d, 1, 0);
  EXPECT_EQ(qlv::WriteSlipReport(*d, *prj), "19SUBERIL.PZA");
}

} // namespace
