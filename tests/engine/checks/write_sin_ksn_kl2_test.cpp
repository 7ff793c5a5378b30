// Exchange files beside the data set: the line order and the zeros of cases not active.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/actions/calc_doatsu.h"
#include "engine/checks/write_sin_ksn_kl2.h"
#include "platform/cp932.h"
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
  g.jib_tbl[0].gamma_a[1] = 0.0; // the mound's unit weight left 0: the test above carries it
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

// A first line that names no data set as the user meant it is refused naming DT_PATH, its line,
// what is wrong and the way out, and nothing is written beside the data or the program: no path
// (hidden ".SIN" files), a folder, a mark an editor saved before the path (a folder nobody sees),
// a path saved as CP932 (a garbled name) or with blanks after it ("proj  .SIN").
TEST_F(WriteSinKsn, ADataPathTheRunCannotUseStopsItSayingWhy) {
  const std::string proj = (std::filesystem::current_path() / "proj").string();
  const std::string head = "データパスファイル (DT_PATH) の読み込みに失敗しました。\n1 行目: ";
  const std::string no_path = "データのパスがありません。データのパス (プロジェクトのファイル名から"
                              "拡張子を除いたもの) を書いてください。";
  const std::string marked = " のバイト順マーク (BOM) があります。データパスの前に見えない文字が付"
                             "き、データのフォルダーが見つかりません。BOM なしの UTF-8 で保存し直し"
                             "てください。";
  const std::string cp932_name = plat::sj("岸壁");
  const struct {
    const char* what;
    std::string first_line;
    std::string why;
  } cases[] = {
      {"an empty first line", "\r\n" + proj + "\r\n", no_path},
      {"an empty file", "", no_path},
      {"blanks alone", "   \r\n", no_path},
      {"a folder", "/x/proj/\r\n",
       "「/x/proj/」はフォルダーで終わっていて、データの名前がありません。データのパス (プロジェク"
       "トのファイル名から拡張子を除いたもの) を書いてください。"},
      {"a UTF-8 mark", "\xEF\xBB\xBF" + proj + "\r\n", "ファイルの先頭に UTF-8" + marked},
      {"a UTF-16 mark", "\xFF\xFE" + proj + "\r\n", "ファイルの先頭に UTF-16" + marked},
      {"the other UTF-16 mark", "\xFE\xFF" + proj + "\r\n", "ファイルの先頭に UTF-16" + marked},
      {"saved as CP932", proj + cp932_name + "\r\n",
       "データのパスが UTF-8 で書かれていません (CP932 "
       "などで保存されています)。書き出すファイルの名"
       "前が文字化けします。BOM なしの UTF-8 で保存し直してください。"},
      {"blanks after the path", proj + "  \r\n",
       "データのパス「" + proj +
           "  」のあとに空白があります。書き出すファイルの名前に空白が付きま"
           "す (「proj  .SIN」など)。パスのあとの空白を消してください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream("DT_PATH", std::ios::binary | std::ios::trunc) << c.first_line;
    EXPECT_EQ(fatal_text([] { eng::write_sin_file(); }), head + c.why);
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::current_path()))
      EXPECT_NE(e.path().extension(), ".SIN") << e.path();
    EXPECT_FALSE(std::filesystem::exists("/x/proj/.SIN"));
  }
  // The sound neighbours: a mark-like byte later in the line is the path's own; a project whose
  // name ends in blanks or is spelt in CP932 on the disk is written beside under that name.
  for (const std::string& name : {proj + "\xEF\xBB\xBF", proj + "  ", proj + cp932_name}) {
    std::ofstream(name + ".TJ2") << "3044\r\n";
    std::ofstream("DT_PATH", std::ios::binary | std::ios::trunc) << name << "\r\n";
    eng::write_sin_file();
    EXPECT_TRUE(std::filesystem::exists(name + ".SIN")) << name;
  }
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

namespace {

using eng::g;
using eng::kl2;

class WriteKl2 : public WriteSinKsn {
protected:
  // L-shaped block slot 2 on study point 1 (base -3.000), the L.W.L. row's cases as given.
  static eng::blk_rec& lblock() {
    point(0, 0.0, 0.0);
    point(1, 0.0, -3.0);
    g.kl2_export = 1;
    eng::blk_rec& b = g.blk_tbl[2];
    b.kind = 5;
    b.lbk_vtx_cnt = 1;
    b.lbk_vtx_x[0] = 0.5;
    g.knt_tbl[1].blk_sw[2] = 1;
    return b;
  }
};

TEST_F(WriteKl2, ProfilesOfTheLowWaterRow) {
  lblock();
  activate(0, 0);
  activate(0, 2);
  // Earth pressure, normal state: a layer of no thickness is left out; the other is reduced by
  // cos(20 + 40) = 0.5: 10 -> 5, 30 -> 15 (the resultant taken by cos and sin).
  g.doatsu_kei_sw = 0;
  eng::doatsu_pt_rec& d = eng::doatsu_tbl[0][0].pt[1];
  d.n_lv = 3;
  d.lvp[0][0] = d.lvp[0][1] = 1.0;
  d.lvp[1][0] = 1.0, d.lvp[1][1] = -3.0;
  d.delta[1] = 20.0, d.psi[1] = 40.0;
  d.pa[1][0] = 10.0, d.pa[1][1] = 30.0;
  eng::doatsu_tbl[0][1].pt[1] = d; // seismic, not active: stays zero
  // Residual water: the point at the base level is left out.
  eng::zansui_lv_rec& z = eng::zansui_tbl[0].lst[0];
  z.n = 3;
  z.Lv[0] = 0.67, z.p[0] = 0.0;
  z.Lv[1] = 0.0, z.p[1] = 6.7;
  z.Lv[2] = -3.0, z.p[2] = 6.7;
  // Receding wave: two touching pieces and one after a gap.
  eng::haatsu_rec& h = eng::haatsu_tbl[1];
  h.n = 3;
  const double pcs[3][4] = {{0.0, 1.0, 5.0, 0.0}, {5.0, 0.0, 8.0, -1.0}, {7.0, -2.0, 9.0, -3.0}};
  for (int i = 0; i < 3; ++i) {
    h.p[i][0] = pcs[i][0], h.Lv[i][0] = pcs[i][1];
    h.p[i][1] = pcs[i][2], h.Lv[i][1] = pcs[i][3];
  }
  h.uplift[1].pu = 4.5;
  g.neg_uplift_pt[1].x_front = 3.0;
  eng::prep_kl2();

  EXPECT_EQ(kl2.kl2_blk, 2);
  ASSERT_EQ(kl2.ep_cnt[0], 2);
  EXPECT_DOUBLE_EQ(kl2.ep_p[0][0], 5.0);
  EXPECT_DOUBLE_EQ(kl2.ep_p[0][1], 15.0);
  EXPECT_EQ(kl2.ep_cnt[1], 0);
  ASSERT_EQ(kl2.rw_cnt[2], 2);
  EXPECT_DOUBLE_EQ(kl2.rw_lv[2][1], 0.0);
  // 1.0, 0.0 (shared), -1.0, then -2.0 and -3.0 across the gap.
  ASSERT_EQ(kl2.ha_cnt, 5);
  const double lv[] = {1.0, 0.0, -1.0, -2.0, -3.0};
  for (int i = 0; i < 5; ++i)
    EXPECT_DOUBLE_EQ(kl2.ha_lv[i], lv[i]) << i;
  EXPECT_DOUBLE_EQ(kl2.upl_p, 4.5);
  EXPECT_DOUBLE_EQ(kl2.upl_dist, 2.5); // |0.5 - 3.0|
}

TEST_F(WriteKl2, ShapeThreeAndNoSurcharge) {
  eng::blk_rec& b = lblock();
  b.lbk_shape = 3;
  b.lbk_dim[3][0] = 0.3; // Sh
  b.lbk_dim[1][2] = 0.5; // Lf
  b.lbk_dim[0][2] = 1.0; // Hf
  b.lbk_i1 = 2;
  b.lbk_dim[2][1] = 0.4;  // Tf
  b.lbk_dim8[1][1] = 1.6; // spacing gap
  g.kl2_sur_sw = 0;
  eng::prep_kl2();
  eng::write_kl2_file();
  const auto t = lines(".KL2");
  ASSERT_GE(t.size(), 12u);
  EXPECT_EQ(t[4], "0.000,0.000,0.000");
  EXPECT_EQ(t[6], "3");
  EXPECT_EQ(t[9], "0.000,0.000,0.300");
  EXPECT_EQ(t[10], "0.000,0.000,0.000");
  EXPECT_EQ(t[11], "0.500,1.000");
  EXPECT_EQ(t[t.size() - 2], "2");
  EXPECT_EQ(t.back(), "2.000"); // 1.6 + 0.4
}

// Line 6: water and the backfill's unit weights above and below the water. With several layers
// in use, the first layer of the last study point's backfill (17/9 over the upper point's 16/8);
// a single layer carries its own page's values, whatever the study points hold.
TEST_F(WriteKl2, BackfillUnitWeightsOfTheLayersInUse) {
  lblock();
  g.gamma_w = 10.1;
  g.haimen_dat.gamma[0][0] = 18.0, g.haimen_dat.gamma[0][1] = 10.0;
  g.knt_tbl[0].lay.gamma[0][0] = 16.0, g.knt_tbl[0].lay.gamma[0][1] = 8.0;
  g.knt_tbl[1].lay.gamma[0][0] = 17.0, g.knt_tbl[1].lay.gamma[0][1] = 9.0;
  g.knt_tbl[1].lay.gamma[1][0] = 19.0, g.knt_tbl[1].lay.gamma[1][1] = 11.0;
  struct Case {
    int haimen_sw;
    const char* line;
  } cases[] = {{2, "10.100,17.000,9.000"}, {1, "10.100,18.000,10.000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.haimen_sw);
    g.haimen_sw = c.haimen_sw;
    eng::prep_kl2();
    eng::write_kl2_file();
    const auto t = lines(".KL2");
    ASSERT_GE(t.size(), 6u);
    EXPECT_EQ(t[5], c.line);
  }
}

} // namespace
