// Exchange files beside the data set: the line order and the zeros of cases not active.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/checks/write_sin_ksn_kl2.h"
#include "platform/text_file.h"
#include "tests/engine/checks/checks_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;

class WriteSinKsn : public qlv_test::ChecksTest {
protected:
  void SetUp() override {
    ChecksTest::SetUp();
    std::ofstream("DT_PATH") << (std::filesystem::current_path() / "proj").string() << "\r\n";
  }
  static std::vector<std::string> lines(const char* ext) {
    const auto bytes = plat::read_file_bytes(std::string("proj") + ext);
    EXPECT_TRUE(bytes.has_value()) << ext;
    EXPECT_TRUE(qlv_test::all_lines_crlf(bytes.value_or("\r\n")));
    return qlv_test::utf8_lines(bytes.value_or(""));
  }
  static void reaction(int c, int k, double p1, double p2, double b, int kind) {
    eng::hanryoku_rec& r = eng::shiji_tbl[c].hanryoku[k];
    r.p1 = p1;
    r.p2 = p2;
    r.load_b = b;
    r.dist_kind = kind;
    r.dist_form = 9; // never written
  }
};

TEST_F(WriteSinKsn, SinHoldsZerosForCasesNotActive) {
  point(0, 0.0, 0.0);
  point(1, 1.5, -12.0);
  activate(0, 0);
  activate(1, 0);
  g.jib_tbl[0].gamma_a[1] = 10.0;
  reaction(0, 0, 250.0, 120.5, 12.0, 0);
  eng::shiji_tbl[0].hanryoku[0].incl_deg = 11.3;
  // A seismic case left by a trial step: not active, so not written.
  reaction(1, 0, 999.0, 999.0, 9.0, 1);
  eng::write_sin_file();
  const auto t = lines(".SIN");
  const std::string zeros = "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000";
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], "1.5000,-12.0000,12.0000,11.3000,250.0000,10.0000,0.0000,0.0000");
  EXPECT_EQ(t[1], zeros);
  EXPECT_EQ(t[3], zeros);
}

TEST_F(WriteSinKsn, SinSeismicLineCarriesTheHydrodynamicForce) {
  point(0, 0.0, -10.0);
  activate(0, 1);
  eng::shousa_tbl[1].row[0].items[eng::item::pdw][0] = 40.0;
  eng::shousa_tbl[1].row[0].items[eng::item::pdw_m][0] = 100.0;
  eng::write_sin_file();
  // Height of the force: 100 / 40 = 2.5.
  EXPECT_EQ(lines(".SIN")[1], "0.0000,-10.0000,0.0000,0.0000,0.0000,0.0000,40.0000,2.5000");
}

TEST_F(WriteSinKsn, MissingDataPathStopsTheRun) {
  std::filesystem::remove("DT_PATH");
  EXPECT_EQ(fatal_text([] { eng::write_sin_file(); }),
            "データパスファイル[DT_PATH]がオープンできません。");
  std::ifstream flg("mode.flg");
  std::string code;
  flg >> code;
  EXPECT_EQ(code, "-1");
}

TEST_F(WriteSinKsn, KsnReactionBlock) {
  point(0, 0.0, -11.5);
  activate(0, 0);
  activate(0, 1);
  g.ksn_export = 1;
  eng::blk_rec& b = g.blk_tbl[3];
  b.kind = 2;
  b.ksn_cell_cnt_x = 1;
  b.ksn_cell_x[0] = 5.4;
  g.knt_tbl[0].blk_sw[3] = 1;
  std::snprintf(g.gyomu_nm, sizeof g.gyomu_nm, "JOB");
  g.kijun = 1;
  reaction(0, 0, 250.0, 120.5, 12.0, 0);
  reaction(0, 1, 260.0, 110.0, 12.0, 3);
  eng::shiji_tbl[0].row_cnt = 2;
  reaction(1, 0, 300.0, 0.0, 9.0, 1);
  eng::shiji_tbl[1].row_cnt = 1;
  reaction(1, 1, 999.0, 999.0, 9.0, 1); // a second row the case does not report
  reaction(3, 0, 999.0, 999.0, 9.0, 1); // H.W.L. normal, not active
  eng::write_ksn_file();
  const auto t = lines(".KSN");
  ASSERT_EQ(t.size(), 36u);
  EXPECT_EQ(t[0], "#1");
  EXPECT_EQ(t[2], "JOB");
  EXPECT_EQ(t[10], "1,5.400");
  EXPECT_EQ(t[12], "0"); // no fill layers
  // Lines 17 and 18: L.W.L. normal and seismic, first row, the distribution as dist_kind.
  EXPECT_EQ(t[15], "250.000,120.500,12.000,0");
  EXPECT_EQ(t[16], "300.000,0.000,9.000,1");
  // The 18 lines: both rows of case 0, case 1 with one row, every other case zeros.
  const std::vector<std::string> block(t.begin() + 18, t.begin() + 36);
  EXPECT_EQ(block[0], "250.000,120.500,12.000,0");
  EXPECT_EQ(block[1], "260.000,110.000,12.000,3");
  EXPECT_EQ(block[2], "300.000,0.000,9.000,1");
  EXPECT_EQ(block[3], "0.0,0.0,0.0,0");
  for (int i = 4; i < 18; ++i)
    EXPECT_EQ(block[i], "0.0,0.0,0.0,0") << i;
}

} // namespace
