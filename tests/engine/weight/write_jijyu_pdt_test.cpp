// The self-weight report: passes per tide row, the piece and per-point tables, the design
// values and notes of the partial-factor method, and the inertia forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/jijyu_tables.h"
#include "engine/weight/write_jijyu_pdt.h"
#include "tests/engine/weight/weight_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;
using Lines = std::vector<std::string>;

class JijyuPdt : public qlv_test::WeightTest {
protected:
  void SetUp() override {
    WeightTest::SetUp();
    g.pdt_no[8] = 8;
  }

  // Sets the derived case flags as the driver does, runs the stage and writes the report.
  Lines report() {
    for (int t = 0; t < eng::kTideMax; ++t) {
      g.case_sw[12 + t] = g.case_sw[3 * t] | g.case_sw[3 * t + 1] | g.case_sw[3 * t + 2];
      g.case_flags[1 + t] = g.case_sw[3 * t + 1];
    }
    auto any = [](int s) { return g.case_sw[s] | g.case_sw[3 + s] | g.case_sw[6 + s]; };
    g.case_flags[0] = any(1);
    g.case_flags[5] = any(2);
    g.case_flags[6] = any(0);
    eng::calc_jijyu();
    EXPECT_EQ(eng::write_jijyu_pdt(), 0);
    std::string bytes = qlv_test::read_text(folder() / "08JIJYU.PDT");
    EXPECT_TRUE(qlv_test::all_lines_crlf(bytes));
    return qlv_test::utf8_lines(bytes);
  }

  static int find(const Lines& l, const std::string& s, int from = 0) {
    auto it = std::find(l.begin() + std::min<size_t>(from, l.size()), l.end(), s);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
  }
  static int count(const Lines& l, const std::string& s) {
    return static_cast<int>(std::count(l.begin(), l.end(), s));
  }
  // The lines from the one equal to first, n of them.
  static Lines from(const Lines& l, const std::string& first, int n) {
    int i = find(l, first);
    if (i < 0)
      return {};
    return Lines(l.begin() + i, l.begin() + std::min<size_t>(i + n, l.size()));
  }
};

// Weights independent of the tide with only H.W.L. cases: one pass of heading level 1 with
// the states of the any-state flags, the figure of row 0, and the notes where every factor
// is 1.0.
TEST_F(JijyuPdt, TideFreeSinglePass) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  g.case_sw[0] = 0;
  g.case_sw[3] = g.case_sw[4] = 1;
  g.case_kh = 0.15;
  Lines l = report();

  ASSERT_GE(l.size(), 6u);
  EXPECT_EQ(l[0], "自重の算定");
  EXPECT_EQ(Lines(l.begin() + 2, l.begin() + 6),
            (Lines{"$M0 自重の算定", "$1  1行.PFM", "$M1 各ブロックの重量、重心", "$0  1行.PFM"}));
  EXPECT_EQ(from(l, "$R  4", 12),
            (Lines{"$R  4", "$0  1行Z.PFM", "00  《A:BLKA》 ", "$0  VXT_BK03.PFM",
                   "00        底辺 × 高さ × γ   ", "01  1", "02        2.000× 3.000×24.000",
                   "03    144.000", "04     2.000", "05     1.500", "$0  2行.PFM",
                   "$0                  BDV00.PZK"}));
  EXPECT_EQ(
      from(l, "$R  7", 18),
      (Lines{"$R  7", "$M1 検討点毎の重量(特性値)", "$0  1行.PFM", "$0  VXT_BV01.PFM", "01  W$Sk$Z",
             "02  W$Sk$Z・x", "$0  VXT_BV02.PFM", "01  A", "02  BLKA", "04     144.000",
             "05    1.000", "06     144.000", "$0  VXT_BV03.PFM", "01   a点( +0.000m)",
             "04     144.000", "06     144.000", "$0  1行.PFM", "$R  8"}));
  EXPECT_EQ(find(l, "$M1 重量およびモーメント(設計用値:永続状態)"), find(l, "$R  8") + 1);
  EXPECT_EQ(count(l, "05\t   144.000"), 1); // the sliding total carries a tab
  EXPECT_EQ(from(l, "$M1 重量およびモーメント(設計用値:変動状態(レベル1地震動))", 3),
            (Lines{"$M1 重量およびモーメント(設計用値:変動状態(レベル1地震動))", "$0  3行.PFM",
                   "00    ※ 滑動、転倒照査時の部分係数は1.0のため、設計用値として特性値を使用"
                   "する。"}));
  EXPECT_EQ(from(l, "$0  VXT_BH02.PFM", 8),
            (Lines{"$0  VXT_BH02.PFM", "01  A", "02  BLKA", "03     144.000", "04  0.150",
                   "05      21.600", "06     1.500", "07      32.400"}));
  EXPECT_EQ(Lines(l.end() - 4, l.end()),
            (Lines{"$M1 慣性力およびモーメント(設計用値:変動状態(レベル1地震動))", "$0  2行.PFM",
                   "00    ※ 滑動、転倒、支持力照査時の部分係数は1.0のため、設計用値として特性値を"
                   "使用する。",
                   "$E"}));
  EXPECT_EQ(find(l, "$M1  H.W.L.時 +0.000m (R.W.L.= +0.000m)"), -1);
}

// Weights depending on the tide: one pass per active row, with its heading line.
TEST_F(JijyuPdt, TideRowsEachGetAPass) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 20.0, 22.0);
  point(0, 1.0, 0.0, {0});
  g.case_sw[0] = 0;
  g.case_sw[3] = g.case_sw[6] = 1;
  std::strcpy(g.case_tide_nm[1], "H.W.L.");
  std::strcpy(g.case_tide_nm[2], "X");
  g.case_tide[1] = 1.0;
  g.case_rwl[1] = 0.5;
  g.case_tide[2] = -0.25;
  g.case_rwl[2] = 0.125;
  Lines l = report();

  int h1 = find(l, "$M1  H.W.L.時 +1.000m (R.W.L.= +0.500m)");
  int h2 = find(l, "$M1  X時 -0.250m (R.W.L.= +0.125m)");
  ASSERT_GT(h1, 0);
  ASSERT_GT(h2, h1);
  EXPECT_EQ(l[h1 + 1], "$0  1行.PFM");
  EXPECT_EQ(l[h2 + 1], "$1  1行.PFM");
  EXPECT_EQ(l[h1 + 2], "$M2 各ブロックの重量、重心");
  EXPECT_GT(find(l, "$0                  BDV01.PZK"), h1);
  EXPECT_GT(find(l, "$0                  BDV02.PZK"), h2);
  EXPECT_EQ(count(l, "$M2 検討点毎の重量(特性値)"), 2);
  EXPECT_EQ(count(l, "$M2 慣性力およびモーメント(特性値)"), 0); // no seismic case
}

TEST_F(JijyuPdt, SafetyFactorMethodHasNoDesignValues) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  g.psf_method = 0;
  g.case_sw[1] = 1;
  g.case_kh = 0.2;
  Lines l = report();
  EXPECT_NE(find(l, "$M1 検討点毎の重量"), -1);
  EXPECT_NE(find(l, "$M1 検討点毎の慣性力"), -1);
  EXPECT_EQ(from(l, "$0  VXT_BV01.PFM", 3), (Lines{"$0  VXT_BV01.PFM", "01  W", "02  W・x"}));
  EXPECT_EQ(from(l, "$0  VXT_BH01.PFM", 4),
            (Lines{"$0  VXT_BH01.PFM", "01  W", "02  P$SF$Z", "03  P$SF$Z・y"}));
  for (const std::string& s : l)
    EXPECT_EQ(s.find("設計用値"), std::string::npos) << s;
}

// Seismic overturning alone at 1.0: its note, then the sliding table without a heading of its
// own; the inertia forces of sliding in design values after the note on the others.
TEST_F(JijyuPdt, SeismicNotesAndDesignTables) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  g.case_sw[0] = 0;
  g.case_sw[1] = 1;
  g.case_kh = 0.15;
  g.psf_tbl[7][5] = 1.1;
  Lines l = report();

  int note = find(l, "00    ※ 転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
  ASSERT_GT(note, 0);
  EXPECT_EQ(from(l, l[note + 1], 6), (Lines{"$R  6", "$0  1行.PFM", "$0  1行.PFM", "00  ［滑動］",
                                            "$0  VXT_BV09.PFM", "$0  VXT_BV10.PFM"}));
  EXPECT_EQ(l[note + 10], "04  1.10");
  EXPECT_EQ(l[note + 11], "05     158.400");
  int inote =
      find(l, "00    ※ 転倒、支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
  ASSERT_GT(inote, note);
  EXPECT_EQ(Lines(l.begin() + inote + 1, l.begin() + inote + 5),
            (Lines{"$R  6", "$0  1行.PFM", "00   [滑動]  γ$SKh$Z・Kh = 1.00 × 0.150 = 0.150",
                   "$0  VXT_BH01.PFM"}));
  EXPECT_EQ(l[inote + 5], "01  W$Sd$Z");
  EXPECT_EQ(count(l, "03     158.400"), 1); // the design weight in the inertia table
}

TEST_F(JijyuPdt, RecedingWaveEqualToPermanentWritesOnlyTheNote) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  g.case_sw[2] = 1;
  for (int c : {1, 2, 3, 9, 10, 11})
    g.psf_tbl[7][c] = 1.1;
  Lines l = report();
  EXPECT_NE(find(l, "$M1 重量およびモーメント(設計用値:変動状態(引き波))"), -1);
  EXPECT_NE(find(l, "00    ※ 各係数は永続状態と同じため、永続状態の設計用値を使用する。"), -1);
  EXPECT_EQ(count(l, "00  ［滑動］"), 1); // the permanent state's table only
}

// A weightless piece writes nothing and leaves the first opening to the next piece; a piece
// of many members writes no row reservation once it reaches 50.
TEST_F(JijyuPdt, PieceTablesSkipWeightlessPiecesAndLongReservations) {
  rectangle(0, 1.0, 3.0, 2.0, 1.0, 0.0, 0.0);
  std::vector<qlv_test::Pt> comb = {{0, 0}};
  for (auto p : zigzag(30, 2.0, 3.0))
    comb.push_back(p);
  comb.emplace_back(30, 0);
  polygon(1, comb, 20.0, 20.0);
  point(0, 0.0, 0.0, {0, 1});
  Lines l = report();
  EXPECT_EQ(find(l, "00  《A:BLKA》 "), -1);
  int open = find(l, "$0  1行Z.PFM");
  ASSERT_GT(open, 0);
  EXPECT_EQ(l[open - 1], "$0  1行.PFM"); // no "$R" line before it
  EXPECT_EQ(l[open + 1], "00  《B:BLKB》 ");
  EXPECT_EQ(l[open + 2], "$0  VXT_BK00.PFM");
  EXPECT_EQ(count(l, "$0  2行Z.PFM"), 0);
  EXPECT_EQ(count(l, "$H  "), 1);
}

// Between the points: a separator row with independent sums, the transfer with incremental
// sums.
TEST_F(JijyuPdt, RowsBetweenStudyPoints) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  rectangle(1, 0.0, -1.0, 4.0, 1.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  point(1, 0.0, -1.0, {0, 1});
  g.case_sw[1] = 1;
  g.case_kh = 0.1;
  Lines l = report();
  ASSERT_EQ(eng::kanren_blk_ok, 1);
  EXPECT_EQ(from(l, "01   a点( +0.000m)", 6),
            (Lines{"01   a点( +0.000m)", "04     144.000", "06     144.000", "$0  VXT_BV02.PFM",
                   "05     1.000", "06     144.000"}));
  EXPECT_EQ(count(l, "$0  VXT_BV04.PFM"), 0);
  EXPECT_EQ(count(l, "$0  VXT_BH04.PFM"), 0);

  g.knt_tbl[1].blk_sw[0] = 0; // now b lacks a block of a
  l = report();
  ASSERT_EQ(eng::kanren_blk_ok, 0);
  EXPECT_EQ(count(l, "$0  VXT_BV04.PFM"), 1);
  EXPECT_EQ(count(l, "$0  VXT_BV12.PFM"), 2); // after every point, the last one included
  EXPECT_EQ(count(l, "$0  VXT_BH04.PFM"), 1);
}

TEST_F(JijyuPdt, UnwritableReportEndsTheRunNamingIt) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  std::filesystem::create_directory(folder() / "08JIJYU.PDT");
  eng::calc_jijyu();
  const auto stop = stop_of(eng::write_jijyu_pdt);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->exit_code, 1);
  EXPECT_EQ(stop->text, "帳票-自重算定  08JIJYU.PDT OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
}

} // namespace
