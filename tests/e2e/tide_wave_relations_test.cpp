// The tide rows against each other and against the crown, and the receding wave's height against
// the water in front, in the check before a run: every tide row (L.W.L., H.W.L., the arbitrary
// tide) computed by each of its cases alone, a value just beyond each bound asked at the box and
// one just inside it computed with no box at all. The L-shaped block sample stands from -3.0 up to
// its crown 2.0 (the top of its block); its receding wave at L.W.L. is 1.2 m high with a period of
// 5 s over the sea bed -3.0 at A and the mound's crown -2.5 at B, by the p' formula.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/input_numbers.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "rules/relations/levels.h"
#include "rules/relations/relation.h"
#include "rules/relations/waves.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"

namespace {

using qlv::Project;

constexpr int kRows = 3;
const char* const kRowName[kRows] = {"L.W.L.", "H.W.L.", "任意潮位"};
const char* const kStateName[kRows] = {"常時", "地震時", "引波時"};
constexpr double kCrown = 2.0;

std::string f3(double v) {
  return plat::format_number(v, "0.000");
}

// Tide row t computed by state s alone; every row's tide and residual water level distinct, the
// rows not computed 5 m over the crown (no calculation reads them), and row 0's wave copied to
// every row.
void OnlyCase(Project& p, int t, int s) {
  p.CaseSw = {};
  p.CaseSw[3 * t + s] = 1;
  for (int r = 0; r < kRows; ++r) {
    p.CaseTide[r] = r == t ? 0.1 + 0.3 * r : kCrown + 5.0;
    p.CaseRwl[r] = r == t ? 0.5 + 0.3 * r : kCrown + 5.0;
    p.WaveLenSw[r] = p.WaveLenSw[0];
    p.WaveHd[r] = p.WaveHd[0];
    p.WaveT[r] = p.WaveT[0];
    p.WaveZa[r] = p.WaveZa[0];
    p.WaveZb[r] = p.WaveZb[0];
    p.UpliftOff[r] = p.UpliftOff[0];
  }
}

struct Checked {
  int result = -1;
  qlv::MessageRecorder msg; // every question answered Yes
};

Checked Check(void (*base)(Project&, int, int), int t, int s,
              const std::function<void(Project&)>& change) {
  const qlv_test::ChangedSample c = qlv_test::build_changed_sample("l_block", [&](Project& p) {
    base(p, t, s);
    change(p);
  });
  Checked out;
  if (!c.project) {
    ADD_FAILURE() << "l_block did not build";
    return out;
  }
  out.result = qlv::CheckInputData(*c.project, out.msg);
  return out;
}

// The row asks naming `line`, the one box of the check; or, for an empty line, no box at all.
void Expect(const Checked& c, const eng::Relation& r, const std::string& line) {
  if (line.empty()) {
    EXPECT_EQ(c.result, 0);
    for (const auto& e : c.msg.entries)
      ADD_FAILURE() << "a box where the values are sound: " << e.text;
    return;
  }
  const qlv::MessageRecorder::Entry* box = qlv_test::box_of(c.msg, r);
  ASSERT_NE(box, nullptr) << "no box " << r.key;
  EXPECT_TRUE(box->question);
  EXPECT_EQ(box->default_button, qlv::MsgAnswer::No);
  EXPECT_NE(box->text.find(line), std::string::npos) << line << "\n" << box->text;
  EXPECT_EQ(c.msg.entries.size(), 1u) << c.msg.entries.back().text;
  EXPECT_EQ(c.result, 0) << "Yes goes on";
}

// Each row by each of its cases: its residual water level, then its tide with it, 0.0002 over the
// crown asks, naming them apart (2.0002 against 2.0000); 0.00005 over it (within the tolerance)
// does not.
TEST(TideRelations, EveryComputedTideRowAgainstTheCrownTheCalculationTakes) {
  for (int t = 0; t < kRows; ++t)
    for (int s = 0; s < kRows; ++s) {
      SCOPED_TRACE(std::string(kRowName[t]) + " " + kStateName[s]);
      const double tide = 0.1 + 0.3 * t;
      const std::string row = std::string("  ") + kRowName[t] + "   検討潮位 = ";
      for (const double over : {0.0002, 0.00005}) {
        SCOPED_TRACE(over);
        const bool asks = over > eng::kRelationTol;
        Expect(Check(OnlyCase, t, s, [&](Project& p) { p.CaseRwl[t] = kCrown + over; }),
               eng::rel::water_above_crown,
               asks ? row + plat::fmt("%.4f", tide) + " ,   R.W.L = 2.0002 ,   天端高 = 2.0000"
                    : "");
        Expect(Check(OnlyCase, t, s,
                     [&](Project& p) { p.CaseTide[t] = p.CaseRwl[t] = kCrown + over; }),
               eng::rel::water_above_crown,
               asks ? row + "2.0002 ,   R.W.L = 2.0002 ,   天端高 = 2.0000" : "");
      }
    }
}

// The crown the calculation takes: a given one (1.5) below the top of the block, and none at all
// where the given crown is stopped as below the wall.
TEST(TideRelations, TheGivenCrownIsTheOneJudgedAndAStoppedOneNone) {
  auto given = [](double crown, double rwl) {
    return [crown, rwl](Project& p) {
      p.JknTopSw = 1;
      p.JknTopLv = crown;
      p.CaseRwl[1] = rwl;
    };
  };
  Expect(Check(OnlyCase, 1, 0, given(1.5, 1.6)), eng::rel::water_above_crown,
         "  H.W.L.   検討潮位 = 0.400 ,   R.W.L = 1.600 ,   天端高 = 1.500");
  Expect(Check(OnlyCase, 1, 0, given(1.7, 1.6)), eng::rel::water_above_crown, "");
  // The crown taken from the block (2.0), whatever level was typed before the switch.
  Expect(Check(OnlyCase, 1, 0,
               [](Project& p) {
                 p.JknTopSw = 0;
                 p.JknTopLv = 10.0;
                 p.CaseRwl[1] = 2.5;
               }),
         eng::rel::water_above_crown,
         "  H.W.L.   検討潮位 = 0.400 ,   R.W.L = 2.500 ,   天端高 = 2.000");
  const Checked low = Check(OnlyCase, 1, 0, given(-10.0, 1.6));
  EXPECT_NE(qlv_test::box_of(low.msg, eng::rel::crown_level), nullptr);
  EXPECT_EQ(qlv_test::box_of(low.msg, eng::rel::water_above_crown), nullptr);
}

// L.W.L. by state s0 and H.W.L. by state s1, H.W.L. 0.0002 below L.W.L. or 0.00005 (within the
// tolerance); each residual water level at its tide.
void TwoRows(Project& p, int s0, int s1) {
  p.CaseSw = {};
  p.CaseSw[s0] = 1;
  p.CaseSw[3 + s1] = 1;
  p.CaseTide = {0.3, 0.3, -1.0};
  p.CaseRwl = p.CaseTide;
  for (int r = 1; r < kRows; ++r) {
    p.WaveHd[r] = p.WaveHd[0];
    p.WaveT[r] = p.WaveT[0];
    p.WaveZa[r] = p.WaveZa[0];
    p.WaveZb[r] = p.WaveZb[0];
  }
}

TEST(TideRelations, HwlBelowLwlWhereBothRowsAreComputed) {
  for (int s0 = 0; s0 < kRows; ++s0)
    for (int s1 = 0; s1 < kRows; ++s1) {
      SCOPED_TRACE(std::string("L.W.L. ") + kStateName[s0] + ", H.W.L. " + kStateName[s1]);
      for (const double below : {0.0002, 0.00005}) {
        SCOPED_TRACE(below);
        Expect(Check(TwoRows, s0, s1,
                     [below](Project& p) { p.CaseTide[1] = p.CaseRwl[1] = 0.3 - below; }),
               eng::rel::hwl_below_lwl,
               below > eng::kRelationTol
                   ? "  検討潮位(L.W.L.) = 0.3000 ,   検討潮位(H.W.L.) = 0.2998"
                   : "");
      }
    }
  // A row not computed reads neither level; the arbitrary tide (-1.0, computed) has no order.
  auto lower_hwl = [](int off) {
    return [off](Project& p) {
      p.CaseTide[1] = p.CaseRwl[1] = -0.5;
      p.CaseSw[3 * off] = 0;
      p.CaseSw[6] = 1;
    };
  };
  Expect(Check(TwoRows, 0, 0, lower_hwl(0)), eng::rel::hwl_below_lwl, "");
  Expect(Check(TwoRows, 0, 0, lower_hwl(1)), eng::rel::hwl_below_lwl, "");
  // With the tide-level trial on, the trial's own stop, and no question besides.
  const Checked trial = Check(TwoRows, 0, 0, [](Project& p) {
    p.CaseTide[1] = p.CaseRwl[1] = -0.5;
    p.TideTrialSw = 1;
    p.TideTrialPitch = 0.1;
  });
  EXPECT_NE(qlv_test::box_of(trial.msg, eng::rel::tide_trial_order), nullptr);
  EXPECT_EQ(qlv_test::box_of(trial.msg, eng::rel::hwl_below_lwl), nullptr);
  EXPECT_EQ(trial.result, 1);
}

// Row t's receding wave alone, by the p' formula (0) or the standing or breaking wave (1), its sea
// bed at A 3.2 under its tide and at B 2.6 under it (d 2.6).
void WaveRow(Project& p, int t, int formula) {
  OnlyCase(p, t, 2);
  p.WaveFormula = formula;
  p.WaveZa[t] = p.CaseTide[t] - 3.2;
  p.WaveZb[t] = p.CaseTide[t] - 2.6;
}

TEST(WaveRelations, EveryRowsWaveHeightAgainstTheDepthAtA) {
  for (int t = 0; t < kRows; ++t)
    for (int formula : {0, 1}) {
      SCOPED_TRACE(std::string(kRowName[t]) + " formula " + std::to_string(formula));
      const std::string row = std::string("  ") + kRowName[t] + " 引波時   設計波高 HD = ";
      // Higher than d is ordinary (a breaking wave over the mound); higher than h is not, named
      // apart from it.
      for (const double hd : {3.2002, 3.20005, 2.7}) {
        SCOPED_TRACE(hd);
        Expect(Check(WaveRow, t, formula, [t, hd](Project& p) { p.WaveHd[t] = hd; }),
               eng::rel::wave_height_depth, hd > 3.2001 ? row + "3.2002 ,   水深 h = 3.2000" : "");
      }
      // A height within the tolerance of 0; the standing wave it makes for formula 1 (d 2.6 over
      // 2H 0) has no trough, which wave_trough stops instead.
      for (const double hd : {0.0, 0.00005, 0.0002}) {
        SCOPED_TRACE(hd);
        const Checked c = Check(WaveRow, t, formula, [t, hd](Project& p) { p.WaveHd[t] = hd; });
        if (formula == 1 && hd < eng::kRelationTol) {
          EXPECT_NE(qlv_test::box_of(c.msg, eng::rel::wave_trough), nullptr);
          EXPECT_EQ(qlv_test::box_of(c.msg, eng::rel::wave_height_zero), nullptr);
          EXPECT_EQ(qlv_test::box_of(c.msg, eng::rel::wave_height_depth), nullptr);
          continue;
        }
        Expect(c, eng::rel::wave_height_zero, hd < eng::kRelationTol ? row + "0.000" : "");
      }
    }
}

// The p' formula reads no sea bed: with A left at 0 a wave higher than the tide tells no depth
// and asks nothing; with A typed 0.0002 below 0, the depth it gives is judged.
TEST(WaveRelations, UnderThePFormulaTheDepthAtAIsJudgedWhereTheSeaBedIsTyped) {
  for (int t = 0; t < kRows; ++t)
    for (const double za : {0.0, 0.00005, -0.0002}) {
      SCOPED_TRACE(std::string(kRowName[t]) + " A " + std::to_string(za));
      const Checked c = Check(WaveRow, t, 0, [t, za](Project& p) {
        p.WaveZa[t] = za;
        p.WaveHd[t] = p.CaseTide[t] - za + 1.7;
      });
      EXPECT_EQ(qlv_test::box_of(c.msg, eng::rel::wave_height_depth) != nullptr, za < -0.0001);
    }
}

// A height of 0 with the sea bed at A over the tide (h -0.5): the height's question alone.
TEST(WaveRelations, AHeightOfZeroIsNotAlsoOverTheDepth) {
  Expect(Check(WaveRow, 2, 0,
               [](Project& p) {
                 p.WaveHd[2] = 0.0;
                 p.WaveZa[2] = p.CaseTide[2] + 0.5;
               }),
         eng::rel::wave_height_zero, "  任意潮位 引波時   設計波高 HD = 0.000");
}

// A standing wave higher than h (A 1 m under the tide, d 10 m at B): beyond the breaking limit,
// which wave_breaking asks about alone. T 5 s: L = 15.3 in 1 m of water.
TEST(WaveRelations, AStandingWaveOverTheDepthIsTheBreakingLimitsQuestion) {
  for (int t = 0; t < kRows; ++t) {
    SCOPED_TRACE(kRowName[t]);
    const Checked c = Check(WaveRow, t, 1, [t](Project& p) {
      p.WaveZa[t] = p.CaseTide[t] - 1.0;
      p.WaveZb[t] = p.CaseTide[t] - 10.0;
      p.WaveHd[t] = 1.5;
    });
    EXPECT_NE(qlv_test::box_of(c.msg, eng::rel::wave_breaking), nullptr);
    EXPECT_EQ(qlv_test::box_of(c.msg, eng::rel::wave_height_depth), nullptr);
  }
}

// A row whose receding-wave case is off reads no wave: a height of 0 or of 20 m asks nothing.
TEST(WaveRelations, ARowWithoutItsWaveCaseAsksNothing) {
  for (int t = 0; t < kRows; ++t)
    for (const double hd : {0.0, 20.0}) {
      SCOPED_TRACE(std::string(kRowName[t]) + " " + f3(hd));
      Expect(Check(OnlyCase, t, 0, [t, hd](Project& p) { p.WaveHd[t] = hd; }),
             eng::rel::wave_height_depth, "");
    }
}

// Two rows on one value give one box: a later row asks only where it names a value that no box
// before it named. A stop, then a question on its value: the crown typed below the wall stops,
// and the H.W.L.'s residual water level over it asks nothing. A question, then a question on the
// same values: a standing wave beyond the breaking limit and higher than the depth at A asks as
// breaking alone. A question, then one that brings a value of its own: the H.W.L.'s residual
// water level below its tide asks, and the two over the crown ask again, naming the crown.
TEST(RelationRecord, ALaterRowAsksOnlyWhereItNamesAValueNoBoxNamed) {
  const Checked stop = Check(OnlyCase, 1, 0, [](Project& p) {
    p.JknTopSw = 1;
    p.JknTopLv = -10.0;
    p.CaseRwl[1] = 1.6;
  });
  EXPECT_NE(qlv_test::box_of(stop.msg, eng::rel::crown_level), nullptr);
  EXPECT_EQ(qlv_test::box_of(stop.msg, eng::rel::water_above_crown), nullptr);

  const Checked same = Check(WaveRow, 0, 1, [](Project& p) {
    p.WaveZa[0] = p.CaseTide[0] - 1.0;
    p.WaveZb[0] = p.CaseTide[0] - 10.0;
    p.WaveHd[0] = 1.5;
  });
  EXPECT_NE(qlv_test::box_of(same.msg, eng::rel::wave_breaking), nullptr);
  EXPECT_EQ(same.msg.entries.size(), 1u) << same.msg.entries.back().text;

  const Checked more = Check(OnlyCase, 1, 0, [](Project& p) {
    p.CaseTide[1] = 2.5;
    p.CaseRwl[1] = 2.3;
  });
  const qlv::MessageRecorder::Entry* below = qlv_test::box_of(more.msg, eng::rel::rwl_below_tide);
  const qlv::MessageRecorder::Entry* over = qlv_test::box_of(more.msg, eng::rel::water_above_crown);
  ASSERT_NE(below, nullptr);
  ASSERT_NE(over, nullptr);
  EXPECT_NE(below->text.find("  検討潮位(H.W.L.) = 2.500 ,   R.W.L = 2.300"), std::string::npos)
      << below->text;
  EXPECT_NE(over->text.find("  H.W.L.   検討潮位 = 2.500 ,   R.W.L = 2.300 ,   天端高 = 2.000"),
            std::string::npos)
      << over->text;
}

} // namespace
