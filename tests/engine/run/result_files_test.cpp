// The result exchange files VNQRES.DAT and VNQHSK.DAT as the engine writes them: exact lines
// for small cases, the line structure for the full fixture, and the fatal end when a file
// cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/echo/write_psf_csv.h"
#include "engine/input/engine_reset.h"
#include "engine/run/write_hsk_dat.h"
#include "engine/run/write_res_dat.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/engine/support/result_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using eng::shiji_tbl;
using eng::shousa_tbl;
using eng::snaka_tbl;

class ResultFiles : public ::testing::Test {
protected:
  void SetUp() override {
    eng::reset_engine_data();
    eng::reset_result_tables();
  }
  void TearDown() override {
    eng::reset_engine_data();
    eng::reset_result_tables();
  }

  std::string bytes(const char* name) { return qlv_test::read_text(dir.path() / name); }
  std::vector<std::string> lines(const char* name) { return plat::split_lines(bytes(name)); }

  // Every line ends with CR LF, the last one included.
  void expect_crlf_only(const std::string& b) {
    for (size_t i = 0; i < b.size(); ++i) {
      if (b[i] == '\n') {
        ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << "bare LF at byte " << i;
      }
    }
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.substr(b.size() - 2), "\r\n");
  }

  // Runs a writer that must end the run with one "error" message; the message's text.
  std::string stop_message(const std::function<void()>& writer) {
    seams.ui.messages.clear();
    try {
      writer();
      ADD_FAILURE() << "the run went on";
    } catch (const eng::EngineExit& e) {
      EXPECT_EQ(e.exit_code, 1);
    }
    EXPECT_EQ(bytes("mode.flg"), "-1\r\n");
    EXPECT_EQ(seams.ui.messages.size(), 1u);
    if (seams.ui.messages.empty())
      return "";
    EXPECT_EQ(seams.ui.messages[0].caption, "error");
    return seams.ui.messages[0].text;
  }

  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
  qlv_test::EngineSeams seams;
};

// A small H.W.L. normal case: two study points, one sandy section, safety-factor method.
void fill_small_hwl_case() {
  g.knt_cnt = 2;
  g.jib_cnt = 1;
  g.kijun = 1;
  g.jib_tbl[0].type = 1;
  g.case_sw[3] = 1;
  g.case_tide[1] = 1.8;
  g.case_rwl[1] = 0.6;
  qlv_test::set_text(g.case_tide_nm[1], "H.W.L.");
  g.sf_tbl[0][0] = 1.2;
  g.sf_tbl[0][1] = 1.0;
  g.sf_tbl[1][0] = 1.2;
  g.sf_tbl[1][1] = 1.1;
  g.sf_tbl[6][0] = 500;
  g.sf_tbl[6][1] = 600;
  g.sf_hensin[0] = 1.0;
  g.sf_hensin[1] = 1.1;
  qlv_test::set_run_stamp();
  g.knt_tbl[0].x = 0.0;
  g.knt_tbl[0].y = 3.0;
  g.knt_tbl[1].x = 0.5;
  g.knt_tbl[1].y = -2.0;
  eng::shousa_rec& st = shousa_tbl[3];
  st.sur_n[0] = st.sur_n[1] = 1;
  st.chk[0].fs[0][0] = -1.5;
  st.chk[0].fo[0][0] = 2.25;
  st.chk[0].fs[1][0] = 1.1;
  st.chk[0].fo[2][0] = 1.3;
  shiji_tbl[3].row_cnt = 1;
  shiji_tbl[3].hanryoku[0].p1 = 123.456;
  shiji_tbl[3].hanryoku[0].p2 = 7.5;
  shiji_tbl[3].hanryoku[0].load_b = 4.25;
  shiji_tbl[3].jib_head[0][0].y_mb = -3.5;
  shiji_tbl[3].suna[0][0].qa = 300;
  shiji_tbl[3].suna[0][0].q1 = 150.25;
  shiji_tbl[3].suna[0][0].q2 = 80;
  shiji_tbl[3].suna[0][0].width = 6.5;
  eng::hsk_reaction_rec& r = st.hsk_reaction[0];
  r.r.v = 250.5;
  r.r.h = 60.25;
  r.r.b = 8;
  r.r.load_b = 6.5;
  r.r.x = 3.1234;
  r.r.ecc = 0.8766;
  r.r.p1 = 40;
  r.r.p2 = 22.625;
  r.incl = 0.241;
  r.q = 31.313;
  r.b2x = 6.247;
  r.h = 60.25;
}

TEST_F(ResultFiles, NoActiveCaseWritesTheHeadLinesAlone) {
  g.knt_cnt = 4;
  g.jib_cnt = 2;
  g.kijun = 3;
  g.jskajyu_bearing_sw = 1;
  g.psf_method = 1;
  g.tento_d_sw = 1;
  g.run_ymd[0] = 26;
  g.run_ymd[1] = 12;
  g.run_ymd[2] = 31;
  g.run_hms[0] = 23;
  g.run_hms[1] = 59;
  g.run_hms[2] = 0;
  ASSERT_EQ(eng::write_res_dat(), 0);
  ASSERT_EQ(eng::write_hsk_dat(), 0);
  EXPECT_EQ(bytes("VNQRES.DAT"), "   4,   2,   2,   1,   0,   1,   1,\"\"\r\n");
  EXPECT_EQ(bytes("VNQHSK.DAT"),
            plat::sj("ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,"
                     "q,H,2b'\r\n") +
                "   1,   0,  26,  12,  31,  23,  59,   0,\"\"\r\n");
}

TEST_F(ResultFiles, TheTitleIsWrittenUnchangedInQuotes) {
  qlv_test::set_text(g.shori_file, "岸壁 A-1 断面");
  ASSERT_EQ(eng::write_res_dat(), 0);
  ASSERT_EQ(eng::write_hsk_dat(), 0);
  const std::string quoted = "\"" + plat::sj("岸壁 A-1 断面") + "\"";
  EXPECT_EQ(lines("VNQRES.DAT").at(0), "   0,   0,  -1,   0,   0,   0,   0," + quoted);
  EXPECT_EQ(lines("VNQHSK.DAT").at(1), "   0,   0,   0,   0,   0,   0,   0,   0," + quoted);
}

TEST_F(ResultFiles, OnlyHwlNormalGivesOneBlockLineByLine) {
  fill_small_hwl_case();
  ASSERT_EQ(eng::write_res_dat(), 0);
  const std::string zeros10 = "   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,"
                              "   0.000,   0.000,   0.000,";
  const std::vector<std::string> expected = {
      "   2,   1,   0,   0,   0,   0,   0,\"\"",
      "   3",
      "   1.800,   0.600,\"H.W.L.\"",
      "   0.000,   3.000,   1",
      "   0.500,  -2.000,   1",
      "  -1.500,   1.200,   2.250,   1.200",
      "   0.000,   1.200,   0.000,   1.200",
      "   1.100,   1.000,   1.300,   1.000",
      "   0.000,   1.000,   0.000,   1.000",
      "   0.000,   1.200,   0.000,   1.200",
      "   0.000,   1.200,   0.000,   1.200",
      "   0.000,   1.000,   0.000,   1.000",
      "   0.000,   1.000,   0.000,   1.000",
      "   0",
      "   0.000,   1.200,   0.000,   1.200,0",
      "   0.000,   1.200,   0.000,   1.200,0",
      "   0.000,   1.200,   0.000,   1.200,0",
      "   0.000,   1.200,   0.000,   1.200,0",
      "   1",
      "  -2.000, 123.456,   7.500, 500.000,   4.250",
      "  -2.000,   0.000,   0.000, 500.000,   0.000",
      "0,  -3.500, 300.000, 150.250,  80.000,   6.500," + zeros10 + "       0",
      "0,   0.000,   0.000,   0.000,   0.000,   0.000," + zeros10 + "       0",
  };
  EXPECT_EQ(lines("VNQRES.DAT"), expected);
  expect_crlf_only(bytes("VNQRES.DAT"));
}

TEST_F(ResultFiles, EccentricLoadRecordOfTheSafetyFactorMethod) {
  fill_small_hwl_case();
  ASSERT_EQ(eng::write_hsk_dat(), 0);
  const std::vector<std::string> l = lines("VNQHSK.DAT");
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1], "   0,   0,  26,   3,   2,   9,   5,   7,\"\"");
  EXPECT_EQ(l[2], "3,0,1,250.500,60.250,8.000,6.500,3.1234,0.877,40.000,22.625,1.000,0.000,"
                  "0.000,0.000,45.000,0.241,31.313,60.250,6.247,0,0.000,0.000");
  expect_crlf_only(bytes("VNQHSK.DAT"));
}

// The lines of one case block, with the group of each line (C1 .. C10).
int block_lines(int n, int gcnt, bool pull_out) {
  return 1 + 1 + n + 4 * n + 1 + (pull_out ? 2 * n : 0) + 2 * n + 1 + 2 + 2 * gcnt;
}

TEST_F(ResultFiles, FixtureBlocksHaveTheirLineCounts) {
  qlv_test::fill_result_fixture();
  ASSERT_EQ(eng::write_res_dat(), 0);
  const std::vector<std::string> l = lines("VNQRES.DAT");
  // Case 1 carries the pull-out check, cases 3 and 8 do not.
  const int b1 = block_lines(3, 2, true), b3 = block_lines(3, 2, false);
  ASSERT_EQ(static_cast<int>(l.size()), 1 + b1 + 2 * b3);
  EXPECT_EQ(l[1], "   1");
  EXPECT_EQ(l[1 + b1], "   3");
  EXPECT_EQ(l[1 + b1 + b3], "   8");
  EXPECT_EQ(l[1 + 2], plat::fmt("%8.3f,%8.3f,%4d", g.knt_tbl[0].x, g.knt_tbl[0].y, 1));

  // C5 and C6 of case 1: points 0 and 1 checked, point 2 not.
  const int c5 = 1 + 1 + 1 + 3 + 12;
  EXPECT_EQ(l[c5], "   1");
  const eng::snaka_pt_rec& p = snaka_tbl[1].pt[0];
  EXPECT_EQ(l[c5 + 2],
            plat::fmt("   1,%8.3f,%8.3f,%8.3f,   1.000", p.fs[1], p.fs_req[1], p.ratio[1]));
  EXPECT_EQ(l[c5 + 5].substr(0, 5), "   0,");
  // C7 of case 1: the anchor flag of point 1 on both lines of its pair, without width.
  const int c7 = c5 + 1 + 6;
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(l[c7 + i].back(), i / 2 == 1 ? '1' : '0') << l[c7 + i];
  // C3 of case 3: the surcharge variants of points 0 and 2; C8 of case 3: two rows.
  EXPECT_EQ(l[1 + b1 + 2].substr(17), ",   2");
  EXPECT_EQ(l[1 + b1 + 3].substr(17), ",   1");
  EXPECT_EQ(l[1 + b1 + 4].substr(17), ",   2");
  EXPECT_EQ(l[1 + b1 + 1 + 1 + 3 + 12 + 1 + 6], "   2");
  // C10 of case 8: sandy over clay, then rock; the sandy group with L1 and qG, 0 for P2'..
  const std::vector<std::string> sec = {l[l.size() - 4], l[l.size() - 2]};
  EXPECT_EQ(sec[0].substr(0, 2), "1,");
  EXPECT_EQ(sec[1].substr(0, 2), "5,");
  const eng::shiji_rec& sj = shiji_tbl[8];
  EXPECT_EQ(sec[0].substr(2, 44),
            plat::fmt("%8.3f,%8.3f,%8.3f,   0.000,%8.3f", sj.jib_head[0][0].y_mb, sj.suna[0][0].qa,
                      sj.yugen[0][0].q_eq, sj.yugen[0][0].l1_len));
  EXPECT_EQ(sec[0].substr(sec[0].size() - 9), ",       1");
}

// Lines a and b of the road and river standard: the eccentricity items in places 3 and 4.
TEST_F(ResultFiles, RoadAndRiverOverturningItems) {
  struct Row {
    const char* name;
    int tento_d_sw;
    int c;
    const char* line_a;
  };
  const Row rows[] = {
      {"eccentricity, normal", 0, 3, "   1.500,   1.200,   0.667,   0.250"},
      {"eccentricity, seismic", 0, 4, "   1.500,   1.100,   0.667,   0.250"},
      {"distance, normal", 1, 3, "   1.500,   1.200,   1.750,   0.667"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    eng::reset_engine_data();
    eng::reset_result_tables();
    g.kijun = 3;
    g.knt_cnt = 1;
    g.tento_d_sw = row.tento_d_sw;
    g.case_sw[row.c] = 1;
    g.sf_tbl[0][0] = 1.2;
    g.sf_tbl[0][1] = 1.1;
    eng::shousa_chk_rec& k = shousa_tbl[row.c].chk[0];
    k.fs[0][0] = 1.5;
    k.fo[0][0] = 9.9; // not written under this standard
    k.ecc_allow[0] = 0.667;
    k.ecc[0] = -0.25;
    k.res_x[0] = 1.75;
    ASSERT_EQ(eng::write_res_dat(), 0);
    const std::vector<std::string> l = lines("VNQRES.DAT");
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0].substr(10, 5), "   2,");
    EXPECT_EQ(l[4], row.line_a);
  }
}

TEST_F(ResultFiles, EccentricLoadRecordsOfThePartialFactorMethod) {
  qlv_test::fill_result_fixture();
  ASSERT_EQ(eng::write_hsk_dat(), 0);
  const std::vector<std::string> l = lines("VNQHSK.DAT");
  // Case 1 and 8 one row each, case 3 two rows.
  ASSERT_EQ(l.size(), 2u + 4u);
  EXPECT_EQ(l[2].substr(0, 6), "1,0,1,");
  EXPECT_EQ(l[3].substr(0, 6), "3,0,2,");
  EXPECT_EQ(l[4].substr(0, 6), "3,1,2,");
  EXPECT_EQ(l[5].substr(0, 6), "8,0,1,");
  const eng::hsk_rec& d = shousa_tbl[3].hsk[1];
  const eng::hanryoku_rec& r = shousa_tbl[3].hsk_reaction[1].r;
  EXPECT_EQ(l[4], plat::fmt("3,1,2,%1.3f,%1.3f,%1.3f,%1.3f,%1.4f,%1.3f,%1.3f,%1.3f,1.000,0.000,"
                            "0.000,0.000,45.000,%1.3f,%1.3f,%1.3f,%1.3f,1,%1.3f,%1.3f",
                            r.v, r.h, r.b, r.load_b, r.x, r.ecc, r.p1, r.p2, d.incl, d.qd, d.hd,
                            d.load_b, d.v, d.h));
  EXPECT_NE(l[4].find(",6.1234,"), std::string::npos); // x with four decimals
}

// Safety-factor method: the required value by state, the form code from the reversal, and no
// mean values.
TEST_F(ResultFiles, EccentricLoadItemsOfTheSafetyFactorMethod) {
  struct Row {
    const char* name;
    int c;
    int dist_kind;
    const char* tail; // items 12 to 23 without 17 to 20
  };
  const Row rows[] = {
      {"normal, trapezoid", 3, 0, "1.000|0|"},
      {"seismic, triangle", 4, 1, "1.100|0|"},
      {"receding wave, reversed trapezoid", 5, 3, "1.000|1|"},
      {"normal, reversed triangle", 3, 4, "1.000|1|"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    eng::reset_engine_data();
    eng::reset_result_tables();
    fill_small_hwl_case();
    g.case_sw[3] = 0;
    g.case_sw[row.c] = 1;
    shiji_tbl[row.c].row_cnt = 1;
    shousa_tbl[row.c].hsk_reaction[0].r.dist_kind = row.dist_kind;
    shousa_tbl[row.c].hsk[0].v = 99; // partial-factor values are not used
    ASSERT_EQ(eng::write_hsk_dat(), 0);
    const std::vector<std::string> l = lines("VNQHSK.DAT");
    ASSERT_EQ(l.size(), 3u);
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t p; (p = l[2].find(',', start)) != std::string::npos; start = p + 1)
      items.push_back(l[2].substr(start, p - start));
    items.push_back(l[2].substr(start));
    ASSERT_EQ(items.size(), 23u);
    EXPECT_EQ(items[11] + "|" + items[20] + "|", row.tail);
    EXPECT_EQ(items[12] + items[13] + items[14] + items[15], "0.0000.0000.00045.000");
    EXPECT_EQ(items[21] + " " + items[22], "0.000 0.000");
  }
}

TEST_F(ResultFiles, FileNamesAreFoundWithoutCase) {
  qlv_test::write_text(dir.path() / "vnqres.dat", "old");
  qlv_test::write_text(dir.path() / "VnqHsk.Dat", "old");
  ASSERT_EQ(eng::write_res_dat(), 0);
  ASSERT_EQ(eng::write_hsk_dat(), 0);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 2);
  EXPECT_NE(qlv_test::read_text(dir.path() / "vnqres.dat"), "old");
  EXPECT_NE(qlv_test::read_text(dir.path() / "VnqHsk.Dat"), "old");
}

// A file that cannot be written ends the run: message, completion code -1, exit code 1.
TEST_F(ResultFiles, AnUnwritableExchangeFileEndsTheRun) {
  struct Row {
    const char* file;
    int (*writer)();
  };
  for (const Row& row :
       {Row{"VNQRES.DAT", eng::write_res_dat}, Row{"VNQHSK.DAT", eng::write_hsk_dat}}) {
    SCOPED_TRACE(row.file);
    std::filesystem::create_directory(dir.path() / row.file); // blocks the file
    EXPECT_NE(stop_message(row.writer).find(std::string("[") + row.file + "]"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / row.file));
  }
}

// A computed value that is not finite is no text any reader accepts: the run ends naming the
// quantity and the file is not written.
TEST_F(ResultFiles, AValueThatIsNotFiniteEndsTheRunNamingIt) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    const char* name;
    std::function<void()> spoil;
    std::function<void()> writer;
    const char* file;
    const char* quantity;
  };
  const auto res = [] { eng::write_res_dat(); };
  const auto hsk = [] { eng::write_hsk_dat(); };
  const Row rows[] = {
      {"sliding safety factor", [&] { shousa_tbl[3].chk[0].fs[0][0] = nan; }, res, "VNQRES.DAT",
       "「滑動の安全率」"},
      {"required safety factor", [&] { g.sf_tbl[0][0] = inf; }, res, "VNQRES.DAT",
       "「所要安全率」"},
      {"base reaction", [&] { shiji_tbl[3].hanryoku[0].p1 = -inf; }, res, "VNQRES.DAT",
       "「地盤反力 P1」"},
      {"allowable bearing capacity", [&] { shiji_tbl[3].suna[0][0].qa = nan; }, res, "VNQRES.DAT",
       "「許容支持力」"},
      {"eccentric load", [&] { shousa_tbl[3].hsk_reaction[0].r.v = nan; }, hsk, "VNQHSK.DAT",
       "「偏心傾斜荷重 V」"},
      {"partial factor", [&] { g.psf_tbl[2][5] = inf; }, [] { eng::write_psf_csv(); }, "PSF.CSV",
       "「部分係数」"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    eng::reset_engine_data();
    eng::reset_result_tables();
    fill_small_hwl_case();
    row.spoil();
    const std::string text = stop_message(row.writer);
    EXPECT_NE(text.find(row.quantity), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / row.file));
  }
}

// The layout writes every number with a minimum width ("%8.3f", "%4d", "%8d") and lets a larger
// value widen its field: nothing is cut. A result past the 15 significant digits of the system's
// number texts (1e12 and above) is written whole in the fixed form all the same; a value typed
// into a box that the file carries back unchanged stops the run there, naming the box, and the
// file is not written. Each row is one real field of the small H.W.L. case.
TEST_F(ResultFiles, AWideValueWidensItsField) {
  using eng::kSurVarMax;
  auto sand = [] { return &shiji_tbl[3].suna[0][0]; };
  struct Row {
    const char* field; // where the layout puts it
    std::function<void(double)> set;
    const char* item;
    double sign = 1.0;
    const char* box = nullptr; // where a typed value was typed
  };
  const Row rows[] = {
      {"C2 tide", [](double v) { g.case_tide[1] = v; }, "潮位", 1.0,
       "設計条件-１「検討潮位（H.W.L.）」"},
      {"C2 R.W.L.", [](double v) { g.case_rwl[1] = v; }, "残留水位 R.W.L.", -1,
       "設計条件-１「R.W.L（H.W.L.）」"},
      {"C3 x", [](double v) { g.knt_tbl[0].x = v; }, "検討点の x 座標", 1.0,
       "検討点：検討点位置「検討点位置（a点 X）」"},
      // The last point's level is C9's base level too; C3 meets it first.
      {"C3 y", [](double v) { g.knt_tbl[1].y = v; }, "検討点の標高", -1,
       "検討点：検討点位置「検討点位置（b点 Y）」"},
      {"C4a sliding", [](double v) { shousa_tbl[3].chk[1].fs[0][0] = v; }, "滑動の安全率"},
      {"C4a required sliding", [](double v) { g.sf_tbl[0][0] = v; }, "滑動の所要安全率", 1.0,
       "設計条件-２「安全率 滑動（常時）」"},
      {"C4a overturning", [](double v) { shousa_tbl[3].chk[0].fo[0][0] = v; }, "転倒の安全率"},
      {"C4a required overturning", [](double v) { g.sf_tbl[1][0] = v; }, "転倒の所要値", 1.0,
       "設計条件-２「安全率 転倒（常時）」"},
      {"C4a road and river: allowed eccentricity",
       [](double v) {
         g.kijun = 3;
         shousa_tbl[3].chk[0].ecc_allow[0] = v;
       },
       "転倒の安全率"},
      {"C4a road and river: |e|",
       [](double v) {
         g.kijun = 3;
         shousa_tbl[3].chk[0].ecc[0] = -v;
       },
       "転倒の所要値"},
      {"C4a road and river: resultant distance",
       [](double v) {
         g.kijun = 3;
         g.tento_d_sw = 1;
         shousa_tbl[3].chk[0].res_x[0] = v;
       },
       "転倒の安全率"},
      {"C4b sliding with the surcharge", [](double v) { shousa_tbl[3].chk[0].fs[0][1] = v; },
       "滑動の安全率"},
      {"C4c sliding ratio", [](double v) { shousa_tbl[3].chk[0].fs[1][0] = v; }, "滑動の照査値"},
      {"C4d overturning ratio", [](double v) { shousa_tbl[3].chk[1].fo[2][1] = v; },
       "転倒の照査値"},
      {"C6 pull-out safety factor",
       [](double v) {
         snaka_tbl[3].done = 1;
         snaka_tbl[3].pt[0].fs[0] = v;
       },
       "中詰め抜け出しの安全率"},
      {"C6 required pull-out safety factor",
       [](double v) {
         snaka_tbl[3].done = 1;
         snaka_tbl[3].pt[1].fs_req[kSurVarMax - 1] = v;
       },
       "中詰め抜け出しの所要安全率", 1.0, "設計条件-２「安全率 転倒（常時）」"},
      {"C6 pull-out ratio",
       [](double v) {
         snaka_tbl[3].done = 1;
         snaka_tbl[3].pt[0].ratio[0] = v;
       },
       "中詰め抜け出しの照査比", -1},
      {"C7 sliding before the anchor", [](double v) { shousa_tbl[3].chk[0].fs_plain[0][0] = v; },
       "滑動の安全率"},
      {"C7 overturning before the anchor",
       [](double v) { shousa_tbl[3].chk[1].fo_plain[0][1] = v; }, "転倒の安全率"},
      {"C9 P1", [](double v) { shiji_tbl[3].hanryoku[0].p1 = v; }, "地盤反力 P1"},
      {"C9 P2", [](double v) { shiji_tbl[3].hanryoku[1].p2 = v; }, "地盤反力 P2", -1},
      {"C9 allowable toe pressure", [](double v) { g.sf_tbl[6][0] = v; }, "許容端趾圧", 1.0,
       "設計条件-２「許容端趾圧（常時）」"},
      {"C9 width", [](double v) { shiji_tbl[3].hanryoku[0].load_b = v; }, "荷重の分布幅"},
      {"C10 level", [](double v) { shiji_tbl[3].jib_head[0][0].y_mb = v; }, "支持力の照査面", -1},
      {"C10 qa", [&](double v) { sand()->qa = v; }, "許容支持力"},
      {"C10 P1'", [&](double v) { sand()->q1 = v; }, "地盤反力 P1'"},
      {"C10 P2'", [&](double v) { sand()->q2 = v; }, "地盤反力 P2'"},
      {"C10 b'", [&](double v) { sand()->width = v; }, "荷重の分布幅"},
      {"C10 lower layer's level",
       [](double v) {
         g.jib_tbl[0].type = 2;
         shiji_tbl[3].jib_head[0][0].y_lb = v;
       },
       "支持力の照査面", -1},
      {"C10 lower layer's qa",
       [](double v) {
         g.jib_tbl[0].type = 2;
         shiji_tbl[3].nendo[1][0].qa = v;
       },
       "許容支持力"},
      {"C10 finite upper layer: q",
       [](double v) {
         shiji_tbl[3].jib_head[0][0].spread = 1;
         shiji_tbl[3].yugen[0][0].q_eq = v;
       },
       "地盤反力 P1'"},
      {"C10 finite upper layer: L1",
       [](double v) {
         shiji_tbl[3].jib_head[0][0].spread = 1;
         shiji_tbl[3].yugen[0][0].l1_len = v;
       },
       "荷重の分布幅"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.field);
    // Wider than the minimum width but within 15 digits: written whole.
    const double wide = row.sign * 123456789.125;
    eng::reset_engine_data();
    eng::reset_result_tables();
    fill_small_hwl_case();
    row.set(wide);
    ASSERT_EQ(eng::write_res_dat(), 0);
    const std::string text = plat::fmt("%.3f", wide);
    bool found = false;
    for (const std::string& l : lines("VNQRES.DAT"))
      found = found || ("," + l + ",").find("," + text + ",") != std::string::npos;
    EXPECT_TRUE(found) << text;

    // 1e12 needs 16 digits with the three decimals.
    eng::reset_engine_data();
    eng::reset_result_tables();
    fill_small_hwl_case();
    std::filesystem::remove(dir.path() / "VNQRES.DAT");
    // A typed value the file carries back is held within the reports' fields by the readers;
    // what reaches the writer is written whole.
    row.set(row.sign * 1e12);
    ASSERT_EQ(eng::write_res_dat(), 0);
    const std::string whole = row.sign < 0 ? "-1000000000000.000" : "1000000000000.000";
    bool written = false;
    for (const std::string& l : lines("VNQRES.DAT"))
      written = written || ("," + l + ",").find("," + whole + ",") != std::string::npos;
    EXPECT_TRUE(written) << whole;
  }

  // The sliding safety factor that a partial factor of 1e14 produced, written whole: the exact
  // digits of the double.
  eng::reset_engine_data();
  eng::reset_result_tables();
  fill_small_hwl_case();
  shousa_tbl[3].chk[0].fs[0][0] = 2.9188704243954225e14;
  ASSERT_EQ(eng::write_res_dat(), 0);
  EXPECT_EQ(lines("VNQRES.DAT").at(5).substr(0, 20), "291887042439542.250,");

  // Rock's allowable bearing capacity is the one typed for its section, held by the reader
  // within the reports' fields; what reaches the writer is written whole.
  eng::reset_engine_data();
  eng::reset_result_tables();
  fill_small_hwl_case();
  g.jib_tbl[0].type = 6;
  shiji_tbl[3].ganban[0][0].qa = 5e12;
  ASSERT_EQ(eng::write_res_dat(), 0);
  bool rock_written = false;
  for (const std::string& l : lines("VNQRES.DAT"))
    rock_written = rock_written || l.find("5000000000000.000") != std::string::npos;
  EXPECT_TRUE(rock_written);

  // Integers widen too: a standard code of 99999 and a reaction form of 123456789.
  eng::reset_engine_data();
  eng::reset_result_tables();
  fill_small_hwl_case();
  g.kijun = 100000;
  shiji_tbl[3].jib_head[1][0].spread = 123456789;
  ASSERT_EQ(eng::write_res_dat(), 0);
  const std::vector<std::string> l = lines("VNQRES.DAT");
  EXPECT_EQ(l.at(0).substr(0, 16), "   2,   1,99999,");
  bool form = false;
  for (const std::string& line : l)
    form = form || line.ends_with(",123456789");
  EXPECT_TRUE(form);
}

} // namespace
