// The reports and dumps of the water, wave, surcharge and other-force stages on sections built in
// code: which blocks and notes appear under which switches, the numbers as the stages left them,
// figures that stay on their sheet, and reports that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/actions/calc_dosui.h"
#include "engine/actions/calc_gairyoku.h"
#include "engine/actions/calc_haatsu.h"
#include "engine/actions/calc_jskajyu.h"
#include "engine/actions/calc_zansui.h"
#include "engine/actions/write_dosui.h"
#include "engine/actions/write_gairyoku.h"
#include "engine/actions/write_haatsu.h"
#include "engine/actions/write_jskajyu.h"
#include "engine/actions/write_zansui.h"
#include "engine/core/result_tables.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/engine/actions/actions_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;

// Stages and writers work on global tables and relative file names: a test fills the inputs, runs
// the calculation, then the writers, and reads the files back. Results are cleared before and
// after, so no test sees the numbers of another.
class WriteReports : public qlv_test::ActionsTest {
protected:
  void SetUp() override {
    ActionsTest::SetUp();
    clear_results();
  }
  void TearDown() override {
    clear_results();
    ActionsTest::TearDown();
  }
  static void clear_results() {
    std::memset(static_cast<void*>(eng::haatsu_tbl), 0, sizeof eng::haatsu_tbl);
    std::memset(static_cast<void*>(eng::zansui_tbl), 0, sizeof eng::zansui_tbl);
    std::memset(static_cast<void*>(eng::dosui_tbl), 0, sizeof eng::dosui_tbl);
    std::memset(static_cast<void*>(eng::gairyoku_tbl), 0, sizeof eng::gairyoku_tbl);
    // The point records in here hold arrays that are sized at run time (loads calls assign on
    // them), so each record is replaced by an empty one. Zeroing its bytes, as done for the tables
    // above, would destroy what those arrays keep about their storage.
    for (eng::jskajyu_rec& r : eng::jskajyu_tbl)
      r = eng::jskajyu_rec{};
    eng::reset_result_tables();
  }

  static bool exists(const std::string& name) { return std::filesystem::exists(name); }
  static std::string bytes(const std::string& name) {
    // A missing file reads as empty text, so a test that expects an empty file has to ask exists
    // as well.
    return plat::read_file_bytes(name).value_or("");
  }
  static std::vector<std::string> lines(const std::string& name) {
    return qlv_test::utf8_lines(bytes(name));
  }
  // Compares whole lines, including the blanks that align the numbers; mentions looks for a part
  // of a line.
  static bool has(const std::vector<std::string>& l, const std::string& line) {
    return std::find(l.begin(), l.end(), line) != l.end();
  }
  static int count(const std::vector<std::string>& l, const std::string& line) {
    return static_cast<int>(std::count(l.begin(), l.end(), line));
  }
  static bool mentions(const std::vector<std::string>& l, const std::string& part) {
    return std::any_of(l.begin(), l.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
  }
  // Every coordinate of every figure lies within the sheet of its size line (height in hundreds
  // of units) and right of its left edge.
  static void expect_on_sheet(const std::string& name) {
    const qlv_test::PzaFile set = qlv_test::parse_pza(bytes(name));
    ASSERT_FALSE(set.figures.empty()) << name;
    // The text after the condition is evaluated on failure only, when problems does have a first
    // element.
    EXPECT_TRUE(set.problems.empty()) << name << ": " << set.problems.front();
    for (const qlv_test::Figure& f : set.figures) {
      const long height = f.lines * 100L;
      for (const qlv_test::PzkRecord& r : f.records) {
        // Number of leading values that are coordinates: one point for K, two for L and Y, three
        // for P. Later values are not positions, and records with other codes are passed over.
        const std::size_t n = r.code == 'K'                    ? 2
                              : r.code == 'P'                  ? 6
                              : r.code == 'L' || r.code == 'Y' ? 4
                                                               : 0;
        // Steps through x, y pairs and stops early if the record has fewer values. x is held to
        // the left edge alone, y to both edges.
        for (std::size_t i = 0; i + 1 < n && i + 1 < r.values.size(); i += 2)
          EXPECT_TRUE(r.values[i] >= 0 && r.values[i + 1] >= 0 && r.values[i + 1] <= height)
              << name << " " << f.name << ": " << r.raw;
      }
    }
  }

  // One wall block, a rectangle from x 0 to 4 and from the base -5 to the crown +2, related to
  // every study point; the receding wave on the L.W.L. row (tide 0.0, H 2.0, p' formula).
  static void wall_section() {
    eng::blk_rec& b = g.blk_tbl[0];
    b.kind = 1;
    // The corners run clockwise from (0, 2) and are stored from index 10 on for this kind of
    // block.
    const double xs[4] = {0.0, 4.0, 4.0, 0.0}, ys[4] = {2.0, 2.0, -5.0, -5.0};
    for (int i = 0; i < 4; ++i) {
      b.nin_vtx_x[10 + i] = xs[i];
      b.nin_vtx_y[10 + i] = ys[i];
    }
    // The same levels as the corners above; a changed rectangle needs both places changed.
    g.wall_top_lv = 2.0;
    g.wall_base_lv = -5.0;
    g.case_hwl = 1.5;
    g.case_lwl = 0.0;
    std::strcpy(g.case_tide_nm[0], "L.W.L.");
    std::strcpy(g.case_tide_nm[1], "H.W.L.");
  }
  // The calculation runs at the end, so switches and factors have to be set before the call. A
  // change made afterwards, such as another tide, needs a new calc_haatsu before the writers.
  void receding_wave() {
    wall_section();
    point(0, 0.0, -5.0);
    g.knt_tbl[0].blk_sw[0] = 1;
    activate(0, 2);
    g.case_flags[5] = 1;
    g.wave_hd[0] = 2.0;
    g.wave_t[0] = 10.0;
    // With the tide at 0.0 the level -8.0 gives the depth of 8 m that the standing-wave report
    // prints as h.
    g.wave_za[0] = -10.0;
    g.wave_zb[0] = -8.0;
    // The uplift acts from x 0 to 4 along the base at -5.0, hence the width 4.0 in the expected
    // lines.
    g.neg_uplift_pt[0] = {0.0, 4.0, -5.0, -5.0};
    eng::calc_haatsu();
  }
};

// ---- receding-wave force -----------------------------------------------------------------

TEST_F(WriteReports, NoRecedingWaveCaseWritesOnlyTheEmptyDump) {
  // Case 0 alone is active and not the receding-wave case 2, so the dump is created with no bytes,
  // and neither the report nor its figure set comes into being.
  wall_section();
  point(0, 0.0, -5.0);
  activate(0, 0);
  eng::write_haatsu_csv();
  eng::write_haatsu_pdt();
  EXPECT_TRUE(exists("検討点毎の波圧・揚圧力.CSV"));
  EXPECT_EQ(bytes("検討点毎の波圧・揚圧力.CSV"), "");
  EXPECT_FALSE(exists("00HAATSU.PDT"));
  EXPECT_FALSE(exists("00HAATSU.PZA"));
}

TEST_F(WriteReports, RecedingWaveItemsSumsAndUplift) {
  receding_wave();
  eng::write_haatsu_csv();
  eng::write_haatsu_pdt();
  const auto l = lines("00HAATSU.PDT");
  // p' = 0.5 x 10.1 x 2.0 = 10.1 over 0.5 H = 1.0 below the tide, then uniform down to -5.0:
  // triangle 10.1 x 1.0 / 2 = 5.05 at 1/3 + 4 = 4.333 (M 21.882), rectangle 10.1 x 4 = 40.4 at
  // 2.0 (M 80.8); the plane a at -5.0 takes 45.45 and 102.682.
  EXPECT_TRUE(has(l, "02  1/2 ×  10.100 ×  1.000 "));
  EXPECT_TRUE(has(l, "02          10.100 ×  4.000 "));
  EXPECT_TRUE(has(l, "01  a点( -5.000m)"));
  EXPECT_TRUE(has(l, "03      45.450"));
  // The moments use arms already rounded to three decimals: 5.05 x 4.333 = 21.882, plus 80.8 gives
  // 102.682. The unrounded arm would give 21.883, so a changed order of rounding shows in the last
  // digit.
  EXPECT_TRUE(has(l, "05       102.682"));
  // Uplift p' over the width 4.0: U = 10.1 x 4 / 2 = 20.2 at 4/3 = 1.333, M = 26.927.
  EXPECT_TRUE(has(l, "02  1/2 ×  10.100 ×  4.000"));
  EXPECT_TRUE(has(l, "03      20.200"));
  // Again with the rounded arm: 20.2 x 1.333 = 26.927, where 4/3 would give 26.933.
  EXPECT_TRUE(has(l, "05        26.927"));
  EXPECT_TRUE(has(l, "$0                  HZU01.PZK"));
  // The report closes with $E, so one that broke off half way would be noticed.
  EXPECT_EQ(l.back(), "$E");
  const auto csv = lines("検討点毎の波圧・揚圧力.CSV");
  // The dump lists factor, intensity, width, force, arm and moment: 0.5 x 10.100 x 4.000 = 20.200
  // at 1.333.
  EXPECT_TRUE(has(csv, ",a点< -5.000m 面>,,0.5,10.100,4.000,20.200,1.333,26.927"));
  expect_on_sheet("00HAATSU.PZA");
}

// Method 0 prints one set of sums, with no word of characteristic values. Method 1 marks them as
// characteristic and then adds either the design section or, when the factors are 1.0, the note
// that replaces it.
TEST_F(WriteReports, RecedingWaveSwitchesChooseTheSections) {
  struct Row {
    const char* what;
    int method;
    double factor; // of the wave force and the uplift
    int uplift_off;
    std::vector<std::string> present, absent;
  };
  const Row rows[] = {
      {"safety factors",
       0,
       1.0,
       0,
       {"$M2 波圧合力およびモーメント", "$M2 揚圧力およびモーメント"},
       {"$M2 波圧合力およびモーメント(特性値)", "$M2 引波波力・揚圧力の設計用値"}},
      {"factors 1.0",
       1,
       1.0,
       0,
       {"$M2 波圧合力およびモーメント(特性値)",
        "00   ※ 滑動・転倒検討時の部分係数は1.0のため、設計用値として特性値を使用する。"},
       {"$0  VNQ_DV01.PFM"}},
      {"uplift off", 1, 1.0, 1, {"00    ※ 揚圧力は考慮しない"}, {"$M2 揚圧力強度"}},
      {"design values",
       1,
       1.1,
       0,
       {"$0  VNQ_DV01.PFM", "01   a点( -5.000m)", "02        45.450", "03    1.10",
        "04        49.995", "07        22.220", "04       112.950"},
       {"00   ※ 滑動・転倒検討時の部分係数は1.0のため、設計用値として特性値を使用する。"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    clear_results();
    g.psf_method = r.method;
    g.uplift_off[0] = r.uplift_off;
    // Columns count four per state from 1, so sliding and overturning are 1 and 2 in the permanent
    // state, 5 and 6 in the seismic one and 9 and 10 here.
    for (int row : {16, 17})
      for (int col : {9, 10})
        g.psf_tbl[row][col] = r.factor;
    receding_wave();
    // The stability table as the checks fill it: factored and rounded.
    auto& items = eng::shousa_tbl[2].row[0].items;
    // Filled by hand, as the checks do not run in this test. Index 0 is the characteristic value,
    // 1 the one for sliding and 2 the one for overturning: 45.45 x 1.1 = 49.995 for the force and
    // 102.682 x 1.1 = 112.950 for the moment. The rows with factor 1.0 get the same numbers but
    // must not print a design section.
    items[eng::item::pn][0] = 45.45;
    items[eng::item::pn][1] = 49.995;
    items[eng::item::pn_m][0] = 102.682;
    items[eng::item::pn_m][2] = 112.95;
    items[eng::item::pu][0] = 20.2;
    items[eng::item::pu][1] = 22.22;
    eng::write_haatsu_csv();
    eng::write_haatsu_pdt();
    const auto l = lines("00HAATSU.PDT");
    for (const std::string& s : r.present)
      EXPECT_TRUE(has(l, s)) << s;
    for (const std::string& s : r.absent)
      EXPECT_FALSE(has(l, s)) << s;
    // With uplift off the dump keeps its line for point a, with zero intensity, width, force and
    // moment, while the report carries the note instead.
    if (r.uplift_off == 1) {
      EXPECT_TRUE(has(lines("検討点毎の波圧・揚圧力.CSV"),
                      ",a点< -5.000m 面>,,0.5,0.000,0.000,0.000,0.000,0.000"));
    }
  }
}

// The first row leaves the wave length to the calculation and uses pu_rule 0; the second gives
// 90.000 m and uses pu_rule 2. Each has to bring its own forms, and none of those listed for the
// other.
TEST_F(WriteReports, StandingWaveForms) {
  struct Row {
    int len_given, pu_rule;
    std::vector<std::string> present, absent;
  };
  const Row rows[] = {
      {0,
       0,
       {"$M2 波  長", "$0  VXT_HT01.PFM", "$M2 波圧強度  (重複波 h= 8.000m ＞ 2H= 4.000m)",
        "$0  VXT_HTB23.PFM    VXT_HTB23.PZK", "$0  VXT_HTB24.PFM    VXT_HTB24.PZK",
        "$0  VXT_HT28.PFM", "03   5.000"},
       {"$0  VXT_HT02.PFM", "$0  VXT_HT31.PFM"}},
      {1, 2, {"$0  VXT_HT02.PFM", "00   90.000", "$0  VXT_HT35.PFM"}, {"$0  VXT_HT28.PFM"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pu_rule);
    clear_results();
    g.wave_formula = 1; // d = 8 > 2H = 4: the standing wave
    g.wave_len_sw[0] = r.len_given;
    // Set in both rows, so it is wave_len_sw and not a zero length that makes the first one print
    // VXT_HT01 instead of VXT_HT02.
    g.wave_l[0] = 90.0;
    g.pu_rule = r.pu_rule;
    receding_wave();
    eng::write_haatsu_pdt();
    const auto l = lines("00HAATSU.PDT");
    for (const std::string& s : r.present)
      EXPECT_TRUE(has(l, s)) << s;
    for (const std::string& s : r.absent)
      EXPECT_FALSE(has(l, s)) << s;
    expect_on_sheet("00HAATSU.PZA");
  }
}

// Two tide rows now have a wave case, at 0.0 and 0.5. VXT_HTB25 may appear once for both, while
// VXT_HTB26 is expected once per row.
TEST_F(WriteReports, FormulaFormsOnlyInTheFirstRowAndNoCarryAboveTheDiagram) {
  receding_wave();
  // A second plane above the tide: nothing acts there, so nothing is carried down from it.
  point(0, 0.0, 1.0);
  point(1, 0.0, -5.0);
  // The link to the wall block belongs to the study point, so the new point b needs its own before
  // the calculation.
  g.knt_tbl[1].blk_sw[0] = 1;
  activate(1, 2);
  g.case_tide[1] = 0.5;
  g.wave_hd[1] = 2.0;
  g.neg_uplift_pt[1] = {0.0, 4.0, -5.0, -5.0};
  // receding_wave has already calculated with one point and one row; the changed section has to be
  // calculated again before it is written.
  eng::calc_haatsu();
  eng::write_haatsu_pdt();
  const auto l = lines("00HAATSU.PDT");
  EXPECT_EQ(count(l, "$0  VXT_HTB25.PFM"), 1);
  EXPECT_EQ(count(l, "$0  VXT_HTB26.PFM"), 2);
  EXPECT_FALSE(has(l, "$0  VXT_HTB04.PFM"));
  EXPECT_TRUE(has(l, "$0                  HZU03.PZK"));
  expect_on_sheet("00HAATSU.PZA");
}

TEST_F(WriteReports, RecedingWaveWithoutPressureDrawsNoDiagram) {
  receding_wave();
  g.case_tide[0] = -6.0; // below the base: no piece, no intensity to scale
  eng::calc_haatsu();
  eng::write_haatsu_pdt();
  const qlv_test::PzaFile set = qlv_test::parse_pza(bytes("00HAATSU.PZA"));
  // The pressure diagram drops out but the set is still written, with one figure that has to stay
  // on its sheet like the others.
  ASSERT_EQ(set.figures.size(), 1u);
  expect_on_sheet("00HAATSU.PZA");
}

// A report or figure set that cannot be written ends the run naming it, never a run that goes on
// to "正常終了" without it.
TEST_F(WriteReports, AnUnwritableReportEndsTheRunNamingIt) {
  receding_wave();
  for (const char* name : {"00HAATSU.PDT", "00HAATSU.PZA"}) {
    SCOPED_TRACE(name);
    // A folder with the name of the report makes opening it fail. It is removed at the end of the
    // round, so that the second round gets past the report and fails at the figure set.
    std::filesystem::create_directory(name);
    // Without this the second round would count the message of the first one too.
    seams_.ui.messages.clear();
    EXPECT_EQ(fatal_text([] { eng::write_haatsu_pdt(); }),
              std::string("帳票-波力の算定  ") + name +
                  " OPEN不可\n同じ名前のフォルダがあります。");
    ASSERT_EQ(seams_.ui.messages.size(), 1u);
    EXPECT_EQ(seams_.ui.messages[0].caption, "error");
    EXPECT_EQ(qlv_test::read_text(dir_.path() / "mode.flg"), "-1\r\n");
    std::filesystem::remove(name);
  }
}

// ---- residual water pressure -------------------------------------------------------------

TEST(ListUnitPsfChecks, NamesTheChecksWhoseFlagIsZero) {
  // The flags come in the order sliding, overturning, mean, bearing, but the text puts bearing
  // before mean. Flags 0, 0, 1, 0 leave out just the mean value and give 滑動、転倒、支持力.
  struct Row {
    int slide, over, mean, bearing;
    const char* text;
  };
  const Row rows[] = {
      {0, 0, 0, 0, "滑動、転倒、支持力、平均値"},
      {1, 1, 1, 1, ""},
      {0, 0, 1, 0, "滑動、転倒、支持力"},
      {1, 0, 0, 1, "転倒、平均値"},
      {1, 1, 1, 0, "支持力"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(plat::sj_to_utf8_lossy(eng::list_unit_psf_checks(r.slide, r.over, r.mean, r.bearing)),
              r.text);
}

// Unlike receding_wave, the set-up here does not calculate, so a test can still change switches,
// levels and factors between residual_water and calc_zansui.
class WriteZansui : public WriteReports {
protected:
  // L.W.L. row, R.W.L. +1.0 over the tide 0.0, one point at the base -5.0.
  void residual_water() {
    wall_section();
    point(0, 0.0, -5.0);
    g.knt_tbl[0].blk_sw[0] = 1;
    activate(0, 0);
    g.case_rwl[0] = 1.0;
  }
};

TEST_F(WriteZansui, SwitchedOffLeavesTheNoteAndZeroDump) {
  residual_water();
  // The value 1 means that no residual water pressure acts; the other tests leave this switch
  // alone.
  g.zansui_sw = 1;
  eng::calc_zansui();
  eng::write_zansui_csv();
  eng::write_zansui_pdt();
  const auto l = lines("00ZANSUI.PDT");
  // Two leading lines that are not compared and the five expected ones. With a shorter list
  // begin() + 2 could run past the end.
  ASSERT_GE(l.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.end()),
            (std::vector<std::string>{"$M0 残留水圧の算定", "$1  1行.PFM", "$0  2行.PFM",
                                      "00   　残留水圧は作用しない", "$E"}));
  const auto csv = lines("検討点毎の残留水圧.CSV");
  EXPECT_EQ(count(csv, ",【残留水圧強度】"), 13);
  EXPECT_TRUE(has(
      csv, "L.W.L.時 +0.000m 【特性値】 RWLk=+0.000m γRWL=0.000 RWLd=0.000m  《特性値と同じ》"));
  EXPECT_FALSE(mentions(csv, "《特性値と違う》"));
  EXPECT_EQ(qlv_test::parse_pza(bytes("00ZANSUI.PZA")).figures.size(), 1u);
}

TEST_F(WriteZansui, CharacteristicAndDesignBlocks) {
  residual_water();
  g.psf_tbl[3][2] = 1.05; // L.W.L. row, overturning in the permanent state
  g.psf_tbl[3][7] = 1.2;  // the seismic mean case, never printed
  // Adds the seismic case to the permanent one in the same tide row. The checks with factor 1.0
  // are then listed per state: sliding, bearing and mean for the permanent state, where
  // overturning has 1.05, and sliding, overturning and bearing for the seismic one.
  activate(0, 1);
  eng::calc_zansui();
  eng::write_zansui_csv();
  eng::write_zansui_pdt();
  const auto l = lines("00ZANSUI.PDT");
  // pw = 10.1 x 1.0 = 10.1: triangle 10.1 x 1 / 2 = 5.05 at 1/3 + 5 = 5.333 (M 26.932),
  // rectangle 10.1 x 5 = 50.5 at 2.5 (M 126.25).
  EXPECT_TRUE(has(l, "$M2 残留水位(特性値)  +1.000m"));
  EXPECT_TRUE(has(l, "01     残留水圧強度 pw = 1.000×10.100 = 10.100 (kN/m$U2$Z)"));
  // Triangle and rectangle together: 5.05 + 50.5 = 55.550, and 26.932 + 126.25 = 153.182 for the
  // moment below.
  EXPECT_TRUE(has(l, "03      55.550"));
  EXPECT_TRUE(has(l, "05       153.182"));
  EXPECT_TRUE(has(l, "00        永続状態                       滑動、支持力、平均値"));
  // Design level 1.05 x 1.0 = 1.05: pw = 10.1 x 1.05 = 10.605.
  EXPECT_TRUE(has(l, "$M2 転倒用(永続状態)残留水位  +1.050m"));
  EXPECT_TRUE(has(l, "00     RWL$Sd$Z = γ$SRWL$Z・RWL = 1.05 ×1.000 = +1.050 (m)"));
  EXPECT_TRUE(has(l, "01  P$SWd$Z"));
  EXPECT_TRUE(has(l, "$0                  ZSU002.PZK"));
  // One block for the characteristic level and one for the overturning design level; the factor
  // 1.2 of the seismic mean must not add a third.
  EXPECT_EQ(count(l, "$0  VNQ_ZSU4.PFM"), 2);
  // The figure of column 7 is in the figure set, as the count below shows, but the report must not
  // refer to it.
  EXPECT_FALSE(mentions(l, "ZSU007.PZK"));
  EXPECT_TRUE(has(l, "00        レベル1地震動に関する変動状態  滑動、転倒、支持力"));
  EXPECT_EQ(qlv_test::parse_pza(bytes("00ZANSUI.PZA")).figures.size(), 3u); // cases 0, 2, 7
  expect_on_sheet("00ZANSUI.PZA");
}

// Rule 1 has two forms: a level below zero is raised by (γ - 1) times its amount, while a positive
// one is multiplied as in rule 0. Rule 2 applies the factor to the height above the tide, 1.1 x
// 1.0, and then goes back down by 2.0.
TEST_F(WriteZansui, FormulaLineOfEachRule) {
  struct Row {
    int method;
    double rwl, tide, gamma;
    const char* line;
  };
  // Rule 0: 1.1 x -1.0 = -1.1; rule 1: -1.0 + 0.1 x 1.0 = -0.9; rule 2: 1.1 x (-1 + 2) - 2.
  const Row rows[] = {
      {0, -1.0, -2.0, 1.1, "00     RWL$Sd$Z = γ$SRWL$Z・RWL = 1.10 ×-1.000 = -1.100 (m)"},
      {1, -1.0, -2.0, 1.1,
       "00     RWL$Sd$Z = γ$SRWL$Z・RWL = -1.000 + (1.10 - 1)×1.000 = -0.900 (m)"},
      {1, 1.0, 0.0, 1.1, "00     RWL$Sd$Z = γ$SRWL$Z・RWL = 1.10 ×1.000 = +1.100 (m)"},
      {2, -1.0, -2.0, 1.1,
       "00     RWL$Sd$Z = γ$SRWL$Z・RWL = 1.10 ×(-1.000 + 2.000) - 2.000 = -0.900 (m)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    clear_results();
    residual_water();
    g.zansui_rwl_method = r.method;
    // Has to follow residual_water, which would set the level back to 1.0.
    g.case_rwl[0] = r.rwl;
    g.case_tide[0] = r.tide;
    // Column 1 is sliding in the permanent state of the L.W.L. row. A factor other than 1.0 brings
    // in the design block that holds the formula line.
    g.psf_tbl[3][1] = r.gamma;
    eng::calc_zansui();
    eng::write_zansui_pdt();
    EXPECT_TRUE(has(lines("00ZANSUI.PDT"), r.line));
  }
}

TEST_F(WriteZansui, SafetyFactorsGiveOneBlockPerRow) {
  residual_water();
  g.psf_method = 0;
  // Under partial factors this would add a design block; with psf_method 0 it must have no effect.
  g.psf_tbl[3][1] = 1.2;
  eng::calc_zansui();
  eng::write_zansui_pdt();
  const auto l = lines("00ZANSUI.PDT");
  EXPECT_EQ(count(l, "$0  VNQ_ZSU4.PFM"), 1);
  EXPECT_TRUE(has(l, "01  P$SW$Z"));
  EXPECT_FALSE(mentions(l, "特性値"));
}

// ---- hydrodynamic pressure ---------------------------------------------------------------

class WriteDosui : public WriteReports {
protected:
  // Seismic L.W.L. case, water 0.0 over the base -5.0 (or over the crown), kh 0.2.
  void seismic_water(double tide) {
    wall_section();
    point(0, 0.0, -5.0);
    g.knt_tbl[0].blk_sw[0] = 1;
    activate(0, 1);
    g.case_flags[0] = 1;
    g.case_flags[1] = 1;
    g.case_tide[0] = tide;
    g.dosui_sw = 1;
    g.kh_doatsu = 0.2;
    // As in receding_wave the calculation closes the set-up, so psf_method and the factors have to
    // be in place before the call.
    eng::calc_dosui();
  }
};

TEST_F(WriteDosui, SafetyFactorsPrintTheCoefficientAndTheUnitWeight) {
  g.psf_method = 0;
  seismic_water(0.0);
  eng::write_dosui_pdt();
  const auto l = lines("00DOSUI.PDT");
  ASSERT_GE(l.size(), 7u);
  EXPECT_EQ(l[4], "$0  VXT_DS01.PFM    VXT_DS01.PZK");
  EXPECT_EQ(l[5], "03   0.200");
  EXPECT_EQ(l[6], "04  10.100");
  EXPECT_FALSE(mentions(l, "設計震度"));
  // P(5) = 7/12 x 0.2 x 10.1 x sqrt(5) x 5^1.5 = 1.17833 x 25 = 29.458 at 0.4 x 5 = 2.0.
  EXPECT_TRUE(has(l, "04   29.458"));
  // The moment is taken from the rounded force: 29.458 x 2.0 = 58.916, where the unrounded
  // 29.45833 would give 58.917.
  EXPECT_TRUE(has(l, "07    58.916"));
}

TEST_F(WriteDosui, DeductionAboveTheCrownAndDesignVariants) {
  // Just sliding gets a design coefficient, 1.5 x 0.2 = 0.300; overturning and bearing stay at 1.0
  // and are covered by the note.
  g.psf_tbl[13][5] = 1.5; // sliding in the seismic state
  seismic_water(3.0);
  eng::write_dosui_pdt();
  eng::write_dosui_csv();
  const auto l = lines("00DOSUI.PDT");
  // Water 3.0 over the base -5.0 (H = 8), crown 2.0: the top 1.0 m is deducted,
  // P(1) = 7/12 x 0.2 x 10.1 x sqrt(8) x 1 = 3.333.
  EXPECT_TRUE(has(l, "00   静水面から天端までの動水圧(控除部分)"));
  EXPECT_TRUE(has(l, "04   -3.333"));
  EXPECT_TRUE(has(l, "$M2 滑動用(変動状態:レベル1地震動)設計震度"));
  EXPECT_TRUE(has(l, "00     k$Shd$Z = γ$Skh$Z・k$Shk$Z = 1.50×0.200 = 0.300"));
  EXPECT_TRUE(
      has(l, "01   ※ 転倒、支持力照査時の設計震度に関する係数γ$Skh$Zは 1.0 のため設計用値として"));
  EXPECT_FALSE(has(l, "$0                  DSU003.PZK"));
  const auto csv = lines("検討点毎の動水圧.CSV");
  EXPECT_TRUE(mentions(csv, ",控除（港外）,1.000000,"));
  // The dump gives the deducted force without the minus sign that it carries in the report.
  EXPECT_TRUE(mentions(csv, ",3.333000,"));
  EXPECT_EQ(count(csv, ",,天端を超えて作用"), 5);
  // The dump also lists the mean value in the seismic state, which the note in the report does not
  // name.
  EXPECT_TRUE(mentions(csv, "【変動状態－平均値】"));
  const qlv_test::PzaFile set = qlv_test::parse_pza(bytes("00DOSUI.PZA"));
  EXPECT_EQ(set.figures.size(), 5u);
  expect_on_sheet("00DOSUI.PZA");
}

TEST_F(WriteDosui, DryFrontGivesTheNotice) {
  // The tide lies 1 m under the base, so no water stands in front of the wall and the report gives
  // the reason instead of a pressure.
  seismic_water(-6.0);
  eng::write_dosui_pdt();
  EXPECT_TRUE(
      has(lines("00DOSUI.PDT"),
          "00   前面潮位(-6.000m)が壁体底面(-5.000m)より下に位置するため動水圧は作用しない"));
}

// ---- surcharge on the wall ---------------------------------------------------------------

class WriteJskajyu : public WriteReports {
protected:
  // One piece of 10 kN/m2 over 2 m at point a of case c, two pieces at point b.
  static void loads(int c, double khd) {
    // Cases count three per tide row: case 1 is row 0 in state 1, case 3 is row 1 in state 0.
    activate(c / 3, c % 3);
    eng::jskajyu_rec& r = eng::jskajyu_tbl[c];
    r.present = 1;
    // Every variant gets the same values and the differs flags are left alone, so design and
    // characteristic values agree.
    for (int k = 0; k < eng::kJskVarMax; ++k)
      for (int i = 0; i < 2; ++i) {
        eng::jskajyu_pt_rec& p = r.var[k][i];
        p.n = i + 1;
        // The arrays are empty after clear_results and need their size before the loop below
        // writes by index. Two entries serve both points, although point a uses one.
        for (auto* v : {&p.w, &p.b, &p.vk, &p.vd, &p.x, &p.vd_x, &p.hd, &p.y, &p.hd_y})
          v->assign(2, 0.0);
        for (int j = 0; j < p.n; ++j) {
          p.w[j] = 10.0;
          p.b[j] = 2.0;
          p.vk[j] = p.vd[j] = 20.0;
          p.x[j] = 1.0;
          p.vd_x[j] = 20.0;
          // With khd 0.2 the inertia force is 20 x 0.2 = 4.0 and its moment 4.0 x 0.5 = 2.0.
          p.hd[j] = 20.0 * khd;
          p.y[j] = 0.5;
          p.hd_y[j] = p.hd[j] * 0.5;
        }
        p.kh = khd;
        p.khd = khd;
        p.sum_vd = 20.0 * p.n;
        p.sum_vd_x = 20.0 * p.n;
      }
  }
};

TEST_F(WriteJskajyu, BothSwitchesOffWriteOnlyTheDump) {
  point(0, 0.0, 0.0);
  point(1, 0.0, -6.0);
  loads(0, 0.0);
  eng::write_jskajyu_csv();
  eng::write_jskajyu_pdt();
  EXPECT_FALSE(exists("00JSKAJYU.PDT"));
  const auto csv = lines("検討点毎の上載荷重.CSV");
  EXPECT_TRUE(has(csv, ",,1,10.000,2.000,20.000,1.000,20.000,1.000,20.000,,0.000,1.000,0.000,0.000,"
                       "0.500,0.000"));
}

TEST_F(WriteJskajyu, OnePieceClosesItsRowAndSeveralGetASum) {
  point(0, 0.0, 0.0);
  point(1, 0.0, -6.0);
  g.jskajyu_stab_sw = 1;
  g.case_flags[0] = 1;
  loads(1, 0.2); // the seismic L.W.L. case
  eng::write_jskajyu_pdt();
  const auto l = lines("00JSKAJYU.PDT");
  EXPECT_TRUE(has(l, "$M1  変動状態(レベル1地震動)"));
  // The form with /F closes the row of the single piece at point a. The two pieces at point b take
  // the plain form, and VXT_JW03 follows with their sum, 20 + 20 = 40.000.
  EXPECT_EQ(count(l, "$0  VXT_JW02.PFM /F"), 1);
  EXPECT_EQ(count(l, "$0  VXT_JW02.PFM"), 2);
  EXPECT_EQ(count(l, "$0  VXT_JW03.PFM"), 1);
  EXPECT_TRUE(has(l, "05    40.000"));
  EXPECT_TRUE(has(l, "01  a点(+0.000m)"));
  // Every inertia factor 1.0: the characteristic section and the note.
  EXPECT_TRUE(has(l, "00    ※ 滑動、転倒、支持力の部分係数は 1.0 のため特性値を使用する。"));
  EXPECT_TRUE(has(l, "03    20.000 ×  0.200"));
  EXPECT_TRUE(has(l, "04     4.000"));
}

TEST_F(WriteJskajyu, OneSetForAllCasesFollowsTheFirstActiveRow) {
  point(0, 0.0, 0.0);
  point(1, 0.0, -6.0);
  g.jskajyu_stab_sw = 1;
  // This flag makes one set of blocks stand for all cases, taken from the first active row. Here
  // that is L.W.L. without a load, so no $M1 heading appears although case 3 is loaded.
  g.case_flags[6] = 1;
  activate(0, 0); // L.W.L. normal: no load on the wall
  loads(3, 0.0);  // H.W.L. normal: loaded
  eng::write_jskajyu_pdt();
  const auto l = lines("00JSKAJYU.PDT");
  EXPECT_FALSE(mentions(l, "$M1"));
}

// ---- other external forces ---------------------------------------------------------------

TEST_F(WriteReports, NoOtherForceWritesNineEmptyDumpLines) {
  activate(0, 0);
  EXPECT_EQ(eng::write_gairyoku_csv(), 0);
  // The report writer returns 1 when there is no force to report and 0 once it has written one.
  EXPECT_EQ(eng::write_gairyoku_pdt(), 1);
  EXPECT_FALSE(exists("00GAIRYOKU.PDT"));
  std::string nine;
  // One empty line per case, whether the case is active or not; here just case 0 is.
  for (int c = 0; c < eng::kCaseMax; ++c)
    nine += "\r\n";
  EXPECT_EQ(bytes("検討点毎の他外力.CSV"), nine);
}

TEST_F(WriteReports, OtherForcesAtAnIntermediatePointWithAGivenMoment) {
  wall_section();
  point(0, 0.0, 0.0);
  point(1, 0.0, -6.0);
  activate(0, 0);
  eng::gairyoku_rec& r = eng::gairyoku_tbl[0];
  r.any = r.h_on = 1;
  eng::gairyoku_pt_rec& p = r.pt[0];
  p.nh = 1;
  // The record holds the name in the encoding of the report files, so it is converted before the
  // copy. The expected lines further down are compared as UTF-8.
  std::strcpy(p.h_name[0], plat::sj("係留力").c_str());
  p.h_k[0] = 10.0;
  p.h_m[0] = 25.0;
  // A moment entered directly has no lever arm, so the report shows ----- and the dump ―― where
  // the arm would stand.
  p.h_m_given[0] = 1;
  // Each variant gets the factor 1.0 and unchanged values, which is why the dump line repeats 1.0,
  // 10.0 and 25.0.
  for (int v = 0; v < eng::kPsfVarMax; ++v) {
    p.h_f[0][v] = 1.0;
    p.h_d[0][v] = 10.0;
    p.h_md[0][v] = 25.0;
    p.h_d_sum[v] = 10.0;
    p.h_md_sum[v] = 25.0;
  }
  eng::write_gairyoku_csv();
  EXPECT_EQ(eng::write_gairyoku_pdt(), 0);
  const auto l = lines("00GAIRYOKU.PDT");
  EXPECT_TRUE(has(l, "$M1  L.W.L.時 +0.000m 永続状態"));
  EXPECT_TRUE(has(l, "$0  VXT_GA22.PFM"));
  EXPECT_TRUE(has(l, "01  a点( +0.000m)"));
  EXPECT_TRUE(has(l, "04  -----"));
  EXPECT_EQ(count(l, "$0  VXT_GA25.PFM"), 2); // sliding and overturning only
  EXPECT_FALSE(mentions(l, "平均値"));
  // Horizontal forces are the only ones filled in, through nh, so a section on vertical forces
  // must not appear.
  EXPECT_FALSE(mentions(l, "鉛直力"));
  const auto csv = lines("検討点毎の他外力.CSV");
  EXPECT_TRUE(has(csv, ",係留力,10.000000,――,25.000000,,1.000000,10.000000,25.000000,,1.000000,"
                       "10.000000,25.000000,,1.000000,10.000000,25.000000,,1.000000,10.000000,"
                       "25.000000,,1.000000,10.000000,25.000000"));
}

} // namespace
