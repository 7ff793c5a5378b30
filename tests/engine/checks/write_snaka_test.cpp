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

class WriteSnaka : public qlv_test::SnakaTest {
protected:
  static std::vector<std::string> trace() {
    const auto bytes = plat::read_file_bytes("中詰め抜け出し.TXT");
    EXPECT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->empty() || qlv_test::all_lines_crlf(*bytes));
    return qlv_test::utf8_lines(bytes.value_or(""));
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(WriteSnaka, TraceShowsEveryHandWorkedNumber) {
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
  g.snaka_lay_cnt = 3;
  const double rows[2][4] = {{1.0, 0.0, 20.0, 10.0}, {0.5, 0.0, 20.0, 10.0}};
  for (int k = 1; k <= 2; ++k) {
    g.snaka_top[k] = rows[k - 1][0];
    g.snaka_bot[k] = rows[k - 1][1];
    g.snaka_gamma[k] = rows[k - 1][2];
    g.snaka_gamma_w[k] = rows[k - 1][3];
  }
  eng::calc_snaka();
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
  for (const auto& r : pdt->records)
    fs_line = fs_line || r.raw == "02     F = ─────────── = 3.230  ≧ 1.20  ... OK";
  EXPECT_TRUE(fs_line);
  const auto pza = qlv_test::read_pza("17SNAKA.PZA");
  ASSERT_TRUE(pza.has_value());
  ASSERT_EQ(pza->figures.size(), 1u);
  EXPECT_TRUE(pza->problems.empty());
  EXPECT_EQ(eng::snaka_figure_name(1, 12), "SNAKA0112.PZK");
}

} // namespace
