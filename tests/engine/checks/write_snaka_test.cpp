// Fill pull-out trace, report and figures of the hand-worked block.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/checks/write_snaka.h"
#include "platform/text_file.h"
#include "tests/engine/checks/snaka_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;

// Checks the text trace, the report and the figure file of the fill pull-out check against numbers
// worked by hand. Each test fills the global input tables, runs calc_snaka and then calls a
// writer, whose output is read back from the working directory. The calculation must come first,
// because the writers take no arguments and work from the global results.
class WriteSnaka : public qlv_test::SnakaTest {
protected:
  static std::vector<std::string> trace() {
    const auto bytes = plat::read_file_bytes("中詰め抜け出し.TXT");
    EXPECT_TRUE(bytes.has_value());
    // An empty trace is a valid result, so line ends are checked just when the file holds bytes.
    EXPECT_TRUE(bytes->empty() || qlv_test::all_lines_crlf(*bytes));
    return qlv_test::utf8_lines(bytes.value_or(""));
  }
  // Compares whole lines, so leading blanks and the padding of the numbers count as much as the
  // values.
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(WriteSnaka, TraceShowsEveryHandWorkedNumber) {
  // Rounded values are carried forward: 180.024 × 12.000 gives the expected 2160.288, while the
  // unrounded 180.02355 would give 2160.283. The ratio is then (4300 + 2160.288) / 2000 = 3.230.
  hand_worked();
  std::snprintf(g.case_tide_nm[0], sizeof g.case_tide_nm[0], "L.W.L.");
  eng::calc_snaka();
  ASSERT_EQ(eng::write_snaka_txt(), 0);
  const auto t = trace();
  // The load row split at R.W.L. +0.600, the pressure one chamber width down, the friction.
  for (const char* line : {
           "L.W.L.  +0.000(m) [常  時]    a点 <  -6.000m 面 >",
           "  ω = 10.000 (kN/m2)",
           "  q = 10.000 +  1.400 × 24.000 +  0.600 × 13.900 = 51.940 (kN/m2)",
           "  DL =  +0.000(m)    p = 51.940 × 0.60 =  31.164 (kN/m2)",
           "  DL =  -2.450(m)    p =  2.450 × 10.000 × 0.60 +  31.164 =  45.864 (kN/m2)",
           "  DL =  -6.000(m)    p =  45.864 (kN/m2)",
           "  P = 1/2×(31.164 + 45.864) × 2.450 + 1/2×(45.864 + 45.864) × 3.550 = 257.177  (kN/m)",
           "  F = 257.177 × 0.70 = 180.024 (kN/m)",
           "  Mf = 180.024 × (0.400 + 2.850 + 3.150 + 5.600) = 2160.288 (kN･m/m)",
           "  Wt = 5000.000 - ( 1000.000 - 300.000 ) = 4300.000  (kN･m/m)",
           "   F = ─────────── = 3.230  ≧ 1.20  ... OK",
           "           6460.288 / 2000.000 =  3.230  ≧ 1.0  ... OK",
       })
    EXPECT_TRUE(has(t, line)) << line;
  EXPECT_EQ(t.front(), std::string(90, '='));
}

TEST_F(WriteSnaka, LoadLineBreaksAfterTheThirdPiece) {
  // Three rows, the first two crossing R.W.L. +0.600: five pieces, then q.
  hand_worked();
  // Row 0 stays as hand_worked left it, which is why the loop below starts at 1.
  g.snaka_lay_cnt = 3;
  // Columns are top, bottom and the unit weights above and below the water. The row from 1.0
  // splits into 0.4 × 20 and 0.6 × 10; the row from 0.5 lies wholly under +0.600 and gives 0.5 ×
  // 10 alone.
  const double rows[2][4] = {{1.0, 0.0, 20.0, 10.0}, {0.5, 0.0, 20.0, 10.0}};
  for (int k = 1; k <= 2; ++k) {
    g.snaka_top[k] = rows[k - 1][0];
    g.snaka_bot[k] = rows[k - 1][1];
    g.snaka_gamma[k] = rows[k - 1][2];
    g.snaka_gamma_w[k] = rows[k - 1][3];
  }
  eng::calc_snaka();
  // Two split rows and one whole row make 2 + 2 + 1 pieces; the leading 10.000 is not counted.
  ASSERT_EQ(eng::snaka_tbl[0].pt[0].q_cnt, 5);
  eng::write_snaka_txt();
  // q = 10 + 33.6 + 8.34 + 0.4 x 20 + 0.6 x 10 + 0.5 x 10 = 70.94.
  const auto t = trace();
  EXPECT_TRUE(has(t, "  q = 10.000 +  1.400 × 24.000 +  0.600 × 13.900 +  0.400 × 20.000"));
  EXPECT_TRUE(has(t, "    +  0.600 × 10.000 +  0.500 × 10.000 = 70.940 (kN/m2)"));
}

TEST_F(WriteSnaka, NothingCheckedGivesAnEmptyTraceAndNoReport) {
  point(0, 0.0, 0.0);
  activate(0, 0);
  eng::calc_snaka();
  // With no cell set up the two writers answer differently: the trace returns 0 and leaves an
  // empty file, the report returns 1 and leaves none.
  EXPECT_EQ(eng::write_snaka_txt(), 0);
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(eng::write_snaka_pdt(), 1);
  EXPECT_FALSE(std::filesystem::exists("17SNAKA.PDT"));
  EXPECT_FALSE(std::filesystem::exists("17SNAKA.PZA"));
}

TEST_F(WriteSnaka, ReportAndFigureOfACase) {
  hand_worked();
  g.pdt_no[17] = 17;
  eng::calc_snaka();
  ASSERT_EQ(eng::write_snaka_pdt(), 0);
  const auto pdt = qlv_test::read_pdt("17SNAKA.PDT");
  ASSERT_TRUE(pdt.has_value());
  const auto figs = pdt->of_kind(qlv_test::PdtRecord::Kind::Figure);
  ASSERT_EQ(figs.size(), 1u);
  EXPECT_EQ(figs[0]->figure, "SNAKA000.PZK");
  bool fs_line = false;
  // The record is the trace's own ratio line behind the field number 02 and two blanks.
  for (const auto& r : pdt->records)
    fs_line = fs_line || r.raw == "02     F = ─────────── = 3.230  ≧ 1.20  ... OK";
  EXPECT_TRUE(fs_line);
  const auto pza = qlv_test::read_pza("17SNAKA.PZA");
  ASSERT_TRUE(pza.has_value());
  ASSERT_EQ(pza->figures.size(), 1u);
  EXPECT_TRUE(pza->problems.empty());
  // The first number is padded to two digits and the second is not: 00 and 0 give the SNAKA000
  // above, 01 and 12 give SNAKA0112.
  EXPECT_EQ(eng::snaka_figure_name(1, 12), "SNAKA0112.PZK");
}

// The 45-degree line of a chamber's fill ends on the chamber's left edge when it does not reach
// the figure's bottom. Block 0 .. 5.1 wide, -10 .. 0 high, side walls 0.4, chambers 2.0, one
// 10 m fill layer; R.W.L. -1: s = min(1300 / 5.1, 1300 / 10) = 130, h = 1300 + 200 = 1500.
// Chamber 0 runs from 0.4 to 2.4: the line starts at (1000 + 312, 1500 - 1300) = (1312, 200),
// drops 2.0 to -2 (Y 1500 - 1040 = 460) and ends at the edge X 1000 + 0.4 x 130 = 1052, where
// 2.4 - (2.4 - 0.4) = 0.39999.. would have truncated to 1051.
TEST_F(WriteSnaka, FillLineEndsOnTheChamberEdge) {
  point(0, 0.0, -10.0);
  activate(0, 0);
  // The water lies below the fill layer of 2.0 to 0.0, so that layer is not split here.
  g.case_rwl[0] = -1.0;
  g.snaka_q = 10.0;
  g.snaka_lay_cnt = 1;
  g.snaka_top[0] = 2.0;
  g.snaka_bot[0] = 0.0;
  g.snaka_gamma[0] = 24.0;
  g.snaka_gamma_w[0] = 13.9;
  eng::blk_rec& b = cell(1, 0, 0.0, -10.0, 10.0, 2.0, {{10.0, 1, 18.0, 10.0}});
  const float outline[4][2] = {{0.0f, -10.0f}, {5.1f, -10.0f}, {5.1f, 0.0f}, {0.0f, 0.0f}};
  b.ksn_vtx_cnt = 4;
  for (int k = 0; k < 4; ++k) {
    b.ksn_vtx_x[k] = outline[k][0];
    b.ksn_vtx_y[k] = outline[k][1];
  }
  loads(0, 0, 1000.0, 5000.0, 300.0, 2000.0);
  eng::shousa_tbl[0].sur_n[0] = 1;
  g.pdt_no[17] = 17;
  eng::calc_snaka();
  // Stops here if the point was not checked, so that a failure further down concerns the drawing.
  ASSERT_EQ(eng::snaka_tbl[0].pt[0].done, 1);
  ASSERT_EQ(eng::write_snaka_pdt(), 0);
  const auto pza = qlv_test::read_pza("17SNAKA.PZA");
  ASSERT_TRUE(pza.has_value());
  ASSERT_EQ(pza->figures.size(), 1u);
  std::vector<std::vector<long>> from_chamber_0;
  // Values are start X, start Y, end X, end Y. Lines along the top edge can share this start, and
  // the test on the end Y leaves them out.
  for (const auto& r : pza->figures[0].records)
    if (r.code == 'L' && r.values.size() >= 4 && r.values[0] == 1312 && r.values[1] == 200 &&
        r.values[3] != 200)
      from_chamber_0.push_back(r.values);
  ASSERT_EQ(from_chamber_0.size(), 1u);
  EXPECT_EQ(from_chamber_0[0][2], 1052);
  EXPECT_EQ(from_chamber_0[0][3], 460);
}

} // namespace
