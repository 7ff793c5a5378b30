// The buoyancy report: rows with and without buoyancy, the cases visited with their design
// levels and formulas, and the notes on the checks that use the characteristic level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/weight/calc_furyoku.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/jijyu_tables.h"
#include "engine/weight/write_furyoku_pdt.h"
#include "platform/cp932.h"
#include "rules/design_rwl.h"
#include "tests/engine/weight/weight_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;
using Lines = std::vector<std::string>;

// A 2.0 wide block from -4.0 to +1.0, saturated 20.0: buoyancy unit weight 10.1.
class FuryokuPdt : public qlv_test::WeightTest {
protected:
  // The base class loads a new project and resets the weight tables, so its SetUp must run first;
  // the values set after it would otherwise be overwritten.
  void SetUp() override {
    WeightTest::SetUp();
    g.pdt_no[8] = 8;
    g.pdt_no[9] = 9;
    // rectangle() stores 20.0 - 10.1 = 9.9 as the submerged unit weight, so γ-γ' in the report
    // comes out as 20.0 - 9.9 = 10.1.
    rectangle(0, 0.0, -4.0, 2.0, 5.0, 18.0, 20.0);
    point(0, 0.0, -4.0, {0});
    // Same level as the block's lower edge and the study point. The tests place the residual water
    // level above or below it to get a row with or without buoyancy.
    g.wall_base_lv = -4.0;
    g.zansui_rwl_method = 0;
    std::strcpy(g.case_tide_nm[0], "L.W.L.");
    std::strcpy(g.case_tide_nm[1], "H.W.L.");
    g.case_tide[1] = 1.0;
    g.case_rwl[0] = 0.5;
  }

  // Runs the weight and buoyancy calculations and the writer on the tables as the test left them,
  // then reads the report back from the test's own folder as UTF-8 lines. Switches and factors
  // must therefore be set before the call.
  Lines report() {
    for (int t = 0; t < eng::kTideMax; ++t) {
      // Each tide t owns the three switches from 3 * t, and 12 + t is on when at least one of them
      // is. A test sets only the former: case_sw[3] = 1 turns on case_sw[13] here.
      g.case_sw[12 + t] = g.case_sw[3 * t] | g.case_sw[3 * t + 1] | g.case_sw[3 * t + 2];
      g.case_flags[1 + t] = g.case_sw[3 * t + 1];
    }
    eng::calc_jijyu();
    eng::calc_furyoku();
    EXPECT_EQ(eng::write_furyoku_pdt(), 0);
    std::string bytes = qlv_test::read_text(folder() / "09FURYOKU.PDT");
    // Checked on the raw bytes, before they are split into lines.
    EXPECT_TRUE(qlv_test::all_lines_crlf(bytes));
    return qlv_test::utf8_lines(bytes);
  }

  // Index of the first line equal to s as a whole, trailing spaces included; -1 when there is
  // none.
  static int find(const Lines& l, const std::string& s) {
    auto it = std::find(l.begin(), l.end(), s);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
  }
  // Up to n lines beginning with the first one equal to first, cut at the end of the report; empty
  // when that line is absent.
  static Lines from(const Lines& l, const std::string& first, int n) {
    int i = find(l, first);
    if (i < 0)
      return {};
    return Lines(l.begin() + i, l.begin() + std::min<size_t>(i + n, l.size()));
  }
  // rfind with position 0 can match only at the start of a line, so this collects the lines with
  // the prefix in report order.
  static Lines starting(const Lines& l, const std::string& prefix) {
    Lines out;
    for (const std::string& s : l)
      if (s.rfind(prefix, 0) == 0)
        out.push_back(s);
    return out;
  }
};

// Safety-factor method, L.W.L. below the base and H.W.L. with buoyancy: the first row states
// that no buoyancy acts, the second holds case 0 only. Buoyancy 2.0 x (0.5 + 4.0) x 10.1 =
// 90.900 at x 1.000, y -4.0 + 4.5 / 2 = -1.750; arm to the point 1.000 - 0.000.
TEST_F(FuryokuPdt, SafetyFactorMethodWholeReport) {
  g.psf_method = 0;
  // Below the base at -4.0, which gives the first row its sentence in place of a table.
  g.case_rwl[0] = -5.0;
  // First switch of tide 1, H.W.L.; report() derives the switch of the tide from it.
  g.case_sw[3] = 1;
  g.case_rwl[1] = 0.5;
  Lines l = report();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "浮力の算定");
  EXPECT_EQ(Lines(l.begin() + 2, l.end()),
            (Lines{"$M0 浮力の算定",
                   "$1  1行.PFM",
                   "$M1  L.W.L.時 +0.000m (R.W.L.= -5.000m)",
                   "$0  1行.PFM",
                   "$0  3行.PFM",
                   "00   残留水位は堤体底面以下に位置するため浮力は作用しない",
                   "$M1  H.W.L.時 +1.000m (R.W.L.= +0.500m)",
                   "$0  1行.PFM",
                   "$M2 各ブロックの浮力、浮心",
                   "$0  1行.PFM",
                   "$R  4",
                   "$0  1行Z.PFM",
                   "00  《A:BLKA》 ",
                   "$0  VXT_BK14.PFM",
                   "00        底辺 × 高さ ×γ-γ'",
                   "01  1",
                   "02        2.000× 4.500×10.100",
                   "03     90.900",
                   "04     1.000",
                   "05    -1.750",
                   "$0  2行.PFM",
                   "$0                  FDVA10.PZK",
                   "$R  7",
                   "$M2 検討点毎の浮力",
                   "$0  1行.PFM",
                   "$0  VXT_BV01.PFM",
                   "01  P$SB$Z",
                   "02  P$SB$Z・x",
                   "$0  VXT_BV02.PFM",
                   "01  A",
                   "02  BLKA",
                   "04      90.900",
                   "05    1.000",
                   "06      90.900",
                   "$0  VXT_BV03.PFM",
                   "01   a点( -4.000m)",
                   "04      90.900",
                   "06      90.900",
                   "$0  1行.PFM",
                   "$2  2行.PFM",
                   "$E"}));
}

// Partial factors by rule 0 on R.W.L. +0.500: overturning 1.1 (+0.550), bearing 1.2 (no
// table), receding-wave overturning equal to the permanent one, receding-wave mean 1.3
// (+0.650); the other checks keep the characteristic level.
TEST_F(FuryokuPdt, PartialFactorCasesAndNotes) {
  g.case_sw[0] = g.case_sw[1] = g.case_sw[2] = 1;
  g.psf_tbl[3][2] = 1.1;
  // A factor other than 1.0 takes the check out of the note on unchanged levels, yet bearing gets
  // no table of its own, as the last expectation confirms.
  g.psf_tbl[3][4] = 1.2;
  g.psf_tbl[3][10] = 1.1;
  g.psf_tbl[3][11] = 1.3;
  Lines l = report();

  // The digits follow the tide and the factor column: 0 and 0 for the characteristic level, 0 and
  // 2 for overturning, 0 and 11 for the receding-wave mean. Columns 4 and 10 leave no entry.
  EXPECT_EQ(starting(l, "$0                  "),
            (Lines{"$0                  FDVA00.PZK", "$0                  FDVA02.PZK",
                   "$0                  FDVA011.PZK"}));
  EXPECT_EQ(from(l, "$M2 残留水位(特性値)  +0.500m", 3),
            (Lines{"$M2 残留水位(特性値)  +0.500m", "$0  1行.PFM", "$M3 各ブロックの浮力、浮心"}));
  EXPECT_NE(find(l, "$M3 浮力およびモーメント(特性値)"), -1);
  // The note lists just the checks whose factor is still the 1.0 set by the fixture, so permanent
  // overturning and bearing are absent from it.
  EXPECT_EQ(
      from(l, "$2  2行.PFM", 10),
      (Lines{"$2  2行.PFM",
             "00   ※ 以下のケースでは各係数が1.0のため、残留水位の設計用値は特性値と同値と"
             "なる。",
             "01      よって、各照査時の浮力の設計用値として特性値を使用する。", "$2  1行.PFM",
             "00        永続状態                       滑動、支持力(平均値)", "$2  1行.PFM",
             "00        レベル1地震動に関する変動状態  滑動、転倒", "$2  1行.PFM",
             "00        波浪に関する変動状態(引波時)     滑動", "$2  2行.PFM"}));
  // 2.0 x (0.55 + 4.0) x 10.1 = 91.910
  EXPECT_EQ(from(l, "$M2 転倒用(永続状態)残留水位  +0.550m", 3),
            (Lines{"$M2 転倒用(永続状態)残留水位  +0.550m", "$1  2行.PFM",
                   "00     γ$SRWL$Z・RWL = 1.10 ×0.500 = +0.550 (m)"}));
  EXPECT_NE(find(l, "03     91.910"), -1);
  EXPECT_EQ(from(l, "$M3 浮力およびモーメント(転倒用:永続状態)", 4)[3], "01  P$SBd$Z");
  // The note must stand between the two tables. A missing note gives -1 and fails the first
  // comparison as well.
  int same = find(l, "00   ※ 転倒:変動状態(引き波)の係数は永続状態と同じため、永続状態の設計用値"
                     "を使用する。");
  EXPECT_GT(same, find(l, "$M2 転倒用(永続状態)残留水位  +0.550m"));
  EXPECT_LT(same, find(l, "$M2 平均値(変動状態:引き波)残留水位  +0.650m"));
  EXPECT_EQ(from(l, "$M2 平均値(変動状態:引き波)残留水位  +0.650m", 3)[2],
            "00     μ$SRWL$Z/RWL$Sk$Z・RWL = 1.30 ×0.500 = +0.650 (m)");
  EXPECT_EQ(find(l, "$M3 浮力およびモーメント(支持力:永続状態)"), -1);
}

TEST_F(FuryokuPdt, ZeroResidualWaterLevelNote) {
  g.case_rwl[0] = 0.0;
  g.psf_tbl[3][1] = 1.2; // 0.000 x 1.2 stays 0.000
  Lines l = report();
  // Although one factor is 1.2, the zero level gets its own wording instead of the note about
  // factors of 1.0.
  EXPECT_EQ(from(l, "$2  3行.PFM", 5),
            (Lines{"$2  3行.PFM",
                   "00   ※ 残留水位が±0.000mのため、部分係数を考慮した滑動、転倒、支持力照査時"
                   "における",
                   "01      水位の設計用値は±0.000mとなる。よって、各照査時の浮力の設計用値として"
                   "特性値",
                   "02      を使用する。", "$2  2行.PFM"}));
  EXPECT_EQ(starting(l, "$M2 ").size(), 1u); // the characteristic level only
}

// The formula line of each rule states the product that gives the printed result.
TEST(FuryokuRwlFormula, LinePerRule) {
  // Rule 1 changes its form with the sign of the level, adding (factor - 1) times the absolute
  // value to a negative one, so a factor above 1 raises the level in both cases. Rule 2 scales
  // only the part above the tide.
  struct Row {
    const char* name;
    int rule;
    double rwl, tide, factor;
    const char* line;
  } rows[] = {
      {"rule0", 0, 2.0, 1.0, 1.1, "00     γ$SRWL$Z・RWL = 1.10 ×2.000 = +2.200 (m)"},
      {"rule1_positive", 1, 2.0, 1.0, 1.1, "00     γ$SRWL$Z・RWL = 1.10 ×2.000 = +2.200 (m)"},
      // 1.000 x 0.1 + (-1.000): a product form would read 1.10 x -1.000 = -0.900
      {"rule1_negative", 1, -1.0, 0.0, 1.1,
       "00     γ$SRWL$Z・RWL = -1.000 + (1.10 - 1)×1.000 = -0.900 (m)"},
      // 1.000 + (2.000 - 1.000) x 1.1
      {"rule2", 2, 2.0, 1.0, 1.1,
       "00     γ$SRWL$Z・RWL = 1.10 ×(2.000 - 1.000) + 1.000 = +2.100 (m)"},
      {"rule5_as_rule2", 5, 2.0, 1.0, 1.1,
       "00     γ$SRWL$Z・RWL = 1.10 ×(2.000 - 1.000) + 1.000 = +2.100 (m)"},
  };
  // This test has no fixture, so it clears the global tables itself.
  eng::reset_engine_data();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The writer receives no rule as an argument while design_rwl does; both need the same one for
    // formula and result to agree.
    g.zansui_rwl_method = r.rule;
    plat::LineWriter w;
    eng::write_rwl_design_pdt(w, eng::design_rwl(r.rwl, r.tide, r.factor, r.rule, 1, 0), r.rwl,
                              r.tide, r.factor, 0, 1, 1);
    Lines l = qlv_test::utf8_lines(w.bytes());
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], "$1  2行.PFM");
    EXPECT_EQ(l[2], r.line);
  }
}

TEST_F(FuryokuPdt, UnwritableReportEndsTheRunNamingIt) {
  // A folder holding the report's name makes opening the file fail.
  std::filesystem::create_directory(folder() / "09FURYOKU.PDT");
  // The steps are called directly because report() expects the writer to return 0 and then reads
  // the file. The fixture has already set the L.W.L. switches.
  eng::calc_jijyu();
  eng::calc_furyoku();
  const auto stop = stop_of(eng::write_furyoku_pdt);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->exit_code, 1);
  EXPECT_EQ(stop->text, "帳票-浮力算定  09FURYOKU.PDT OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
  EXPECT_TRUE(std::filesystem::exists(folder() / "09FURYOKUA.PZA")); // written whole before it
}

} // namespace
