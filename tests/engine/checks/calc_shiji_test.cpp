// Base reaction at the lowest study point and its spreading through the mound and the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/actions/calc_jskajyu.h"
#include "engine/checks/calc_jib_shiji.h"
#include "engine/checks/calc_shiji.h"
#include "engine/checks/calc_shousa.h"
#include "engine/checks/check_not_made.h"
#include "engine/core/trial_questions.h"
#include "platform/numtext.h"
#include "tests/engine/checks/checks_fixture.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/scoped_env_var.h"

namespace {

using eng::g;
using eng::hanryoku_rec;
using eng::shiji_tbl;

constexpr double kPi = 3.14159265358979323846;

class CalcShiji : public qlv_test::ChecksTest {
protected:
  void SetUp() override {
    ChecksTest::SetUp();
    point(0, 0.0, -5.0);
    activate(0, 0);
    g.base_width_sw = 1;
    g.base_width = 10.0;
  }
  // Base reaction of case 0, variant 0 for V, H and MV - MH on B 10.
  hanryoku_rec reaction(double v, double h, double m, int* code = nullptr) {
    loads(0, 0, v, m, h, 0.0);
    hanryoku_rec r{};
    const int rc = eng::calc_hanryoku(0, 0, 1, 0, 0, 0, r, eng::shousa_tbl[0].row[0],
                                      eng::shousa_tbl[0].uragome[0]);
    if (code)
      *code = rc;
    return r;
  }
  // Rock (qa 1000) under a 2.0 m mound of 18 / 10 kN/m3, with the L.W.L. row's R.W.L. at rwl.
  static void rock_under_mound(double rwl) {
    g.jib_cnt = 1;
    g.jib_tbl[0].type = 6;
    g.jib_tbl[0].ds[0] = 2.0;
    g.jib_tbl[0].gamma_a[0] = 18.0;
    g.jib_tbl[0].gamma_a[1] = 10.0;
    g.jib_tbl[0].rock_qa = 1000.0;
    g.case_rwl[0] = rwl;
  }
};

TEST_F(CalcShiji, TrapezoidWithInclination) {
  // x = 4000 / 1000 = 4.000, e = 5 - 4 = 1.000 <= B/6 = 1.667: trapezoid (kind 0, form 3).
  // p1 = (1 + 6 x 1 / 10) x 100 = 160.000, p2 = (1 - 0.6) x 100 = 40.000, b' = 10.000,
  // x' = 4, q = 10 / 16 x 200 = 125.000, 2x' = 8.000.
  // With H 100: atan(0.1) = 5.71 deg -> 5.7; alpha1 = 35.7 deg, alpha2 = 24.3 deg.
  const hanryoku_rec r = reaction(1000.0, 100.0, 4000.0);
  EXPECT_DOUBLE_EQ(r.x, 4.0);
  EXPECT_DOUBLE_EQ(r.ecc, 1.0);
  EXPECT_EQ(r.dist_kind, 0);
  EXPECT_EQ(r.dist_form, 3);
  EXPECT_DOUBLE_EQ(r.p1, 160.0);
  EXPECT_DOUBLE_EQ(r.p2, 40.0);
  EXPECT_DOUBLE_EQ(r.load_b, 10.0);
  EXPECT_DOUBLE_EQ(r.q_eff, 125.0);
  EXPECT_DOUBLE_EQ(r.b_eff, 8.0);
  EXPECT_DOUBLE_EQ(r.incl_deg, 5.7);
  EXPECT_NEAR(r.spread1 * 180.0 / kPi, 35.7, 1e-9);
  EXPECT_NEAR(r.spread2 * 180.0 / kPi, 24.3, 1e-9);
  EXPECT_EQ(r.neg, 0);
}

TEST_F(CalcShiji, DistributionShapes) {
  struct Case {
    const char* name;
    int e_neg_rev;
    double m; // MV - MH with V 1000 on B 10
    int kind, form;
    double p1, p2, load_b, x_eff;
  };
  const Case cases[] = {
      // x 5, e 0: uniform 100.
      {"centred: uniform", 1, 5000.0, 2, 2, 100.0, 100.0, 10.0, 5.0},
      // x 3, e 2 > 1.667: triangle, p1 = 1000 / 3 x 2/3 = 222.222.. up 222.223, b' = 9.
      {"outside the kern: triangle", 1, 3000.0, 1, 4, 222.223, 0.0, 9.0, 3.0},
      // x 6, e -1, reversed: x' = 4, p1 = 160 at the heel.
      {"negative e reversed: trapezoid", 1, 6000.0, 3, 0, 160.0, 40.0, 10.0, 4.0},
      {"negative e not reversed: uniform", 0, 6000.0, 2, 2, 100.0, 100.0, 10.0, 5.0},
      // x 8, e -3: reversed triangle on x' = 2: p1 = 1000 / 2 x 2/3 = 333.334 (up), b' = 6.
      {"negative e reversed: triangle", 1, 8000.0, 4, 1, 333.334, 0.0, 6.0, 2.0},
  };
  for (const Case& t : cases) {
    g.e_neg_rev = t.e_neg_rev;
    const hanryoku_rec r = reaction(1000.0, 0.0, t.m);
    EXPECT_EQ(r.dist_kind, t.kind) << t.name;
    EXPECT_EQ(r.dist_form, t.form) << t.name;
    EXPECT_DOUBLE_EQ(r.p1, t.p1) << t.name;
    EXPECT_DOUBLE_EQ(r.p2, t.p2) << t.name;
    EXPECT_DOUBLE_EQ(r.load_b, t.load_b) << t.name;
    EXPECT_DOUBLE_EQ(r.x_eff, t.x_eff) << t.name;
  }
}

// The resultant just inside the toe, at it and just outside it (x = 0.001, 0, -0.001 m, V 1000 on
// B 10): the check is made, cancelled as at the edge, cancelled as negative; the engine decides
// by the one rule on the values it writes, and notes the cause.
TEST_F(CalcShiji, ResultantAtTheToeOnEitherSide) {
  struct Case {
    const char* what;
    double m; // MV - MH
    int code, causes;
    double p1, load_b;
    eng::NotMade why;
  } cases[] = {
      // p1 = 1000 / 0.001 x 2/3 = 666666.666.. up 666666.667, b' = 0.003.
      {"just inside", 1.0, 0, 0, 666666.667, 0.003, eng::NotMade::made},
      // x' = 0: an unbounded pressure, written as 0 over no width.
      {"at the toe", 0.0, -1, eng::kReactionAtEdge, 0.0, 0.0, eng::NotMade::reaction_at_edge},
      // p1 = 1000 / -0.001 x 2/3 = -666666.667, b' = -0.003.
      {"just outside", -1.0, -1, eng::kNegativeReaction, -666666.667, -0.003,
       eng::NotMade::negative_reaction},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.neg_reaction = 0;
    int code = 9;
    const hanryoku_rec r = reaction(1000.0, 0.0, c.m, &code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(r.neg, c.code == 0 ? 0 : 1);
    EXPECT_EQ(g.neg_reaction, c.causes);
    EXPECT_DOUBLE_EQ(r.p1, c.p1);
    EXPECT_DOUBLE_EQ(r.p2, 0.0);
    EXPECT_DOUBLE_EQ(r.load_b, c.load_b);
    EXPECT_EQ(eng::reaction_not_made(r), c.why);
    EXPECT_TRUE(std::isfinite(r.q_eff));
  }
}

// Beyond the heel under a lifting force (V -1000, x 10.001 m behind B 10.00088, reversed): x' =
// -0.00012, p1 = -1000 / -0.00012 x 2/3 > 0 over b' = 3x' = -0.00036, which the files write as
// -0.000: they would show a reaction the ground takes. The engine writes it as at the edge.
TEST_F(CalcShiji, ResultantBeyondAnEdgeWhoseWidthRoundsAwayIsWrittenAsAtTheEdge) {
  g.e_neg_rev = 1;
  g.base_width = 10.00088;
  seams_.ui.answers = {eng::Answer::Yes}; // the question of a resultant behind the heel
  g.neg_reaction = 0;
  int code = 9;
  const hanryoku_rec r = reaction(-1000.0, 0.0, -10001.0, &code);
  EXPECT_DOUBLE_EQ(r.x, 10.001);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(r.neg, 1);
  EXPECT_EQ(r.p1, 0.0);
  EXPECT_EQ(r.p2, 0.0);
  EXPECT_EQ(r.load_b, 0.0);
  EXPECT_EQ(g.neg_reaction, eng::kReactionAtEdge);
  EXPECT_EQ(eng::reaction_not_made(r), eng::NotMade::reaction_at_edge);
}

TEST_F(CalcShiji, ResultantBehindTheHeel) {
  g.e_neg_rev = 1;
  // x = 12 > B: No ends the run with code -1.
  seams_.ui.answers = {eng::Answer::No};
  EXPECT_FALSE(fatal_text([&] { reaction(1000.0, 0.0, 12000.0); }).empty());
  ASSERT_FALSE(seams_.ui.messages.empty());
  EXPECT_EQ(seams_.ui.messages.back().caption, "Warning");
  EXPECT_EQ(seams_.ui.messages.back().buttons, eng::Buttons::YesNo);
  // Yes: a reversed triangle on x' = B - x < 0 is a negative reaction.
  seams_.ui.answers = {eng::Answer::Yes};
  int code = 0;
  const hanryoku_rec r = reaction(1000.0, 0.0, 12000.0, &code);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(r.neg, 1);
  EXPECT_EQ(g.neg_reaction, 1);
}

// In a trial the question comes once, at its first step, and its Yes holds for the later steps.
TEST_F(CalcShiji, ResultantBehindTheHeelAskedOncePerTrial) {
  g.e_neg_rev = 1;
  eng::TrialQuestions trial("設計震度トライアル", "震度", 3);
  seams_.ui.answers = {eng::Answer::Yes};
  for (int i = 0; i < 3; ++i) {
    trial.step(i, plat::fmt("%.3f", 0.1 * i));
    int code = 0;
    reaction(1000.0, 0.0, 12000.0, &code);
    EXPECT_EQ(code, -1) << i;
  }
  ASSERT_EQ(seams_.ui.messages.size(), 1u);
  const std::string& t = seams_.ui.messages[0].text;
  EXPECT_EQ(t.rfind("偏心位置が底面幅より後に位置します。", 0), 0u) << t;
  EXPECT_NE(t.find("※ 設計震度トライアル（全 3 段）の第 1 段（震度 0.000）で初めて出た問いです。\n"
                   "この答えを、この段から終わりまでの 3 段に"),
            std::string::npos)
      << t;
}

// Without a display but at a terminal the question is asked there with its box's buttons and
// default, Yes, the first button (the box names none): Return goes on, n ends the run.
TEST_F(CalcShiji, ResultantBehindTheHeelAskedAtTheTerminal) {
  g.e_neg_rev = 1;
  qlv_test::ScopedEnvVar unset("QLV_ENGINE_ANSWER", std::nullopt);
  struct Row {
    const char* typed;
    bool ends;
  };
  for (const Row r : {Row{"", false}, Row{"n", true}}) {
    SCOPED_TRACE(std::string("typed \"") + r.typed + "\"");
    qlv_test::FakeTerminal terminal;
    terminal.typed = {r.typed};
    eng::ConsoleUi console(terminal);
    eng::set_engine_ui(&console);
    bool ended = false;
    try {
      reaction(1000.0, 0.0, 12000.0);
    } catch (const eng::EngineExit&) {
      ended = true;
    }
    eng::set_engine_ui(&seams_.ui);
    EXPECT_EQ(ended, r.ends);
    EXPECT_NE(terminal.shown.find("<Warning> 偏心位置が底面幅より後に位置します。"),
              std::string::npos)
        << terminal.shown;
    EXPECT_NE(terminal.shown.find("はい(Y) / いいえ(N) [Y/n] (Return: はい): "), std::string::npos)
        << terminal.shown;
    EXPECT_EQ(terminal.reads, 1);
  }
}

TEST_F(CalcShiji, ZeroVerticalForceStops) {
  const std::string text = fatal_text([&] { reaction(0.0, 10.0, 0.0); });
  EXPECT_EQ(text.rfind("検討点aの", 0), 0u) << text;
  EXPECT_NE(text.find(eng::kZeroVText), std::string::npos) << text;
}

TEST_F(CalcShiji, SpreadThroughTheMoundBelowWater) {
  // Trapezoid 160 / 40 on b' 10 with theta 0; DS1 2.0 below the water (R.W.L. 0 above y0 -5),
  // gamma_a' 10: width = 2 x 2 x tan 30 + 10 = 12.309; q1 = 10 / 12.309 x 160 + 20 = 149.987,
  // q2 = 10 / 12.309 x 40 + 20 = 52.497 (both up).
  loads(0, 0, 1000.0, 4000.0, 0.0, 0.0);
  rock_under_mound(0.0);
  eng::calc_shiji();
  const eng::bunsan_rec& b = shiji_tbl[0].bunsan[0][0][0];
  EXPECT_DOUBLE_EQ(b.width, 12.309);
  EXPECT_DOUBLE_EQ(b.q1l, 149.987);
  EXPECT_DOUBLE_EQ(b.q2l, 52.497);
  EXPECT_EQ(b.zw, 1);
  EXPECT_DOUBLE_EQ(shiji_tbl[0].ganban[0][0].q1, 149.987);
  EXPECT_EQ(shiji_tbl[0].row_cnt, 1);
}

TEST_F(CalcShiji, WaterInsideTheMoundSplitsItsWeight) {
  // R.W.L. -6 inside a 2 m mound under y0 -5: 1 m at 18 and 1 m at 10 = 28 added.
  // Uniform 100 on b' 10, theta 0: width 12.309, q = 10 / 12.309 x 100 + 28 = 109.242 (up).
  loads(0, 0, 1000.0, 5000.0, 0.0, 0.0);
  rock_under_mound(-6.0);
  eng::calc_shiji();
  const eng::bunsan_rec& b = shiji_tbl[0].bunsan[0][0][0];
  EXPECT_EQ(b.zw, 2);
  EXPECT_DOUBLE_EQ(b.h1, 1.0);
  EXPECT_DOUBLE_EQ(b.q1l, 109.242);
}

// Yes to the question about a resultant behind the heel: the reversed triangle keeps the values
// its formulas give on the negative x' and the variant counts as a negative reaction.
TEST_F(CalcShiji, ResultantBehindTheHeelKeepsTheFormulaValues) {
  g.e_neg_rev = 1;
  seams_.ui.answers = {eng::Answer::Yes};
  int code = 0;
  // x = 11000 / 1000 = 11 > B 10, e = 5 - 11 = -6: x' = 10 - 11 = -1;
  // p1 = 1000 / -1 x 2/3 = -666.666.. up (away from zero) -666.667, b' = 3 x -1 = -3.000,
  // q = -3 / (4 x -1) x -666.667 = -500.000, 2x' = -2.000.
  const hanryoku_rec r = reaction(1000.0, 0.0, 11000.0, &code);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(r.neg, 1);
  EXPECT_EQ(g.neg_reaction, 1);
  EXPECT_EQ(r.dist_form, 1);
  EXPECT_DOUBLE_EQ(r.x_rev, -1.0);
  EXPECT_DOUBLE_EQ(r.x_eff, -1.0);
  EXPECT_DOUBLE_EQ(r.p1, -666.667);
  EXPECT_DOUBLE_EQ(r.p2, 0.0);
  EXPECT_DOUBLE_EQ(r.load_b, -3.0);
  EXPECT_DOUBLE_EQ(r.q_eff, -500.0);
  EXPECT_DOUBLE_EQ(r.b_eff, -2.0);
}

// The bearing check reports the variant with the surcharge on the wall only when it is switched
// on and the surcharge lies above the lowest study point; both variants are computed always.
TEST_F(CalcShiji, BearingRowsWithTheSurchargeOnTheWall) {
  // Without the surcharge V 1000, MV - MH 4000: x 4, e 1, trapezoid 160 / 40 (as above).
  // With 250 kN/m of it at 4.0 m from the toe: V 1250, MV - MH 5000: x = 5000 / 1250 = 4.000,
  // e = 1.000, p1 = (1 + 0.6) x 125 = 200.000, p2 = (1 - 0.6) x 125 = 50.000, b' = 10.000;
  // q = 10 / 16 x 250 = 156.250; on rock below a 2 m mound above the water (18 kN/m3, 36), the
  // width 2 x 2 tan 30 + 10 = 12.309, q1 = 10 / 12.309 x 200 + 36 = 198.483 (up).
  struct Case {
    const char* name;
    int bearing_sw, on_the_base;
    int rows;
  };
  const Case cases[] = {
      {"switch off", 0, 1, 1},
      {"no surcharge above the base", 1, 0, 1},
      {"switch on and surcharge above the base", 1, 1, 2},
  };
  rock_under_mound(-99.0);
  for (const Case& t : cases) {
    loads(0, 0, 1000.0, 4000.0, 0.0, 0.0);
    eng::shousa_row_rec& row = eng::shousa_tbl[0].row[0];
    row.sums[eng::sum::v][0][1] = 1250.0;
    row.sums[eng::sum::mv][0][1] = 5000.0;
    g.jskajyu_bearing_sw = t.bearing_sw;
    eng::jskajyu_tbl[0].pt_present[0] = t.on_the_base;
    eng::calc_shiji();
    const eng::shiji_rec& s = shiji_tbl[0];
    EXPECT_EQ(s.row_cnt, t.rows) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[0].p1, 160.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[0].p2, 40.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[1].v, 1250.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[1].x, 4.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[1].ecc, 1.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[1].p1, 200.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[1].p2, 50.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[1].load_b, 10.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[1].q_eff, 156.25) << t.name;
    EXPECT_EQ(s.hanryoku[1].neg, 0) << t.name;
    EXPECT_DOUBLE_EQ(s.bunsan[1][0][0].width, 12.309) << t.name;
    EXPECT_DOUBLE_EQ(s.ganban[1][0].q1, 198.483) << t.name;
  }
  eng::jskajyu_tbl[0] = eng::jskajyu_rec{};
}

// Two study points: the base is the lowest one, so both its loads and whether the surcharge
// stands above it decide; the upper point's flag and loads count for nothing here.
TEST_F(CalcShiji, BearingRowsFollowTheLowestOfTwoStudyPoints) {
  struct Case {
    const char* name;
    int upper_present, lower_present;
    int rows;
  };
  const Case cases[] = {
      {"surcharge above the lowest point only", 0, 1, 2},
      {"surcharge above the upper point only", 1, 0, 1},
  };
  point(0, 0.0, -2.0);
  point(1, 0.0, -5.0);
  g.jskajyu_bearing_sw = 1;
  for (const Case& t : cases) {
    // Upper: V 2000, x 2.5, e 2.5 (a triangle); lower: V 1000, x 4, e 1, trapezoid 160 / 40.
    loads(0, 0, 2000.0, 5000.0, 0.0, 0.0);
    loads(0, 1, 1000.0, 4000.0, 0.0, 0.0);
    eng::jskajyu_tbl[0].pt_present[0] = t.upper_present;
    eng::jskajyu_tbl[0].pt_present[1] = t.lower_present;
    eng::calc_shiji();
    const eng::shiji_rec& s = shiji_tbl[0];
    EXPECT_EQ(s.row_cnt, t.rows) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[0].v, 1000.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[0].p1, 160.0) << t.name;
    EXPECT_DOUBLE_EQ(s.hanryoku[0].p2, 40.0) << t.name;
  }
  eng::jskajyu_tbl[0] = eng::jskajyu_rec{};
}

// A negative V puts the resultant behind the heel with pressures that are not negative: only
// the negative effective distance x' marks the variant as a negative reaction.
TEST_F(CalcShiji, NegativeVerticalForceBehindTheHeel) {
  g.e_neg_rev = 1;
  seams_.ui.answers = {eng::Answer::Yes};
  int code = 0;
  // x = -11000 / -1000 = 11 > B 10, e = 5 - 11 = -6 < -B/6: reversed triangle, x' = 10 - 11 = -1;
  // p1 = -1000 / -1 x 2/3 = 666.666.. up 666.667, p2 = 0, b' = 3 x -1 = -3.000,
  // q = -3 / (4 x -1) x 666.667 = 500.000 (500.00025 rounded).
  const hanryoku_rec r = reaction(-1000.0, 0.0, -11000.0, &code);
  EXPECT_DOUBLE_EQ(r.x, 11.0);
  EXPECT_DOUBLE_EQ(r.ecc, -6.0);
  EXPECT_EQ(r.dist_form, 1);
  EXPECT_DOUBLE_EQ(r.x_eff, -1.0);
  EXPECT_DOUBLE_EQ(r.p1, 666.667);
  EXPECT_DOUBLE_EQ(r.p2, 0.0);
  EXPECT_DOUBLE_EQ(r.q_eff, 500.0);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(r.neg, 1);
  EXPECT_EQ(g.neg_reaction, 1);
}

TEST_F(CalcShiji, SandyCriticalShoulder) {
  // phi 30 deg: K = exp(pi/2 tan 30) cos 30 / cos 60 = 2.47663 x 1.73205 = 4.28965 -> 4.290.
  hanryoku_rec r = reaction(1000.0, 0.0, 5000.0);
  eng::jib_head_rec head{};
  eng::genkai_rec gk{};
  g.jib_tbl[0].type = 1;
  g.jib_tbl[0].phi = 30.0;
  g.jib_tbl[0].ds[0] = 2.0;
  g.jib_tbl[0].mound_l1 = 1.0;
  g.jib_tbl[0].mound_s1 = 4.0;
  eng::calc_genkai_suna(0, 0, 0, 1, 0, head, r, gk);
  EXPECT_DOUBLE_EQ(gk.k_spiral, 4.29);
  // ratio = tan30 x 0.2 + (2 tan30 x 0.2 + 1) x 4.290 = 0.11547 + 1.23094 x 4.290 = 5.39620
  // -> 5.396, Lc = 53.960; La = l1 + s1/2 = 3.000 < Lc with DS2 0 < DS1: judgement 1, spread.
  EXPECT_DOUBLE_EQ(gk.ratio, 5.396);
  EXPECT_DOUBLE_EQ(gk.crit, 53.96);
  EXPECT_DOUBLE_EQ(gk.actual, 3.0);
  EXPECT_EQ(head.judge, 1);
  EXPECT_EQ(head.spread, 1);
}

// The available shoulder width from the mound (l1 2, s1 1) and the excavation (tl1 1.5, ts1 1):
// the mound's l1 + s1/2 where it stands above the sea bed, the excavation's tl1 + ts'/2 where the
// wall is embedded (ts' = ts1 DS1/DS2 once the mound is sunk in it); a wall with neither has no
// shoulder (0, the mound's l1 and s1), and its 0/0 never reaches the slope.
TEST_F(CalcShiji, AvailableShoulderWidth) {
  struct Case {
    const char* what;
    double ds1, ds2;
    double actual, shoulder, slope;
  } cases[] = {
      {"no mound, no embedment", 0.0, 0.0, 0.0, 2.0, 1.0},
      {"a 0.3 m mound on the sea bed: 2 + 1/2", 0.3, 0.0, 2.5, 2.0, 1.0},
      {"mound 1.0 in 0.5 of excavation: 1.5 + 1/2 = 2.0 below 2.5", 1.0, 0.5, 2.0, 1.5, 1.0},
      {"mound 0.5 sunk in 1.0: ts' = 1 x 0.5 / 1 = 0.5, 1.5 + 0.25", 0.5, 1.0, 1.75, 1.5, 0.5},
      {"no mound in 1.0 of excavation: ts' = 0, 1.5", 0.0, 1.0, 1.5, 1.5, 0.0},
  };
  eng::jib_rec& js = g.jib_tbl[0];
  js.mound_l1 = 2.0, js.mound_s1 = 1.0;
  js.exc_tl1 = 1.5, js.exc_ts1 = 1.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    js.ds[0] = c.ds1, js.ds[1] = c.ds2;
    eng::genkai_rec gk{};
    eng::calc_kata_width(0, 1, eng::jib_head_rec{}, gk);
    EXPECT_DOUBLE_EQ(gk.actual, c.actual);
    EXPECT_DOUBLE_EQ(gk.shoulder, c.shoulder);
    EXPECT_DOUBLE_EQ(gk.slope, c.slope);
  }
}

} // namespace
