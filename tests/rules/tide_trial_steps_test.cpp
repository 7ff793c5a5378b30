// The steps of the tide-level trial against hand-counted levels: from L.W.L. by the pitch, the
// last one clamped to H.W.L., trunc((H.W.L. − L.W.L.) / pitch) + 2 of them at most.
#include "rules/tide_trial_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/numtext.h"
#include "rules/relations/levels.h"
#include "tests/rules/values_text.h"

namespace {

// Pitches of 2^-n m keep every sum exact.
constexpr double kP = 0.25;

TEST(TideTrialLevels, FromLowToHighWaterByThePitch) {
  struct Case {
    const char* what;
    double lwl, hwl, pitch;
    std::vector<double> levels;
  } cases[] = {
      {"the last level clamped to H.W.L.", 0.0, 1.1, kP, {0.0, 0.25, 0.5, 0.75, 1.0, 1.1}},
      {"the last pitch ends on H.W.L.", -1.0, 0.0, kP, {-1.0, -0.75, -0.5, -0.25, 0.0}},
      {"H.W.L. on L.W.L.: one level", 0.5, 0.5, kP, {0.5}},
      // trunc(-0.6) + 2 = 2 steps are allowed; the first is clamped to H.W.L. and ends the trial.
      {"H.W.L. less than a pitch below: H.W.L. alone", 0.0, -0.15, kP, {-0.15}},
      // trunc(-1.5) + 2 = 1: one step, at H.W.L.
      {"H.W.L. between one and two pitches below: H.W.L. alone", 0.0, -0.375, kP, {-0.375}},
      // trunc(-2) + 2 = 0: no trial.
      {"H.W.L. two pitches below: no trial", 0.0, -0.5, kP, {}},
      {"H.W.L. further below: no trial", 0.0, -1.0, kP, {}},
  };
  for (const Case& c : cases) {
    std::string problem;
    const std::vector<double> got = eng::tide_trial_levels(c.lwl, c.hwl, c.pitch, &problem);
    EXPECT_EQ(qlv_test::values_text(got), qlv_test::values_text(c.levels))
        << c.what << ": L.W.L. " << c.lwl << ", H.W.L. " << c.hwl << ", pitch " << c.pitch;
    EXPECT_EQ(problem, "") << c.what;
  }
}

// The settings that make no trial say why; a pitch just above the tolerance runs.
TEST(TideTrialLevels, SettingsThatMakeNoTrialAreRefusedWithTheirReason) {
  // The pitch as typed: 0 reads "0.0".
  const auto pitch_set = [](const char* typed) {
    return std::string("ピッチが") + typed + "に設定されています";
  };
  const std::string pitch_zero = pitch_set("0.0");
  const std::string no_level = "L.W.L.またはH.W.L.の値が正しくありません";
  const std::string too_many = "上限(10000回)を超えます";
  struct Case {
    const char* what;
    double lwl, hwl, pitch;
    std::string problem; // a part of the message; empty: the trial runs
  } cases[] = {
      {"pitch 0", 0.0, 1.0, 0.0, pitch_zero},
      {"pitch at the tolerance", 0.0, 0.0002, 0.0001, pitch_set("0.0001")},
      {"pitch negative", 0.0, 1.0, -0.25, pitch_set("-0.250")},
      {"pitch just above the tolerance", 0.0, 0.0002, 0.00011, ""},
      {"L.W.L. not a number", NAN, 1.0, kP, no_level},
      {"H.W.L. infinite", 0.0, INFINITY, kP, no_level},
      // 2^-12 m: 9 998 pitches make 10 000 steps, 9 999 one more.
      {"10 000 steps", 0.0, 9998.0 / 4096.0, 1.0 / 4096.0, ""},
      {"10 001 steps", 0.0, 9999.0 / 4096.0, 1.0 / 4096.0, too_many},
  };
  for (const Case& c : cases) {
    std::string problem;
    const std::vector<double> got = eng::tide_trial_levels(c.lwl, c.hwl, c.pitch, &problem);
    const std::string what = std::string(c.what) + ": L.W.L. " + plat::shortest_double(c.lwl) +
                             ", H.W.L. " + plat::shortest_double(c.hwl) + ", pitch " +
                             plat::shortest_double(c.pitch) + ", problem \"" + problem + "\"";
    if (c.problem.empty()) {
      EXPECT_FALSE(got.empty()) << what;
      EXPECT_EQ(problem, "") << what;
    } else {
      EXPECT_TRUE(got.empty()) << what << ", levels " << qlv_test::values_text(got);
      EXPECT_NE(problem.find(c.problem), std::string::npos) << what;
    }
  }
}

// The check before a run counts the steps as the trial does: 10 000 fit, 10 001 do not (2^-12 m
// pitches: 9 998 and 9 999 of them).
TEST(TideTrialLevels, TheCheckBeforeARunCountsTheStepsAlike) {
  constexpr double p = 1.0 / 4096.0;
  for (const auto& [pitches, fit] : {std::pair{9998, true}, std::pair{9999, false}}) {
    const double hwl = pitches * p;
    EXPECT_EQ(eng::tide_trial_steps_fit(0.0, hwl, p), fit) << pitches << " pitches";
    EXPECT_EQ(eng::tide_trial_levels(0.0, hwl, p, nullptr).empty(), !fit) << pitches << " pitches";
  }
}

// The residual water level of a step: a third of the way up to H.W.L., rounded to 0.01 by the
// project's rule (A: half to even, B: half up).
TEST(TideTrialRwl, AThirdOfTheWayUpRoundedToACentimetre) {
  struct Case {
    double tide, hwl;
    int rule_sw;
    double rwl;
  } cases[] = {
      {0.0, 1.0, 1, 0.33},   // 0.3333
      {0.5, 2.0, 1, 1.0},    // 0.5 + 0.5
      {-1.0, 2.0, 1, 0.0},   // -1 + 1
      {0.0, 0.075, 1, 0.03}, // 0.025 half up
      {0.0, 0.075, 0, 0.02}, // 0.025 half to even
      {0.0, 0.105, 0, 0.04}, // 0.035 half to even
      {2.0, 2.0, 1, 2.0},    // at H.W.L.
  };
  for (const Case& c : cases)
    EXPECT_NEAR(eng::tide_trial_rwl(c.tide, c.hwl, c.rule_sw), c.rwl, 1e-12)
        << "tide " << c.tide << ", H.W.L. " << c.hwl << ", rule " << c.rule_sw;
}

} // namespace
