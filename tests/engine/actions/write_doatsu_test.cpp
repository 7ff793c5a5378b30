// The earth-pressure report, its dumps and its diagrams: the frame of cases and notes, the
// sections of one computed case by hand, the design-value notes and the diagram's labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/actions/write_doatsu.h"
#include "engine/actions/write_doatsu_pza.h"
#include "engine/actions/write_jsk_conv_pdt.h"
#include "engine/actions/write_jsk_pza.h"
#include "engine/core/report_file.h"
#include "engine/core/result_tables.h"
#include "report_files/figure_file.h"
#include "tests/engine/actions/doatsu_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;
using Lines = std::vector<std::string>;

class DoatsuReport : public qlv_test::DoatsuStageTest {
protected:
  void SetUp() override {
    DoatsuStageTest::SetUp();
    g.pdt_no[eng::kPdtDoatsu] = 3;
    for (int r = 0; r < eng::kTideUsed; ++r)
      std::snprintf(g.case_tide_nm[r], sizeof g.case_tide_nm[r], "%s",
                    r == 0 ? "L.W.L." : "H.W.L.");
  }

  Lines file(const char* name) {
    const std::string bytes = qlv_test::read_text(dir.path() / name);
    EXPECT_TRUE(qlv_test::all_lines_crlf(bytes)) << name;
    return qlv_test::utf8_lines(bytes);
  }
  Lines report() {
    EXPECT_EQ(eng::write_doatsu_pdt(), 0);
    return file("03DOATSU.PDT");
  }

  // One dry layer of 4 m behind x0 = 1 (φ 30°, δ 15°, γt 18), computed by the stage.
  void one_layer_case(std::initializer_list<int> cases) {
    only_cases(cases);
    g.doatsu_kei_sw = 0;
    set_point(0, 0, -4, {{1, 0}, {1, -4}});
    g.knt_tbl[0].y_in = -4.0;
    set_surcharge(0, 0.0, 999.0, 10.0);
    ASSERT_EQ(run_stage(), -1);
  }

  static int find(const Lines& l, const std::string& s, int from = 0) {
    auto it = std::find(l.begin() + std::min<size_t>(from, l.size()), l.end(), s);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
  }
  static Lines from(const Lines& l, const std::string& first, int n) {
    const int i = find(l, first);
    if (i < 0)
      return {};
    return Lines(l.begin() + i, l.begin() + std::min<size_t>(i + n, l.size()));
  }
  static double field_value(const std::string& line) { return std::stod(line.substr(4)); }
};

TEST_F(DoatsuReport, NoActiveCaseWritesTheFrameAndEmptyFiles) {
  only_cases({});
  EXPECT_EQ(eng::write_doatsu_csv(), 0);
  const Lines l = report();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], "土圧の算定");
  EXPECT_EQ(Lines(l.begin() + 2, l.end()), (Lines{"$M0 土圧の算定", "$1  1行.PFM", "$E"}));
  EXPECT_EQ(qlv_test::read_text(dir.path() / "03JSKAJY.PZA"), "");
  EXPECT_EQ(qlv_test::read_text(dir.path() / "検討点毎の土圧.CSV"), "\r\n\r\n\r\n");
  EXPECT_EQ(qlv_test::read_text(dir.path() / "地表面形状の座標.CSV"), "");
  EXPECT_EQ(qlv_test::read_text(dir.path() / "03DOATSU.PZA"), "");
}

// A file that cannot be written (a folder in its place) ends the run naming it.
TEST_F(DoatsuReport, AnUnwritableFileEndsTheRunNamingIt) {
  one_layer_case({0});
  for (const char* name : {"03DOATSU.PDT", "03DOATSU.PZA", "03JSKAJY.PZA"}) {
    SCOPED_TRACE(name);
    for (const char* other : {"03DOATSU.PDT", "03DOATSU.PZA", "03JSKAJY.PZA"})
      std::filesystem::remove_all(dir.path() / other);
    std::filesystem::create_directory(dir.path() / name);
    seams.ui.messages.clear();
    EXPECT_EQ(exit_code_of([] { eng::write_doatsu_pdt(); }), 1);
    EXPECT_EQ(only_message(), std::string("error|帳票-土圧の算定  ") + name +
                                  " OPEN不可\n同じ名前のフォルダがあります。");
    EXPECT_EQ(mode_flg(), "-1\r\n");
    std::filesystem::remove(dir.path() / name);
  }
}

// The stage's values of NormalStateByHand (calc_doatsu_test): ka 0.3014, intensities 3.014 and
// 24.715, triangles 6.028 (arm 2.667, moment 15.530) and 49.430 (1.333, 63.649); with the
// the components along the wall friction 5.823 + 47.749 = 53.572 and 15.530 + 63.649 = 79.179.
TEST_F(DoatsuReport, NormalCaseSectionsByHand) {
  one_layer_case({0});
  const Lines l = report();
  EXPECT_EQ(from(l, "$M1  L.W.L.時 +0.000m 常  時 R.W.L. = -99.000m", 2),
            (Lines{"$M1  L.W.L.時 +0.000m 常  時 R.W.L. = -99.000m", "$0  1行.PFM"}));
  EXPECT_EQ(from(l, "$M2 土圧係数", 12),
            (Lines{"$M2 土圧係数", "$0  VNQ_DKS0.PFM    VNQ_DKS0.PZK", "$R  6", "$0  1行.PFM",
                   "00    a点 <  -4.000m 面 >", "$0  VNQ_DKS2.PFM", "$0  VNQ_DKS3.PFM",
                   "01    0.000～ -4.000", "02    0.0", "03   30.0", "04   15.0", "05    0.0"}));
  EXPECT_EQ(from(l, "06  0.3014", 2), (Lines{"06  0.3014", "$0  2行.PFM"}));
  // First case: the intensity heading with its template; top row, then bottom row (b = 9).
  EXPECT_EQ(from(l, "$M2 土圧強度", 3),
            (Lines{"$M2 土圧強度", "$0  VNQ_DKK.PFM     VNQ_DKK.PZK", "$R  6"}));
  EXPECT_EQ(from(l, "$0  VNQ_DKK4.PFM", 19),
            (Lines{"$0  VNQ_DKK4.PFM", "01     0.000", "02   0.000", "03  18.000", "04     0.000",
                   "05     0.000", "06     0.0", "07     10.000", "08  0.3014", "09     3.014",
                   "10    -4.000", "11   4.000", "12  18.000", "13    72.000", "14    72.000",
                   "15     0.0", "16     10.000", "17  0.3014", "18    24.715"}));
  EXPECT_EQ(from(l, "$0                  DZU000.PZK", 2),
            (Lines{"$0                  DZU000.PZK", "$0  1行.PFM"}));
  // Rows: 4 + two non-zero ends + 10 (first heading) + 1 (last point).
  EXPECT_EQ(from(l, "$R  17", 19),
            (Lines{"$R  17", "$M2 土  圧", "$0  VNQ_DAT.PFM", "00   PG", "$0  1行.PFM",
                   "00    a点 <  -4.000m 面 >", "$0  VNQ_DAT1.PFM", "$0  VNQ_DAT2.PFM", "01  1",
                   "02  1/2 ×    3.014 ×    4.000", "03     6.028", "04     2.667", "05     15.530",
                   "06  2", "07  1/2 ×   24.715 ×    4.000", "08    49.430", "09     1.333",
                   "10     63.649", "$0  2行.PFM"}));
  // Rows: two ends + 5 + 1 (last point) + 2 (heading).
  EXPECT_EQ(from(l, "$R  10", 24), (Lines{"$R  10",
                                          "$M2 土圧水平力及びモーメント",
                                          "$0  1行.PFM",
                                          "$0  1行.PFM",
                                          "00    a点 <  -4.000m 面 >",
                                          "$0  VNQ_DHV1.PFM",
                                          "01  PH (kN/m)",
                                          "02  モーメント",
                                          "03  MPH(kN・m/m)",
                                          "$0  VNQ_DHV2.PFM",
                                          "01  1",
                                          "02      6.028",
                                          "03      0.966",
                                          "04      5.823",
                                          "05      2.667",
                                          "06     15.530",
                                          "07  2",
                                          "08     49.430",
                                          "09      0.966",
                                          "10     47.749",
                                          "11      1.333",
                                          "12     63.649",
                                          "$0  VNQ_DHV4.PFM",
                                          "01    53.572"}));
  const Lines pv = from(l, "$M2 土圧鉛直力及びモーメント", 30);
  EXPECT_EQ(find(pv, "$0  VNQ_DHV5.PFM"), 4);
  EXPECT_EQ(from(pv, "$0  VNQ_DHV4.PFM", 4),
            (Lines{"$0  VNQ_DHV4.PFM", "01    14.363", "02     14.363", "$0  2行.PFM"}));
  EXPECT_EQ(l.back(), "$E");
}

// The dump of the same case: the top row of the layer, its bottom row with the angles left
// empty, the sums under PH, PH･y, PV and PV･x; the ground surface as the stage stored it.
TEST_F(DoatsuReport, DumpsRowByRow) {
  one_layer_case({0});
  eng::doatsu_tbl[0][0].pt[0].zeta[0][0] = 56.5;
  eng::doatsu_tbl[0][0].jsk = eng::jsk_rec{};
  ASSERT_EQ(eng::write_doatsu_csv(), 0);
  const Lines l = file("検討点毎の土圧.CSV");
  ASSERT_GE(l.size(), 6u);
  EXPECT_EQ(l[0], "【L.W.L.(+0.000m) 常  時】R.W.L.=-99.000m");
  EXPECT_EQ(l[1], ",a点< -4.000m 面>");
  EXPECT_EQ(l[3], ",,0.000,0.0,30.0,15.0,0.0,0.00,0.00,0.3014,,0.000,0.000,0.000,10.000,10.000,"
                  "0.3014,3.014,,6.028,,0.966,5.823,2.667,15.530,,0.259,1.561,1.000,1.561,,"
                  "56.500000");
  EXPECT_EQ(l[4].rfind(",,-4.000,,,,,0.00,0.00,0.3014,,4.000,72.000,72.000,10.000,10.000,0.3014,"
                       "24.715,,49.430,,0.966,47.749,1.333,63.649,,0.259,12.802,1.000,12.802,,56.",
                       0),
            0u)
      << l[4];
  EXPECT_EQ(l[5], ",,,,,,,,,,,,,,,,,,,,,,53.572,,79.179,,,14.363,,14.363");
  EXPECT_EQ(l[6], "");
  const Lines s = file("地表面形状の座標.CSV");
  EXPECT_EQ(s, (Lines{"【L.W.L. - 常  時】", "jsk.np = 0", ""}));
}

// The dump's heads name what their columns hold under the setting of the vertical part (ψ 0,
// δ 15): by sin(ψ+δ) the strengths take Ka itself and PH = PG·cos(ψ+δ); by tan(ψ+δ) the strengths
// take Ka·cos(δ+ψ), PH is PG with no cosine taken (the column left at 0) and the vertical factor
// is the tangent, 0.268 where the sine is 0.259.
TEST_F(DoatsuReport, DumpHeadsNameWhatTheirColumnsHoldUnderEachSetting) {
  const auto cells = [](const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
      if (c == ',')
        out.emplace_back();
      else
        out.back().push_back(c);
    }
    return out;
  };
  struct Want {
    int kei;
    const char *strength, *horizontal, *vertical;
    double factor_h, factor_v;
  };
  for (const Want& w : {Want{0, "Ka", "cos(ψ+δ)", "sin(ψ+δ)", 0.966, 0.259},
                        Want{1, "Ka･cos(δ+ψ)", "(不使用:PH=PG)", "tan(ψ+δ)", 0.0, 0.268}}) {
    SCOPED_TRACE(w.kei);
    one_layer_case({0});
    g.doatsu_kei_sw = w.kei;
    ASSERT_EQ(run_stage(), -1);
    ASSERT_EQ(eng::write_doatsu_csv(), 0);
    const Lines l = file("検討点毎の土圧.CSV");
    ASSERT_GE(l.size(), 5u);
    const std::vector<std::string> head = cells(l[2]), bottom = cells(l[4]);
    ASSERT_EQ(head.size(), bottom.size());
    const auto at = [&](const std::string& h, int nth = 0) {
      for (size_t i = 0; i < head.size(); ++i)
        if (head[i] == h && nth-- == 0)
          return i;
      ADD_FAILURE() << h << " is not a head of " << l[2];
      return size_t{0};
    };
    const double ka = std::stod(bottom[at("Ka")]);
    const double strength = std::stod(bottom[at(w.strength, w.kei == 0 ? 1 : 0)]);
    EXPECT_NEAR(strength, w.kei == 0 ? ka : ka * std::cos(15.0 * std::acos(-1.0) / 180.0), 0.0001);
    EXPECT_DOUBLE_EQ(std::stod(bottom[at(w.horizontal)]), w.factor_h);
    EXPECT_DOUBLE_EQ(std::stod(bottom[at(w.vertical)]), w.factor_v);
    const double pg = std::stod(bottom[at("PG")]), ph = std::stod(bottom[at("PH")]);
    EXPECT_NEAR(ph, w.kei == 0 ? pg * w.factor_h : pg, 0.0015);
  }
}

// A seismic case of the arbitrary tide row with a layer of no thickness between -2 and -2 and
// two surcharge ranges: the iteration leaves its working angles on the thin layer, where the
// stage's table keeps them for the wedges, but both tables of the dump show zeros there beside
// the levels and the soil angles (φ 30, δe 15, ψ 0). The heading's fixed row label is CP932.
TEST_F(DoatsuReport, DumpRowsOfALayerWithoutThicknessHoldZeros) {
  only_cases({7});
  g.kh_doatsu = 0.15;
  g.kh_digits = 2;
  g.case_rwl[2] = -99.0;
  set_point(0, 0, -4, {{0, 0}, {0, -2}, {0, -2}, {0, -4}});
  g.knt_tbl[0].y_in = -4.0;
  set_surcharge(0, -10, 2, 10);
  set_surcharge(1, 2, 999, 20);
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_pt_rec& p = pt(7, 0);
  ASSERT_EQ(p.n_lv, 4);
  // The table is left as the stage computed it: θ = atan 0.15 in radians on the thin layer.
  EXPECT_NEAR(p.theta[1][1], std::atan(0.15), 1e-12);
  EXPECT_NEAR(p.kh[1][0], 0.15, 1e-12);
  EXPECT_GT(p.zeta[1][1], 0.0);
  // The thick layers as the final pass gives them: θ = atan 0.15 = 8.53 degrees.
  EXPECT_DOUBLE_EQ(p.theta[0][0], 8.53);
  EXPECT_DOUBLE_EQ(p.theta[2][1], 8.53);
  eng::doatsu_tbl[2][1].jsk = eng::jsk_rec{};
  ASSERT_EQ(eng::write_doatsu_csv(), 0);
  const Lines l = file("検討点毎の土圧.CSV");
  ASSERT_GE(l.size(), 10u);
  EXPECT_EQ(l[0], "【任  意(+0.000m) 地震時】R.W.L.=-99.000m");
  const std::string zeros = "0.00,0.00,0.0000,,0.000,0.000,0.000,0.000,0.000,0.0000,0.000,,0.000,,"
                            "0.000,0.000,0.000,0.000,,0.000,0.000,0.000,0.000,,0.000000";
  EXPECT_EQ(l[5], ",,-2.000,0.0,30.0,15.0,0.0," + zeros);
  EXPECT_EQ(l[6], ",,-2.000,,,,," + zeros);
  // The thick layers around it keep their values: kh 0.15 and θ 8.53 at both ends.
  EXPECT_EQ(l[3].rfind(",,0.000,0.0,30.0,15.0,0.0,0.15,8.53,", 0), 0u) << l[3];
  EXPECT_EQ(l[7].rfind(",,-2.000,0.0,30.0,15.0,0.0,0.15,8.53,", 0), 0u) << l[7];
  // Second table: the thin layer's row holds zeros, the rows of the thick layers the failure
  // angles in radians of the layers above them.
  const auto second = std::find(l.begin() + 10, l.end(), ",,Lv,,ζa");
  ASSERT_LT(second + 3, l.end());
  std::string thin = ",,-2.000,-2.000,";
  for (int k = 0; k < eng::kLayMax; ++k)
    thin += ",0.000000";
  EXPECT_EQ(*(second + 2), thin);
  EXPECT_EQ((second + 1)->rfind(",,0.000,-2.000,,0.", 0), 0u) << *(second + 1);
  EXPECT_NE((second + 1)->rfind(",,0.000,-2.000,,0.000000", 0), 0u) << *(second + 1);
  const Lines s = file("地表面形状の座標.CSV");
  EXPECT_EQ(s, (Lines{"【任  意 - 地震時】", "jsk.np = 0", ""}));
}

// A receding-wave case equal to the normal case of its row.
TEST_F(DoatsuReport, RecedingWaveEqualToNormal) {
  struct Row {
    const char* name;
    int psf, normal_on;
    double ph_factor; // receding-wave sliding factor of Ph (normal 1.0)
    Lines expected;   // the lines after the case's lead-in
  };
  const Row rows[] = {
      {"safety factors",
       0,
       1,
       1.0,
       {"$0  3行.PFM", "00   ※ 常時と同じため、常時の土圧を使用する", "$E"}},
      {"partial factors, same factors",
       1,
       1,
       1.0,
       {"$0  3行.PFM", "00   ※ 永続状態と同じため、永続状態の土圧を使用する", "$E"}},
      {"partial factors, Ph factor differs",
       1,
       1,
       1.2,
       {"$0  2行.PFM", "00   ※ 特性値は永続状態と同じため、永続状態の特性値を使用する", "$R  6",
        "$M2 土圧水平力・鉛直力の設計用値", "$0  1行.PFM", "$0  VNQ_DV01.PFM"}},
      {"normal case off", 0, 0, 1.0, {"$M2 土圧係数"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clear_results();
    g.psf_method = r.psf;
    for (auto& row : g.psf_tbl)
      for (double& v : row)
        v = 1.0;
    g.psf_tbl[1][9] = r.ph_factor;
    one_layer_case({0, 2});
    if (!r.normal_on)
      g.case_sw[0] = 0;
    const Lines l = report();
    const int at = find(l, r.psf == 1 ? "$M1  L.W.L.時 +0.000m 変動状態(引波時) R.W.L. = -99.000m"
                                      : "$M1  L.W.L.時 +0.000m 引波時 R.W.L. = -99.000m");
    ASSERT_GE(at, 0);
    // The lead-in after a written case keeps the first placement unless no case came before.
    EXPECT_EQ(l[at + 1], r.normal_on ? "$1  1行.PFM" : "$0  1行.PFM");
    EXPECT_EQ(Lines(l.begin() + at + 2,
                    l.begin() + std::min<size_t>(at + 2 + r.expected.size(), l.size())),
              r.expected);
  }
}

// Which design-value notes a state's factors give: sliding and overturning (A), mean value (M),
// bearing (B), each "differs from 1.0".
TEST_F(DoatsuReport, DesignValueNotes) {
  struct Row {
    const char* name;
    int state;
    double sliding, mean, bearing;
    Lines expected; // from the section heading
  };
  const Row rows[] = {
      {"seismic, all 1.0",
       1,
       1.0,
       1.0,
       1.0,
       {"$M2 土圧水平力・鉛直力の設計用値", "$0  1行.PFM",
        "00   ※ 滑動・転倒・支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。",
        "$E"}},
      {"normal, all 1.0",
       0,
       1.0,
       1.0,
       1.0,
       {"$M2 土圧水平力・鉛直力の設計用値", "$0  2行.PFM",
        "00   ※ 滑動・転倒・支持力照査時の部分係数、および、平均値の偏りは1.0のため、",
        "01      設計用値、平均値として特性値を使用する。", "$E"}},
      {"normal, mean and bearing differ",
       0,
       1.0,
       1.1,
       1.2,
       {"$M2 土圧水平力・鉛直力の設計用値", "$0  1行.PFM",
        "00   ※ 滑動・転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。", "$R  7",
        "$0  VNQ_DV06.PFM"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clear_results();
    g.psf_method = 1;
    for (auto& row : g.psf_tbl)
      for (double& v : row)
        v = 1.0;
    const int k = 4 * r.state;
    g.psf_tbl[1][k + 1] = r.sliding;
    g.psf_tbl[1][k + 3] = r.mean;
    g.psf_tbl[1][k + 4] = r.bearing;
    one_layer_case({r.state});
    EXPECT_EQ(
        from(report(), "$M2 土圧水平力・鉛直力の設計用値", static_cast<int>(r.expected.size())),
        r.expected);
  }
}

// The caisson's normal-state factors: Ph 1.15 for sliding, 1.30 overturning, 1.00 mean, 1.15
// bearing; the design values are those of the stability table. Hand check of one row:
// 55.458 x 1.15 = 63.777.
TEST_F(DoatsuReport, DesignValueTablesReadTheStabilityTable) {
  g.psf_method = 1;
  for (auto& row : g.psf_tbl)
    for (double& v : row)
      v = 1.0;
  g.psf_tbl[1][1] = 1.15;
  g.psf_tbl[1][2] = 1.30;
  g.psf_tbl[1][4] = 1.15;
  one_layer_case({0});
  double(&ph)[eng::kPsfVarMax] = eng::shousa_tbl[0].row[0].items[eng::item::ph];
  ph[0] = 55.458;
  ph[1] = 63.777;
  ph[4] = 63.777;
  const Lines l = report();
  EXPECT_EQ(from(l, "01   [滑動用]", 17),
            (Lines{"01   [滑動用]", "02  P$SHk$Z", "03  γ$SPH$Z", "04  P$SHd$Z", "05  P$SVk$Z",
                   "06  γ$SPV$Z", "07  P$SVd$Z", "11  (kN/m)", "$0  VNQ_DV02.PFM",
                   "01   a点( -4.000m)", "02        55.458", "03    1.15", "04        63.777",
                   "05         0.000", "06    1.00", "07         0.000", "$0  1行.PFM"}));
  EXPECT_NE(find(l, "01   [転倒用]"), -1);
  EXPECT_NE(find(l, "00   ※ 支持力照査時の平均値の偏りは1.0のため、平均値として特性値を使用する。"),
            -1);
  EXPECT_EQ(from(l, "01   [支持力用]", 10),
            (Lines{"01   [支持力用]", "02  P$SHk$Z", "03  γ$SPH$Z", "04  P$SHd$Z", "11  (kN/m)",
                   "$0  VNQ_DV05.PFM", "01   a点( -4.000m)", "02        55.458", "03    1.15",
                   "04        63.777"}));
}

// Ranges of 10 up to x 3 and 30 behind it: the wedge of ζ = 56.85982° from x0 = 1 reaches
// X = 1 + 4 / tan ζ = 3.61157. Pieces 1..3 at 10 (load 20) and 3..X at 30 (18.347); the sum
// 38.347 over B = 2.61157 gives 14.684, the surcharge the stage took at the layer's bottom.
TEST_F(DoatsuReport, SurchargeConversionSectionByHand) {
  only_cases({0});
  g.sur_w_rule = 0; // each layer its own surcharge, with its point's heading
  set_point(0, 0, -4, {{1, 0}, {1, -4}});
  g.knt_tbl[0].y_in = -4.0;
  set_surcharge(0, 0.0, 3.0, 10.0);
  set_surcharge(1, 3.0, 999.0, 30.0);
  ASSERT_EQ(run_stage(), -1);
  ASSERT_GT(pt(0, 0).sur_cnt, 0);
  const Lines l = report();
  const Lines head = from(l, "$M2 上載荷重の算定", 10);
  ASSERT_EQ(head.size(), 10u);
  EXPECT_EQ(Lines(head.begin(), head.begin() + 9),
            (Lines{"$M2 上載荷重の算定", "$0  VNQ_JK00.PFM    VNQ_JK00.PZK", "$R  11",
                   "$0  1行.PFM", "00    a点 <  -4.000m 面 >   土層レベル[  -4.000m]",
                   "$0  VNQ_JK02.PFM", "$0  VNQ_JK03.PFM", "01    1", "02    -4.000m"}));
  EXPECT_EQ(head[9], "03   56°51′35.34″");
  const int at = find(l, "$0  VNQ_JK07.PFM");
  ASSERT_GE(at, 0);
  EXPECT_NEAR(field_value(l[at + 1]), 2.61157, 0.00001);
  EXPECT_NEAR(field_value(l[at + 2]), 20.0 + 30.0 * 0.61157, 0.0005);
  EXPECT_NEAR(field_value(l[at + 3]), 14.684, 0.0005);
  EXPECT_NEAR(pt(0, 0).w[0][1], 14.684, 0.0005);
  EXPECT_EQ(l[at + 5], "$0                  JSK00001.PZK");

  // Its figure: the failure angle at the wedge's foot and the two widths with their sum (the
  // pieces fill X - xw, so the overall dimension is the sum of both).
  const auto set = qlv_test::read_pza(dir.path() / "03JSKAJY.PZA");
  ASSERT_TRUE(set.has_value());
  ASSERT_EQ(set->figures.size(), 1u);
  EXPECT_EQ(set->figures[0].name, "JSK00001.PZK");
  Lines texts;
  for (const qlv_test::PzkRecord* r : set->figures[0].of_code('K'))
    texts.push_back(r->text);
  for (const char* t : {"ζ=56°51′35.34″", "2.0000m", "0.6116m", "2.6116m"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

// One finite range over the whole wedge (0 to 5, from x0 = 1 to X = 3.61157): one piece equal to
// X - xw, so no overall dimension; with the failure angle taken as 0 no plane, arc or angle text.
TEST_F(DoatsuReport, ConversionFigureSinglePieceAndZeroAngle) {
  struct Row {
    const char* name;
    bool zero_angle;
    int angle_texts, arcs;
  };
  for (const Row& r : {Row{"angle drawn", false, 1, 1}, Row{"zero angle", true, 0, 0}}) {
    SCOPED_TRACE(r.name);
    clear_results();
    only_cases({0});
    set_point(0, 0, -4, {{1, 0}, {1, -4}});
    set_surcharge(0, 0.0, 5.0, 10.0);
    ASSERT_EQ(run_stage(), -1);
    ASSERT_GT(pt(0, 0).sur_cnt, 0);
    if (r.zero_angle)
      eng::doatsu_tbl[0][0].pt[0].zeta[0][1] = 0.0;
    eng::PzaFigures set(eng::kPdtDoatsu, "JSKAJY");
    const eng::doatsu_rec& rec = eng::doatsu_tbl[0][0];
    ASSERT_EQ(eng::write_jsk_pza(0, 0, rec, rec.jsk, set), 0);
    const qlv_test::PzaFile f = qlv_test::parse_pza(set.out().bytes());
    ASSERT_EQ(f.figures.size(), 1u);
    int widths = 0, angles = 0;
    for (const qlv_test::PzkRecord* k : f.figures[0].of_code('K')) {
      widths += k->text == "2.6116m" ? 1 : 0;
      angles += k->text.rfind("ζ=", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(widths, 1);
    EXPECT_EQ(angles, r.angle_texts);
    EXPECT_EQ(static_cast<int>(f.figures[0].of_code('P').size()), r.arcs);
  }
}

// The diagram of two layers meeting at one intensity: the boundary is labelled once, the value
// lines keep 80 units apart, and a layer thinner than 60 units gets a plain dimension line.
TEST_F(DoatsuReport, DiagramLabelsAndDimensions) {
  eng::doatsu_rec rec{};
  eng::doatsu_pt_rec& p = rec.pt[0];
  p.n_lv = 3;
  const double lv[] = {0.0, -0.5, -4.0};
  for (int j = 0; j < 3; ++j)
    p.lv_y[j] = lv[j];
  for (int j = 0; j < 2; ++j) {
    p.lvp[j][0] = lv[j];
    p.lvp[j][1] = lv[j + 1];
    p.thick[j] = lv[j] - lv[j + 1];
  }
  p.pa[0][0] = 2.0;
  p.pa[0][1] = 5.0;
  p.pa[1][0] = 5.0;
  p.pa[1][1] = 20.0;
  plat::LineWriter w;
  eng::pza_begin(w, "DZU000.PZK", eng::kFigKindReport, 20);
  // Scale 100 units per m: the upper layer is 50 units thick.
  ASSERT_EQ(eng::draw_doatsu_diagram(w, 0, 2000, 1000, 10.0, 100.0, 0.0, 20.0, -4.0, 0.0, rec), 0);
  const qlv_test::PzaFile f = qlv_test::parse_pzk(w.bytes());
  ASSERT_FALSE(f.figures.empty());
  std::vector<std::string> values;
  std::vector<long> value_y;
  int arrows = 0;
  for (const qlv_test::PzkRecord& r : f.figures[0].records) {
    if (r.code == 'Y')
      ++arrows;
    if (r.code == 'K' && r.text.find("kN/m") != std::string::npos) {
      values.push_back(r.text);
      value_y.push_back(r.values[1]);
    }
  }
  EXPECT_EQ(values, (Lines{"  2.000 kN/m\\U2", "  5.000 kN/m\\U2", " 20.000 kN/m\\U2"}));
  ASSERT_EQ(value_y.size(), 3u);
  // Top at Y 600 (text 590); the boundary at 650 is pushed to 590 + 80 = 670 (text 660); the base
  // at 1000 (text 990).
  EXPECT_EQ(value_y, (std::vector<long>{590, 660, 990}));
  EXPECT_EQ(arrows, 1); // only the 350-unit layer
}

} // namespace
