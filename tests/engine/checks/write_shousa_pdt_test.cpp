// Stability reports of both methods: golden copies of a small two-case section, the "$R" line
// counts, headings, judgement texts and forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/actions/calc_jskajyu.h"
#include "engine/checks/write_shousa_pdt.h"
#include "platform/text_file.h"
#include "tests/engine/checks/report_fixture.h"

namespace qlv_test {
namespace {

using namespace eng;

class ShousaReportTest : public CheckReportTest {
protected:
  void SetUp() override {
    CheckReportTest::SetUp();
    g.kijun = 1;
  }
  void TearDown() override {
    for (auto& r : jskajyu_tbl) {
      r.present = 0;
      for (int& p : r.pt_present)
        p = 0;
    }
    CheckReportTest::TearDown();
  }

  // Case c active with both points filled; checks OK at point 0, OUT at point 1.
  static void fill_case(int row, int state) {
    activate(row, state);
    const int c = 3 * row + state;
    for (int j = 0; j < 2; ++j) {
      fill_row(shousa_tbl[c].row[j]);
      shousa_chk_rec& k = shousa_tbl[c].chk[j];
      for (int v = 0; v < kPsfVarMax; ++v) {
        k.mu_k[v] = 0.6;
        k.gamma_f[v] = 1.0;
        k.mu_d[v] = 0.6;
        k.gamma_a[v] = 1.1;
        k.sf_slide[v] = state == 1 ? 1.0 : 1.2;
        k.sf_over[v] = state == 1 ? 1.1 : 1.2;
        for (int l = 0; l < kSurVarMax; ++l) {
          k.fs[v][l] = 1.25 - 0.5 * j;
          k.fo[v][l] = 2.5 - 2.0 * j;
          k.fs_judge[v][l] = k.fo_judge[v][l] = j;
        }
      }
      k.base_b[0] = k.base_b[1] = 6.0;
      k.res_x[0] = k.res_x[1] = 2.5;
      k.ecc[0] = k.ecc[1] = 0.5;
      k.ecc_allow[0] = k.ecc_allow[1] = 1.0;
    }
  }

  static std::string file_bytes(const std::string& name) {
    return plat::read_file_bytes(name).value_or("");
  }

  static std::vector<int> reserves(const std::string& bytes) {
    std::vector<int> n;
    for (const std::string& l : utf8_lines(bytes))
      if (l.rfind("$R  ", 0) == 0)
        n.push_back(std::stoi(l.substr(4)));
    return n;
  }

  static bool has_line(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }
};

TEST_F(ShousaReportTest, PartialFactorReportMatchesItsGoldenCopy) {
  // L.W.L. normal, and L.W.L. seismic with its surcharge variant; point b of the seismic case
  // stands on an inclined base.
  g.psf_method = 1;
  g.dosui_sw = 1;
  g.jskajyu_stab_sw = 1;
  fill_case(0, 0);
  fill_case(0, 1);
  jskajyu_tbl[1].present = 1;
  shousa_tbl[1].chk[1].theta_deg[1] = 5.0;
  shousa_tbl[1].row[1].sums[sum::hv][1][0] = 0.0;
  other_force(1, 0, true, "係船柱", 12.5, 75.25);
  EXPECT_EQ(write_shousa_pf_pdt(), 0);
  const std::string bytes = file_bytes("13SHOUSA.PDT");
  expect_golden("13SHOUSA.PDT", bytes);

  // 20 lines, + 2 state heading, + 2 case heading, + 2 seismic rows, + 1 other force, + 1 for the
  // surcharge variant.
  EXPECT_EQ(reserves(bytes), (std::vector<int>{24, 20, 27, 22, 26, 23}));
  const std::vector<std::string> lines = utf8_lines(bytes);
  EXPECT_TRUE(has_line(lines, "06     V  = Vv - Hv  =   1112.000 -(   0.000)  =   1100.000"));
  EXPECT_TRUE(has_line(lines, "04     耐力作用比   1104.000 / 1106.000 = 1.250  ≧ 1.00 ... OK "));
  EXPECT_TRUE(has_line(lines, "03     耐力作用比   1201.000 / 1207.000 = 0.500  ＜ 1.00 ... OUT"));
}

TEST_F(ShousaReportTest, PartialFactorHeadingsJudgementsAndNames) {
  g.psf_method = 1;
  g.dosui_sw = 1;
  fill_case(1, 1); // H.W.L. seismic only
  fill_case(1, 2);
  shousa_tbl[4].chk[1].fs_judge[1][0] = 2;
  g.knt_name_sw = 1;
  set_text(g.sec_prefix, "Sec.");
  plat::LineWriter w;
  write_shousa_pf_body(w);
  const std::vector<std::string> lines = lines_of(w);
  // 20 + 2 seismic rows + 2 state heading + 2 case heading, no other forces.
  EXPECT_EQ(lines[0], "$R  26");
  // The first state heading takes "$0", a later one "$1".
  EXPECT_EQ(lines[1], "$M1 レベル1地震動に関する変動状態");
  EXPECT_EQ(lines[2], "$0  1行.PFM");
  EXPECT_EQ(lines[3], "$M2 H.W.L.時 +1.500m");
  EXPECT_EQ(lines[6], "00    Sec.1( +2.500m)");
  const auto at = std::find(lines.begin(), lines.end(), "$M1 波浪に関する変動状態(引波時)");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "$1  1行.PFM");
  // A judgement of 2, no horizontal force: the reason in place of the ratio, which is not made.
  EXPECT_TRUE(has_line(lines, "04     水平力が作用しないので検討を省略する"));
  EXPECT_FALSE(has_line(lines, "04     耐力作用比   1104.000 / 1106.000 = 0.750  "));
  // No inclination: no decomposition block.
  EXPECT_FALSE(has_line(lines, "$0  9行.PFM"));
}

TEST_F(ShousaReportTest, SafetyFactorReportMatchesItsGoldenCopy) {
  g.psf_method = 0;
  g.dosui_sw = 0;
  fill_case(0, 0);
  fill_case(0, 1);
  shousa_tbl[0].chk[1].theta_deg[0] = -3.0;
  // Bearing capacity with the surcharge: the extra block after the last point of the case.
  g.jskajyu_bearing_sw = 1;
  jskajyu_tbl[1].pt_present[1] = 1;
  EXPECT_EQ(write_shousa_sf_pdt(), 0);
  const std::string bytes = file_bytes("14SHOUSA.PDT");
  expect_golden("14SHOUSA.PDT", bytes);
  EXPECT_EQ(parse_pdt(bytes).title, "壁体の安定検討");
  // 7, + 2 state, + 2 first point, + 10 checks; point b of the normal case + 9 for the
  // decomposition; the seismic case + 1 inertia row; its extra block 10 + 1 + 1.
  EXPECT_EQ(reserves(bytes), (std::vector<int>{21, 26, 22, 18, 12}));
  const std::vector<std::string> lines = utf8_lines(bytes);
  EXPECT_TRUE(has_line(lines, "01   ※ 支持力の検討では以下の壁体上の上載荷重を鉛直力として考慮した"
                              "値での計算も行う。"));
}

TEST_F(ShousaReportTest, SafetyFactorTitleByMethod) {
  const struct {
    int psf, sf_also;
    const char* title;
  } cases[] = {{0, 0, "壁体の安定検討"}, {1, 1, "壁体の安定検討(安全率法)"}};
  for (const auto& c : cases) {
    g.psf_method = c.psf;
    g.sf_also = c.sf_also;
    fill_case(0, 0);
    write_shousa_sf_pdt();
    const PdtFile f = parse_pdt(file_bytes("14SHOUSA.PDT"));
    EXPECT_EQ(f.title, c.title);
    EXPECT_EQ(f.records.at(0).text, c.title);
  }
}

TEST_F(ShousaReportTest, SafetyFactorBlockCountsAndSkippedChecks) {
  g.dosui_sw = 1;
  fill_case(0, 1);
  shousa_chk_rec& chk = shousa_tbl[1].chk[0];
  plat::LineWriter w;
  EXPECT_EQ(write_shousa_sf_block(w, 0, 1, 0, 1, 0, 1, shousa_tbl[1].row[0], chk, 1), 0);
  EXPECT_EQ(reserves(w.bytes()), std::vector<int>{23});

  chk.fs_judge[0][0] = chk.fo_judge[0][0] = 2;
  plat::LineWriter skipped;
  EXPECT_EQ(write_shousa_sf_block(skipped, 0, 1, 0, 1, 0, 1, shousa_tbl[1].row[0], chk, 1), 1);
  const std::vector<std::string> lines = lines_of(skipped);
  EXPECT_EQ(reserves(skipped.bytes()), std::vector<int>{16});
  EXPECT_EQ(lines.back(), "01     水平力が作用しないので検討を省略する");
  EXPECT_EQ(lines[lines.size() - 2], "$0  3行.PFM");
}

TEST_F(ShousaReportTest, RoadAndRiverRulesJudgeEccentricityAndDistance) {
  g.kijun = 3;
  fill_case(0, 0);
  shousa_chk_rec& chk = shousa_tbl[0].chk[0];
  const struct {
    const char* name;
    int tento_d;
    double x, e, limit;
    const char* judge;
    const char* sign;
  } cases[] = {
      {"eccentricity at its limit", 0, 2.0, 1.0, 1.0, "14  OK ", "15  ≦ "},
      {"negative eccentricity within", 0, 3.5, -0.5, 1.0, "14  OK ", "15  ≦ "},
      {"eccentricity beyond", 0, 1.8, 1.2, 1.0, "14  OUT", "15  ＞ "},
      {"distance at its limit", 1, 3.0, 0.0, 3.0, "14  OUT", "15  ≦ "},
      {"distance beyond the limit", 1, 3.5, -0.5, 3.0, "14  OK ", "15  ＞ "},
      {"distance short of the limit", 1, 2.0, 1.0, 3.0, "14  OUT", "15  ≦ "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.tento_d_sw = c.tento_d;
    chk.base_b[0] = 6.0;
    chk.res_x[0] = c.x;
    chk.ecc[0] = c.e;
    chk.ecc_allow[0] = c.limit;
    plat::LineWriter w;
    write_shousa_sf_block(w, 0, 0, 0, 1, 0, 1, shousa_tbl[0].row[0], chk, 1);
    const std::vector<std::string> lines = lines_of(w);
    EXPECT_TRUE(has_line(lines, c.tento_d == 0 ? "$0  VNQ_AN05.PFM" : "$0  VNQ_AN06.PFM"));
    EXPECT_TRUE(has_line(lines, c.tento_d == 0 ? "13    6" : "13    2"));
    EXPECT_TRUE(has_line(lines, c.judge));
    EXPECT_TRUE(has_line(lines, c.sign));
  }
}

TEST_F(ShousaReportTest, AnchorSelectsItsForms) {
  fill_case(0, 0);
  const struct {
    int anc_on, ankth;
    const char* slide;
    const char* over;
  } cases[] = {{0, 1, "$0  VNQ_AN03.PFM", "$0  VNQ_AN04.PFM"},
               {1, 0, "$0  VNQ_AN20.PFM", "$0  VNQ_AN21.PFM"},
               {1, 1, "$0  VNQ_AN22.PFM", "$0  VNQ_AN23.PFM"}};
  for (const auto& c : cases) {
    shousa_tbl[0].row[0].anc_on[0] = c.anc_on;
    g.ankth_sw = c.ankth;
    plat::LineWriter w;
    write_shousa_sf_block(w, 0, 0, 0, 1, 0, 1, shousa_tbl[0].row[0], shousa_tbl[0].chk[0], 1);
    const std::vector<std::string> lines = lines_of(w);
    EXPECT_TRUE(has_line(lines, c.slide)) << c.slide;
    EXPECT_TRUE(has_line(lines, c.over)) << c.over;
  }
}

// Where the anchor takes the whole action away the check is left out and a note says so: the
// sliding note always, the overturning one where a safety factor judges overturning, and under
// the road and river standard, whose eccentricity or resultant form judges it otherwise, only
// where the block leaves out both checks.
TEST_F(ShousaReportTest, AnchorNotesNameTheChecksTheAnchorLeavesOut) {
  fill_case(0, 0);
  shousa_row_rec& row = shousa_tbl[0].row[0];
  shousa_chk_rec& chk = shousa_tbl[0].chk[0];
  row.anc_on[0] = 1;
  g.ankth_sw = 0;
  row.sums[sum::s][0][0] = 0.0;  // no sliding action left
  row.sums[sum::ms][0][0] = 0.0; // no overturning moment left
  row.items[item::th][0] = 12.5;
  row.sums[sum::h][0][0] = 10.0;
  row.items[item::th_m][0] = 40.25;
  row.sums[sum::mh][0][0] = 30.5;
  // A note line is its number, then the text: the first note is 01, the next 02.
  const std::string slide = "※ アンカー力の水平分力 T$SH$Z = 12.500 (kN/m) が水平力 H = "
                            "10.000 (kN/m) 以上のため、滑動の検討を省略する";
  const std::string over = "※ アンカー力のモーメント T$SH$Z・y = 40.250 (kN・m/m) が転倒"
                           "モーメント M$SH$Z = 30.500 (kN・m/m) 以上のため、転倒の検討を省略する";
  const struct {
    const char* what;
    int kijun, fs_judge, fo_judge; // judge 2: the check left out
    bool slide_note, over_note;
  } cases[] = {
      {"ports, both left out", 1, 2, 2, true, true},
      {"ports, overturning alone left out", 1, 0, 2, false, true},
      {"roads and rivers, both left out", 3, 2, 2, true, true},
      {"roads and rivers, sliding alone left out", 3, 2, 0, true, false},
      {"roads and rivers, overturning alone left out", 3, 0, 2, false, false},
      {"ports, both judged", 1, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.kijun = c.kijun;
    chk.fs_judge[0][0] = c.fs_judge;
    chk.fo_judge[0][0] = c.fo_judge;
    plat::LineWriter w;
    write_shousa_sf_block(w, 0, 0, 0, 1, 0, 1, row, chk, 1);
    const std::vector<std::string> lines = lines_of(w);
    const auto numbered = [&](int n, const std::string& text) {
      return has_line(lines, plat::fmt("%02d     ", n) + text);
    };
    EXPECT_EQ(numbered(1, slide), c.slide_note);
    EXPECT_EQ(numbered(c.slide_note ? 2 : 1, over), c.over_note);
  }
}

TEST_F(ShousaReportTest, UnwritableFileEndsTheRunNamingIt) {
  g.psf_method = 1;
  fill_case(0, 0);
  std::filesystem::create_directory("13SHOUSA.PDT"); // a folder in the file's place
  EXPECT_EQ(fatal_text(write_shousa_pf_pdt),
            "帳票-安定性の照査  13SHOUSA.PDT OPEN不可\n同じ名前のフォルダがあります。");
  ASSERT_EQ(seams_.ui.messages.size(), 1u);
  EXPECT_EQ(seams_.ui.messages[0].caption, "error");
}

} // namespace
} // namespace qlv_test
