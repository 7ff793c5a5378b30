// Sliding and overturning ratios, the base inclination, the base width and the eccentricity.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/checks/calc_shousa.h"
#include "engine/core/chain_memo.h"
#include "engine/input/read_options.h"
#include "tests/engine/checks/checks_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using eng::shousa_tbl;
namespace sum = eng::sum;

class CalcShousa : public qlv_test::ChecksTest {
protected:
  // One active case c at a single point on a given base width, mu_d and gamma_a for variant 0.
  // Block slot as a polygon: the rectangle from x 0 to x1 between y0 and y1.
  static eng::blk_rec& rectangle(int slot, double x1, double y0, double y1) {
    eng::blk_rec& b = g.blk_tbl[slot];
    b.kind = 0;
    b.nin_vtx_cnt = 4;
    const double xs[] = {0.0, 0.0, x1, x1}, ys[] = {y0, y1, y1, y0};
    for (int i = 0; i < 4; ++i)
      b.nin_vtx_x[i] = xs[i], b.nin_vtx_y[i] = ys[i];
    return b;
  }

  static void one_point(int c, double theta_deg, double mu_d, double sf) {
    point(0, 0.0, -5.0);
    activate(c / 3, c % 3);
    g.base_width_sw = 1;
    g.base_width = 9.0;
    eng::shousa_chk_rec& chk = shousa_tbl[c].chk[0];
    for (int k = 0; k < eng::kPsfVarMax; ++k) {
      chk.theta_deg[k] = theta_deg;
      chk.theta[k] = theta_deg * 3.14159265358979323846 / 180.0;
      chk.mu_d[k] = mu_d;
      chk.gamma_a[k] = 1.0;
      chk.sf_slide[k] = chk.sf_over[k] = sf;
    }
  }
};

TEST_F(CalcShousa, InclinedBaseTurnsTheLoads) {
  // theta 5 deg: cos 0.9961947, sin 0.0871557.
  // vv = 500 cos = 498.097, vh = 500 sin = 43.578, hh = 150 cos = 149.429, hv = 150 sin = 13.073
  // V = 498.097 - 13.073 = 485.024, H = 149.429 + 43.578 = 193.007
  // r = 485.024 x 0.60 = 291.014, Fs = 291.014 / 193.007 = 1.50779 -> 1.507 (down).
  one_point(0, 5.0, 0.60, 1.2);
  loads(0, 0, 500.0, 2000.0, 150.0, 300.0);
  eng::calc_kassou_tentou(1);
  const eng::shousa_row_rec& row = shousa_tbl[0].row[0];
  EXPECT_DOUBLE_EQ(row.sums[sum::vv][0][0], 498.097);
  EXPECT_DOUBLE_EQ(row.sums[sum::vh][0][0], 43.578);
  EXPECT_DOUBLE_EQ(row.sums[sum::hh][0][0], 149.429);
  EXPECT_DOUBLE_EQ(row.sums[sum::hv][0][0], 13.073);
  EXPECT_NEAR(row.sums[sum::v][0][0], 485.024, 1e-9);
  EXPECT_NEAR(row.sums[sum::h][0][0], 193.007, 1e-9);
  EXPECT_DOUBLE_EQ(row.sums[sum::r][0][0], 291.014);
  EXPECT_DOUBLE_EQ(shousa_tbl[0].chk[0].fs[0][0], 1.507);
  EXPECT_EQ(shousa_tbl[0].chk[0].fs_judge[0][0], 0);
  // Moments are not turned: Fo = 2000 / 300 = 6.666 (down).
  EXPECT_DOUBLE_EQ(shousa_tbl[0].chk[0].fo[0][0], 6.666);
}

// The anchor's force by the option file "SETANKTH.DAT": 0 (or no file) takes its horizontal
// part off the action, 1 adds it to the resistance. Seismic case, mu_d 0.6, gamma_a 1.1,
// required 1.6; V 500, H 200, MV 2000, MH 600 with anchor TV 20, TH 50, TV·x 100, TH·y 150.
TEST_F(CalcShousa, AnchorForceByTheOptionFile) {
  struct Case {
    const char* file; // nullptr: no option file
    double r, s, fs;
    int judge;
    double mr, ms, fo;
  };
  const Case cases[] = {
      // R = (500 + 20) 0.6 = 312, S = (200 - 50) 1.1 = 165, Fs = 1.8909 -> 1.890;
      // MR = 2000 + 100 = 2100, MS = (600 - 150) 1.1 = 495, Fo = 4.2424 -> 4.242.
      {nullptr, 312.0, 165.0, 1.89, 0, 2100.0, 495.0, 4.242},
      {"0\r\n", 312.0, 165.0, 1.89, 0, 2100.0, 495.0, 4.242},
      // R = 312 + 50 = 362, S = 200 x 1.1 = 220, Fs = 1.64545 -> 1.645 OK (without TH in R:
      // 1.418 OUT); MR = 2000 + 100 + 150 = 2250, MS = 660, Fo = 3.40909 -> 3.409.
      {"1\r\n", 362.0, 220.0, 1.645, 0, 2250.0, 660.0, 3.409},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.file ? t.file : "no file");
    eng::reset_result_tables();
    std::filesystem::remove("SETANKTH.DAT");
    if (t.file)
      qlv_test::write_text("SETANKTH.DAT", t.file);
    eng::read_setankth();
    const int c = 1;
    one_point(c, 0.0, 0.6, 1.6);
    loads(c, 0, 500.0, 2000.0, 200.0, 600.0);
    eng::shousa_row_rec& row = shousa_tbl[c].row[0];
    eng::shousa_chk_rec& chk = shousa_tbl[c].chk[0];
    for (int k = 0; k < eng::kPsfVarMax; ++k) {
      chk.gamma_a[k] = 1.1;
      row.items[eng::item::tv][k] = 20.0;
      row.items[eng::item::th][k] = 50.0;
      row.items[eng::item::tv_m][k] = 100.0;
      row.items[eng::item::th_m][k] = 150.0;
    }
    eng::calc_kassou_tentou(1);
    EXPECT_DOUBLE_EQ(row.sums[sum::r][0][0], t.r);
    EXPECT_DOUBLE_EQ(row.sums[sum::s][0][0], t.s);
    EXPECT_DOUBLE_EQ(chk.fs[0][0], t.fs);
    EXPECT_EQ(chk.fs_judge[0][0], t.judge);
    EXPECT_DOUBLE_EQ(row.sums[sum::mr][0][0], t.mr);
    EXPECT_DOUBLE_EQ(row.sums[sum::ms][0][0], t.ms);
    EXPECT_DOUBLE_EQ(chk.fo[0][0], t.fo);
  }
  g.ankth_sw = 0;
}

// The anchor method's re-check where the anchor takes the whole action away: an action left of
// 0.0001 or less (S = H - TH, MS = MH - TH·y, rounded to 0.001) forms no ratio, as where nothing
// acts; 0.001 left forms one. With the anchor counted as a resistance (SETANKTH.DAT 1) the action
// keeps its own value. Normal case, mu_d 0.6, gamma_a 1.0, required 1.2; V 800, H 47.654,
// MV 858.88, MH 47.654 with TV 0.
TEST_F(CalcShousa, AnAnchorTakingTheWholeActionAwayFormsNoRatio) {
  struct Case {
    const char* what;
    double th, th_m;
    int ankth_sw, anc_on;
    double fs;
    int fs_judge;
    double fo;
    int fo_judge;
  };
  const Case cases[] = {
      // R 480, S 0.001: Fs 480000 OK; MR 858.88, MS 0.001: Fo 858880 OK.
      {"0.001 left of H and MH", 47.653, 47.653, 0, 1, 480000.0, 0, 858880.0, 0},
      {"none left", 47.654, 47.654, 0, 1, 0.0, 2, 0.0, 2},
      // 47.654 - 47.6544 = -0.0004 rounds to -0.000.
      {"0.0004 beyond, rounding to 0", 47.6544, 47.6544, 0, 1, 0.0, 2, 0.0, 2},
      // Without the guard: Fs = 480 / -1.632 = -294.117 OUT, Fo = 858.88 / -1.632 = -526.274 OUT.
      {"1.632 beyond H and MH", 49.286, 49.286, 0, 1, 0.0, 2, 0.0, 2},
      // Fs = 480 / 37.654 = 12.7476 -> 12.747.
      {"beyond MH only", 10.0, 49.286, 0, 1, 12.747, 0, 0.0, 2},
      // R = 480 + 49.286 = 529.286 over S = 47.654: 11.106; MR = 858.88 + 49.286 = 908.166
      // over 47.654: 19.057.
      {"as a resistance", 49.286, 49.286, 1, 1, 11.106, 0, 19.057, 0},
      // The first check, before the anchor forces: the items are 0 and anc_on 0.
      {"no anchor forces", 0.0, 0.0, 0, 0, 10.072, 0, 18.023, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    eng::reset_result_tables();
    g.ankth_sw = t.ankth_sw;
    one_point(0, 0.0, 0.6, 1.2);
    loads(0, 0, 800.0, 858.88, 47.654, 47.654);
    eng::shousa_row_rec& row = shousa_tbl[0].row[0];
    row.items[eng::item::th][0] = t.th;
    row.items[eng::item::th_m][0] = t.th_m;
    row.anc_on[0] = t.anc_on;
    eng::calc_kassou_tentou(1);
    const eng::shousa_chk_rec& chk = shousa_tbl[0].chk[0];
    // The rounding down of a ratio over 0.001 may take its last unit.
    EXPECT_NEAR(chk.fs[0][0], t.fs, 0.0011);
    EXPECT_EQ(chk.fs_judge[0][0], t.fs_judge);
    EXPECT_NEAR(chk.fo[0][0], t.fo, 0.0011);
    EXPECT_EQ(chk.fo_judge[0][0], t.fo_judge);
    EXPECT_EQ(eng::anchor_takes_action(row, 0, 0, 0), t.fs_judge == 2);
    EXPECT_EQ(eng::anchor_takes_action(row, 1, 0, 0), t.fo_judge == 2);
  }
  g.ankth_sw = 0;
}

TEST_F(CalcShousa, RatioJudgement) {
  struct Case {
    const char* name;
    double v, h;
    double fs;
    int judge;
  };
  // theta 0, mu_d 0.60, required 1.2: r = 0.6 V, s = H.
  const Case cases[] = {
      {"exactly the required ratio is OK", 200.0, 100.0, 1.2, 0},
      {"1.19994 rounds down to 1.199, OUT", 199.99, 100.0, 1.199, 1},
      {"no horizontal action", 200.0, 0.0, 0.0, 2},
      {"tiny horizontal action counts as none", 200.0, 0.0001, 0.0, 2},
  };
  for (const Case& t : cases) {
    eng::reset_result_tables();
    one_point(0, 0.0, 0.60, 1.2);
    loads(0, 0, t.v, 0.0, t.h, 0.0);
    eng::calc_kassou_tentou(1);
    EXPECT_DOUBLE_EQ(shousa_tbl[0].chk[0].fs[0][0], t.fs) << t.name;
    EXPECT_EQ(shousa_tbl[0].chk[0].fs_judge[0][0], t.judge) << t.name;
  }
}

// Sliding against its own required factor and overturning against its own: theta 0, mu_d 0.6,
// V 650, H 300, MV 420, MH 300 give Fs = 390 / 300 = 1.300 and Fo = 420 / 300 = 1.400, both
// lying between the two required factors 1.2 and 1.5.
TEST_F(CalcShousa, EachRatioAgainstItsOwnRequiredFactor) {
  struct Case {
    double sf_slide, sf_over;
    int fs_judge, fo_judge;
  };
  const Case cases[] = {
      {1.2, 1.5, 0, 1}, // sliding OK, overturning OUT
      {1.5, 1.2, 1, 0}, // sliding OUT, overturning OK
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.sf_slide);
    eng::reset_result_tables();
    one_point(0, 0.0, 0.60, 1.0);
    eng::shousa_chk_rec& chk = shousa_tbl[0].chk[0];
    for (int k = 0; k < eng::kPsfVarMax; ++k) {
      chk.sf_slide[k] = t.sf_slide;
      chk.sf_over[k] = t.sf_over;
    }
    loads(0, 0, 650.0, 420.0, 300.0, 300.0);
    eng::calc_kassou_tentou(1);
    EXPECT_DOUBLE_EQ(chk.fs[0][0], 1.3);
    EXPECT_DOUBLE_EQ(chk.fo[0][0], 1.4);
    EXPECT_EQ(chk.fs_judge[0][0], t.fs_judge);
    EXPECT_EQ(chk.fo_judge[0][0], t.fo_judge);
  }
}

TEST_F(CalcShousa, AllowableEccentricityByState) {
  // B 9.000 given; V 100, MV 400, MH 0: x = 4.000, e = 4.5 - 4.0 = 0.500.
  struct Case {
    int state, tento_d_sw;
    double allow;
  };
  const Case cases[] = {{0, 0, 1.5}, {0, 1, 4.5}, {2, 0, 1.5},
                        {2, 1, 4.5}, {1, 0, 3.0}, {1, 1, 3.0}};
  for (const Case& t : cases) {
    eng::reset_result_tables();
    g.case_sw[0] = g.case_sw[1] = g.case_sw[2] = 0;
    g.tento_d_sw = t.tento_d_sw;
    one_point(t.state, 0.0, 0.6, 1.2);
    loads(t.state, 0, 100.0, 400.0, 10.0, 0.0);
    eng::calc_shousa();
    const eng::shousa_chk_rec& chk = shousa_tbl[t.state].chk[0];
    EXPECT_DOUBLE_EQ(chk.base_b[0], 9.0);
    EXPECT_DOUBLE_EQ(chk.res_x[0], 4.0);
    EXPECT_DOUBLE_EQ(chk.ecc[0], 0.5);
    EXPECT_DOUBLE_EQ(chk.ecc_allow[0], t.allow) << "state " << t.state << " tento " << t.tento_d_sw;
  }
}

TEST_F(CalcShousa, BaseWidthFromBlockVerticesAndUpperPointWithoutBase) {
  // A rectangle from x 0 to 4 between -5 and 0: the lower point at -5 has B = 4.000, the upper
  // one at -2.5 has no vertex on its level and so no base width (0, never -19999.998).
  eng::blk_rec& b = g.blk_tbl[0];
  b.kind = 0;
  b.nin_vtx_cnt = 4;
  const double xs[] = {0.0, 4.0, 4.0, 0.0}, ys[] = {0.0, 0.0, -5.0, -5.0};
  for (int i = 0; i < 4; ++i) {
    b.nin_vtx_x[i] = xs[i];
    b.nin_vtx_y[i] = ys[i];
  }
  point(0, 0.0, -2.5);
  point(1, 0.0, -5.0);
  g.knt_tbl[0].blk_sw[0] = g.knt_tbl[1].blk_sw[0] = 1;
  EXPECT_DOUBLE_EQ(eng::calc_base_width(0), 0.0);
  EXPECT_DOUBLE_EQ(eng::calc_base_width(1), 4.0);
  // The lowest point without a vertex on its level stops the run.
  g.knt_tbl[1].y = -6.0;
  EXPECT_EQ(fatal_text([] { eng::calc_base_width(1); }), eng::kBaseWidthText);
}

// Inside a step's memo a point's width is worked out once; once the memo ends (and not when a
// scope nested in it ends) the blocks are read afresh.
TEST_F(CalcShousa, StepMemoKeepsAWidthForItsLifeOnly) {
  eng::blk_rec& b = rectangle(0, 4.0, -5.0, 0.0);
  point(0, 0.0, -5.0);
  g.knt_tbl[0].blk_sw[0] = 1;
  {
    const eng::ChainMemo memo;
    EXPECT_DOUBLE_EQ(eng::calc_base_width(0), 4.0);
    b.nin_vtx_x[2] = b.nin_vtx_x[3] = 6.0;
    {
      const eng::ChainMemo nested;
      EXPECT_DOUBLE_EQ(eng::calc_base_width(0), 4.0);
    }
    EXPECT_DOUBLE_EQ(eng::calc_base_width(0), 4.0);
  }
  EXPECT_DOUBLE_EQ(eng::calc_base_width(0), 6.0);
}

// A typed width is the wall base's. Two tiers flush at x 0: A from 0 to 4 between -5 and -2.5,
// B from 0 to 2.4 between -2.5 and 0. Point a on B's base at -2.5 relates B: its corners there
// are 0 and 2.4, B = 2.400 whatever is typed. Point m at -1.0 relates B too but has no corner on
// its level: it takes the typed width (without one, none). The last point c at -5 relates both
// and takes the typed 6.0 where its corners give 4.0.
TEST_F(CalcShousa, TypedBaseWidthIsTheLowestPointsTheOthersTakeTheirCorners) {
  rectangle(0, 4.0, -5.0, -2.5);
  rectangle(1, 2.4, -2.5, 0.0);
  point(0, 0.0, -2.5);
  point(1, 0.0, -1.0);
  point(2, 0.0, -5.0);
  g.knt_tbl[0].blk_sw[1] = g.knt_tbl[1].blk_sw[1] = 1;
  g.knt_tbl[2].blk_sw[0] = g.knt_tbl[2].blk_sw[1] = 1;
  struct Case {
    int sw;
    double a, m, c;
  } const cases[] = {{1, 2.4, 6.0, 6.0}, {0, 2.4, 0.0, 4.0}};
  for (const Case& t : cases) {
    g.base_width_sw = t.sw;
    g.base_width = 6.0;
    EXPECT_DOUBLE_EQ(eng::calc_base_width(0), t.a) << t.sw;
    EXPECT_DOUBLE_EQ(eng::calc_base_width(1), t.m) << t.sw;
    EXPECT_DOUBLE_EQ(eng::calc_base_width(2), t.c) << t.sw;
  }
}

TEST_F(CalcShousa, ZeroVerticalForceStopsNamingThePointTheCaseAndTheParts) {
  // Weight 450 less buoyancy 150 and an upward force of 300: V = 0 in the L.W.L. row's seismic
  // case at point a, whose name and parts the stop gives.
  one_point(1, 0.0, 0.6, 1.2);
  std::strcpy(g.case_tide_nm[0], "L.W.L.");
  g.case_tide[0] = 0.5;
  loads(1, 0, 0.00005, 0.0, 10.0, 0.0);
  eng::shousa_row_rec& row = shousa_tbl[1].row[0];
  row.items[eng::item::wv][0] = 450.0;
  row.items[eng::item::wf][0] = -150.0;
  row.items[eng::item::tgv][0] = -300.0;
  EXPECT_EQ(fatal_text([] { eng::calc_shousa(); }),
            std::string("検討点aのL.W.L.（潮位 +0.500 m）地震時、特性値：") + eng::kZeroVText +
                "\n鉛直力の内訳：自重 450.000、浮力 -150.000、鉛直土圧 0.000、"
                "負の揚圧力 0.000、他外力 -300.000、アンカー力 0.000（kN/m）\n他外力や浮力が自重"
                "を打ち消さないよう、入力値を確認して下さい。");
}

TEST_F(CalcShousa, GivenZeroBaseWidthStops) {
  one_point(0, 0.0, 0.6, 1.2);
  g.base_width = 0.0;
  loads(0, 0, 100.0, 400.0, 10.0, 0.0);
  EXPECT_EQ(fatal_text([] { eng::calc_shousa(); }), eng::kBaseWidthText);
}

// A resultant in front of the toe: the loaded widths come out negative and the loads over them
// keep the sign their formulas give (a zero width alone is guarded).
TEST_F(CalcShousa, NegativeLoadedWidthsKeepTheFormulaValues) {
  one_point(0, 0.0, 0.6, 1.2);
  g.psf_mu[1][0] = 1.1;
  // V 1000, MV - MH = 0 - 1000: x = -1.000 < B/2 = 4.5, 2b' = 2x = -2.000;
  // q = 1000 / -2 = -500.000, qd = 1.1 x -500 = -550.000.
  loads(0, 0, 1000.0, 0.0, 0.0, 1000.0);
  ASSERT_EQ(eng::calc_hsk_values(), 0);
  const eng::hsk_rec& h = shousa_tbl[0].hsk[0];
  EXPECT_DOUBLE_EQ(h.x, -1.0);
  EXPECT_DOUBLE_EQ(h.load_b, -2.0);
  EXPECT_EQ(h.kind, 0);
  EXPECT_DOUBLE_EQ(h.q, -500.0);
  EXPECT_DOUBLE_EQ(h.qd, -550.0);
  // The base reaction on the same loads: e = 4.5 + 1 = 5.5 > B/6, a triangle on x' = x = -1:
  // p1 = 1000 / -1 x 2/3 = -666.667 (up, away from zero), b' = -3.000;
  // q = (p1 + p2) b' / (4x') = -666.667 x -3 / 4 / -1 = -500.000 (-500.00025), 2x' = -2.000.
  ASSERT_EQ(eng::calc_hsk_reaction(), 0);
  const eng::hsk_reaction_rec& r = shousa_tbl[0].hsk_reaction[0];
  EXPECT_DOUBLE_EQ(r.r.p1, -666.667);
  EXPECT_DOUBLE_EQ(r.r.load_b, -3.0);
  EXPECT_EQ(r.r.neg, 1);
  EXPECT_DOUBLE_EQ(r.q, -500.0);
  EXPECT_DOUBLE_EQ(r.b2x, -2.0);
  EXPECT_EQ(g.neg_reaction, 1);
}

} // namespace
